/*
 * Plays clips of the object's Animation and calls back when a play ends. Counted and plain
 * requests both become a Request, which Run guards against errors and RunUnguarded resolves to one
 * clip or the whole queue. The start methods then hand the completion to StartWatch, whose
 * coroutine checks at the end of each frame whether the Animation still plays. There is one watch
 * slot and one stored completion, so a new play first ends the previous one.
 */
#include "framework/ui/animation/UiAnimationComponent.h"

#include "engine/async/Async.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Once.h"
#include "engine/core/Random.h"

#include <exception>
#include <stdexcept>

namespace Orvelle::Core::Ui {

void UiAnimationComponent::Awake() {
    if (auto* animation = GetComponent<Engine::Animation>()) {
        m_animation = animation;
        // Index requests count in this list, which keeps the order of States(). Without an
        // Animation here it stays empty.
        for (Engine::AnimationState* state : animation->States()) {
            m_states.push_back(state->SharedClip());
        }
    }
}

UiAnimationComponent::Callback UiAnimationComponent::Counted(PlayRequestPtr request) {
    // The callback owns a handle to the request, so dropping it uncalled can still count the end
    // through PlayRequest's destructor.
    return [request = std::move(request)] { OnPlayEnded(request); };
}

// --- the two forms of each request ---

void UiAnimationComponent::OnPlay(PlayRequestPtr request) {
    Run({Pick::Default}, Counted(std::move(request)));
}
void UiAnimationComponent::OnPlayByIndex(int index, PlayRequestPtr request) {
    Run({Pick::Index, index}, Counted(std::move(request)));
}
void UiAnimationComponent::OnPlayByType(AnimType type, PlayRequestPtr request) {
    // The two zeros only fill the index fields, which a pick by type does not read.
    Run({Pick::Type, 0, 0, type}, Counted(std::move(request)));
}
void UiAnimationComponent::OnPlayRandom(PlayRequestPtr request) {
    Run({Pick::Random}, Counted(std::move(request)));
}
void UiAnimationComponent::OnPlayRandomRange(int index1, int index2, PlayRequestPtr request) {
    Run({Pick::RandomRange, index1, index2}, Counted(std::move(request)));
}
void UiAnimationComponent::OnPlayQueue(PlayRequestPtr request) {
    Run({Pick::Queue}, Counted(std::move(request)));
}

void UiAnimationComponent::Play(Callback callback) {
    Run({Pick::Default}, std::move(callback));
}
void UiAnimationComponent::PlayByIndex(int index, Callback callback) {
    Run({Pick::Index, index}, std::move(callback));
}
void UiAnimationComponent::PlayByType(AnimType type, Callback callback) {
    Run({Pick::Type, 0, 0, type}, std::move(callback));
}
void UiAnimationComponent::PlayRandom(Callback callback) {
    Run({Pick::Random}, std::move(callback));
}
void UiAnimationComponent::PlayRandomRange(int index1, int index2, Callback callback) {
    Run({Pick::RandomRange, index1, index2}, std::move(callback));
}
void UiAnimationComponent::PlayQueue(Callback callback) {
    Run({Pick::Queue}, std::move(callback));
}

// --- picking and starting ---

void UiAnimationComponent::Run(const Request& request, Callback completion) {
    // The catch blocks call the completion as well, and the error may come after it has already
    // run, so both paths share one wrapper.
    Callback once = Engine::Once(std::move(completion));
    try {
        RunUnguarded(request, once);
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(error.what());
        once();
    } catch (...) {
        Engine::Debug::LogWarning("Unknown error while playing an animation");
        once();
    }
}

// Each case either calls the completion or passes it on to a method that calls or stores it; a new
// case must do the same, or the requester waits for ever.
void UiAnimationComponent::RunUnguarded(const Request& request, const Callback& completion) {
    switch (request.pick) {
    case Pick::Default:
        // The default clip is read only for an active object, as the clip start looks at that first.
        if (CheckActive(completion)) {
            StartClip(DefaultClip(), completion);
        }
        return;
    case Pick::Index:
        StartClip(StateClip(request.index1), completion);
        return;
    case Pick::Type:
        // The first entry of the requested kind wins; later duplicates are ignored.
        for (const AnimClipType& entry : m_animClipTypes) {
            if (entry.GetAnimType() == request.type) {
                StartClip(StateClip(entry.Index()), completion);
                return;
            }
        }
        // A kind without an entry is no error: it completes at once, so a panel without a Hide
        // clip closes without delay.
        completion();
        return;
    case Pick::Random:
        // With no clips, no index is valid, so StateClip gives null and StartClip completes the
        // request with a warning.
        StartClip(StateClip(Engine::Random::Range(0, static_cast<int>(m_states.size()))), completion);
        return;
    case Pick::RandomRange:
        // The bounds come straight from the caller; an index drawn outside the list is caught by
        // StateClip.
        StartClip(StateClip(Engine::Random::Range(request.index1, request.index2)), completion);
        return;
    case Pick::Queue:
        PlayAllQueued(completion);
        return;
    }
}

Engine::Animation& UiAnimationComponent::GetAnimation() {
    if (!m_animation) {
        m_animation = GetComponent<Engine::Animation>();
    }
    if (!m_animation) {
        // Run and Restart catch this and log it as a warning; Run also completes the request.
        throw std::runtime_error("There is no Animation attached to the \"" + GetGameObject()->Name() +
                                 "\" game object");
    }
    return *m_animation;
}

// Clip() is compared by address with the clips of the states, because a shared handle is needed. A
// default clip that belongs to no state gives null.
UiAnimationComponent::ClipPtr UiAnimationComponent::DefaultClip() {
    Engine::Animation& animation = GetAnimation();
    for (Engine::AnimationState* state : animation.States()) {
        if (state->SharedClip().get() == animation.Clip()) {
            return state->SharedClip();
        }
    }
    return nullptr;
}

UiAnimationComponent::ClipPtr UiAnimationComponent::StateClip(int index) const {
    // With 3 clips, 0 to 2 are valid; -1 and 3 give null, which StartClip reports.
    if (index < 0 || index >= static_cast<int>(m_states.size())) {
        return nullptr;
    }
    return m_states[static_cast<size_t>(index)];
}

// On false the completion has already run, so the caller must simply return.
bool UiAnimationComponent::CheckActive(const Callback& completion) const {
    if (GetGameObject()->ActiveInHierarchy()) {
        return true;
    }
    Engine::Debug::LogWarning("Try to play animation on disabled object");
    completion();
    return false;
}

void UiAnimationComponent::StartClip(const ClipPtr& clip, const Callback& completion) {
    if (!CheckActive(completion)) {
        return;
    }
    if (!clip) {
        Engine::Debug::LogWarning("Trying to play Null clip");
        completion();
        return;
    }
    // Comes after the checks, so a refused request leaves the running play and its completion
    // alone.
    InterruptWatch();
    Engine::Animation& animation = GetAnimation();
    // A Restart leaves the Animation disabled, and a disabled Animation never moves its clip: the
    // watch would wait for ever.
    animation.SetEnabled(true);
    animation.Stop();
    animation.SetClip(clip);
    animation.Play(clip->Name());
    StartWatch(clip->Name(), completion);
}

void UiAnimationComponent::PlayAllQueued(const Callback& completion) {
    if (!CheckActive(completion)) {
        return;
    }
    // An empty list would leave nothing to watch, so the request completes here without
    // interrupting a running play.
    if (m_states.empty()) {
        completion();
        return;
    }
    InterruptWatch();
    Engine::Animation& animation = GetAnimation();
    animation.SetEnabled(true);
    // There is no Stop before this, so the clips line up behind one that is still playing.
    for (const ClipPtr& clip : m_states) {
        animation.PlayQueued(clip->Name(), Engine::QueueMode::CompleteOthers);
    }
    // The empty name makes the watch wait until the Animation plays nothing at all, not just until
    // one clip ends.
    StartWatch({}, completion);
}

// Leaves the watch in place: at its next check it finds nothing playing and runs the completion
// then.
void UiAnimationComponent::Stop() {
    if (m_animation) {
        m_animation->Stop();
    }
}

// Playback is stopped as a whole, so the index makes no difference.
void UiAnimationComponent::StopByIndex(int /*index*/) {
    Stop();
}

void UiAnimationComponent::Restart() {
    try {
        Engine::Animation& animation = GetAnimation();
        animation.SetEnabled(true);
        if (const Engine::AnimationClip* clip = animation.Clip()) {
            if (Engine::AnimationState* state = animation.GetState(clip->Name())) {
                state->SetWeight(1.0f);
                state->SetTime(0.0f);
            }
        }
        // Applies the rewound state to the object before the Animation is disabled, which then
        // holds that pose.
        animation.Sample();
        animation.SetEnabled(false);
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(error.what());
    }
}

// --- the watch ---

void UiAnimationComponent::InterruptWatch() {
    if (!m_watchRoutine) {
        return;
    }
    m_watchRoutine->source.Cancel();
    // Watch and completion are cleared before the call, so a completion that starts another play
    // finds no old watch to interrupt.
    m_watchRoutine.reset();
    Callback interrupted = std::move(m_lastAction);
    m_lastAction = nullptr;
    if (interrupted) {
        interrupted();
    }
}

// Unlike InterruptWatch, this does not call the completion, so a plain callback is lost.
void UiAnimationComponent::EndWatchQuietly() {
    if (m_watchRoutine) {
        m_watchRoutine->source.Cancel();
        m_watchRoutine.reset();
    }
    // Dropping the completion lets a counted request count its end.
    m_lastAction = nullptr;
}

void UiAnimationComponent::StartWatch(std::string clipName, Callback completion) {
    // Completion and watch entry are stored before Watch is called, because FinishWatch needs
    // both.
    m_lastAction = std::move(completion);
    uint64_t id = ++_nextWatchId;
    m_watchRoutine.emplace(WatchRoutine{id, Engine::CancellationTokenSource()});
    Engine::CancellationToken token = m_watchRoutine->source.Token();
    Watch(Engine::Ref<UiAnimationComponent>(this), id, std::move(clipName), std::move(token)).Forget();
}

bool UiAnimationComponent::StillPlays(const std::string& clipName) const {
    // An Animation that has gone counts as finished, so the watch ends and its completion runs.
    if (!m_animation) {
        return false;
    }
    return clipName.empty() ? m_animation->IsPlaying() : m_animation->IsPlaying(clipName);
}

void UiAnimationComponent::FinishWatch(uint64_t id) {
    // If watch 1 was replaced by watch 2 and still gets here, 1 differs from 2 and the newer play
    // keeps its completion.
    if (!m_watchRoutine || m_watchRoutine->id != id) {
        return;
    }
    m_watchRoutine.reset();
    // Moved out first, since the completion may start a new play that stores its own m_lastAction.
    Callback completion = std::move(m_lastAction);
    m_lastAction = nullptr;
    if (completion) {
        completion();
    }
}

// Takes a Ref and its own copies because it outlives the call that started it; self is tested
// after each wait, as the component may be destroyed meanwhile.
Engine::Task<void> UiAnimationComponent::Watch(Engine::Ref<UiAnimationComponent> self, uint64_t id,
                                               std::string clipName, Engine::CancellationToken token) {
    // An empty name watches the whole queue.
    while (self && self->StillPlays(clipName)) {
        co_await Engine::Async::EndOfFrame(token);
    }
    if (self) {
        self->FinishWatch(id);
    }
}

} // namespace Orvelle::Core::Ui

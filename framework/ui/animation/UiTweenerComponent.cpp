/*
 * Drives a list of tweeners and ends each play request when the chosen ones are done. The hooks
 * for playing all, by index, by type or at random start tweeners and then hand the request to
 * WaitFor, which runs a detached coroutine that ends it. The queue hook instead builds a sequence
 * that starts the tweeners in turn and ends the request itself. List entries can go null when a
 * tweener is destroyed, so loops over the list test each one first.
 */
#include "framework/ui/animation/UiTweenerComponent.h"

#include "engine/async/Async.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Orvelle::Core::Ui {

UiTweener& UiTweenerComponent::At(int index) const {
    // A destroyed tweener in the list is an error like any unset reference.
    return *m_tweeners.at(static_cast<size_t>(index));
}

void UiTweenerComponent::Stop() {
    for (const auto& tweener : m_tweeners) {
        if (tweener) {
            tweener->Stop();
        }
    }
}

void UiTweenerComponent::StopByIndex(int index) {
    At(index).Stop();
}

void UiTweenerComponent::Restart() {
    for (const auto& tweener : m_tweeners) {
        if (tweener) {
            tweener->Stop();
            tweener->Play();
        }
    }
}

void UiTweenerComponent::OnPlay(PlayRequestPtr request) {
    for (const auto& tweener : m_tweeners) {
        if (tweener) {
            tweener->Play();
        }
    }
    WaitFor(m_tweeners, std::move(request));
}

void UiTweenerComponent::OnPlayByIndex(int index, PlayRequestPtr request) {
    UiTweener& chosen = At(index);
    // If tweener 2 was the last one played here and has finished, asking for 2 again starts
    // nothing; without loops the wait then finds nothing playing and ends the request at once.
    if (!chosen.IsPlaying() && m_lastPlayedTween != &chosen) {
        chosen.Play();
        m_lastPlayedTween = &chosen;
    }
    for (const auto& tweener : m_tweeners) {
        if (tweener && tweener != &chosen && tweener->IsPlaying()) {
            tweener->Stop();
        }
    }
    WaitFor({Engine::Ref<UiTweener>(&chosen)}, std::move(request));
}

void UiTweenerComponent::OnPlayByType(AnimType type, PlayRequestPtr request) {
    for (const auto& tweener : m_tweeners) {
        if (tweener && tweener->GetAnimType() == type) {
            tweener->Play();
        }
    }
    WaitFor(m_tweeners, std::move(request));
}

void UiTweenerComponent::OnPlayRandom(PlayRequestPtr request) {
    // With an empty list no index is valid, so At throws before anything plays.
    UiTweener& chosen = At(Engine::Random::Range(0, TweenerCount()));
    chosen.Play();
    WaitFor({Engine::Ref<UiTweener>(&chosen)}, std::move(request));
}

void UiTweenerComponent::OnPlayRandomRange(int index1, int index2, PlayRequestPtr request) {
    UiTweener& chosen = At(Engine::Random::Range(index1, index2));
    chosen.Play();
    WaitFor({Engine::Ref<UiTweener>(&chosen)}, std::move(request));
}

void UiTweenerComponent::OnPlayQueue(PlayRequestPtr request) {
    Stop();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(this);
    for (const auto& tweener : m_tweeners) {
        sequence.AppendCallback([tweener] {
            if (tweener) {
                tweener->Play();
            }
        });
        // The interval is fixed while the queue is built. With longest times of 0.5 and 1.2
        // seconds, the second tweener starts at 0.5 and the request ends at 1.7; a destroyed
        // tweener adds no time.
        sequence.AppendInterval(tweener ? tweener->GetLongestTime() : 0.0f);
    }
    // Killing the sequence (its target destroyed) lets the request go, which ends it too.
    sequence.OnComplete([request] { OnPlayEnded(request); });
}

void UiTweenerComponent::WaitFor(std::vector<Engine::Ref<UiTweener>> tweeners, PlayRequestPtr request) {
    Wait(std::move(tweeners), std::move(request), GetCancellationTokenOnDestroy()).Forget();
}

// The list and the request are taken by value because the coroutine goes on after the caller has
// returned; references would dangle at the first wait.
Engine::Task<void> UiTweenerComponent::Wait(std::vector<Engine::Ref<UiTweener>> tweeners,
                                            PlayRequestPtr request, Engine::CancellationToken token) {
    bool looping = false;
    float longest = 0.0f;
    for (const auto& tweener : tweeners) {
        if (tweener) {
            looping = looping || tweener->HaveAnyLoopTween();
            longest = std::max(longest, tweener->GetLongestTime());
        }
    }
    // One looping tweener puts the whole group on a fixed wait, since an endless tween would keep
    // the polling below from finishing. A looping 0.5 and a plain 1.25 seconds give 1250 ms.
    if (looping) {
        co_await Engine::Async::Delay(Engine::Mathf::TruncToInt(longest * 1000.0f), Engine::TimeKind::Real,
                                      token);
    } else {
        auto anyPlaying = [&tweeners] {
            return std::any_of(tweeners.begin(), tweeners.end(),
                               [](const Engine::Ref<UiTweener>& t) { return t && t->IsPlaying(); });
        };
        while (anyPlaying()) {
            co_await Engine::Async::Delay(PollMilliseconds, Engine::TimeKind::Real, token);
        }
    }
    OnPlayEnded(request);
}

} // namespace Orvelle::Core::Ui

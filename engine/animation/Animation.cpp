/*
 * Advances named clip states with game time and writes their blended pose to the object and those
 * below it. Each Update moves the clocks of the enabled states, samples, resets the once states
 * that reached their end and, if nothing is left playing, starts the next queued one. Sample binds
 * a state's tracks to property writers when first needed and merges states that drive the same
 * property by weight. _queue holds raw pointers to states owned by _states, so a state must leave
 * the queue before it is replaced or removed.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

namespace {
// Frame times summed in floating point can fall a hair short of a clip's end.
constexpr double EndTolerance = 1e-5;
} // namespace

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        return nullptr;
    }
    // Copied out first: the call below moves `clip` away, and the order in which arguments are
    // evaluated is not fixed.
    std::string name = clip->Name();
    return AddClip(std::move(clip), std::move(name));
}

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        return nullptr;
    }
    auto state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    AnimationState* raw = state.get();
    for (auto& existing : _states) {
        if (existing->Name() == raw->Name()) {
            // The old state dies with the assignment below, so its queue entries go first.
            // Pointers to it that callers kept become invalid, while the new state takes over its
            // place in the order.
            std::erase(_queue, existing.get());
            existing = std::move(state);
            return raw;
        }
    }
    _states.push_back(std::move(state));
    return raw;
}

void Animation::RemoveClip(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return;
    }
    std::erase(_queue, state);
    std::erase_if(_states, [state](const std::unique_ptr<AnimationState>& s) { return s.get() == state; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : _states) {
        if (state->Name() == name) {
            return state.get();
        }
    }
    return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> states;
    states.reserve(_states.size());
    for (const auto& state : _states) {
        states.push_back(state.get());
    }
    return states;
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    _clip = std::move(clip);
    if (!_clip) {
        return;
    }
    for (const auto& state : _states) {
        // Matches by clip identity, not by name, so a state added under another name counts as
        // well.
        if (state->SharedClip() == _clip) {
            return;
        }
    }
    AddClip(_clip);
}

bool Animation::Play() {
    if (!_clip) {
        return false;
    }
    for (const auto& state : _states) {
        if (state->SharedClip() == _clip) {
            return Play(state->Name());
        }
    }
    // RemoveClip leaves _clip alone, so the default clip may have lost its state; it is added
    // again here.
    return Play(AddClip(_clip)->Name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return false;
    }
    _queue.clear();
    for (const auto& other : _states) {
        if (other.get() != state) {
            other->Reset();
        }
    }
    // StartState does not touch _time, so the clip starts from whatever time the state holds.
    if (!state->Enabled()) {
        StartState(*state);
    }
    // Matters for a state that was already playing at another weight; StartState has set it
    // otherwise.
    state->SetWeight(1.0f);
    return true;
}

bool Animation::PlayQueued(std::string_view name, QueueMode mode) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return false;
    }
    // Rewinds the clip even if it is playing. The other states and the queue are left as they are,
    // so shared properties are blended in Sample.
    if (mode == QueueMode::PlayNow) {
        state->Reset();
        StartState(*state);
        return true;
    }
    if (!IsPlaying()) {
        return Play(name);
    }
    _queue.push_back(state);
    return true;
}

void Animation::StartState(AnimationState& state) {
    state._enabled = true;
    state._weight = 1.0f;
    state._endsNow = false;
}

void Animation::Stop() {
    _queue.clear();
    for (const auto& state : _states) {
        state->Reset();
    }
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return;
    }
    std::erase(_queue, state);
    state->Reset();
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        return false;
    }
    return state->Enabled() || std::find(_queue.begin(), _queue.end(), state) != _queue.end();
}

bool Animation::IsPlaying() const {
    if (!_queue.empty()) {
        return true;
    }
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->Enabled(); });
}

void Animation::Start() {
    if (_playAutomatically && _clip) {
        Play();
    }
}

void Animation::Update() {
    const double delta = Time::DeltaTime();
    bool anyPlaying = false;
    for (const auto& state : _states) {
        if (!state->_enabled) {
            continue;
        }
        anyPlaying = true;
        state->_time += delta * state->_speed;
        // Only once clips end by themselves. With other wrap modes the state runs until something
        // stops it, and clips queued behind it wait.
        if (state->_wrapMode == WrapMode::Once) {
            double length = state->Length();
            // Backward play ends at 0 instead of the length, so a state at time 0 with speed -1
            // ends in its first update. Forward, with length 1, a time of 0.999995 already counts
            // as the end and is set to exactly 1, which makes the last pose exact.
            bool ended =
                state->_speed >= 0.0f ? state->_time >= length - EndTolerance : state->_time <= EndTolerance;
            if (ended) {
                state->_time = state->_speed >= 0.0f ? length : 0.0;
                state->_endsNow = true;
            }
        }
    }
    // Nothing is written while no clip plays, so values set by other code stand.
    if (!anyPlaying) {
        return;
    }
    // Has to come before the resets below: ended states still hold their clamped time and weight
    // here, and this call shows their last pose.
    Sample();
    for (const auto& state : _states) {
        if (state->_endsNow) {
            state->Reset();
        }
    }
    // The next clip is only started here; its first pose is written in the following Update. Time
    // by which the ended clip overshot is not carried over.
    if (!_queue.empty() &&
        std::none_of(_states.begin(), _states.end(), [](const auto& s) { return s->Enabled(); })) {
        StartNextQueued();
    }
}

// Needs a non-empty queue, which Update checks. The state is rewound before it starts, so a clip
// queued twice plays from its beginning both times.
void Animation::StartNextQueued() {
    AnimationState* next = _queue.front();
    _queue.pop_front();
    for (const auto& state : _states) {
        if (state.get() != next) {
            state->Reset();
        }
    }
    next->Reset();
    StartState(*next);
}

// Rebuilds the state's writers from its clip: the path gives the object, the property text gives a
// binder and a channel, and tracks of the same object and property share one Binding. So
// "localPosition.x" and "localPosition.y" of one object end up in a single write. A track that
// cannot be bound is skipped and the rest still play; the warning comes once per state, not once
// per track.
void Animation::Bind(AnimationState& state) {
    state._bindings.clear();
    // Set even if no track can be bound, otherwise Sample would bind again on each call. An object
    // that appears later is therefore picked up only by a later rebinding.
    state._bound = true;
    GameObject* self = GetGameObject();
    for (const AnimationTrack& track : state.Clip().Tracks()) {
        Transform* at = track.path.empty() ? self->GetTransform() : self->GetTransform()->Find(track.path);
        AnimationBindings::Channel channel = AnimationBindings::Resolve(track.property);
        std::unique_ptr<AnimatedProperty> writer;
        if (at == nullptr || !channel.binder) {
            if (!state._warned) {
                state._warned = true;
                Debug::LogWarning(
                    "Animation on '" + self->Name() + "': clip '" + state.Clip().Name() + "' animates '" +
                    track.property + "' of '" + track.path +
                    (at == nullptr ? "', which is not there" : "', which is not a known property"));
            }
            continue;
        }
        GameObject* object = at->GetGameObject();
        auto same = std::find_if(state._bindings.begin(), state._bindings.end(),
                                 [&](const AnimationState::Binding& b) {
                                     return b.object == object->Handle() && b.property == channel.property;
                                 });
        if (same == state._bindings.end()) {
            writer = channel.binder(*object);
            if (!writer) {
                if (!state._warned) {
                    state._warned = true;
                    Debug::LogWarning("Animation on '" + self->Name() + "': clip '" + state.Clip().Name() +
                                      "' animates '" + track.property + "' of '" + track.path +
                                      "', which has nothing to take it");
                }
                continue;
            }
            state._bindings.push_back(
                AnimationState::Binding{object->Handle(), channel.property, std::move(writer), {}});
            same = state._bindings.end() - 1;
        }
        // The channel points at the curve inside the clip, so the clip's tracks must stay in place
        // while the state is bound.
        same->channels.push_back(AnimationState::Channel{channel.index, &track.curve});
    }
}

void Animation::Sample() {
    _blend.clear();
    for (const auto& state : _states) {
        // Only the weight counts here; whether the state is enabled is not looked at.
        if (state->_weight <= 0.0f) {
            continue;
        }
        // One destroyed owner is enough to rebind the whole state, because its writer would
        // otherwise reach into a dead object.
        if (!state->_bound ||
            std::any_of(state->_bindings.begin(), state->_bindings.end(),
                        [](const AnimationState::Binding& b) { return !b.writer->OwnerAlive(); })) {
            Bind(*state);
        }
        const float time = static_cast<float>(state->SampleTime());
        const float weight = state->_weight;
        for (AnimationState::Binding& binding : state->_bindings) {
            auto blend = std::find_if(_blend.begin(), _blend.end(), [&](const Blend& b) {
                return b.object == binding.object && *b.property == binding.property;
            });
            if (blend == _blend.end()) {
                // Borrows the name and the writer from the binding. This holds because a state is
                // bound before its entries are made and _blend is emptied at the end. When several
                // states drive the property, the first one's writer serves them all.
                _blend.push_back(Blend{binding.object, &binding.property, binding.writer.get()});
                blend = _blend.end() - 1;
            }
            for (const AnimationState::Channel& channel : binding.channels) {
                blend->sum[channel.index] += weight * channel.curve->Evaluate(time);
                blend->weight[channel.index] += weight;
                blend->mask |= 1u << channel.index;
            }
        }
    }
    for (Blend& blend : _blend) {
        AnimatedProperty::Values values{};
        for (int i = 0; i < AnimatedProperty::MaxChannels; ++i) {
            if (!(blend.mask & (1u << i))) {
                continue;
            }
            // From 1 upwards the sum is averaged: values 10 and 20 at weight 1 each give 30 / 2 =
            // 15. Below 1 the current value fills in: 8 at weight 0.25 over a current 4 gives 4 *
            // 0.75 + 2 = 5. The next call starts from that 5, so repeated sampling moves closer to
            // 8.
            float w = blend.weight[i];
            // Weights below 1 in total leave the rest to the value the object had.
            values[i] = w >= 1.0f ? blend.sum[i] / w : blend.writer->Read(i) * (1.0f - w) + blend.sum[i];
        }
        blend.writer->Write(values, blend.mask);
    }
    _blend.clear();
}

} // namespace Engine

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How PlayQueued starts its clip.
enum class QueueMode {
    CompleteOthers, ///< once every clip playing now has ended
    PlayNow         ///< at once, alongside the others
};

/// Plays clips by name on its object and the objects below it. Its states keep the order in which
/// clips were added. Time moves in the component's Update (game time), so nothing moves while the
/// component is disabled or its object inactive.
class Animation : public Component {
public:
    Animation() = default;

    /// Adds a state for `clip` under the clip's name (or `name`), replacing a state of that name.
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip);
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(_states.size()); }
    /// The state of that name, or nullptr.
    [[nodiscard]] AnimationState* GetState(std::string_view name) const;
    [[nodiscard]] AnimationState* operator[](std::string_view name) const { return GetState(name); }
    /// Every state, in the order the clips were added.
    [[nodiscard]] std::vector<AnimationState*> States() const;

    /// The default clip, played by Play() and when the component starts with PlayAutomatically.
    [[nodiscard]] const AnimationClip* Clip() const { return _clip.get(); }
    /// Makes `clip` the default clip, adding a state for it when none plays it yet.
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    [[nodiscard]] bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the named clip and stops every other one (the queue is dropped). A clip that is already
    /// playing goes on from where it is. False (and nothing changes) for an unknown name.
    bool Play(std::string_view name);
    /// Queues the named clip (see QueueMode); with nothing playing it starts at once. The queue
    /// starts its next clip in the update where the last playing clip ends.
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    /// Stops every clip and drops the queue; times go back to 0 (the pose stays as it is).
    void Stop();
    /// Stops the named clip and takes it out of the queue.
    void Stop(std::string_view name);
    /// True while the named clip plays or waits in the queue. A once clip stops in the update that
    /// reaches its end, after showing its last pose.
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    /// True while any clip plays or waits in the queue.
    [[nodiscard]] bool IsPlaying() const;
    /// Puts the pose of every state with weight above 0 at its current time on the objects now.
    void Sample();

protected:
    void Start() override;
    void Update() override;

private:
    struct Blend {
        ObjectHandle object;
        const std::string* property;
        AnimatedProperty* writer;
        AnimatedProperty::Values sum{};
        AnimatedProperty::Values weight{};
        unsigned mask = 0;
    };

    void StartState(AnimationState& state);
    void Bind(AnimationState& state);
    void StartNextQueued();

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::deque<AnimationState*> _queue;
    std::shared_ptr<const AnimationClip> _clip;
    bool _playAutomatically = true;
    std::vector<Blend> _blend; // reused by Sample
};

} // namespace Engine

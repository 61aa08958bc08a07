#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays an AnimatorController on its object's rig: each layer is in one state at a time and moves
/// to another through transitions on its parameters (triggers, bools, floats such as "Speed") or
/// when a clip has played far enough, cross-fading over the transition's duration. Clips move the
/// transforms (and other registered properties) found by their track paths below the object; each
/// layer covers the ones below it by its weight, on the bones of its mask. Bones no playing state
/// animates go back to the pose they had when the animator first bound them.
///
///     auto* animator = rig->AddComponent<Animator>();
///     animator->SetController(library.Controller("Humanoid"));
///     _hit = animator->AddEventHandler("OnDamageDealt", *this, [this] { OnDamageDealt(); });
///     animator->SetFloat("Speed", 3.0f);
///     animator->SetTrigger("Attack");
///
/// Order: every enabled animator moves once a frame in the tween phase (after Update and the async
/// continuations, before LateUpdate), by the frame's game time times Speed(). In its update each
/// layer in order enters its default state if it has none, moves its time, collects the clip events
/// passed, then takes at most one transition (any-state ones first, never to the state playing,
/// then the state's own, in order); then the pose is written; then state-enter notifications and
/// clip events are delivered in the order they happened. A trigger stays set until a transition that
/// tests it is taken. An event fires once each time the state's time passes it: once per pass of a
/// once clip however long the frame, once per loop of a looping clip. Only the state being faded
/// into fires events.
///
/// A disabled animator (or one on an inactive object) is frozen: no time passes, no event fires,
/// the pose stays. Asking for a state, layer or parameter that is not there logs one error naming
/// the animator and the name, and changes nothing. An event handler is called only while its
/// receiver lives and the Subscription the caller keeps is held, so a destroyed receiver is never
/// called (not even later in the frame it was destroyed in); a handler that throws is logged and the
/// others still run. An event no handler takes is one warning.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Uses `controller` from its default states, with its default parameters and layer weights.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* Controller() const { return _controller.get(); }
    /// Plays the clips of `overrides` in place of the ones they swap; its base becomes the
    /// controller (starting over) when it is another. Null goes back to the plain clips.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    [[nodiscard]] const std::shared_ptr<AnimatorOverrideController>& OverrideController() const {
        return _overrides;
    }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    /// Also true for a trigger that is set.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int hash) const;
    /// Sets the trigger; setting it again before a transition uses it changes nothing.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);

    [[nodiscard]] int LayerCount() const;
    /// The index of the named layer, or -1.
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    /// Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

    /// Puts `layer` in the state now, `normalizedTime` clip lengths in (0 the start, 1 the end
    /// pose), without a cross-fade; its enter notification and the events from that point on come
    /// in the next update.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// The layer's current state (the one faded into during a cross-fade); empty before the first
    /// update.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;

    /// Multiplies the game time the animator moves by (1 by default).
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Raised when a layer enters a state: its short name, layer and clip length.
    Event<const AnimatorStateInfo&> StateEntered;
    /// Calls `handler` whenever a clip this animator plays reaches an event called `eventName`, as
    /// long as `receiver` (the component the handler belongs to) lives.
    [[nodiscard]] Subscription AddEventHandler(std::string eventName, const Object& receiver,
                                               std::function<void()> handler);

    /// Binds the clips to the rig again, after parts of it were added (destroyed parts are noticed).
    void Rebind() { _bound = false; }

    /// Moves every enabled animator by `deltaSeconds` of game time, in the order they were enabled;
    /// the runtime calls it once a frame. Animators enabled during the pass first move in the next.
    static void UpdateAll(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A notification waiting for the end of an update: a state entered, or a clip event.
    struct Pending {
        int layer;
        int state;
        bool enter;
        std::string eventName;
    };
    struct LayerState {
        float weight = 1.0f;
        int state = -1;
        double time = 0.0; // clip seconds since the state was entered (or its start point)
        bool inclusiveStart = true;
        int from = -1; // the state faded out of, or -1
        double fromTime = 0.0;
        float fadeSeconds = 0.0f;
        float fadeElapsed = 0.0f;
        double nextEvent = -1.0; // the state time of the next clip event; below 0 when not known
    };
    struct Curve {
        int slot;
        const AnimationCurve* curve;
    };
    struct Resolved {
        std::shared_ptr<const AnimationClip> clip; // null animates nothing
        std::vector<Curve> curves;
    };
    // The transform's own properties are written straight to it (the hot path of every rig).
    enum class Direct { None, LocalPosition, LocalEulerAngles, LocalScale };
    struct Writer {
        ObjectHandle object;
        std::string property;
        std::unique_ptr<AnimatedProperty> target;
        int slots[AnimatedProperty::MaxChannels] = {-1, -1, -1, -1};
        Direct direct = Direct::None;
        Transform* transform = nullptr;
    };
    struct HandlerList {
        std::string name;
        Event<> event;
    };

    static void Unregister(Animator* animator);
    void Advance(float deltaSeconds);
    void Bind();
    void Sample();
    void Deliver();
    void Enter(int layer, int state, float fadeSeconds);
    void CollectEvents(int layer, double from, double to, bool inclusiveStart);
    bool TryTransitions(int layer, double previousTime);
    [[nodiscard]] bool Holds(const AnimatorController::Transition& transition, int layer,
                             double previousTime) const;
    [[nodiscard]] std::shared_ptr<const AnimationClip> ClipOf(int layer, int state) const;
    [[nodiscard]] float LengthOf(int layer, int state) const;
    [[nodiscard]] AnimatorStateInfo InfoOf(int layer, int state, double time) const;
    [[nodiscard]] int Parameter(std::string_view name, AnimatorParameterType type, const char* use) const;
    [[nodiscard]] int Parameter(int hash, AnimatorParameterType type, const char* use) const;
    [[nodiscard]] bool CheckLayer(int layer) const;
    void Report(const std::string& problem) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<AnimatorOverrideController> _overrides;
    uint64_t _boundVersion = 0;
    bool _bound = false;
    std::vector<float> _values; // parameter values; bools and triggers are 0 or 1
    std::vector<LayerState> _layers;
    float _speed = 1.0f;

    std::vector<std::vector<Resolved>> _resolved; // [layer][state]
    std::vector<Writer> _writers;
    std::vector<float> _rest; // per slot: the value the rig had when it was bound
    std::vector<float> _pose; // per slot, reused by Sample
    std::vector<float> _from;
    std::vector<float> _into;
    std::vector<unsigned char> _marks;
    std::vector<int> _touched;

    std::vector<Pending> _pending;
    std::vector<std::unique_ptr<HandlerList>> _handlers;
    mutable std::vector<std::string> _reported; // problems already logged
};

} // namespace Engine

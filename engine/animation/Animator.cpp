/*
 * Moves layered state machines over animation clips and writes the blended pose to a rig.
 * UpdateAll calls Advance on the registered animators. For each layer, Advance moves the clip
 * time, queues the events passed and tries a transition, then Sample writes the pose and Deliver
 * runs the handlers. Bind comes first whenever the clips or the rig may have changed: it gives
 * each animated channel a slot number, and the rest values, pose buffers and curves all share that
 * numbering. Layer, state and parameter indices are those of the current controller, so
 * SetController clears what was stored under the old ones.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// A frame that covers more loops than this fires each event this many times at most.
constexpr int MaxLoopsPerUpdate = 1000;

// Built on first use, so it is there whichever code enables an animator first. The pointers are
// not owned; the order is the update order.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}
// While this is set, Unregister may not shift the entries, because UpdateAll walks them by index.
bool g_passRunning = false;
// Tells UpdateAll that null entries are waiting to be removed, so a pass in which nothing was
// disabled skips that search.
bool g_registryHasGaps = false;

// True when the layer's mask lets it move the object at `path`.
bool Masked(const std::vector<std::string>& mask, const std::string& path) {
    // True here means the track is left out, and Bind skips it. An empty mask leaves nothing out.
    if (mask.empty()) {
        return false;
    }
    for (const std::string& bone : mask) {
        // The name must end where the path ends or at a slash. With "Arm" in the mask, "Arm" and
        // "Arm/Hand" match, but "Armor" does not. A listed bone thus brings everything below it.
        if (path.starts_with(bone) && (path.size() == bone.size() || path[bone.size()] == '/')) {
            return false;
        }
    }
    return true;
}

bool Loops(const AnimationClip& clip) {
    return clip.GetWrapMode() == WrapMode::Loop || clip.GetWrapMode() == WrapMode::PingPong;
}

// Turns the running state time, which keeps growing past the clip's end, into a time inside the
// clip. A clip without length gives 0, which also keeps fmod from a zero divisor.
float SampleTime(const AnimationClip& clip, double time) {
    const double length = clip.Length();
    if (length <= 0.0) {
        return 0.0f;
    }
    switch (clip.GetWrapMode()) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time, so a state played backwards needs the length added: in
        // a 2 second clip, 5 gives 1, and -0.5 gives 1.5.
        double t = std::fmod(time, length);
        return static_cast<float>(t < 0.0 ? t + length : t);
    }
    case WrapMode::PingPong: {
        // One period is there and back, twice the length. In a 2 second clip, time 3 is past the
        // turn and gives 4 - 3 = 1.
        double t = std::fmod(std::fabs(time), 2.0 * length);
        return static_cast<float>(t > length ? 2.0 * length - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
        break;
    }
    return static_cast<float>(std::clamp(time, 0.0, length));
}

// Quaternion::Euler, with a short way for the common bone that turns about x alone (the same
// result: the other two factors are the identity).
Quaternion EulerRotation(Vector3 angles) {
    // The comparison is exact, so even a tiny y or z angle takes the full conversion. For x = 90
    // the half angle is 45 degrees, and x and w both come to about 0.707.
    if (angles.y == 0.0f && angles.z == 0.0f) {
        const float half = angles.x * Mathf::Deg2Rad * 0.5f;
        return Quaternion{std::sin(half), 0.0f, 0.0f, std::cos(half)};
    }
    return Quaternion::Euler(angles);
}

} // namespace

Animator::Animator() = default;

// The registry holds a raw pointer, which must not outlive the object. If OnDisable has already
// removed it, Unregister finds nothing and returns.
Animator::~Animator() {
    Unregister(this);
}

// There is no check for duplicates: enabling twice without a disable between would move the
// animator twice per pass.
void Animator::OnEnable() {
    Registry().push_back(this);
}

void Animator::OnDisable() {
    Unregister(this);
}

void Animator::Unregister(Animator* animator) {
    auto& registry = Registry();
    auto found = std::find(registry.begin(), registry.end(), animator);
    if (found == registry.end()) {
        return;
    }
    // Erasing in the middle of a pass would move later animators down one index, and the loop
    // would skip one. The entry becomes null instead, and UpdateAll removes it afterwards.
    if (g_passRunning) {
        *found = nullptr;
        g_registryHasGaps = true;
    } else {
        registry.erase(found);
    }
}

void Animator::UpdateAll(float deltaSeconds) {
    auto& registry = Registry();
    g_passRunning = true;
    // The count is taken before the loop so that animators appended by handlers wait for the next
    // pass. Access is by index because such an append can reallocate the vector and invalidate
    // iterators.
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = registry[i]) {
            animator->Advance(deltaSeconds);
        }
    }
    g_passRunning = false;
    if (g_registryHasGaps) {
        // Removes the gaps once no loop depends on the indices; the remaining animators keep their
        // order.
        std::erase(registry, nullptr);
        g_registryHasGaps = false;
    }
}

// Starts over with the new controller. The writers and rest values stay until the next Bind, which
// needs them to carry the original pose over.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Overrides swap clips of one base controller, so they are kept only if that base is the one
    // now set.
    if (_overrides && _overrides->Base() != _controller) {
        _overrides.reset();
    }
    _bound = false;
    // Queued notifications hold layer and state indices of the old controller and would point at
    // the wrong states in the new one.
    _pending.clear();
    _values.clear();
    _layers.clear();
    if (!_controller) {
        return;
    }
    for (const auto& parameter : _controller->Parameters()) {
        // A float starts at its default and a bool at 0 or 1, so a bool default of 0.5 becomes 1.
        // Other types, triggers among them, start at 0 whatever their default says.
        const bool isFloat = parameter.type == AnimatorParameterType::Float;
        _values.push_back(
            isFloat
                ? parameter.defaultValue
                : (parameter.type == AnimatorParameterType::Bool && parameter.defaultValue != 0.0f ? 1.0f
                                                                                                   : 0.0f));
    }
    for (const auto& layer : _controller->Layers()) {
        // The state index stays at -1, which makes the next Advance enter the layer's default
        // state.
        LayerState state;
        state.weight = layer.weight;
        _layers.push_back(state);
    }
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    // Must run before the new overrides are stored, since SetController drops overrides whose base
    // differs. With the same base, the layers keep their states and times and just the clips are
    // bound again.
    if (overrides && overrides->Base() != _controller) {
        SetController(overrides->Base());
    }
    _overrides = std::move(overrides);
    _bound = false;
}

// Parameters ---------------------------------------------------------------------------------

void Animator::Report(const std::string& problem) const {
    // Compares the whole text, so a call that fails every frame logs once, while the same mistake
    // with another name is logged separately. The list is kept when the controller changes.
    if (std::find(_reported.begin(), _reported.end(), problem) != _reported.end()) {
        return;
    }
    _reported.push_back(problem);
    Debug::LogError("Animator on '" + GetGameObject()->Name() + "': " + problem);
}

// Finds the index into _values, which runs parallel to the controller's parameter list. It returns
// -1 after reporting when the controller, the name or the type does not fit, so callers must test
// the result before indexing.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* use) const {
    if (!_controller) {
        Report("no controller, so no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    const int index = _controller->FindParameter(name);
    if (index < 0) {
        Report("no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    const AnimatorParameterType actual = _controller->Parameters()[index].type;
    // A trigger may be read as a bool but not written as one, so GetBool works on it and SetBool
    // is refused. The use is compared as text, not by pointer.
    const bool fits =
        actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                           std::string_view(use) == "read");
    if (!fits) {
        Report("\"" + std::string(name) + "\" is " + DescribeParameterType(actual) + ", not " +
               DescribeParameterType(type));
        return -1;
    }
    return index;
}

int Animator::Parameter(int hash, AnimatorParameterType type, const char* use) const {
    if (!_controller) {
        Report("no controller, so no parameter with the hash " + std::to_string(hash));
        return -1;
    }
    const int index = _controller->FindParameter(hash);
    if (index < 0) {
        Report("no parameter with the hash " + std::to_string(hash));
        return -1;
    }
    // Goes on through the name version, so that the type rule and the wording of its error are the
    // same for both.
    return Parameter(std::string_view(_controller->Parameters()[index].name), type, use);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "write"); i >= 0) {
        _values[i] = value;
    }
}
void Animator::SetFloat(int hash, float value) {
    if (int i = Parameter(hash, AnimatorParameterType::Float, "write"); i >= 0) {
        _values[i] = value;
    }
}
// A failed lookup gives 0, which a caller cannot tell from a stored 0 except by the logged error.
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? _values[i] : 0.0f;
}
float Animator::GetFloat(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Float, "read");
    return i >= 0 ? _values[i] : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "write"); i >= 0) {
        // Stored as exactly 1 or 0 in the same float array as the other parameters; the If and
        // IfNot conditions test it against 0.
        _values[i] = value ? 1.0f : 0.0f;
    }
}
void Animator::SetBool(int hash, bool value) {
    if (int i = Parameter(hash, AnimatorParameterType::Bool, "write"); i >= 0) {
        _values[i] = value ? 1.0f : 0.0f;
    }
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && _values[i] != 0.0f;
}
bool Animator::GetBool(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Bool, "read");
    return i >= 0 && _values[i] != 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "write"); i >= 0) {
        _values[i] = 1.0f;
    }
}
void Animator::SetTrigger(int hash) {
    if (int i = Parameter(hash, AnimatorParameterType::Trigger, "write"); i >= 0) {
        _values[i] = 1.0f;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "write"); i >= 0) {
        _values[i] = 0.0f;
    }
}
void Animator::ResetTrigger(int hash) {
    if (int i = Parameter(hash, AnimatorParameterType::Trigger, "write"); i >= 0) {
        _values[i] = 0.0f;
    }
}

// Layers and states --------------------------------------------------------------------------

int Animator::LayerCount() const {
    return static_cast<int>(_layers.size());
}

// Unlike the calls that take a layer index, a miss here is not logged, so it can be used to ask
// whether a layer exists.
int Animator::GetLayerIndex(std::string_view name) const {
    return _controller ? _controller->FindLayer(name) : -1;
}

// Guards the public calls that index _layers. It reports and returns false for a missing
// controller as well as for an index outside 0 to LayerCount() - 1.
bool Animator::CheckLayer(int layer) const {
    if (!_controller) {
        Report("no controller, so no layer " + std::to_string(layer));
        return false;
    }
    if (layer < 0 || layer >= LayerCount()) {
        Report("no layer " + std::to_string(layer) + " (the controller \"" + _controller->Name() + "\" has " +
               std::to_string(LayerCount()) + ")");
        return false;
    }
    return true;
}

float Animator::GetLayerWeight(int layer) const {
    return CheckLayer(layer) ? _layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (CheckLayer(layer)) {
        // clamp would let NaN through, and it would then spread into every blended value. Infinity
        // also becomes 0, not 1.
        _layers[layer].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
    }
}

// Looks for a swap by the name of the state's clip and falls back to the controller's own clip.
// The indices must be valid, as nothing is checked here.
std::shared_ptr<const AnimationClip> Animator::ClipOf(int layer, int state) const {
    const AnimatorController::State& data = _controller->Layers()[layer].states[state];
    if (_overrides && !data.clipName.empty()) {
        if (const auto* swapped = _overrides->Find(data.clipName)) {
            return *swapped;
        }
    }
    return data.clip;
}

float Animator::LengthOf(int layer, int state) const {
    // The resolved clips match the overrides only while bound. Before the first update or after a
    // change, for instance when Play follows SetController, the clip is looked up directly.
    if (_bound && layer < static_cast<int>(_resolved.size())) {
        const auto& clip = _resolved[layer][state].clip;
        return clip ? clip->Length() : 0.0f;
    }
    auto clip = ClipOf(layer, state);
    return clip ? clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    const AnimatorController::State& data = _controller->Layers()[layer].states[state];
    AnimatorStateInfo info;
    info.layer = layer;
    info.shortName = data.name;
    info.shortNameHash = data.hash;
    info.length = LengthOf(layer, state);
    // Not wrapped: 5 seconds into a looping 2 second clip gives 2.5, the whole part being the
    // finished loops. A state without a clip or length gives 0.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / info.length) : 0.0f;
    return info;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!CheckLayer(layer)) {
        return;
    }
    const int state = _controller->FindState(layer, stateName);
    if (state < 0) {
        Report("no state \"" + std::string(stateName) + "\" on layer " + std::to_string(layer));
        return;
    }
    LayerState& target = _layers[layer];
    target.state = state;
    // Turns the fraction into seconds: 0.25 of a 2 second clip starts at 0.5. A value that is not
    // finite starts at 0, since NaN in the time would never go away again.
    target.time =
        std::isfinite(normalizedTime) ? static_cast<double>(normalizedTime) * LengthOf(layer, state) : 0.0;
    // Lets an event lying exactly on the start point fire in the next update.
    target.inclusiveStart = true;
    // The cached event time belongs to the previous state; a negative value makes CollectEvents
    // search again.
    target.nextEvent = -1.0;
    // Drops any cross-fade in progress, so the old pose is gone from the next sample on.
    target.from = -1;
    _pending.push_back(Pending{layer, state, true, {}});
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer) || _layers[layer].state < 0) {
        AnimatorStateInfo none;
        none.layer = layer;
        return none;
    }
    return InfoOf(layer, _layers[layer].state, _layers[layer].time);
}

bool Animator::IsInTransition(int layer) const {
    return CheckLayer(layer) && _layers[layer].from >= 0;
}

// Wraps the handler and subscribes it to the list for its event name. The wrapper captures this
// animator, so the subscription must not be raised after the animator is gone.
Subscription Animator::AddEventHandler(std::string eventName, const Object& receiver,
                                       std::function<void()> handler) {
    // The event goes on past a handler that throws; this guard names the event in the log.
    auto guarded = [this, owner = receiver.Handle(), name = eventName, handler = std::move(handler)] {
        // The handle is tested at each call, not once at subscription, so a receiver destroyed by
        // an earlier handler of the same event is passed over.
        if (!owner.IsAlive()) {
            return;
        }
        Guarded(handler,
                [&] { return "Animator event \"" + name + "\" on '" + GetGameObject()->Name() + "'"; });
    };
    for (auto& list : _handlers) {
        if (list->name == eventName) {
            return list->event.Subscribe(std::move(guarded));
        }
    }
    // Each list has its own allocation, so it stays in place when a handler adds another event
    // name and the vector grows while the list is being raised.
    _handlers.push_back(std::make_unique<HandlerList>());
    _handlers.back()->name = std::move(eventName);
    return _handlers.back()->event.Subscribe(std::move(guarded));
}

// The update -----------------------------------------------------------------------------------

void Animator::Enter(int layer, int state, float fadeSeconds) {
    LayerState& target = _layers[layer];
    // A fade needs something to fade from, so a layer's first state starts at full strength. If a
    // fade is already running, its outgoing state is dropped: going from A to B and then to C
    // fades from B alone.
    if (fadeSeconds > 0.0f && target.state >= 0) {
        target.from = target.state;
        // The outgoing state keeps its time and goes on moving during the fade instead of
        // freezing.
        target.fromTime = target.time;
        target.fadeSeconds = fadeSeconds;
        target.fadeElapsed = 0.0f;
    } else {
        target.from = -1;
    }
    target.state = state;
    target.time = 0.0;
    target.inclusiveStart = true;
    target.nextEvent = -1.0;
    _pending.push_back(Pending{layer, state, true, {}});
}

// Queues the events in the span after `from` up to and including `to`. The open start keeps an
// event on the border of two updates from firing twice: one at 0.5 fires in the step from 0.4 to
// 0.5, not in the step from 0.5 to 0.6. The inclusive start closes that gap for a state just
// entered.
void Animator::CollectEvents(int layer, double from, double to, bool inclusiveStart) {
    const std::shared_ptr<const AnimationClip>& clip = _resolved[layer][_layers[layer].state].clip;
    if (!clip || clip->Events().empty() || to < from) {
        return;
    }
    LayerState& current = _layers[layer];
    // The usual cheap way out: nothing lies before the cached next event. It cannot be used on the
    // first step, when the start point itself counts, or while the cached time is unknown.
    if (!inclusiveStart && current.nextEvent >= 0.0 && to < current.nextEvent) {
        return;
    }
    const int state = current.state;
    const auto& events = clip->Events();
    auto passed = [&](double at) { return (at > from || (inclusiveStart && at == from)) && at <= to; };
    const double length = clip->Length();
    if (!Loops(*clip) || length <= 0.0) {
        // Stays infinite if no event lies ahead, so later updates return early.
        current.nextEvent = std::numeric_limits<double>::infinity();
        for (const AnimationEvent& event : events) {
            if (passed(event.time)) {
                _pending.push_back(Pending{layer, state, false, event.name});
            } else if (event.time > to) {
                current.nextEvent = std::min<double>(current.nextEvent, event.time);
            }
        }
        return;
    }
    // Each loop k passes the event at k * length + its time.
    const double firstLoop = std::max(0.0, std::floor(from / length));
    // Loops are counted by whole lengths. Going from 3.5 to 4.5 in a 2 second clip covers loops 1
    // and 2, and an event at 0.25 is tried at 2.25, which is already past, and at 4.25, which
    // fires. The limit keeps a huge time step from queueing without end.
    const double lastLoop = std::min(std::floor(to / length), firstLoop + MaxLoopsPerUpdate);
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimationEvent& event : events) {
            if (passed(loop * length + event.time)) {
                _pending.push_back(Pending{layer, state, false, event.name});
            }
        }
    }
    // Assumes the next event is the first of the following loop, then looks for one still ahead in
    // this loop. Both need the events sorted by time. With events at 0.25 and 1.5 in a 2 second
    // clip, time 4.5 gives 5.5, and time 5.6 gives 6.25.
    current.nextEvent = (lastLoop + 1.0) * length + events.front().time;
    for (const AnimationEvent& event : events) {
        if (lastLoop * length + event.time > to) {
            current.nextEvent = lastLoop * length + event.time;
            break;
        }
    }
}

// Tests a transition without changing anything; triggers are cleared by TryTransitions when it is
// taken. All conditions must hold, so an empty list passes and leaves the decision to the exit
// time.
bool Animator::Holds(const AnimatorController::Transition& transition, int layer, double previousTime) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const float value = _values[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            holds = value == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    if (!transition.hasExitTime) {
        return true;
    }
    const LayerState& current = _layers[layer];
    const std::shared_ptr<const AnimationClip>& clip = _resolved[layer][current.state].clip;
    const double length = clip ? clip->Length() : 0.0;
    // A state with no clip or length has nothing to wait for, so the exit time counts as reached.
    if (length <= 0.0) {
        return true;
    }
    const double now = current.time / length;
    // Stays true after the exit point, so a condition that is met late can still leave a finished
    // clip.
    if (!Loops(*clip)) {
        return now >= transition.exitTime;
    }
    // A looping state leaves each time it passes the exit point of a loop.
    const double before = previousTime / length;
    // The floors differ just when an exit point was passed in this step. With exit time 0.75,
    // going from 1.7 to 1.8 gives floors 0 and 1 and leaves; from 1.8 to 1.9 both are 1 and it
    // waits for the next loop. The first test matters for exit times above 1: with 1.75, passing
    // 0.75 also changes the floor but is too early.
    return now >= transition.exitTime &&
           std::floor(before - transition.exitTime) < std::floor(now - transition.exitTime);
}

bool Animator::TryTransitions(int layer, double previousTime) {
    const AnimatorController::Layer& data = _controller->Layers()[layer];
    const int current = _layers[layer].state;
    auto take = [&](const AnimatorController::Transition& transition) {
        // Clears just the triggers this transition tests. Parameters are shared by the layers, so
        // a trigger used by one layer is no longer set when a later layer is tried in the same
        // update.
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (_controller->Parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
                _values[condition.parameter] = 0.0f;
            }
        }
        Enter(layer, transition.to, transition.durationSeconds);
    };
    for (const AnimatorController::Transition& transition : data.anyState) {
        // Skipping the current state keeps a bool that stays true from restarting it every update.
        // The state's own transitions below have no such test and may lead back to itself.
        if (transition.to != current && Holds(transition, layer, previousTime)) {
            take(transition);
            return true;
        }
    }
    for (const AnimatorController::Transition& transition : data.states[current].transitions) {
        if (Holds(transition, layer, previousTime)) {
            take(transition);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float deltaSeconds) {
    if (!_controller) {
        return;
    }
    // The version check notices clips swapped inside the same override controller, which do not
    // pass through SetOverrideController.
    if (!_bound || (_overrides && _overrides->Version() != _boundVersion)) {
        Bind();
    }
    const double delta = static_cast<double>(deltaSeconds) * _speed;
    const auto& layers = _controller->Layers();
    for (int l = 0; l < LayerCount(); ++l) {
        LayerState& layer = _layers[l];
        if (layer.state < 0) {
            Enter(l, layers[l].defaultState, 0.0f);
        }
        // Taken before the time moves, because both the event span and the looping exit test need
        // the start of this step.
        const double previous = layer.time;
        layer.time += delta * layers[l].states[layer.state].speed;
        if (layer.from >= 0) {
            layer.fromTime += delta * layers[l].states[layer.from].speed;
            // The fade runs at the animator's speed but not at the state's: with state speed 2,
            // the clip moves twice as fast and the fade takes just as long.
            layer.fadeElapsed += static_cast<float>(delta);
            if (layer.fadeElapsed >= layer.fadeSeconds) {
                layer.from = -1;
            }
        }
        // Must come before the transition, which replaces the state. The events of the old state
        // are thus queued ahead of the enter notification of the new one.
        CollectEvents(l, previous, layer.time, layer.inclusiveStart);
        // Cleared before TryTransitions, since Enter sets it again for a new state, whose first
        // step comes in the next update.
        layer.inclusiveStart = false;
        TryTransitions(l, previous);
    }
    // The pose is written before the handlers run, so they see this update's pose, and a
    // controller they change cannot disturb the sampling.
    Sample();
    Deliver();
}

void Animator::Deliver() {
    if (_pending.empty()) {
        return;
    }
    // Handlers may change the animator (even its controller): deliver from a copy, with the graph
    // and the clips kept alive.
    std::vector<Pending> pending;
    // Leaves _pending empty, so whatever a handler queues, such as through Play, waits for the
    // next update instead of extending this loop.
    pending.swap(_pending);
    const std::shared_ptr<const AnimatorController> controller = _controller;
    const std::shared_ptr<AnimatorOverrideController> overrides = _overrides;
    for (const Pending& item : pending) {
        // Tested again for each item, as the handler before it may have disabled the animator or
        // set another controller, under which the remaining indices mean nothing.
        if (!IsActiveAndEnabled() || _controller != controller) {
            break;
        }
        if (item.enter) {
            // The time given is 0, so a state started partway in by Play is also announced with
            // normalized time 0.
            AnimatorStateInfo info = InfoOf(item.layer, item.state, 0.0);
            StateEntered.Raise(info);
            continue;
        }
        // Searched anew for each item, because an earlier handler may have added to _handlers and
        // moved its elements.
        auto list = std::find_if(_handlers.begin(), _handlers.end(),
                                 [&](const auto& handlers) { return handlers->name == item.eventName; });
        // A list stays after its subscriptions end, so an empty one is treated like a missing one.
        // The warning is given once per event name.
        if (list == _handlers.end() || !(*list)->event.HasSubscribers()) {
            if (std::find(_reported.begin(), _reported.end(), item.eventName) == _reported.end()) {
                _reported.push_back(item.eventName);
                Debug::LogWarning("Animator on '" + GetGameObject()->Name() +
                                  "': nothing handles the clip event \"" + item.eventName + "\"");
            }
            continue;
        }
        (*list)->event.Raise();
    }
}

// Binding and sampling -----------------------------------------------------------------------

void Animator::Bind() {
    struct OldRest {
        ObjectHandle object;
        std::string property;
        int channel;
        float rest;
    };
    // Rest values are saved before the old writers go. The rig already shows an animated pose by
    // now, and reading it again would make that pose the new rest.
    std::vector<OldRest> old;
    for (const Writer& writer : _writers) {
        for (int c = 0; c < AnimatedProperty::MaxChannels; ++c) {
            if (writer.slots[c] >= 0) {
                old.push_back(OldRest{writer.object, writer.property, c, _rest[writer.slots[c]]});
            }
        }
    }
    _writers.clear();
    _rest.clear();
    _resolved.clear();
    // Set even if tracks fail below, so a missing bone does not cause a full bind in every update.
    _bound = true;
    _boundVersion = _overrides ? _overrides->Version() : 0;
    for (LayerState& layer : _layers) {
        layer.nextEvent = -1.0; // the clips may be others now
    }

    GameObject* self = GetGameObject();
    const auto& layers = _controller->Layers();
    _resolved.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            Resolved resolved;
            resolved.clip = ClipOf(static_cast<int>(l), static_cast<int>(s));
            if (resolved.clip) {
                for (const AnimationTrack& track : resolved.clip->Tracks()) {
                    if (Masked(layers[l].mask, track.path)) {
                        continue;
                    }
                    Transform* at =
                        track.path.empty() ? self->GetTransform() : self->GetTransform()->Find(track.path);
                    AnimationBindings::Channel channel = AnimationBindings::Resolve(track.property);
                    const std::string trackName = "'" + track.property + "' of '" + track.path + "'";
                    if (at == nullptr || !channel.binder) {
                        Report("the clip '" + resolved.clip->Name() + "' animates " + trackName +
                               (at == nullptr ? ", which is not there" : ", which is not a known property"));
                        continue;
                    }
                    GameObject* object = at->GetGameObject();
                    // Layers and states that animate the same property share one writer and its
                    // slots; this is what lets Sample blend them.
                    auto writer = std::find_if(_writers.begin(), _writers.end(), [&](const Writer& w) {
                        return w.object == object->Handle() && w.property == channel.property;
                    });
                    if (writer == _writers.end()) {
                        std::unique_ptr<AnimatedProperty> target = channel.binder(*object);
                        if (!target) {
                            Report("the clip '" + resolved.clip->Name() + "' animates " + trackName +
                                   ", which has nothing to take it");
                            continue;
                        }
                        _writers.push_back(Writer{object->Handle(), channel.property, std::move(target)});
                        // push_back may have moved the vector, so the iterator is taken again.
                        writer = _writers.end() - 1;
                        if (channel.property == "localPosition") {
                            writer->direct = Direct::LocalPosition;
                        } else if (channel.property == "localEulerAngles") {
                            writer->direct = Direct::LocalEulerAngles;
                        } else if (channel.property == "localScale") {
                            writer->direct = Direct::LocalScale;
                        }
                        writer->transform = object->GetTransform();
                        // Every channel of the property is the animator's, those no clip moves at
                        // their rest value, so each write sets the whole property.
                        const int channels = std::min(AnimationBindings::ChannelCount(channel.property),
                                                      AnimatedProperty::MaxChannels);
                        for (int c = 0; c < channels; ++c) {
                            writer->slots[c] = static_cast<int>(_rest.size());
                            // The current value is right for an object bound for the first time; a
                            // saved rest value for the same object, property and channel replaces
                            // it.
                            float rest = writer->target->Read(c);
                            for (const OldRest& entry : old) {
                                if (entry.object == writer->object && entry.property == writer->property &&
                                    entry.channel == c) {
                                    rest = entry.rest;
                                }
                            }
                            _rest.push_back(rest);
                        }
                    }
                    const int slot = writer->slots[channel.index];
                    if (slot < 0) {
                        continue;
                    }
                    // The curve is a plain pointer into the clip, kept valid by the clip reference
                    // held in the same Resolved.
                    resolved.curves.push_back(Curve{slot, &track.curve});
                }
            }
            // Added even for a state without a clip, so that the position in the list equals the
            // state index.
            _resolved[l].push_back(std::move(resolved));
        }
    }
    const size_t slots = _rest.size();
    _pose.assign(slots, 0.0f);
    _from.assign(slots, 0.0f);
    _into.assign(slots, 0.0f);
    // Sample expects all marks to be 0 when it starts a layer and puts them back itself.
    _marks.assign(slots, 0);
    _touched.clear();
    // A slot is listed at most once per layer, so this size keeps Sample from allocating.
    _touched.reserve(slots);
}

void Animator::Sample() {
    if (_writers.empty()) {
        return;
    }
    // Every pass starts from the rest pose, so a channel no layer touches this time goes back to
    // it rather than keeping its last value.
    std::copy(_rest.begin(), _rest.end(), _pose.begin());
    for (int l = 0; l < LayerCount(); ++l) {
        const LayerState& layer = _layers[l];
        const float weight = layer.weight;
        // A layer without weight adds nothing to the pose, though Advance still moves its time and
        // queues its events.
        if (weight <= 0.0f) {
            continue;
        }
        const Resolved& into = _resolved[l][layer.state];
        // At full weight and without a fade, the layer replaces what is below it, so the blending
        // buffers are not needed.
        if (layer.from < 0 && weight >= 1.0f) {
            if (into.clip) {
                const float t = SampleTime(*into.clip, layer.time);
                for (const Curve& curve : into.curves) {
                    _pose[curve.slot] = curve.curve->Evaluate(t);
                }
            }
            continue;
        }
        const float fade = layer.from >= 0 && layer.fadeSeconds > 0.0f
                               ? std::clamp(layer.fadeElapsed / layer.fadeSeconds, 0.0f, 1.0f)
                               : 1.0f;
        _touched.clear();
        if (layer.from >= 0) {
            const Resolved& from = _resolved[l][layer.from];
            if (from.clip) {
                const float t = SampleTime(*from.clip, layer.fromTime);
                for (const Curve& curve : from.curves) {
                    _from[curve.slot] = curve.curve->Evaluate(t);
                    // Bit 1 marks a value from the outgoing state and bit 2 one from the incoming
                    // state. A slot with no mark yet is new to the layer, so it is listed once
                    // even if both states animate it.
                    if (_marks[curve.slot] == 0) {
                        _touched.push_back(curve.slot);
                    }
                    _marks[curve.slot] |= 1;
                }
            }
        }
        if (into.clip) {
            const float t = SampleTime(*into.clip, layer.time);
            for (const Curve& curve : into.curves) {
                _into[curve.slot] = curve.curve->Evaluate(t);
                if (_marks[curve.slot] == 0) {
                    _touched.push_back(curve.slot);
                }
                _marks[curve.slot] |= 2;
            }
        }
        for (int slot : _touched) {
            const float below = _pose[slot];
            // A state that does not animate the slot stands for the value below. With 10 below, 20
            // outgoing, nothing incoming and a fade of 0.25, the fade gives 17.5, and a layer
            // weight of 0.5 then gives 13.75.
            const float a = (_marks[slot] & 1) ? _from[slot] : below;
            const float b = (_marks[slot] & 2) ? _into[slot] : below;
            const float value = a + (b - a) * fade;
            _pose[slot] = below + (value - below) * weight;
            // Cleared for the next layer, which would otherwise take this layer's stale values as
            // its own.
            _marks[slot] = 0;
        }
    }
    for (Writer& writer : _writers) {
        // A transform lives as long as its object; other properties belong to a component.
        if (writer.direct != Direct::None ? !writer.object.IsAlive() : !writer.target->OwnerAlive()) {
            _bound = false; // a part of the rig is gone: bind again in the next update
            continue;
        }
        if (writer.direct != Direct::None) {
            // Slots 0, 1 and 2 are x, y and z, so a property with a direct way must have been
            // given at least three channels in Bind.
            const Vector3 value{_pose[writer.slots[0]], _pose[writer.slots[1]], _pose[writer.slots[2]]};
            switch (writer.direct) {
            case Direct::LocalPosition:
                writer.transform->SetLocalPosition(value);
                break;
            case Direct::LocalEulerAngles:
                writer.transform->SetLocalRotation(EulerRotation(value));
                break;
            case Direct::LocalScale:
                writer.transform->SetLocalScale(value);
                break;
            case Direct::None:
                break;
            }
            continue;
        }
        AnimatedProperty::Values values{};
        // Bit c says that channel c holds a value: three channels give 7. Channels without a slot
        // stay 0 in the values and out of the mask.
        unsigned mask = 0;
        for (int c = 0; c < AnimatedProperty::MaxChannels; ++c) {
            if (writer.slots[c] >= 0) {
                values[c] = _pose[writer.slots[c]];
                mask |= 1u << c;
            }
        }
        writer.target->Write(values, mask);
    }
}

} // namespace Engine

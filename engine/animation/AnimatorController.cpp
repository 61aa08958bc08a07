/*
 * Turns an authored animator graph, whose references are names, into one whose references are
 * vector indices, and looks entries up in the result. TryCreate works in dependency order:
 * parameters first, then for each layer its states, its default state and finally its transitions,
 * because a transition is resolved against the finished parameter and state lists. A Builder
 * carries the shared problem list and a failure flag through these steps, so checking goes on
 * after a bad field. A graph with a problem is dropped at the end, so half-resolved values are
 * tolerated on the way.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/AssetError.h"

#include <cmath>

namespace Engine {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A trigger accepts only If, while a bool also accepts IfNot. A type value outside the enum fits
// no mode.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    }
    return false;
}

// Supplies the advice for a mode mismatch, so its answers must stay in step with ModeFits.
const char* ModesFor(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "\"Greater\" or \"Less\"";
    case AnimatorParameterType::Bool:
        return "\"If\" or \"IfNot\"";
    case AnimatorParameterType::Trigger:
        return "\"If\"";
    }
    return "";
}

// Collects the problems of one TryCreate call and resolves transitions for it. It keeps references
// to the caller's prefix and list, so both must outlive it.
class Builder {
public:
    Builder(const std::string& where, std::vector<std::string>& problems)
        : _where(where), _problems(problems) {}

    void Problem(const std::string& field, const std::string& text) {
        _problems.push_back(_where + field + ": " + text);
        // The flag is separate from the list because the caller's list may already hold problems
        // from elsewhere, so its size does not tell whether this build failed.
        _failed = true;
    }
    [[nodiscard]] bool Failed() const { return _failed; }

    // Resolves one authored transition, either a state's own or one from anyState. The states
    // passed in must be the complete list of the layer, since the position found there becomes the
    // stored index. It returns a transition even after reporting problems, possibly with a target
    // of -1 or with fewer conditions than authored.
    AnimatorController::Transition Transition(const AnimatorTransitionData& data, const std::string& field,
                                              const AnimatorControllerData& controller, int layer,
                                              const std::vector<AnimatorController::Parameter>& parameters,
                                              const std::vector<AnimatorController::State>& states) {
        // The values are positional and follow the member order of the struct. An absent exit time
        // is stored as 0 with hasExitTime false, so the flag must be read first: an authored 0
        // gives the same number with the flag true.
        AnimatorController::Transition transition{
            -1, {}, data.duration, data.exitTime.has_value(), data.exitTime.value_or(0.0f)};
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == data.to) {
                transition.to = static_cast<int>(i);
            }
        }
        if (transition.to < 0) {
            Problem(field + ".to", data.to.empty() ? "must name a state"
                                                   : "no state " + Quoted(data.to) + " in the layer " +
                                                         Quoted(controller.layers[layer].name));
        }
        // Written as a negated comparison so that NaN is reported too; a plain "less than 0" test
        // would let it through. The exit time check does the same.
        if (!(data.duration >= 0.0f)) {
            Problem(field + ".duration", "must not be negative");
        }
        if (data.exitTime && !(*data.exitTime >= 0.0f)) {
            Problem(field + ".exitTime", "must not be negative");
        }
        if (data.conditions.empty() && !data.exitTime) {
            Problem(field, "needs a condition or an exit time, or it is taken at once every time");
        }
        for (size_t c = 0; c < data.conditions.size(); ++c) {
            const AnimatorConditionData& condition = data.conditions[c];
            // Paths nest as the build descends, giving for example
            // "layers[0].states[1].transitions[0].conditions[2]", to which the failing member is
            // added.
            const std::string here = field + ".conditions[" + std::to_string(c) + "]";
            int index = -1;
            for (size_t p = 0; p < parameters.size(); ++p) {
                if (parameters[p].name == condition.parameter) {
                    index = static_cast<int>(p);
                }
            }
            if (index < 0) {
                Problem(here + ".parameter", "no parameter " + Quoted(condition.parameter));
                // Without a parameter there is no type to check the mode against, and going on
                // would index the list with -1.
                continue;
            }
            const AnimatorParameterType type = parameters[index].type;
            if (!ModeFits(condition.mode, type)) {
                Problem(here + ".mode", Quoted(condition.parameter) + " is " + DescribeParameterType(type) +
                                            "; use " + ModesFor(type));
            }
            // A condition with an unfit mode is still added; the recorded problem already ensures
            // that the controller is not returned.
            transition.conditions.push_back({index, condition.mode, condition.threshold});
        }
        return transition;
    }

private:
    const std::string& _where;
    std::vector<std::string>& _problems;
    bool _failed = false;
};

} // namespace

const char* DescribeParameterType(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "a float";
    case AnimatorParameterType::Bool:
        return "a bool";
    case AnimatorParameterType::Trigger:
        return "a trigger";
    }
    return "a parameter";
}

// Runs TryCreate with a list of its own and turns a null result into one exception that takes over
// the whole list.
std::shared_ptr<const AnimatorController>
AnimatorController::Create(std::string name, const AnimatorControllerData& data, const ClipLookup& clips) {
    std::vector<std::string> problems;
    auto controller = TryCreate(std::move(name), data, clips, "", problems);
    if (!controller) {
        throw AssetError(std::move(problems));
    }
    return controller;
}

std::shared_ptr<const AnimatorController>
AnimatorController::TryCreate(std::string name, const AnimatorControllerData& data, const ClipLookup& clips,
                              const std::string& where, std::vector<std::string>& problems) {
    Builder build(where, problems);
    // The constructor is private, so std::make_shared could not call it; the object is created
    // here, inside a member. It stays mutable until the return converts it to a pointer to const.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->_name = std::move(name);

    for (size_t i = 0; i < data.parameters.size(); ++i) {
        const AnimatorParameterData& parameter = data.parameters[i];
        const std::string field = "parameters[" + std::to_string(i) + "]";
        const int hash = AnimatorHash(parameter.name);
        if (parameter.name.empty()) {
            build.Problem(field + ".name", "must not be empty");
        }
        for (const Parameter& earlier : controller->_parameters) {
            // Names are compared first because equal names also have equal hashes. The second
            // branch is thus left with different names that share a hash, which a lookup by number
            // could not separate.
            if (earlier.name == parameter.name) {
                build.Problem(field + ".name",
                              "the parameter " + Quoted(parameter.name) + " is already declared");
            } else if (earlier.hash == hash) {
                build.Problem(field + ".name", Quoted(parameter.name) + " and " + Quoted(earlier.name) +
                                                   " cannot be told apart; rename one");
            }
        }
        // Added even when faulty, so positions keep matching the authored list and later
        // conditions do not cause follow-on "no parameter" problems.
        controller->_parameters.push_back({parameter.name, hash, parameter.type, parameter.defaultValue});
    }

    if (data.layers.empty()) {
        build.Problem("layers", "needs at least one layer");
    }
    for (size_t l = 0; l < data.layers.size(); ++l) {
        const AnimatorLayerData& layerData = data.layers[l];
        const std::string field = "layers[" + std::to_string(l) + "]";
        Layer layer{layerData.name, layerData.weight, 0, {}, {}, layerData.mask};
        for (size_t m = 0; m < layerData.mask.size(); ++m) {
            if (layerData.mask[m].empty()) {
                build.Problem(field + ".mask[" + std::to_string(m) + "]", "must name a bone path");
            }
        }
        // Both ends are allowed: 0 and 1 pass, 1.5 fails, and so does NaN because neither
        // comparison holds for it.
        if (!(layerData.weight >= 0.0f && layerData.weight <= 1.0f)) {
            build.Problem(field + ".weight", "must be from 0 to 1");
        }
        if (layerData.states.empty()) {
            build.Problem(field + ".states", "needs at least one state");
        }
        for (size_t s = 0; s < layerData.states.size(); ++s) {
            const AnimatorStateData& stateData = layerData.states[s];
            const std::string here = field + ".states[" + std::to_string(s) + "]";
            if (stateData.name.empty()) {
                build.Problem(here + ".name", "must not be empty");
            }
            for (const State& earlier : layer.states) {
                if (earlier.name == stateData.name) {
                    build.Problem(here + ".name", "the layer already has a state " + Quoted(stateData.name));
                }
            }
            // Negative and zero speeds pass; only infinities and NaN are refused.
            if (!std::isfinite(stateData.speed)) {
                build.Problem(here + ".speed", "must be a finite number");
            }
            State state{
                stateData.name, AnimatorHash(stateData.name), stateData.clip, nullptr, stateData.speed, {}};
            if (!stateData.clip.empty()) {
                // Calling an empty std::function would throw, so a missing lookup counts as a clip
                // that was not found. A graph whose states name no clips can therefore be built
                // without one.
                state.clip = clips ? clips(stateData.clip) : nullptr;
                if (!state.clip) {
                    build.Problem(here + ".clip", "no clip " + Quoted(stateData.clip));
                }
            }
            layer.states.push_back(std::move(state));
        }
        if (!layerData.defaultState.empty()) {
            // The layer begins with default index 0, which serves when no default is named. The -1
            // marks a search in progress: with states "Idle" and "Run", a default of "Run" ends as
            // 1, and an unknown name stays -1 and is reported.
            layer.defaultState = -1;
            for (size_t s = 0; s < layer.states.size(); ++s) {
                if (layer.states[s].name == layerData.defaultState) {
                    layer.defaultState = static_cast<int>(s);
                }
            }
            if (layer.defaultState < 0) {
                build.Problem(field + ".defaultState", "no state " + Quoted(layerData.defaultState) +
                                                           " in the layer " + Quoted(layerData.name));
                layer.defaultState = 0;
            }
        }
        // A second pass over the states, because a transition may lead to a state listed later, or
        // back to its own. State 0 can point to state 2 only once all three are in the layer. This
        // loop adds to the inner transition lists and leaves the state list itself at its size.
        for (size_t s = 0; s < layerData.states.size(); ++s) {
            const auto& transitions = layerData.states[s].transitions;
            for (size_t t = 0; t < transitions.size(); ++t) {
                layer.states[s].transitions.push_back(build.Transition(
                    transitions[t],
                    field + ".states[" + std::to_string(s) + "].transitions[" + std::to_string(t) + "]", data,
                    static_cast<int>(l), controller->_parameters, layer.states));
            }
        }
        for (size_t t = 0; t < layerData.anyState.size(); ++t) {
            layer.anyState.push_back(
                build.Transition(layerData.anyState[t], field + ".anyState[" + std::to_string(t) + "]", data,
                                 static_cast<int>(l), controller->_parameters, layer.states));
        }
        controller->_layers.push_back(std::move(layer));
    }
    // Checked only after the last layer, so problems in separate layers are reported together.
    if (build.Failed()) {
        return nullptr;
    }
    return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// At most one parameter can match, since TryCreate refuses two with the same hash. The number must
// come from AnimatorHash, as the stored ones do.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A layer index out of range gives -1, the same answer as an unknown name, so the -1 from a failed
// FindLayer can be passed straight in.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) {
        return -1;
    }
    const auto& states = _layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// When layers share a name, the one with the lowest index is returned.
int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine

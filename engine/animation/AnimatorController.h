#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An animator's graph, checked and resolved: parameters, and layers of states that play clips and
/// lead to each other through transitions. Built once from its authored records and shared,
/// unchanged, by every Animator that uses it (an AnimatorOverrideController swaps clips per user).
///
///     auto controller = AnimatorController::Create("Humanoid", data, [&](std::string_view name) {
///         return library.Clip(name);
///     });
///
/// Create reports every problem at once (AssetError, one line per problem naming the field): a
/// transition to a state that is not in its layer, a clip that cannot be found, a condition on an
/// unknown parameter or one of the wrong kind, a transition that can never be taken.
class AnimatorController {
public:
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

    struct Parameter {
        std::string name;
        int hash;
        AnimatorParameterType type;
        float defaultValue;
    };
    struct Condition {
        int parameter; ///< index into Parameters()
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to; ///< index of a state of the same layer
        std::vector<Condition> conditions;
        float durationSeconds;
        bool hasExitTime;
        float exitTime;
    };
    struct State {
        std::string name;
        int hash;
        std::string clipName;
        std::shared_ptr<const AnimationClip> clip; ///< null for a state that animates nothing
        float speed;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight;
        int defaultState;
        std::vector<State> states;
        std::vector<Transition> anyState;
        std::vector<std::string> mask; ///< empty: every path
    };

    /// Checks `data` and resolves its clips through `clips`; throws AssetError listing every problem.
    [[nodiscard]] static std::shared_ptr<const AnimatorController>
    Create(std::string name, const AnimatorControllerData& data, const ClipLookup& clips);
    /// The same, adding each problem to `problems` (prefixed with `where`) and returning null.
    [[nodiscard]] static std::shared_ptr<const AnimatorController>
    TryCreate(std::string name, const AnimatorControllerData& data, const ClipLookup& clips,
              const std::string& where, std::vector<std::string>& problems);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<Layer>& Layers() const { return _layers; }

    /// The index of the parameter, or -1.
    [[nodiscard]] int FindParameter(std::string_view name) const;
    [[nodiscard]] int FindParameter(int hash) const;
    /// The index of the state in `layer`, or -1.
    [[nodiscard]] int FindState(int layer, std::string_view name) const;
    [[nodiscard]] int FindLayer(std::string_view name) const;

private:
    AnimatorController() = default;

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

} // namespace Engine

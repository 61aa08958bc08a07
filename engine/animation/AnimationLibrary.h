#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Assets;

/// The clips and animator controllers of the configuration assets, by name: clips from
/// assets/config/animation-clips/<set>.json (see AnimationClipSet), controllers from
/// assets/config/animator-controllers/<name>.json (see AnimatorControllerData), named after their
/// files. Controllers find their clips here.
///
///     AnimationLibrary::RegisterAssetKinds(assets);
///     assets.Load("assets/config");
///     AnimationLibrary animations;
///     animations.Load(assets);
///     animator->SetController(animations.Controller("Humanoid"));
class AnimationLibrary {
public:
    static constexpr const char* ClipsKind = "animation-clips";
    static constexpr const char* ControllersKind = "animator-controllers";

    /// Declares both kinds (before the assets load).
    static void RegisterAssetKinds(Assets& assets);

    /// Replaces the library with the clips and controllers of the loaded `assets`. Throws AssetError
    /// listing every problem, each naming the file and the field (a clip named twice, a state whose
    /// clip is missing, a transition to a missing state, ...); nothing changes then.
    void Load(const Assets& assets);

    /// Adds a clip, replacing one of the same name (controllers built later find it).
    void AddClip(std::shared_ptr<const AnimationClip> clip);

    /// The clip or controller of that name, or null.
    [[nodiscard]] std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const AnimatorController> Controller(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> ControllerNames() const;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

} // namespace Engine

#pragma once

namespace Engine {
class ObjectTemplates;
}

namespace Core::Templates {

/// The rig of the hero preview: a fighter that does nothing but wear a hero model and items.
inline constexpr const char* HeroPreviewRigTemplate = "HeroPreviewRig";

/// The heroes' and the rivals' models ("WardenModel", "VikingRivalModel", ...): humanoid rigs of
/// primitives, each with its own colours, build and headgear, and the anchors items are worn on;
/// and the preview rig.
void RegisterHeroSkinTemplates(Engine::ObjectTemplates& templates);

} // namespace Core::Templates

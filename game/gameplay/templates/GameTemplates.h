#pragma once

namespace Engine {
class ObjectTemplates;
}

namespace Core::Templates {

/// The templates the scenes name themselves (not the configuration).
inline constexpr const char* EquippingPlayerTemplate = "EquippingPlayer";
inline constexpr const char* BossFightingPlayerTemplate = "BossFightingPlayer";
inline constexpr const char* ArenaFightingPlayerTemplate = "ArenaFightingPlayer";
inline constexpr const char* FightingAIBossPlayerTemplate = "FightingAIBossPlayer";

/// Registers every object template the configuration may name: the equipping and fight platforms,
/// the money pick-ups, the bosses, the AI rival, the arena monsters and the item models. Each is a
/// rig of primitives in its environment's colours; the gameplay components are added by the code
/// that instantiates them.
void RegisterGameTemplates(Engine::ObjectTemplates& templates);

} // namespace Core::Templates

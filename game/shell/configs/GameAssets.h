#pragma once

namespace Engine {
class Assets;
class ObjectTemplates;
} // namespace Engine

namespace Core::Configs {

/// Declares the game's configuration kinds, each a folder of assets/config: the engine's sdk,
///   sprites (SpriteLibrary) and sounds (SoundLibrary),
///   stat-levels (typed: DamageLevelsConfig, HpLevelsConfig, MovementSpeedLevelsConfig,
///   TimerLevelsConfig, MoneyEarningLevelsConfig), all-stats-levels, stats-contexts,
///   equipment-text-contexts, equipment-items (typed: EquipmentItemConfig, WeaponEquipmentItemConfig),
///   equipment-skins, money-spawn-points, movement-boosters, pedestal-sellers, pedestal-views,
///   entities (typed: PlayerConfig, PlayerMetaConfig, ArenaMonsterConfig); and the shell's kinds
///   (RegisterShellAssets).
void RegisterGameAssets(Engine::Assets& assets);

/// Checks the loaded assets against the limits their fields must keep (minimums, table steps of at
/// least 1, kinds within their values, references that must be set, items whose authored stats the
/// item rule would drop) and, when `templates` is given, every object template a configuration
/// names (platforms, money, bosses, rivals, monsters, item models) against that registry.
/// Throws Engine::AssetError listing every problem, each naming the kind, the asset and the field.
void ValidateGameAssets(const Engine::Assets& assets, const Engine::ObjectTemplates* templates = nullptr);

} // namespace Core::Configs

#pragma once

#include "game/gameplay/entities/ShareDataProvider.h"
#include "game/gameplay/entities/SharedDataKinds.h"

namespace Core::Entities {

/// The hero's record from the last stage started; one for the whole run.
class PlayerShareDataProvider final : public ShareDataProvider<PlayerSharedData> {};
/// A boss level's record; the application's, and each boss level's builder makes its own.
class BossShareDataProvider final : public ShareDataProvider<BossSharedData> {};
/// An AI level's main rival's record, made by the level's builder for each equipping scene.
class AIBossPlayerShareDataProvider final : public ShareDataProvider<AIBossPlayerSharedData> {};

} // namespace Core::Entities

/*
 * Builds a runtime builder for each level configuration and carries it through the equipping stage
 * into the fight. GameModeBuilderFactory picks the builder class from the configuration's type; a
 * multi-level configuration gets one builder per sub-level inside a MultiLevelsModeBuilder. A
 * builder then expects a set order: CreatePlatform, EquippingStageSceneInit, which makes the
 * enemy's shared record, and EquippingProcessStart, which lets the stage run.
 * ManualStatsFormGameModeBuilderFactory reads the enemy's strength back from a builder, so for
 * boss and AI levels it works only after the scene set-up.
 */
#include "game/shell/levels/ModeBuilders.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/MultiEquippingPlatform.h"
#include "game/gameplay/platforms/PlatformFactory.h"
#include "game/shell/configs/ArenaMonsterConfig.h"
#include "game/shell/heroes/CharacterSkinService.h"
#include "game/shell/installers/DIInstantiateWrapper.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Levels {

using Reward = Configs::General::CurrencyReward;
using Configs::Levels::GameLevelConfigBase;

GameModeBuilderBase::GameModeBuilderBase(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                         GameLevelsManager& gameLevelsManager)
    : _levelConfig(std::move(levelConfig)), _gameLevelsManager(&gameLevelsManager) {}

// The platform reference is empty until CreatePlatform has run, so a pause before that does
// nothing.
void GameModeBuilderBase::SetPause(bool pause) {
    if (Environment::EquippingPlatformBase* platform = _equippingPlatform.Get()) {
        platform->SetPause(pause);
    }
}

void GameModeBuilderBase::EquippingStageSceneInit(const std::vector<std::any>&) {}

void GameModeBuilderBase::EquippingProcessStart() {
    if (Environment::EquippingPlatformBase* platform = _equippingPlatform.Get()) {
        platform->StartStage();
    }
}

// A parent that already has a child counts as already built: nothing is spawned and the stored
// platform reference stays unchanged. A null parent skips that check, and the platform is spawned
// without one.
void GameModeBuilderBase::CreatePlatform(Engine::Transform* parent) {
    if (parent != nullptr && parent->ChildCount() > 0) {
        return;
    }
    Environment::EquippingPlatformBase* platform =
        Environment::PlatformFactory(EquippingPlatformTemplate()).Spawn(parent);
    auto& pool = Engine::DiContainer::Application().Resolve<Environment::CollectableMoneyPool>();
    // The platform gets its money pool and the levels manager before the reference is stored, so
    // the other methods reach it only after Init.
    platform->Init(pool, *_gameLevelsManager);
    _equippingPlatform = Engine::Ref<Environment::EquippingPlatformBase>(platform);
}

// Unlike CreatePlatform, this has no check for an earlier copy and keeps no reference, so each
// call adds another fight platform under the parent.
void GameModeBuilderBase::CreateFightPlatform(Engine::Transform* parent) const {
    const auto& templates = Engine::DiContainer::Application().Resolve<Engine::ObjectTemplates>();
    Engine::Instantiate(templates.Get(FightPlatformTemplate()), parent);
}

std::shared_ptr<Entities::ManualStats> GameModeBuilderBase::GetModeManualStats() const {
    return ManualStatsFormGameModeBuilderFactory(*this).Create();
}

// The fight configuration is held by address while the reward is copied. The factory takes the
// fight from the same level configuration that the base class keeps through a shared pointer,
// which keeps that address valid.
SingleFightModeBuilder::SingleFightModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                               const Configs::Modes::FightModeConfigBase& fightConfig,
                                               Reward reward, GameLevelsManager& gameLevelsManager)
    : GameModeBuilderBase(std::move(levelConfig), gameLevelsManager), _fightConfig(&fightConfig),
      _reward(reward) {}

// A sub-level's builder is given the whole multi-level configuration, so the cast fails there and
// the answer is 0. MultiLevelsModeBuilder supplies the timer for such levels itself.
int SingleFightModeBuilder::PersistentTimerSeconds() const {
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(&LevelConfig());
    return single != nullptr ? single->PersistentTimerSeconds() : 0;
}

bool SingleFightModeBuilder::IsPersistentTimer() const {
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(&LevelConfig());
    return single != nullptr && single->PersistentTimer();
}

BossModeBuilder::BossModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                 const Configs::Modes::BossFightModeConfig& fightConfig, Reward reward,
                                 GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager),
      BossTemplate(fightConfig.BossTemplate), _bossStats(fightConfig.BossStats()) {}

void BossModeBuilder::EquippingStageSceneInit(const std::vector<std::any>&) {
    // The record is made before the display area is looked up, so the boss's stats are available
    // even on a platform that cannot show the boss.
    _bossShareDataProvider = std::make_shared<Entities::BossShareDataProvider>();
    _bossShareDataProvider->SetSharedDataFrom(
        std::make_shared<Entities::BossSharedData>(std::make_shared<Entities::ManualStats>(_bossStats)));
    // Both a platform of another kind and one without the door area end with a null area, and the
    // display is then skipped without an error.
    auto* platform = dynamic_cast<Environment::DefaultEquippingPlatform*>(EquippingPlatform());
    Environment::BossBehindDoorSpawnArea* area =
        platform != nullptr ? platform->BossBehindDoorSpawnArea() : nullptr;
    if (area == nullptr) {
        return;
    }
    // Only a display: a plain copy, no injection and no fighting.
    const auto& templates = Engine::DiContainer::Application().Resolve<Engine::ObjectTemplates>();
    Engine::GameObject* boss = Engine::Instantiate(templates.Get(BossTemplate), area->GetTransform());
    // The position is set after the copy has been placed under the area, so the random point
    // replaces whatever position the template brought with it.
    boss->GetTransform()->SetPosition(area->GetRandomAreaPoint());
    boss->GetTransform()->SetLocalScale(area->ScaleFactor());
}

// The settings are copied out of the fight configuration, except the equipment skins, which are
// kept by address and are null when none are set. A negative number of extra rivals becomes 0.
AIBossPlayerModeBuilder::AIBossPlayerModeBuilder(
    std::shared_ptr<const GameLevelConfigBase> levelConfig,
    const Configs::Modes::AIBossPlayerFightModeConfig& fightConfig, Reward reward,
    GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager),
      _playerBossConfig(fightConfig.AIPlayerStats()), _aiBossPlayerTemplate(fightConfig.AIBossPlayerTemplate),
      _skin(fightConfig.Skin()), _intelligenceSettings(fightConfig.AIIntelligenceSettings()),
      _equipmentSkinConfig(fightConfig.EquipmentSkinConfig() ? &fightConfig.EquipmentSkinConfig().Get()
                                                             : nullptr),
      _countSecondAI(fightConfig.CountSecondAI() > 0 ? fightConfig.CountSecondAI() : 0) {}

void AIBossPlayerModeBuilder::EquippingStageSceneInit(const std::vector<std::any>& arguments) {
    Engine::Transform* parent = nullptr;
    // The cast needs exactly Engine::Transform*. With no arguments or another type the parent
    // stays null, and the rivals are spawned without one.
    if (!arguments.empty() && arguments[0].type() == typeid(Engine::Transform*)) {
        parent = std::any_cast<Engine::Transform*>(arguments[0]);
    }
    if (!_aiBossMoneyEarningStat) {
        // Fixed at the first attempt: later upgrades of the hero's earning do not reach this level's rivals.
        Entities::Player::PlayerMetaService* meta = LevelsManager().PlayerMetaService();
        // Without a meta service or an earning stat the rivals earn at the neutral rate of 1.0.
        const float earning =
            meta != nullptr && meta->Stats().MoneyEarning ? meta->Stats().MoneyEarning->RawValue() : 1.0f;
        _aiBossMoneyEarningStat = std::make_shared<Entities::ResourceEarningStat>(earning);
    }
    // A new provider replaces the last scene's before the platform is checked. If the check
    // throws, the provider holds no data, and asking for this level's stats throws as well.
    _bossShareDataProvider = std::make_shared<Entities::AIBossPlayerShareDataProvider>();
    auto* platform = dynamic_cast<Environment::DefaultEquippingPlatform*>(EquippingPlatform());
    if (platform == nullptr) {
        throw std::logic_error("An AI level needs a platform of the DefaultEquippingPlatform kind");
    }
    const AIBossPlayerFactory factory(_aiBossPlayerTemplate);
    Entities::Enemies::AIBossPlayer* main = factory.Spawn(parent, platform->AIPlayersSpawnArea());
    // Only the main rival wears the fight's hero model; the extra ones keep the template's look.
    if (auto* skins = Engine::DiContainer::Application().TryResolve<Heroes::CharacterSkinService>()) {
        skins->CreateSkin(*main, _skin);
    }
    main->Init(_playerBossConfig, _intelligenceSettings, *platform, _aiBossMoneyEarningStat,
               _equipmentSkinConfig);
    // The main rival alone feeds the shared record, so the strength reported for this level leaves
    // out the extra rivals.
    _bossShareDataProvider->SetSharedDataFrom(main->GetSharedData());
    // Each equipping scene has rivals of its own; the last scene's are gone with it.
    _secondAI.clear();
    // The extra rivals share the main one's stats, intelligence and earning stat object. A count
    // of 2 puts three rivals on the platform in all.
    for (int i = 0; i < _countSecondAI; ++i) {
        Entities::Enemies::AIBossPlayer* extra = factory.Spawn(parent, platform->AIPlayersSpawnArea());
        extra->Init(_playerBossConfig, _intelligenceSettings, *platform, _aiBossMoneyEarningStat,
                    _equipmentSkinConfig);
        _secondAI.emplace_back(extra);
    }
    _createdAIBossPlayer = Engine::Ref<Entities::Enemies::AIBossPlayer>(main);
}

// The platform starts first and the rivals are released after it. A rival that no longer exists
// gives a null reference and is passed over.
void AIBossPlayerModeBuilder::EquippingProcessStart() {
    GameModeBuilderBase::EquippingProcessStart();
    if (auto* main = _createdAIBossPlayer.Get()) {
        main->SetMayMove(true);
    }
    for (const auto& extra : _secondAI) {
        if (auto* rival = extra.Get()) {
            rival->SetMayMove(true);
        }
    }
}

void AIBossPlayerModeBuilder::SetPause(bool pause) {
    GameModeBuilderBase::SetPause(pause);
    for (const auto& extra : _secondAI) {
        // Dead rivals are left out both when pausing and when resuming, so one that dies during
        // play gets no further pause calls.
        if (auto* rival = extra.Get(); rival != nullptr && !rival->IsDead()) {
            rival->SetPause(pause);
        }
    }
    if (auto* main = _createdAIBossPlayer.Get(); main != nullptr && !main->IsDead()) {
        main->SetPause(pause);
    }
}

Entities::Enemies::AIBossPlayer* AIBossPlayerFactory::Spawn(Engine::Transform* parent,
                                                            const Environment::SpawnArea* spawnArea) const {
    const auto& templates = Engine::DiContainer::Application().Resolve<Engine::ObjectTemplates>();
    // The spawn area comes first, then the parent's position, then the default vector when neither
    // is given.
    const Engine::Vector3 point = spawnArea != nullptr ? spawnArea->GetRandomAreaPoint()
                                  : parent != nullptr  ? parent->Position()
                                                       : Engine::Vector3();
    auto* rival = Installers::DIInstantiateWrapper::Instantiate<Entities::Enemies::AIBossPlayer>(
        templates.Get(_template), point, Engine::Quaternion::Identity(), parent);
    // Checked here so that callers can use the result without a null test; a template without the
    // component fails with its name in the message.
    if (rival == nullptr) {
        throw std::logic_error("The rival template \"" + _template + "\" has no AIBossPlayer");
    }
    return rival;
}

ArenaModeBuilder::ArenaModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                   const Configs::Modes::ArenaFightModeConfig& fightConfig, Reward reward,
                                   GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager),
      ArenaMonstersSpawnerData(fightConfig.MonstersSpawnerData()) {}

// The configuration is copied into the base class and not moved, because the same pointer is read
// again for the sub-level list. That list is kept by address and lives as long as the base class
// holds the configuration. It must have an entry for each builder, since one index serves both.
MultiLevelsModeBuilder::MultiLevelsModeBuilder(
    std::shared_ptr<const Configs::Levels::MultiLevelConfig> levelConfig,
    std::vector<std::unique_ptr<GameModeBuilderBase>> subLevelsBuilders, GameLevelsManager& gameLevelsManager)
    : GameModeBuilderBase(levelConfig, gameLevelsManager), _subLevelsBuilders(std::move(subLevelsBuilders)),
      _subLevelsData(&levelConfig->SubLevels()) {
    if (_subLevelsBuilders.empty()) {
        throw std::out_of_range("_subLevels: a multi-level configuration needs at least one sub-level");
    }
    // Left at -1 the first part would be shown locked, with no spawn areas; choose it.
    SetSubLevel(0);
}

// The unlock is immediate only when the new sub-level lies on the part already chosen. The
// constructor's call goes from part -1 to part 0, so the flag is false; a second SetSubLevel(0)
// would make it true.
void MultiLevelsModeBuilder::SetSubLevel(int index) {
    _currentSubLevelIndex = std::clamp(index, 0, static_cast<int>(_subLevelsBuilders.size()) - 1);
    const int part = CalculateSubPlatformIndex(_currentSubLevelIndex);
    _immediateUnlock = part == _currentSubPlatformIndex;
    _currentSubPlatformIndex = part;
}

// Moves the sub-level index alone; the part index and the unlock flag keep the values of the last
// SetSubLevel. With three sub-levels, index 2 stays at 2.
void MultiLevelsModeBuilder::SetNextSubLevel() {
    _currentSubLevelIndex =
        std::min(_currentSubLevelIndex + 1, static_cast<int>(_subLevelsBuilders.size()) - 1);
}

// AI sub-levels do not advance the part, so the sub-level after one is played on the same part.
// For boss, AI, boss the parts are 0, 1 and 1: index 1 has one boss before it, and index 2 has a
// boss and an AI level before it, of which only the boss counts.
int MultiLevelsModeBuilder::CalculateSubPlatformIndex(int index) const {
    if (index <= 0) {
        return 0;
    }
    int parts = 0;
    for (int i = 0; i < index && i < static_cast<int>(_subLevelsBuilders.size()); ++i) {
        if (dynamic_cast<const AIBossPlayerModeBuilder*>(_subLevelsBuilders[static_cast<size_t>(i)].get()) ==
            nullptr) {
            ++parts;
        }
    }
    return parts;
}

// This getter also acts: each call applies the current part and unlock flag to the platform, so a
// change made by SetSubLevel reaches the platform the next time someone asks for it.
Environment::EquippingPlatformBase* MultiLevelsModeBuilder::EquippingPlatform() const {
    Environment::EquippingPlatformBase* built = GameModeBuilderBase::EquippingPlatform();
    if (built == nullptr) {
        return nullptr;
    }
    auto* multi = dynamic_cast<Environment::MultiEquippingPlatform*>(built);
    if (multi == nullptr) {
        throw std::logic_error(
            "A multi-level level needs a platform of the MultiEquippingPlatform kind, and \"" +
            EquippingPlatformTemplate() + "\" is not one");
    }
    multi->SetActiveSubPlatformIndex(_currentSubPlatformIndex, _immediateUnlock);
    return multi;
}

// Goes through EquippingPlatform() so that the right part is made active before it is read.
Environment::EquippingPlatformBase* MultiLevelsModeBuilder::CurrentSubPlatform() const {
    auto* multi = dynamic_cast<Environment::MultiEquippingPlatform*>(EquippingPlatform());
    return multi != nullptr ? multi->SubPlatform() : nullptr;
}

int MultiLevelsModeBuilder::PersistentTimerSeconds() const {
    // The fraction is dropped, so 45.9 seconds become 45.
    return Engine::Mathf::TruncToInt(CurrentSubLevelData().TimerSeconds());
}

void MultiLevelsModeBuilder::EquippingStageSceneInit(const std::vector<std::any>& arguments) {
    // The part has to be handed over first, because the sub-level's set-up looks up its own
    // platform to find spawn areas. An AI sub-level throws without a suitable one.
    CurrentLevelBuilder().UsePlatform(CurrentSubPlatform());
    CurrentLevelBuilder().EquippingStageSceneInit(arguments);
}

// The base call starts the whole platform, then the sub-level's builder starts the part it was
// given and, for an AI sub-level, frees its rivals.
void MultiLevelsModeBuilder::EquippingProcessStart() {
    GameModeBuilderBase::EquippingProcessStart();
    CurrentLevelBuilder().EquippingProcessStart();
}

// The pause goes to the current sub-level's builder alone, which passes it to the part it was
// given and to any rivals it made.
void MultiLevelsModeBuilder::SetPause(bool pause) {
    CurrentLevelBuilder().SetPause(pause);
}

// No range check is made here: the constructor refuses an empty list, and both setters hold the
// index between 0 and the last builder.
GameModeBuilderBase& MultiLevelsModeBuilder::CurrentLevelBuilder() const {
    return *_subLevelsBuilders[static_cast<size_t>(_currentSubLevelIndex)];
}

const Configs::Levels::SubLevelData& MultiLevelsModeBuilder::CurrentSubLevelData() const {
    return (*_subLevelsData)[static_cast<size_t>(_currentSubLevelIndex)];
}

// Finds the builder's kind by trying casts in turn. AI and boss levels read the record of their
// last equipping scene, an arena is summed from configuration and so needs no scene, and a
// multi-level level asks again for its current sub-level.
std::shared_ptr<Entities::ManualStats> ManualStatsFormGameModeBuilderFactory::Create() const {
    if (const auto* ai = dynamic_cast<const AIBossPlayerModeBuilder*>(_modeBuilder)) {
        std::shared_ptr<Entities::AIBossPlayerSharedData> data;
        // Two cases lead here: no provider yet, as the scene was never set up, or a provider
        // without data, as the set-up stopped before the main rival was ready.
        if (!ai->BossShareDataProvider() || !ai->BossShareDataProvider()->TryGetSharedData(data)) {
            throw std::logic_error("The rival's stats exist once its equipping scene has been set up");
        }
        return data->Stats();
    }
    if (const auto* arena = dynamic_cast<const ArenaModeBuilder*>(_modeBuilder)) {
        // The sum starts from zero and is built anew at each call. A monster entry with a count of
        // 3 adds its starting stats three times, and one with a count of 0 adds nothing.
        auto total = std::make_shared<Entities::ManualStats>(0, 0);
        const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
        for (const Spawners::MonsterData& monster : arena->ArenaMonstersSpawnerData.Monsters) {
            const auto* config =
                assets != nullptr
                    ? dynamic_cast<const Configs::Entities::ArenaMonsterConfig*>(
                          assets->Find<Configs::Entities::EntityConfig>(monster.MonsterTemplate))
                    : nullptr;
            // Without an asset registry every entry ends up here, so the result is a zero total
            // with one warning per entry and no exception.
            if (config == nullptr) {
                Engine::Debug::LogWarning("No monster configuration \"" + monster.MonsterTemplate +
                                          "\": it counts as no strength");
                continue;
            }
            for (int i = 0; i < monster.Count; ++i) {
                *total += config->StartStats();
            }
        }
        return total;
    }
    if (const auto* boss = dynamic_cast<const BossModeBuilder*>(_modeBuilder)) {
        std::shared_ptr<Entities::BossSharedData> data;
        if (!boss->BossShareDataProvider() || !boss->BossShareDataProvider()->TryGetSharedData(data)) {
            throw std::logic_error("The boss's stats exist once its equipping scene has been set up");
        }
        return data->Stats();
    }
    if (const auto* multi = dynamic_cast<const MultiLevelsModeBuilder*>(_modeBuilder)) {
        // The nested call can throw for the same reasons, for instance when the current sub-level
        // is a boss whose scene has not been set up.
        return ManualStatsFormGameModeBuilderFactory(multi->CurrentLevelBuilder()).Create();
    }
    throw std::out_of_range("_modeBuilder: no enemy stats for this kind of level");
}

GameModeBuilderFactory::GameModeBuilderFactory(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                               GameLevelsManager& gameLevelsManager)
    : _levelConfig(std::move(levelConfig)), _gameLevelsManager(&gameLevelsManager) {}

// Multi-level configurations are tried first, then single-level ones. A null configuration fails
// both casts and ends in the exception.
std::unique_ptr<GameModeBuilderBase> GameModeBuilderFactory::Create() const {
    if (auto multi = std::dynamic_pointer_cast<const Configs::Levels::MultiLevelConfig>(_levelConfig)) {
        std::vector<std::unique_ptr<GameModeBuilderBase>> subBuilders;
        for (const Configs::Levels::SubLevelData& subLevel : multi->SubLevels()) {
            // Each sub-level brings its own fight and reward, but its builder holds the whole
            // multi-level configuration as its level. An empty list passes through this loop and
            // is refused by the MultiLevelsModeBuilder constructor.
            subBuilders.push_back(GetBuilderByFightConfig(subLevel.FightData().FightConfig(),
                                                          subLevel.FightData().CurrencyReward()));
        }
        return std::make_unique<MultiLevelsModeBuilder>(multi, std::move(subBuilders), *_gameLevelsManager);
    }
    if (const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(_levelConfig.get())) {
        return GetBuilderByFightConfig(single->FightConfig(), single->CurrencyReward());
    }
    throw std::out_of_range("_levelConfig: a level is a single-level or a multi-level configuration");
}

// Picks the builder class from the fight's type. A null fight matches none of the casts and throws
// like an unknown kind. A new fight kind needs a branch here, and also one in
// ManualStatsFormGameModeBuilderFactory if its strength is to be shown.
std::unique_ptr<GameModeBuilderBase>
GameModeBuilderFactory::GetBuilderByFightConfig(const Configs::Modes::FightModeConfigBase* fightConfig,
                                                const Reward& reward) const {
    if (const auto* ai = dynamic_cast<const Configs::Modes::AIBossPlayerFightModeConfig*>(fightConfig)) {
        return std::make_unique<AIBossPlayerModeBuilder>(_levelConfig, *ai, reward, *_gameLevelsManager);
    }
    if (const auto* arena = dynamic_cast<const Configs::Modes::ArenaFightModeConfig*>(fightConfig)) {
        return std::make_unique<ArenaModeBuilder>(_levelConfig, *arena, reward, *_gameLevelsManager);
    }
    // There is no branch for bonus fights: they are built as boss levels.
    if (const auto* boss = dynamic_cast<const Configs::Modes::BossFightModeConfig*>(fightConfig)) {
        return std::make_unique<BossModeBuilder>(_levelConfig, *boss, reward, *_gameLevelsManager);
    }
    throw std::out_of_range("fightConfig: a level's fight is a boss, bonus, AI-rival or arena configuration");
}

} // namespace Core::Levels

/*
 * Carries each hit's money through two stages, a spray of jumping coins and then an attraction to
 * the wallet icon. A hit builds a Spray whose tween sequence, on ending, passes coins and money to
 * AttractMoney, which creates a DropMoneyAttractor. The Done flag on a spray marks its money as
 * handed on, so the several ways a spray can end do not pay twice. Where a stage cannot be shown,
 * the money goes directly into the wallet. SetOwner has to come before Init, which subscribes to
 * the owner's hits.
 */
#include "game/gameplay/money/MoneyByDamageEjector.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/money/DropMoneyPool.h"
#include "game/shell/Wallet.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/tools/Singleton.h"
#include "game/shell/tools/VectorExtensions.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Core::Environment {

void MoneyByDamageEjector::SetOwner(Entities::Entity* owner) {
    _owner = Engine::Ref<Entities::Entity>(owner);
}

void MoneyByDamageEjector::Construct(Engine::DiContainer& container) {
    _pool = container.TryResolve<DropMoneyPool>();
    _gameUIManager = container.TryResolve<UI::Panels::GameUIManager>();
    _routineRunner = container.TryResolve<Bootstrap::IRoutineRunner>();
    _gameLevelsManager = container.TryResolve<Levels::GameLevelsManager>();
    if (const auto* assets = container.TryResolve<Engine::Assets>()) {
        // When an asset is not found, the configuration already in the member stays in force.
        if (const auto* ejector = assets->Find<MoneyByDamageEjectorConfig>("BonusBoss")) {
            _ejectorConfig = *ejector;
        }
        if (const auto* attractor = assets->Find<DropMoneyAttractorConfig>("BonusBoss")) {
            _attractorConfig = *attractor;
        }
    }
}

void MoneyByDamageEjector::Init(Meta::Wallet& wallet) {
    if (_gameLevelsManager == nullptr) {
        return;
    }
    _wallet = &wallet;
    // With no living owner nothing is subscribed, and hits reach the ejector only through direct
    // calls to DamageApplyHandle.
    if (Entities::Entity* owner = _owner.Get()) {
        _damageApplied = owner->DamageApplied().Subscribe(
            [this](Entities::AppliedDamage hit) { DamageApplyHandle(hit.Damage, hit.HealthRemoved); });
    }
    const Configs::Modes::FightModeConfigBase* config = _gameLevelsManager->CurrentLevel().FightModeConfig();
    // A dynamic_cast of a null pointer gives null, so a level without a configuration takes the
    // error branch too. The rate then keeps its value, 0 by default, and hits show coins that
    // carry no money.
    if (const auto* bonus = dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(config)) {
        _moneyForHp = bonus->MoneyForHp();
    } else {
        Engine::Debug::LogError(
            "Money ejector must be only in bonus fight mode, current mode is " +
            (config != nullptr ? Engine::ShortTypeName(typeid(*config)) : std::string("null")));
    }
    // Created last because it copies the rate read above. Its presence is also what tells
    // DamageApplyHandle that Init has run.
    _moneyCalculator.emplace(_ejectorConfig.VisualMoneyByDamage, _moneyForHp);
}

void MoneyByDamageEjector::OnDestroy() {
    // Init does nothing without the levels manager, so in that case there is no subscription,
    // spray or attraction to take down.
    if (_gameLevelsManager == nullptr) {
        return;
    }
    _damageApplied.Reset();
    for (const auto& spray : _sprays) {
        // Done must be set before Kill, because the kill callback would otherwise start a new
        // attraction while the ejector is being destroyed.
        spray->Done = true;
        spray->Sequence.Kill();
        ReturnCoins(spray->Coins);
    }
    _sprays.clear();
    for (const auto& attractor : _attractors) {
        // The routine stops first, so it cannot send off another coin while the coins are going
        // back.
        attractor->StopAttraction();
        ReturnCoins(attractor->DroppedMoney());
    }
    _attractors.clear();
    _activeAttractor = nullptr;
}

UI::Panels::BonusLevelBossFightUIPanel* MoneyByDamageEjector::UIPanel() const {
    Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
    // The order of the tests matters: the manager is checked before it is called, and the panel is
    // filled in before its type is tested. A panel of another type counts as not active.
    if (_gameUIManager == nullptr ||
        !_gameUIManager->TryGetActivePanel(UI::Panels::GameScenes::BonusLevelBossFightUI, panel) ||
        dynamic_cast<UI::Panels::BonusLevelBossFightUIPanel*>(panel) == nullptr) {
        Engine::Debug::LogError("BonusLevelBossFightUI panel is not active");
        return nullptr;
    }
    return static_cast<UI::Panels::BonusLevelBossFightUIPanel*>(panel);
}

Engine::Canvas* MoneyByDamageEjector::Canvas() const {
    UI::Panels::BonusLevelBossFightUIPanel* panel = UIPanel();
    return panel != nullptr ? panel->GetGameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
}

Engine::Camera* MoneyByDamageEjector::Camera() const {
    return Engine::Camera::Main();
}

Engine::Vector2 MoneyByDamageEjector::GetAnchoredPositionFromWorldPosition(Engine::Vector3 worldPosition,
                                                                           const Engine::Camera& camera,
                                                                           const Engine::Canvas& canvas) {
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    const Engine::Rect rect = canvas.GetRectTransform()->GetRect();
    // The rectangle is in canvas units, and the scale turns them into screen pixels. A viewport x
    // of 0.5 on a canvas 1000 wide at scale 2 gives 1000.
    const float scale = canvas.ScaleFactor();
    return Engine::Vector2{viewport.x * rect.width * scale, viewport.y * rect.height * scale};
}

Engine::Vector2 MoneyByDamageEjector::LandingOffset(Engine::Vector2 d,
                                                    const MoneyByDamageEjectorConfig& config) {
    // The vertical clamp works on the result of the horizontal one, so swapping the two could
    // change where a coin lands.
    const Engine::Vector2 horizontal =
        Tools::VectorExtensions::ClampHorizontalInsideSlicedCircle(d, config.HorizontalSlice, config.Radius);
    return Tools::VectorExtensions::ClampVerticalInsideSlicedCircle(horizontal, config.VerticalSlice,
                                                                    config.Radius);
}

// Money follows the health really removed, not the raw damage: a hit of 50 on an owner with 20
// health left counts as 20.
void MoneyByDamageEjector::DamageApplyHandle(int /*unclamped*/, int clamped) {
    if (!_moneyCalculator || _wallet == nullptr) {
        return;
    }
    if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
        sound->SoundDropMoneyWithMonster();
    }
    Prune();
    // Calculate runs before the HUD is checked, because it also carries the fraction to the next
    // hit. At 0.5 money per health point, a hit of 3 pays 1 and carries 0.5, and a second hit of 3
    // then pays 2.
    const EjectionMoneyCalculator::Result result = _moneyCalculator->Calculate(static_cast<float>(clamped));
    UI::Panels::BonusLevelBossFightUIPanel* panel = UIPanel();
    if (panel == nullptr || _pool == nullptr || Camera() == nullptr) {
        // Nothing to show the money on: it goes into the wallet at once.
        _wallet->AddMoney(result.MoneyCount);
        return;
    }
    auto spray = std::make_shared<Spray>();
    spray->MoneyCount = result.MoneyCount;
    spray->Sequence = Engine::Tweens::NewSequence();
    for (int i = 0; i < result.VisualMoneyCount; ++i) {
        // A coin that could not be made is left out of the spray, which still carries the hit's
        // full money.
        if (Engine::Ref<Environment::DropMoney> coin = DropMoney(spray->Sequence, *panel);
            coin.Get() != nullptr) {
            spray->Coins.push_back(coin);
        }
    }
    Engine::Ref<MoneyByDamageEjector> self(this);
    // The spray holds the sequence that holds this callback, so a shared pointer here could keep
    // the spray alive through itself.
    std::weak_ptr<Spray> weak = spray;
    auto finished = [self, weak] {
        MoneyByDamageEjector* ejector = self.Get();
        std::shared_ptr<Spray> over = weak.lock();
        if (ejector == nullptr || over == nullptr || over->Done) {
            return;
        }
        // Set before the hand-over, because the same callback serves completion and kill and may
        // run again for this spray.
        over->Done = true;
        ejector->AttractMoney(std::move(over->Coins), over->MoneyCount);
    };
    spray->Sequence.OnComplete(finished).OnKill(finished);
    _sprays.push_back(std::move(spray));
}

Engine::Ref<Environment::DropMoney>
MoneyByDamageEjector::DropMoney(Engine::Sequence& sequence, UI::Panels::BonusLevelBossFightUIPanel& panel) {
    auto* canvas = panel.GetGameObject()->GetComponentInParent<Engine::Canvas>();
    Engine::Camera* camera = Camera();
    Engine::GameObject* object = _pool->Pool().Get();
    auto* coin = object != nullptr ? object->GetComponent<Environment::DropMoney>() : nullptr;
    if (coin == nullptr || canvas == nullptr || camera == nullptr) {
        return {};
    }
    Engine::Transform* transform = coin->GetTransform();
    // The coin is parented while still inactive, so it first appears under the HUD's canvas and
    // not under the pool.
    transform->SetParent(canvas->GetTransform(), false);
    object->SetActive(true);
    const Engine::Vector3 origin = GetTransform()->Position();
    // Takes two conversions, from the world to the screen and from the screen to the canvas; the
    // landing point below goes the same way, so both ends of the jump share one space.
    const Engine::Vector2 start =
        canvas->ScreenToCanvasPoint(GetAnchoredPositionFromWorldPosition(origin, *camera, *canvas));
    transform->SetPosition({start.x, start.y, 0});
    transform->SetLocalScale({1, 1, 1});

    // Normalizing leaves just a direction, so the distance comes from the slices and radius in
    // LandingOffset.
    const Engine::Vector2 d = Engine::Random::InsideUnitCircle().Normalized();
    const Engine::Vector2 offset = LandingOffset(d, _ejectorConfig);
    // The offsets are added in world units before projection, so the spread on screen shrinks as
    // the owner moves away from a perspective camera.
    const Engine::Vector3 landing =
        origin + Engine::Vector3{offset.x + _ejectorConfig.Offset.x, offset.y + _ejectorConfig.Offset.y, 0};
    const Engine::Vector2 end =
        canvas->ScreenToCanvasPoint(GetAnchoredPositionFromWorldPosition(landing, *camera, *canvas));
    // Sorting the limits accepts a configuration with them reversed: 0.3 and 0.1 still give a
    // delay from 0.1 to 0.3. A negative delay becomes 0.
    const float low = std::min(_ejectorConfig.MinDelay, _ejectorConfig.MaxDelay);
    const float high = std::max(_ejectorConfig.MinDelay, _ejectorConfig.MaxDelay);
    const float delay = std::max(Engine::Random::Range(low, high), 0.0f);
    Engine::Tween jump = Engine::Tweens::Jump(transform, {end.x, end.y, 0}, _ejectorConfig.JumpPower, 1,
                                              _ejectorConfig.Duration);
    jump.SetEase(_ejectorConfig.Ease);
    // Insert places the jump at its own start time instead of after the previous one, so jumps
    // overlap and the sequence ends with the last landing. Delays of 0.1 and 0.3 with a Duration
    // of 0.5 end it at 0.8 seconds.
    sequence.Insert(delay, jump);
    return Engine::Ref<Environment::DropMoney>(coin);
}

void MoneyByDamageEjector::AttractMoney(std::vector<Engine::Ref<Environment::DropMoney>> coins,
                                        int moneyCount) {
    UI::Panels::BonusLevelBossFightUIPanel* panel = UIPanel();
    UI::Menu::WalletView* walletView = panel != nullptr ? panel->WalletView() : nullptr;
    Engine::RectTransform* icon = walletView != nullptr ? walletView->IconOrigin() : nullptr;
    // Without an icon to fly to or a runner to drive the flight, the coins go back at once and the
    // whole sum is paid in one go.
    if (icon == nullptr || _routineRunner == nullptr || _wallet == nullptr) {
        ReturnCoins(coins);
        if (_wallet != nullptr) {
            _wallet->AddMoney(moneyCount);
        }
        return;
    }
    // The attraction before this one keeps flying and pays the rest of its money itself.
    auto attractor = std::make_unique<DropMoneyAttractor>(*_wallet, _attractorConfig, std::move(coins),
                                                          moneyCount, *_routineRunner, icon->Position());
    // The raw pointer is read before the move, which empties the unique_ptr. It stays valid when
    // the vector grows, since only the owning pointers are relocated.
    _activeAttractor = attractor.get();
    _attractors.push_back(std::move(attractor));
    // Started once the list owns it, because the first step already runs inside this call.
    _activeAttractor->StartAttraction();
}

void MoneyByDamageEjector::Update() {
    // With no spray playing, finished attractions stay in the list until the next hit or spray
    // brings a Prune.
    if (!_sprays.empty()) {
        Prune();
    }
}

void MoneyByDamageEjector::Prune() {
    // A spray whose coins were destroyed (the HUD went) ends without a word: pay its money now.
    for (const auto& spray : _sprays) {
        // A Done spray has already passed its money to an attraction or to the wallet, so just the
        // unfinished ones with a dead sequence are paid.
        if (!spray->Done && !spray->Sequence.IsActive()) {
            spray->Done = true;
            if (_wallet != nullptr) {
                _wallet->AddMoney(spray->MoneyCount);
            }
        }
    }
    std::erase_if(_sprays, [](const std::shared_ptr<Spray>& spray) { return spray->Done; });
    std::erase_if(_attractors, [this](const std::unique_ptr<DropMoneyAttractor>& attractor) {
        if (!attractor->IsComplete()) {
            return false;
        }
        // The erase destroys this attractor, so the pointer that ActiveAttractor hands out has to
        // be cleared first.
        if (_activeAttractor == attractor.get()) {
            _activeAttractor = nullptr;
        }
        return true;
    });
}

void MoneyByDamageEjector::ReturnCoins(const std::vector<Engine::Ref<Environment::DropMoney>>& coins) {
    for (const Engine::Ref<Environment::DropMoney>& ref : coins) {
        Environment::DropMoney* coin = ref.Get();
        // An inactive coin is already back in the pool and must not be released again.
        if (coin == nullptr || !coin->GetGameObject()->ActiveSelf()) {
            continue;
        }
        // The tween has to end before the release, or it would go on moving a coin that is parked
        // or already in use again.
        Engine::Tweens::Kill(coin->GetTransform());
        coin->Release();
    }
}

int MoneyByDamageEjector::ActiveSprays() const {
    // A finished spray stays in the list until the next Prune, so the list's size would count too
    // many.
    return static_cast<int>(std::count_if(_sprays.begin(), _sprays.end(),
                                          [](const std::shared_ptr<Spray>& spray) { return !spray->Done; }));
}

int MoneyByDamageEjector::ActiveAttractions() const {
    return static_cast<int>(
        std::count_if(_attractors.begin(), _attractors.end(),
                      [](const std::unique_ptr<DropMoneyAttractor>& a) { return !a->IsComplete(); }));
}

} // namespace Core::Environment

/*
 * Runs a coin's cycle through events: Init pops the first coin, the coin's Collected event starts
 * the countdown, and the countdown's OnComplete pops the next one. Each link is a held
 * subscription, so resetting one stops the cycle at that link. The countdown advances only through
 * Update, and SpawnMoney does nothing without a live pool from Init.
 */
#include "game/gameplay/money/MoneySpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/money/ResourcesSpawnAnimation.h"

namespace Core::Environment {

// Defined here because the header only forward-declares ResourcesSpawnAnimation, and its
// unique_ptr needs the complete type to delete it.
MoneySpawnPoint::MoneySpawnPoint() = default;
MoneySpawnPoint::~MoneySpawnPoint() = default;

void MoneySpawnPoint::Init(CollectableMoneyPool* moneyPool) {
    _resourcesSpawnAnimation = std::make_unique<ResourcesSpawnAnimation>(
        _config.TimeShowIn, _config.TimeShowOut, _config.MultiplyScale);
    _moneyPool = moneyPool;
    if (!_isSpawnedMoney) {
        SpawnMoney();
    }
}

void MoneySpawnPoint::SpawnMoney() {
    CollectableMoneyPool* pool = _moneyPool.Get();
    if (pool == nullptr) {
        return;
    }
    Engine::GameObject* object = pool->Pool().Get();
    auto* money = object->GetComponent<CollectableResource>();
    if (money == nullptr) {
        return;
    }
    Engine::Transform* transform = object->GetTransform();
    transform->SetParent(GetTransform(), false);
    transform->SetLocalPosition(Engine::Vector3::Zero());
    transform->SetRotation(money->TemplateRotation());
    // Starts at zero so the pop can grow the coin to its template size; without an animation the
    // else branch sets that size directly.
    transform->SetLocalScale(Engine::Vector3::Zero());
    if (_resourcesSpawnAnimation) {
        _resourcesSpawnAnimation->Play(transform, money->TemplateScale());
    } else {
        transform->SetLocalScale(money->TemplateScale());
    }
    money->SetCanCollect(true);
    _activeVolute = money;
    _isSpawnedMoney = true;
    _isActiveSpawnedPoint = true;
    _voluteCollected = money->Collected.Subscribe([this] { StartSpawnCooldown(); });
}

void MoneySpawnPoint::StartSpawnCooldown() {
    if (!_frameTimer) {
        _frameTimer = std::make_unique<Tools::FrameTimer>(_config.SpawnCooldown, 0.0f);
    }
    // One subscription serves all later countdowns; a second would pop two coins at once. After
    // Dispose has dropped it, this makes a new one.
    if (!_timerCompleted.Active()) {
        _timerCompleted = _frameTimer->OnComplete.Subscribe([this] { SpawnMoney(); });
    }
    _frameTimer->RestartTimer();
    // Restarting clears the timer's pause; a cooldown restarted during a pause must still wait.
    _frameTimer->SetPause(_isPause);
    // _isActiveSpawnedPoint stays set, so a point that is cooling down can still be picked for a
    // booster.
    _isSpawnedMoney = false;
    _voluteCollected.Reset();
}

void MoneySpawnPoint::SetPause(bool pause) {
    _isPause = pause;
    if (_frameTimer) {
        _frameTimer->SetPause(pause);
    }
}

void MoneySpawnPoint::Update() {
    if (_frameTimer) {
        _frameTimer->Update();
    }
}

void MoneySpawnPoint::Dispose() {
    if (_resourcesSpawnAnimation) {
        _resourcesSpawnAnimation->Kill();
    }
    CollectableResource* volute = _activeVolute.Get();
    if (volute != nullptr && _isSpawnedMoney) {
        _isSpawnedMoney = false;
        _voluteCollected.Reset();
        // A coin a magnet has claimed is counted in a backpack already: it keeps flying there.
        if (volute->CanCollect()) {
            Engine::Object::Destroy(volute->GetGameObject());
        }
    }
    _isActiveSpawnedPoint = false;
    // A countdown already running may still finish, but it no longer pops a coin here.
    _timerCompleted.Reset();
}

void MoneySpawnPoint::OnDestroy() {
    Dispose();
}

} // namespace Core::Environment

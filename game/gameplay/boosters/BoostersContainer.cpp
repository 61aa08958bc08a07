/*
 * Keeps the list of effects running on one buyer and carries each from start to end. The two Add
 * methods check the config's real type, build the matching effect and pass it to AddBooster, which
 * either starts it or refreshes the one already active. Update then advances the lifetimes and
 * removes what ran out, while CompleteAll ends everything at once. Each effect that was started
 * gets CompleteBooster before it is destroyed by either route.
 */
#include "game/gameplay/boosters/BoostersContainer.h"

#include "game/gameplay/boosters/BoosterMagnetEffectInformation.h"
#include "game/gameplay/boosters/BoosterObject.h"
#include "game/gameplay/boosters/BoosterSpeedUpEffectInformation.h"

#include <algorithm>

namespace Core::Boosters {

BoostersContainer::~BoostersContainer() = default;

void BoostersContainer::AddSpeedUpBooster(const BoosterObject& booster, Entities::MovementBase& movement) {
    // The cast yields null both for a missing config and for one of another kind, so a mismatch
    // adds nothing.
    const auto* config =
        dynamic_cast<const Configs::Boosters::BoosterSpeedUpConfig*>(booster.BoosterConfig());
    if (config == nullptr) {
        return;
    }
    AddBooster(std::make_unique<BoosterSpeedUpEffectInformation>(config->LifeTime(), config->NameEffect(),
                                                                 movement, *config),
               typeid(BoosterSpeedUpEffectInformation));
}

void BoostersContainer::AddMagnetBooster(const BoosterObject& booster,
                                         Environment::ResourcesBackpack& backpack) {
    const auto* config = dynamic_cast<const Configs::Boosters::BoosterMagnetConfig*>(booster.BoosterConfig());
    if (config == nullptr) {
        return;
    }
    AddBooster(std::make_unique<BoosterMagnetEffectInformation>(config->LifeTime(), config->NameEffect(),
                                                                backpack, *config),
               typeid(BoosterMagnetEffectInformation));
}

// The caller must pass the effect's own class as `type`, since that alone decides what counts as
// the same kind. On a match the new effect is destroyed without Init or CompleteBooster, so only
// what its constructor did remains.
void BoostersContainer::AddBooster(std::unique_ptr<BoosterEffectInformation> effect, std::type_index type) {
    for (Active& active : _boosterEffectInformations) {
        if (active.type == type) {
            active.effect->LifeTime.RestartTimer();
            active.effect->UpdateData();
            return;
        }
    }
    effect->Init();
    _boosterEffectInformations.push_back({std::move(effect), type});
}

bool BoostersContainer::HasBooster(std::type_index type) const {
    return std::any_of(_boosterEffectInformations.begin(), _boosterEffectInformations.end(),
                       [type](const Active& active) { return active.type == type; });
}

void BoostersContainer::Update() {
    if (_boosterEffectInformations.empty()) {
        return;
    }
    // Finished effects are only noted in this pass. Erasing here would shift the next effect into
    // the current slot and the loop would skip it.
    for (size_t i = 0; i < _boosterEffectInformations.size(); ++i) {
        BoosterEffectInformation& effect = *_boosterEffectInformations[i].effect;
        effect.Update();
        effect.LifeTime.Update();
        if (effect.LifeTime.IsCompleted()) {
            _boosterEffectInformationsComplete.push_back(i);
        }
    }
    for (size_t index : _boosterEffectInformationsComplete) {
        // Completion runs while the indices still match the list, before anything is erased. If 0
        // and 2 of three effects ran out, both complete, then 2 is erased, then 0, leaving the
        // former 1.
        _boosterEffectInformations[index].effect->CompleteBooster();
    }
    // Back to front, so the noted indices stay valid while erasing.
    for (auto it = _boosterEffectInformationsComplete.rbegin();
         it != _boosterEffectInformationsComplete.rend(); ++it) {
        _boosterEffectInformations.erase(_boosterEffectInformations.begin() +
                                         static_cast<std::ptrdiff_t>(*it));
    }
    _boosterEffectInformationsComplete.clear();
}

void BoostersContainer::CompleteAll() {
    // The list is emptied first, so during completion the container already reports no active
    // effects. A second call finds nothing to complete.
    std::vector<Active> ending = std::move(_boosterEffectInformations);
    _boosterEffectInformations.clear();
    for (Active& active : ending) {
        active.effect->CompleteBooster();
    }
}

} // namespace Core::Boosters

/*
 * Takes money off the shared count and sends coins off the top of the shared stack. Money and
 * coins are tracked separately: the count drops by the exact amount, while fractions of a coin
 * build up in an accumulator until they make a whole one.
 */
#include "game/gameplay/money/ResourcesDropper.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/gameplay/money/CollectableResource.h"

namespace Core::Environment {

ResourcesDropper::ResourcesDropper(Orvelle::Core::NotifiedProperty<int>& resourcesCount,
                                   ResourcesStack& visualResources, float resourceDropDuration,
                                   std::shared_ptr<Entities::ResourceEarningStat> resourceEarningStat)
    : _resourcesCount(resourcesCount), _visualResources(visualResources),
      _resourceDropDuration(resourceDropDuration), _resourceEarningStat(std::move(resourceEarningStat)) {}

bool ResourcesDropper::TryDropResourcesTo(int count, Engine::Vector3 toPosition) {
    // Checked before the amount, so even a payment of 0 returns false once the money is gone.
    if (_resourcesCount.Value() == 0) {
        while (!_visualResources.empty()) {
            FlyTopCoin(toPosition);
        }
        return false;
    }
    if (count < 0 || _resourcesCount.Value() < count) {
        return false;
    }
    _resourcesCount.SetValue(_resourcesCount.Value() - count);
    // An authored multiplier of 0 would make the share infinite.
    float multiplier = _resourceEarningStat ? _resourceEarningStat->RawValue() : 1.0f;
    // Written as a negation so that NaN also falls back to 1.
    if (!(multiplier > 0.0f)) {
        multiplier = 1.0f;
    }
    // With a multiplier of 4, paying 2 adds 0.5 and no coin flies; paying 2 again reaches 1.0, one
    // coin flies and 0 remains.
    _dropProcessAccumulator += (1.0f / multiplier) * static_cast<float>(count);
    int coins = Engine::Mathf::TruncToInt(_dropProcessAccumulator);
    if (coins >= 1) {
        for (int i = 0; i < coins && !_visualResources.empty(); ++i) {
            FlyTopCoin(toPosition);
        }
        // Subtracts the full share even when the stack ran out first, so missing coins are not
        // owed by later payments.
        _dropProcessAccumulator -= static_cast<float>(coins);
    }
    return true;
}

void ResourcesDropper::FlyTopCoin(Engine::Vector3 toPosition) {
    if (_visualResources.empty()) {
        return;
    }
    CollectableResource* coin = _visualResources.back().Get();
    // Popped before the null check, so a destroyed coin still shortens the stack and the loop that
    // empties it ends.
    _visualResources.pop_back();
    if (coin == nullptr) {
        return;
    }
    coin->GetTransform()->SetParent(nullptr, true);
    coin->SequenceMoveDrop(toPosition, _resourceDropDuration);
}

} // namespace Core::Environment

/*
 * Drives the swell of a pedestal's item with two tweens on one transform: a growth that starts at
 * once and a delayed return to the start scale. Each payment replaces both.
 */
#include "game/gameplay/pedestals/PedestalItemScaler.h"

#include "engine/tween/TransformTweens.h"

namespace Core::Environment {

PedestalItemScaler::PedestalItemScaler(Engine::Transform* itemViewPort, Engine::Vector3 startScale,
                                       const Configs::Environment::PedestalViewConfig& config)
    : _itemViewPort(itemViewPort), _startScale(startScale), _additionScale(config.AdditiveItemScaleDuringBuy),
      _downScaleDelay(config.DownScaleDelay), _downScaleDuration(config.DownScaleDuration) {}

void PedestalItemScaler::UpscaleItem(float t) {
    Engine::Transform* viewPort = _itemViewPort.Get();
    if (viewPort == nullptr) {
        return;
    }
    // Both earlier tweens are ended before new ones start, so quick payments never leave an old
    // return pulling against the new growth.
    _downScaleTween.Kill();
    // Measured from the start scale, so payments don't add up: with an added scale of 0.2 and t =
    // 0.5, each axis aims at start + 0.1.
    const float a = _additionScale * t;
    _upScaleTween.Kill();
    _upScaleTween = Engine::Tweens::Scale(viewPort, _startScale + Engine::Vector3{a, a, a}, UpScaleSeconds);
    _downScaleTween =
        Engine::Tweens::Scale(viewPort, _startScale, _downScaleDuration).SetDelay(_downScaleDelay);
}

void PedestalItemScaler::Dispose() {
    _downScaleTween.Kill();
    _upScaleTween.Kill();
}

} // namespace Core::Environment

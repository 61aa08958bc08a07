#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Core::Environment {

/// A pedestal's effects: an optional shine, the glow of an item new at this level and the mark of
/// an item offered for an ad. Effects the template leaves out are skipped.
class EquipmentItemEffects : public Engine::Component {
public:
    void SetEffects(Engine::GameObject* shine, Engine::GameObject* openedThisLevel, Engine::GameObject* ads) {
        _vfxShine = shine;
        _vfxOpenedThisLevel = openedThisLevel;
        _vfxAds = ads;
    }

    /// The new-item glow and the ad mark off, the shine on.
    void Init();
    void Hide();
    void ShowVFXNew() { SetActive(_vfxOpenedThisLevel, true); }
    void ShowVFXAds() { SetActive(_vfxAds, true); }

    [[nodiscard]] bool IsNewShown() const { return IsActive(_vfxOpenedThisLevel); }
    [[nodiscard]] bool IsAdsShown() const { return IsActive(_vfxAds); }
    [[nodiscard]] bool IsShineShown() const { return IsActive(_vfxShine); }

private:
    static void SetActive(const Engine::Ref<Engine::GameObject>& effect, bool active) {
        if (Engine::GameObject* object = effect.Get()) {
            object->SetActive(active);
        }
    }
    static bool IsActive(const Engine::Ref<Engine::GameObject>& effect) {
        const Engine::GameObject* object = effect.Get();
        return object != nullptr && object->ActiveSelf();
    }

    Engine::Ref<Engine::GameObject> _vfxShine;
    Engine::Ref<Engine::GameObject> _vfxOpenedThisLevel;
    Engine::Ref<Engine::GameObject> _vfxAds;
};

} // namespace Core::Environment

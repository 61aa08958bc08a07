#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/pedestals/PedestalItemScaler.h"
#include "game/gameplay/pedestals/TextEquipmentItemView.h"
#include "game/shell/configs/PedestalViewConfig.h"

#include <memory>

namespace Engine {
class ObjectTemplates;
class DiContainer;
} // namespace Engine
namespace Core::Equipment {
class EquipmentItemData;
class ItemModel;
} // namespace Core::Equipment

namespace Core::Environment {

/// What a pedestal shows: the item's model standing in its viewport (in its pedestal look), the
/// stat texts and the item's effects. It makes the item scaler when it wakes, from the viewport's
/// scale at that moment.
class EquipmentItemPedestalView : public Engine::Component {
public:
    /// What the template sets; `itemVfx` may be null.
    void SetViewPort(Engine::Transform* viewPort, Engine::GameObject* itemVfx = nullptr) {
        _itemModelViewPort = viewPort;
        _itemVFX = itemVfx;
    }
    void SetConfig(const Configs::Environment::PedestalViewConfig& config) { _config = config; }

    /// Puts the item's model in the viewport (unless one is there already) in its pedestal look,
    /// the viewport at scale 1 and no world rotation.
    void UpdateView(const Equipment::EquipmentItemData& itemData);
    /// Hides the viewport and the item's effects.
    void Hide();

    [[nodiscard]] TextEquipmentItemView& TextView() { return _textEquipmentItemView; }
    [[nodiscard]] PedestalItemScaler* ItemScaler() const { return _pedestalItemScaler.get(); }
    [[nodiscard]] Engine::Transform* ViewPort() const { return _itemModelViewPort.Get(); }
    /// The model standing in the viewport, or null.
    [[nodiscard]] Equipment::ItemModel* Model() const;

protected:
    void Construct(Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> _itemModelViewPort;
    Engine::Ref<Engine::GameObject> _itemVFX;
    TextEquipmentItemView _textEquipmentItemView;
    Configs::Environment::PedestalViewConfig _config;
    std::unique_ptr<PedestalItemScaler> _pedestalItemScaler;
    const Engine::ObjectTemplates* _templates = nullptr;
    Engine::DiContainer* _container = nullptr;
};

} // namespace Core::Environment

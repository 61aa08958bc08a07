#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/shell/configs/EquipmentTextContext.h"
#include "game/shell/tools/Trigger.h"

namespace Core::Configs::Equipment {
class EquipmentItemConfig;
}
namespace Core::Equipment {
class EquipmentItemData;
}

namespace Core::Environment {

/// The floor zone in front of a pedestal: a trigger volume, a circular progress fill (the
/// material float "_FillAmount", 0 empty to 1 full) and the remaining price, written as the
/// formatted price followed by the gold icon. Its floor tile shows the level's pedestal tile.
/// Showing and hiding switch the whole object, the trigger with it.
class BuyPoint : public Engine::Component {
public:
    static constexpr const char* FillAmountProperty = "_FillAmount";

    /// What the template sets.
    void SetTrigger(Tools::Trigger* trigger) { _trigger = trigger; }
    void SetProgressImage(Engine::MeshRenderer* renderer) { _progressImage = renderer; }
    void SetProgressTile(Engine::MeshRenderer* renderer) { _progressTile = renderer; }
    void SetPriceText(Engine::Text* text) { _priceText = text; }

    /// Takes the configuration's text context and shows its price.
    void Init(const Configs::Equipment::EquipmentItemConfig& config);
    /// Shows the item's price.
    void Reinit(const Equipment::EquipmentItemData& data);
    /// The fill, 0..1 (anything else is clamped, a NaN reads as 0).
    void SetProcessValue(float t);
    [[nodiscard]] float ProcessValue() const;
    void Show();
    void Hide();

    [[nodiscard]] Tools::Trigger* Trigger() const { return _trigger.Get(); }
    /// The price shown; setting it rewrites the text.
    [[nodiscard]] int ActualPrice() const { return _price; }
    void SetActualPrice(int price);
    [[nodiscard]] const std::string& PriceText() const { return _text; }

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    void ApplyFloorTile(const std::string& texture);

    Engine::Ref<Tools::Trigger> _trigger;
    Engine::Ref<Engine::MeshRenderer> _progressImage;
    Engine::Ref<Engine::MeshRenderer> _progressTile;
    Engine::Ref<Engine::Text> _priceText;
    Configs::Equipment::EquipmentTextContext _equipmentTextContext;
    std::string _iconsAsset;
    std::string _text;
    int _price = 0;
};

} // namespace Core::Environment

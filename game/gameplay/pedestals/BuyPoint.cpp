/*
 * Draws the state of a buy zone through a material fill and a price text. Construct takes the icon
 * asset and floor tile from the visual settings, Init then applies the asset and text context, and
 * later price changes pass through SetActualPrice. Parts that are not set are skipped, so a
 * partial template still works.
 */
#include "game/gameplay/pedestals/BuyPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLibrary.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/shell/configs/EquipmentItemConfig.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tools/EmojiConverter.h"
#include "game/shell/tools/TextToLettersConverter.h"

#include <cmath>

namespace Core::Environment {

void BuyPoint::Construct(Engine::DiContainer& container) {
    auto* service = container.TryResolve<Visual::VisualSettingService>();
    const Configs::Visual::VisualSetting* setting =
        service != nullptr ? service->VisualSetting.Value() : nullptr;
    if (setting == nullptr) {
        return;
    }
    // Only stored here; Init hands it to the price text, so Construct has to come first for the
    // icon to use it.
    _iconsAsset = setting->IconsAsset;
    ApplyFloorTile(setting->PedestalFloorTile);
}

void BuyPoint::ApplyFloorTile(const std::string& texture) {
    Engine::MeshRenderer* tile = _progressTile.Get();
    if (tile == nullptr || texture.empty()) {
        return;
    }
    if (auto found = Engine::TextureLibrary::Get(texture)) {
        tile->GetMaterial().SetMainTexture(std::move(found));
    }
}

void BuyPoint::Init(const Configs::Equipment::EquipmentItemConfig& config) {
    if (Engine::Text* text = _priceText.Get(); text != nullptr && !_iconsAsset.empty()) {
        text->SetSpriteAsset(_iconsAsset);
    }
    // The context must be in place before SetActualPrice, which reads the icon's size and spacing
    // from it.
    if (const auto& context = config.EquipmentTextContextConfig()) {
        _equipmentTextContext = context->Context;
    }
    SetActualPrice(config.Price());
}

void BuyPoint::Reinit(const Equipment::EquipmentItemData& data) {
    SetActualPrice(data.Price());
}

// The string is built even when there is no text component, so PriceText() matches the price
// either way.
void BuyPoint::SetActualPrice(int price) {
    _price = price;
    using Tools::EmojiSizeParameter;
    using Tools::EmojiSpaceParameter;
    _text = Tools::EmojiConverter::TextAndEmoji(
        Tools::TextToLettersConverter::FormatValue(price), Tools::EmojiConverter::GoldCode,
        {EmojiSizeParameter{_equipmentTextContext.SizeTextEmojiGold},
         EmojiSpaceParameter{_equipmentTextContext.SpaceTextEmojiGold, Tools::TypeSide::Left}});
    if (Engine::Text* text = _priceText.Get()) {
        text->SetText(_text);
    }
}

void BuyPoint::SetProcessValue(float t) {
    if (Engine::MeshRenderer* image = _progressImage.Get()) {
        // NaN is caught before the clamp because comparisons with it are false and cannot be
        // relied on to bound it. Otherwise 1.3 becomes 1 and -0.2 becomes 0.
        image->GetMaterial().SetFloat(FillAmountProperty, std::isnan(t) ? 0.0f : Engine::Mathf::Clamp01(t));
    }
}

float BuyPoint::ProcessValue() const {
    const Engine::MeshRenderer* image = _progressImage.Get();
    return image != nullptr && image->GetSharedMaterial()
               ? image->GetSharedMaterial()->GetFloat(FillAmountProperty)
               : 0.0f;
}

void BuyPoint::Show() {
    GetGameObject()->SetActive(true);
}

void BuyPoint::Hide() {
    GetGameObject()->SetActive(false);
}

} // namespace Core::Environment

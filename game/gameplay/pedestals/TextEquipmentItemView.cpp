/*
 * Turns an item's health and damage into two strings that share their content but differ in icon
 * size and spacing. Init and Reinit both go through Write, which rebuilds the two strings and
 * sends only the inscription to the pedestal's text; the other is kept until a caller asks for it.
 */
#include "game/gameplay/pedestals/TextEquipmentItemView.h"

#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/shell/configs/EquipmentItemConfig.h"
#include "game/shell/tools/EmojiConverter.h"
#include "game/shell/tools/TextToLettersConverter.h"

namespace Core::Environment {

void TextEquipmentItemView::Init(const Configs::Equipment::EquipmentItemConfig& config,
                                 const Equipment::EquipmentItemData& item) {
    // A configuration without a text context leaves the one already held in use, which before the
    // first Init is the default-constructed one.
    if (const auto& context = config.EquipmentTextContextConfig()) {
        _equipmentTextContext = context->Context;
    }
    Write(item.Stats());
}

void TextEquipmentItemView::Reinit(const Equipment::EquipmentItemData& item) {
    Write(item.Stats());
}

void TextEquipmentItemView::Write(const Equipment::ManualStatsData& stats) {
    // AddLine only appends, so without this a Reinit would put the new lines below the old item's.
    _textParameters.clear();
    _textOutputParameters.clear();
    const auto& c = _equipmentTextContext;
    AddLine(stats.HealthPoints(), Tools::EmojiConverter::HealthEmojiCode, c.SizeTextEmojiHealth,
            c.SpaceTextEmojiHealth, c.OutputSizeTextEmojiHealth, c.OutputSpaceTextEmojiHealth);
    AddLine(stats.Damage(), Tools::EmojiConverter::DamageEmojiCode, c.SizeTextEmojiDamage,
            c.SpaceTextEmojiDamage, c.OutputSizeTextEmojiDamage, c.OutputSpaceTextEmojiDamage);
    // The strings are built before this check, so both getters work even when no inscription text
    // is set.
    if (Engine::Text* text = _pedestalInscriptionText.Get()) {
        text->SetText(_textParameters);
    }
}

void TextEquipmentItemView::AddLine(int value, const char* code, float size, int space, float outputSize,
                                    int outputSpace) {
    // With health 25 and damage 0, each string gets the health line alone; when both are 0, both
    // strings stay empty.
    if (value <= 0) {
        return;
    }
    const std::string stat = "+" + Tools::TextToLettersConverter::FormatValue(value);
    using Tools::EmojiSizeParameter;
    using Tools::EmojiSpaceParameter;
    using Tools::TypeSide;
    _textParameters +=
        Tools::EmojiConverter::EmojiAndText(
            stat, code, {EmojiSizeParameter{size}, EmojiSpaceParameter{space, TypeSide::Right}}) +
        "\n";
    _textOutputParameters +=
        Tools::EmojiConverter::EmojiAndText(
            stat, code, {EmojiSizeParameter{outputSize}, EmojiSpaceParameter{outputSpace, TypeSide::Right}}) +
        "\n";
}

} // namespace Core::Environment

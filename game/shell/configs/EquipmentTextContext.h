#pragma once

namespace Core::Configs::Equipment {

/// Sizes and spacing of the stat and price icons in an item's texts: the inscription on a pedestal
/// and the larger text shown when the item is bought ("Output").
struct EquipmentTextContext {
    static constexpr const char* DAMAGE = "Damage";
    static constexpr const char* HEALTH = "Health";
    static constexpr const char* GOLD = "Gold";

    float SizeTextEmojiHealth = 4.5f;
    int SpaceTextEmojiHealth = -2;
    float OutputSizeTextEmojiHealth = 100.0f;
    int OutputSpaceTextEmojiHealth = -50;
    float SizeTextEmojiDamage = 4.5f;
    int SpaceTextEmojiDamage = -2;
    float OutputSizeTextEmojiDamage = 100.0f;
    int OutputSpaceTextEmojiDamage = -50;
    float SizeTextEmojiGold = 8.0f;
    int SpaceTextEmojiGold = 4;

    template <class V>
    void Fields(V& v) {
        v("SizeTextEmojiHealth", SizeTextEmojiHealth);
        v("SpaceTextEmojiHealth", SpaceTextEmojiHealth);
        v("OutputSizeTextEmojiHealth", OutputSizeTextEmojiHealth);
        v("OutputSpaceTextEmojiHealth", OutputSpaceTextEmojiHealth);
        v("SizeTextEmojiDamage", SizeTextEmojiDamage);
        v("SpaceTextEmojiDamage", SpaceTextEmojiDamage);
        v("OutputSizeTextEmojiDamage", OutputSizeTextEmojiDamage);
        v("OutputSpaceTextEmojiDamage", OutputSpaceTextEmojiDamage);
        v("SizeTextEmojiGold", SizeTextEmojiGold);
        v("SpaceTextEmojiGold", SpaceTextEmojiGold);
    }
};

} // namespace Core::Configs::Equipment

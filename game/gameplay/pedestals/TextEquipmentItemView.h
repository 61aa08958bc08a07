#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/shell/configs/EquipmentTextContext.h"

#include <string>

namespace Core::Configs::Equipment {
class EquipmentItemConfig;
}
namespace Core::Equipment {
class EquipmentItemData;
class ManualStatsData;
} // namespace Core::Equipment

namespace Core::Environment {

/// A pedestal's stat texts: the inscription on the pedestal and the larger text shown where the item
/// was bought. Each names the item's health, then its damage, as "+N" after the stat's icon, one line
/// each; a value of 0 or less has no line. Both texts read the item's own normalised pair.
class TextEquipmentItemView {
public:
    void SetInscription(Engine::Text* text) { _pedestalInscriptionText = text; }
    void SetTextSpawnPointBuyItem(Engine::Transform* point) { _textSpawnPointBuyItem = point; }

    /// Takes the configuration's text context, then writes the texts of `item`.
    void Init(const Configs::Equipment::EquipmentItemConfig& config,
              const Equipment::EquipmentItemData& item);
    /// Writes the texts of `item` again with the context kept.
    void Reinit(const Equipment::EquipmentItemData& item);

    [[nodiscard]] Engine::Transform* TextSpawnPointBuyItem() const { return _textSpawnPointBuyItem.Get(); }
    /// The text shown when the item is bought.
    [[nodiscard]] const std::string& TextParameters() const { return _textOutputParameters; }
    [[nodiscard]] const std::string& Inscription() const { return _textParameters; }

private:
    void Write(const Equipment::ManualStatsData& stats);
    void AddLine(int value, const char* code, float size, int space, float outputSize, int outputSpace);

    Engine::Ref<Engine::Transform> _textSpawnPointBuyItem;
    Engine::Ref<Engine::Text> _pedestalInscriptionText;
    std::string _textParameters;
    std::string _textOutputParameters;
    Configs::Equipment::EquipmentTextContext _equipmentTextContext;
};

} // namespace Core::Environment

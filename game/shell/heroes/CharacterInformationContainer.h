#pragma once

#include "game/shell/heroes/CharacterConfig.h"
#include "game/shell/heroes/IStructNullable.h"

#include <string>
#include <utility>
#include <vector>

namespace Core::Heroes {

/// One hero of the roster, always passed and kept by copy.
struct CharacterInformationContainer {
    bool IsSelected = false;
    bool IsBought = false;
    bool IsOpen = false;
    bool IsLastContainer = false;
    bool IsAdsCharacter = false;
    /// The hero key: the display name followed by the name of its configuration asset. It names the
    /// hero's save file.
    std::string NameContainer;
    /// The place in the roster, from 0.
    int ID = 0;
    int RequirementLevel = 0;
    Heroes::CharacterContextInfo CharacterContextInfo;
    /// The hero's model (an object template).
    std::string SkinCharacter;
    /// The configuration's extra stats (the assets themselves, shared).
    std::vector<Engine::AssetRef<SkillStat>> AdditionalStats;
};

/// What a hero's save file holds.
struct CharacterSaveInformationContainer final : IStructNullable<CharacterSaveInformationContainer> {
    CharacterSaveInformationContainer() = default;
    CharacterSaveInformationContainer(bool isSelected, bool isBought, std::string nameContainer)
        : IsSelected(isSelected), IsBought(isBought), NameContainer(std::move(nameContainer)) {}

    bool IsSelected = false;
    bool IsBought = false;
    std::string NameContainer;

    void ValidateStructNull(const CharacterSaveInformationContainer& other) override { *this = other; }

    bool operator==(const CharacterSaveInformationContainer& other) const {
        return IsSelected == other.IsSelected && IsBought == other.IsBought &&
               NameContainer == other.NameContainer;
    }

    template <class V>
    void Fields(V& v) {
        v("IsSelected", IsSelected);
        v("IsBought", IsBought);
        v("NameContainer", NameContainer);
    }
};

} // namespace Core::Heroes

#pragma once

#include "game/shell/heroes/CharacterConfig.h"

#include <string>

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
};

/// What a hero's save file holds.
struct CharacterSaveInformationContainer {
    bool IsSelected = false;
    bool IsBought = false;
    std::string NameContainer;

    bool operator==(const CharacterSaveInformationContainer&) const = default;

    template <class V>
    void Fields(V& v) {
        v("IsSelected", IsSelected);
        v("IsBought", IsBought);
        v("NameContainer", NameContainer);
    }
};

} // namespace Core::Heroes

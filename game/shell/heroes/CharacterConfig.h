#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/heroes/SkillStat.h"

#include <string>
#include <vector>

namespace Core::Heroes {

enum class TypeRare { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Mythic = 4 };

/// How a hero is shown and sold.
struct CharacterContextInfo {
    Heroes::TypeRare TypeRare = Heroes::TypeRare::Common;
    /// In money or reward tickets, as the heroes tab offers the hero.
    int Price = 0;
    std::string Name = "DefaultName_";
    /// Sprite names: the hero button's icon, and the icon and outline of the bar towards the hero.
    std::string Icon;
    std::string IconProgress;
    std::string OutlineProgress;
    std::string Description = "Default Description";

    bool operator==(const CharacterContextInfo&) const = default;

    template <class V>
    void Fields(V& v) {
        v("TypeRare", TypeRare);
        v("Price", Price);
        v("Name", Name);
        v("Icon", Icon);
        v("IconProgress", IconProgress);
        v("OutlineProgress", OutlineProgress);
        v("Description", Description);
    }
};

/// One hero.
class CharacterConfig {
public:
    [[nodiscard]] bool IsAdsCharacter() const { return _isAdsCharacter; }
    /// The hero's model (an object template).
    [[nodiscard]] const std::string& SkinCharacter() const { return _skinCharacter; }
    [[nodiscard]] const Heroes::CharacterContextInfo& CharacterContextInfo() const {
        return _characterContextInfo;
    }

    /// The extra stats the heroes tab shows.
    [[nodiscard]] const std::vector<Engine::AssetRef<SkillStat>>& SkillStats() const { return _skillStats; }

    template <class V>
    void Fields(V& v) {
        v("_isAdsCharacter", _isAdsCharacter);
        v("_skinCharacter", _skinCharacter);
        v("_characterContextInfo", _characterContextInfo);
        v("_skillStats", _skillStats);
    }

private:
    bool _isAdsCharacter = false;
    std::string _skinCharacter;
    Heroes::CharacterContextInfo _characterContextInfo;
    std::vector<Engine::AssetRef<SkillStat>> _skillStats;
};

/// A hero and the level index from which it is unlocked.
struct OpenCharacterInfo {
    Engine::AssetRef<Heroes::CharacterConfig> CharacterConfig;
    int RequirementLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("CharacterConfig", CharacterConfig);
        v("RequirementLevel", RequirementLevel);
    }
};

/// The heroes of the game, in authored order.
class CharactersData {
public:
    [[nodiscard]] const std::vector<OpenCharacterInfo>& OpenCharacterInfos() const {
        return _openCharacterInfos;
    }

    template <class V>
    void Fields(V& v) {
        v("_openCharacterInfos", _openCharacterInfos);
    }

private:
    std::vector<OpenCharacterInfo> _openCharacterInfos;
};

} // namespace Core::Heroes

#pragma once

#include "game/shell/heroes/CharacterInformationContainer.h"

#include <utility>
#include <vector>

namespace Core::Levels {
class GameLevelsManager;
}

namespace Core::Heroes {

/// The ordered roster: which heroes are open, which one is selected, and how far the player is
/// towards the next hero.
class ProgressOpenCharacters {
public:
    explicit ProgressOpenCharacters(std::vector<CharacterInformationContainer> roster);

    [[nodiscard]] std::vector<CharacterInformationContainer>& CharacterInformationContainers() {
        return _characterInformationContainers;
    }
    [[nodiscard]] const std::vector<CharacterInformationContainer>& CharacterInformationContainers() const {
        return _characterInformationContainers;
    }
    [[nodiscard]] const CharacterInformationContainer& NextCharacterInfoContainer() const {
        return _nextCharacterInfoContainer;
    }

    /// Start-up merge: applies the saved flags, opens heroes by level, repairs the selection and
    /// computes the progress.
    void ValidateData(const std::vector<CharacterSaveInformationContainer>& records,
                      Levels::GameLevelsManager& gameLevelsManager);
    /// Opens every hero whose requirement level the current level index has reached.
    void UpdateOpenListCharacters();
    /// Keeps one selected hero that is bought or open and reached; hero 0 when none is.
    void UpdateSelectedCharacter();
    void UpdateDataProgress();

    /// The heroes on both sides of the progress bar.
    std::pair<CharacterInformationContainer, CharacterInformationContainer>
    GetProgressCurrentToNextContainer();
    /// The bar's fill towards the next hero; 1 past the last hero.
    float GetStateProgress();
    /// The fill before and after this call; a full bar starts the next one from 0.
    std::pair<float, float> GetStateProgressCurrentToNextContainer();

private:
    [[nodiscard]] int CurrentLevelIndex() const;

    std::vector<CharacterInformationContainer> _characterInformationContainers;
    CharacterInformationContainer _currentCharacterInfoContainer;
    CharacterInformationContainer _nextCharacterInfoContainer;
    bool _isEndList = false;
    float _currentProgress = 0.0f;
    float _prevProgress = 0.0f;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
};

} // namespace Core::Heroes

/*
 * Merges saved hero flags into the roster and works out, from the level index, which heroes are
 * open, which one is selected and how full the bar towards the next hero is. ValidateData comes
 * first: it supplies the level manager and then runs the three update steps in order. Later calls
 * reread the level index, so results follow the player's progress. The roster must be sorted by
 * ascending requirement level, since the opening loop stops at the first hero out of reach.
 */
#include "game/shell/heroes/ProgressOpenCharacters.h"

#include "game/shell/levels/GameLevelsManager.h"

#include <string_view>
#include <unordered_map>

namespace Core::Heroes {

ProgressOpenCharacters::ProgressOpenCharacters(std::vector<CharacterInformationContainer> roster)
    : _characterInformationContainers(std::move(roster)) {}

// Before ValidateData has supplied a manager, the index counts as 0.
int ProgressOpenCharacters::CurrentLevelIndex() const {
    return _gameLevelsManager != nullptr ? _gameLevelsManager->CurrentLevelIndex() : 0;
}

void ProgressOpenCharacters::ValidateData(const std::vector<CharacterSaveInformationContainer>& records,
                                          Levels::GameLevelsManager& gameLevelsManager) {
    // Only the address is kept, so the manager must outlive this object.
    _gameLevelsManager = &gameLevelsManager;
    // Each record goes to the first hero of its name; looked up, so a long roster loads in linear time.
    std::unordered_map<std::string_view, CharacterInformationContainer*> byName;
    byName.reserve(_characterInformationContainers.size());
    for (CharacterInformationContainer& hero : _characterInformationContainers) {
        // The keys are views into the heroes' own names, so the roster must not be resized or
        // renamed while the map is in use. A duplicate name leaves the first entry in place.
        byName.emplace(hero.NameContainer, &hero);
    }
    for (const CharacterSaveInformationContainer& record : records) {
        // A record whose name matches no hero is ignored.
        if (auto found = byName.find(record.NameContainer); found != byName.end()) {
            found->second->IsSelected = record.IsSelected;
            found->second->IsBought = record.IsBought;
        }
    }
    // Opening comes before the selection, which reads IsOpen; progress comes last because it
    // copies whole heroes, flags included.
    UpdateOpenListCharacters();
    UpdateSelectedCharacter();
    UpdateDataProgress();
}

void ProgressOpenCharacters::UpdateOpenListCharacters() {
    const int level = CurrentLevelIndex();
    for (CharacterInformationContainer& hero : _characterInformationContainers) {
        // At level index 3, heroes requiring 0 to 3 open and the first one requiring 4 ends the
        // loop. Nothing here closes a hero again.
        if (hero.RequirementLevel >= level + 1) {
            break;
        }
        hero.IsOpen = true;
    }
}

void ProgressOpenCharacters::UpdateSelectedCharacter() {
    const int level = CurrentLevelIndex();
    CharacterInformationContainer* kept = nullptr;
    for (CharacterInformationContainer& hero : _characterInformationContainers) {
        if (!hero.IsSelected || !(hero.IsBought || hero.IsOpen)) {
            continue;
        }
        // The first valid candidate wins. A bought hero whose requirement level is not yet reached
        // loses its selection as well.
        if (kept == nullptr && hero.RequirementLevel <= level) {
            kept = &hero;
        } else {
            hero.IsSelected = false;
        }
    }
    if (kept == nullptr && !_characterInformationContainers.empty()) {
        kept = &_characterInformationContainers.front();
        kept->IsSelected = true;
    }
    // A selected hero that is neither bought nor open (only inconsistent files make one) loses the
    // selection too, so exactly one hero is selected.
    for (CharacterInformationContainer& hero : _characterInformationContainers) {
        if (&hero != kept) {
            hero.IsSelected = false;
        }
    }
}

// With heroes at levels 2 and 6 and level index 3, done is 1 and span is 4: the current fill is
// 0.5 and the previous one 0.25.
void ProgressOpenCharacters::UpdateDataProgress() {
    GetProgressCurrentToNextContainer();
    if (_isEndList) {
        _currentProgress = _prevProgress = 1.0f;
        return;
    }
    const float done =
        static_cast<float>(CurrentLevelIndex() - _currentCharacterInfoContainer.RequirementLevel);
    const float span = static_cast<float>(_nextCharacterInfoContainer.RequirementLevel -
                                          _currentCharacterInfoContainer.RequirementLevel);
    if (span <= 0.0f) {
        _currentProgress = _prevProgress = 1.0f;
        return;
    }
    _currentProgress = (done + 1.0f) / span;
    _prevProgress = done / span;
    if (_prevProgress >= 1.0f) {
        _prevProgress = 0.0f;
    }
}

std::pair<CharacterInformationContainer, CharacterInformationContainer>
ProgressOpenCharacters::GetProgressCurrentToNextContainer() {
    const int levelNumber = CurrentLevelIndex() + 1;
    CharacterInformationContainer current;
    CharacterInformationContainer next;
    bool nextFound = false;
    for (const CharacterInformationContainer& hero : _characterInformationContainers) {
        // The last hero below the level number becomes the left end, the first one at or above it
        // the right end.
        if (hero.RequirementLevel < levelNumber) {
            current = hero;
        } else if (!nextFound) {
            next = hero;
            nextFound = true;
        }
    }
    if (current.IsLastContainer) {
        // Nothing in this class clears the flag again, so the bar stays at its end state.
        _isEndList = true;
    }
    _currentCharacterInfoContainer = current;
    _nextCharacterInfoContainer = next;
    return {current, next};
}

float ProgressOpenCharacters::GetStateProgress() {
    GetProgressCurrentToNextContainer();
    if (_isEndList) {
        _currentProgress = 1.0f;
        return _currentProgress;
    }
    const float span = static_cast<float>(_nextCharacterInfoContainer.RequirementLevel -
                                          _currentCharacterInfoContainer.RequirementLevel);
    // Two heroes unlocked at the same level leave no stretch between them: the bar is full.
    _currentProgress =
        span > 0.0f
            ? static_cast<float>(CurrentLevelIndex() - _currentCharacterInfoContainer.RequirementLevel + 1) /
                  span
            : 1.0f;
    return _currentProgress;
}

// With heroes at 2 and 6, index 3 gives 0.25 and 0.5 after loading, index 4 gives 0.5 and 0.75,
// and index 5 gives 0.75 and 1, after which the stored fill restarts at 0.
std::pair<float, float> ProgressOpenCharacters::GetStateProgressCurrentToNextContainer() {
    const float first = _prevProgress;
    const float second = GetStateProgress();
    _prevProgress = second >= 1.0f ? 0.0f : second;
    return {first, second};
}

} // namespace Core::Heroes

#pragma once

#include "engine/core/Event.h"
#include "game/shell/heroes/CharacterConfig.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/shell/heroes/CharactersSaveService.h"
#include "game/shell/heroes/ProgressOpenCharacters.h"

#include <memory>
#include <vector>

namespace Engine {
class DiContainer;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Meta {
class Wallet;
}

namespace Core::Heroes {

/// The hero roster: heroes in order of their requirement level, unlocked as the level index grows,
/// one of them selected, each with its own save file.
class SwitchCharacterService {
public:
    /// A hero was picked, became the selected one, or was bought (each with a copy of its record).
    Engine::Event<CharacterInformationContainer> Clicked;
    Engine::Event<CharacterInformationContainer> Selected;
    Engine::Event<CharacterInformationContainer> Bought;

    /// Builds the roster; nothing is loaded yet.
    explicit SwitchCharacterService(const CharactersData& charactersData);
    SwitchCharacterService(const SwitchCharacterService&) = delete;
    SwitchCharacterService& operator=(const SwitchCharacterService&) = delete;

    /// The level manager and the wallet (which the purchases for money and tickets need).
    void Construct(Engine::DiContainer& container);
    void Construct(Levels::GameLevelsManager& gameLevelsManager, Meta::Wallet* wallet = nullptr);
    /// Only the wallet: enough for selections and purchases, not for Init.
    void Construct(Meta::Wallet& wallet) { _wallet = &wallet; }

    /// Start-up: merges the saved flags, unlocks by level, repairs the selection and writes every
    /// hero's file (in the background).
    void Init();
    /// Unlocks the heroes the current level index has reached.
    void UpdateAllDataOpenCharacterList();
    /// Drops the writes still waiting and writes every hero's file now (application shutdown).
    void Dispose();
    /// Deletes every hero's file and queues a write of its current flags.
    void ResetProgress();

    // Each index is clamped into the roster: below 0 is the first hero, past the end the last.

    /// Raises Clicked; then, when the hero is open, bought and not the selected one, selects it.
    void SelectCharacter(int index);
    /// Buys an open hero not yet owned when the wallet can pay `price`, then selects it; otherwise
    /// nothing happens and nothing is taken.
    void BuyMoneyCharacter(int index, int price);
    void BuyTicketCharacter(int index, int price);
    /// Buys an open hero not yet owned without payment: its rewarded ad has been watched.
    void BuyAdsCharacter(int index);
    /// Makes the hero bought and selected, even a locked one; raises neither Clicked nor Bought.
    void ForceBuyCharacter(int index);

    [[nodiscard]] const CharacterInformationContainer& SelectedCharacter() const;
    [[nodiscard]] const CharacterInformationContainer& NextProgressCharacter() const {
        return _progressOpenCharacters.NextCharacterInfoContainer();
    }
    [[nodiscard]] const std::vector<CharacterInformationContainer>& CharacterInformationContainers() const {
        return _progressOpenCharacters.CharacterInformationContainers();
    }
    [[nodiscard]] int CountOpenCharacter() const;

    std::pair<CharacterInformationContainer, CharacterInformationContainer>
    GetProgressCurrentToNextContainer() {
        return _progressOpenCharacters.GetProgressCurrentToNextContainer();
    }
    float GetStateProgress() { return _progressOpenCharacters.GetStateProgress(); }
    std::pair<float, float> GetStateProgressCurrentToNextContainer() {
        return _progressOpenCharacters.GetStateProgressCurrentToNextContainer();
    }

    /// The hero save queue once Init has run, else null.
    [[nodiscard]] CharactersSaveService* SaveService() const { return _charactersSaveService.get(); }

private:
    static std::vector<CharacterInformationContainer> BuildRoster(const CharactersData& charactersData);

    /// The roster index `index` clamps to; -1 for an empty roster.
    [[nodiscard]] int Clamp(int index) const;
    [[nodiscard]] CharacterInformationContainer& Hero(int id);
    [[nodiscard]] bool CanBeBought(int id) const;
    void SelectNewCharacter(int id);
    void BuyNewCharacter(int id);
    void DeSelect();
    void Select(int id);
    /// Queues a write of the hero's flags (nothing before Init).
    void Save(const CharacterInformationContainer& hero);

    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    Meta::Wallet* _wallet = nullptr;
    ProgressOpenCharacters _progressOpenCharacters;
    std::unique_ptr<CharactersSaveService> _charactersSaveService;
    int _selectedCharacterIndex = 0;
};

} // namespace Core::Heroes

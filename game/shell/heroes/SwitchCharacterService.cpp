/*
 * Owns the hero roster and carries out selecting and buying, keeping the flags in memory, the
 * selected index and the saved files in step. The constructor builds the roster from
 * configuration, Construct supplies the level manager and an optional wallet, and Init then loads
 * the saved flags and finds the selected hero. Public indices are clamped to an id first, and an
 * id is a position in the roster. Purchases end in a selection, and each change raises an event
 * for listeners.
 */
#include "game/shell/heroes/SwitchCharacterService.h"

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Heroes {

SwitchCharacterService::SwitchCharacterService(const CharactersData& charactersData)
    : _progressOpenCharacters(BuildRoster(charactersData)) {}

std::vector<CharacterInformationContainer>
SwitchCharacterService::BuildRoster(const CharactersData& charactersData) {
    std::vector<OpenCharacterInfo> infos = charactersData.OpenCharacterInfos();
    // Ascending order is what the level-based opening relies on; the stable sort keeps configured
    // order among equal levels. Requirements 3, 0, 3 become 0, 3, 3 with ids 0, 1, 2.
    std::stable_sort(infos.begin(), infos.end(), [](const OpenCharacterInfo& a, const OpenCharacterInfo& b) {
        return a.RequirementLevel < b.RequirementLevel;
    });
    std::vector<CharacterInformationContainer> roster;
    for (size_t i = 0; i < infos.size(); ++i) {
        const CharacterConfig& config = infos[i].CharacterConfig.Get();
        CharacterInformationContainer hero;
        // The first hero after sorting is the starting one: owned and selected until saved flags
        // say otherwise.
        hero.IsSelected = hero.IsBought = i == 0;
        hero.IsOpen = infos[i].RequirementLevel == 0;
        hero.IsLastContainer = i + 1 == infos.size();
        hero.IsAdsCharacter = config.IsAdsCharacter();
        hero.CharacterContextInfo = config.CharacterContextInfo();
        hero.SkinCharacter = config.SkinCharacter();
        hero.AdditionalStats = config.SkillStats();
        // This name is the hero's save key and the key for merging records, so changing either
        // part detaches the hero from its existing file.
        hero.NameContainer = config.CharacterContextInfo().Name + infos[i].CharacterConfig.Name();
        // Must equal the position in the roster, because Hero uses it as an index.
        hero.ID = static_cast<int>(i);
        hero.RequirementLevel = infos[i].RequirementLevel;
        roster.push_back(std::move(hero));
    }
    return roster;
}

void SwitchCharacterService::Construct(Engine::DiContainer& container) {
    Construct(container.Resolve<Levels::GameLevelsManager>(), container.TryResolve<Meta::Wallet>());
}

void SwitchCharacterService::Construct(Levels::GameLevelsManager& gameLevelsManager, Meta::Wallet* wallet) {
    _gameLevelsManager = &gameLevelsManager;
    // A null wallet leaves any earlier one in place; without one, only money and ticket purchases
    // are refused.
    if (wallet != nullptr) {
        _wallet = wallet;
    }
}

void SwitchCharacterService::Init() {
    if (_gameLevelsManager == nullptr) {
        throw std::logic_error("SwitchCharacterService::Init needs the level manager");
    }
    // Until this exists, saves are skipped.
    _charactersSaveService = std::make_unique<CharactersSaveService>();
    std::vector<CharacterInformationContainer>& roster =
        _progressOpenCharacters.CharacterInformationContainers();
    const std::vector<CharacterSaveInformationContainer> records =
        _charactersSaveService->LoadAllData(roster);
    // Opens heroes and repairs the selection, so the search for the selected index has to come
    // after it.
    _progressOpenCharacters.ValidateData(records, *_gameLevelsManager);
    _selectedCharacterIndex = 0;
    for (const CharacterInformationContainer& hero : roster) {
        if (hero.IsSelected) {
            _selectedCharacterIndex = hero.ID;
            break;
        }
    }
    // Stores the flags as repaired, which may differ from what was loaded.
    _charactersSaveService->ValidateData(roster);
}

// Open flags are not part of the save record but derived from the level, so no write follows.
void SwitchCharacterService::UpdateAllDataOpenCharacterList() {
    _progressOpenCharacters.UpdateOpenListCharacters();
}

void SwitchCharacterService::Dispose() {
    if (_charactersSaveService) {
        // Waiting writes are dropped first; the full save that follows covers them with the
        // current flags.
        _charactersSaveService->Dispose();
        _charactersSaveService->SaveAll(_progressOpenCharacters.CharacterInformationContainers());
    }
}

void SwitchCharacterService::ResetProgress() {
    if (_charactersSaveService) {
        _charactersSaveService->ResetProgress(_progressOpenCharacters.CharacterInformationContainers());
    }
}

// With three heroes, 7 becomes 2 and -4 becomes 0; an empty roster gives -1, which callers must
// check.
int SwitchCharacterService::Clamp(int index) const {
    const int count = static_cast<int>(_progressOpenCharacters.CharacterInformationContainers().size());
    return count == 0 ? -1 : std::clamp(index, 0, count - 1);
}

// Does no range check, so the id must be a valid roster position.
CharacterInformationContainer& SwitchCharacterService::Hero(int id) {
    return _progressOpenCharacters.CharacterInformationContainers()[static_cast<size_t>(id)];
}

bool SwitchCharacterService::CanBeBought(int id) const {
    const CharacterInformationContainer& hero =
        _progressOpenCharacters.CharacterInformationContainers()[static_cast<size_t>(id)];
    return hero.IsOpen && !hero.IsBought;
}

void SwitchCharacterService::SelectCharacter(int index) {
    const int id = Clamp(index);
    if (id >= 0) {
        SelectNewCharacter(id);
    }
}

void SwitchCharacterService::SelectNewCharacter(int id) {
    // Raised for every click, also on a hero that is locked, unbought or already selected.
    Clicked.Raise(Hero(id));
    const CharacterInformationContainer& hero = Hero(id);
    if (hero.IsOpen && hero.IsBought && hero.ID != _selectedCharacterIndex) {
        DeSelect();
        Select(id);
    }
}

// Clears the old hero before Select marks the new one, so two heroes are not left selected.
void SwitchCharacterService::DeSelect() {
    const int id = Clamp(_selectedCharacterIndex);
    if (id < 0) {
        return;
    }
    Hero(id).IsSelected = false;
    Save(Hero(id));
}

void SwitchCharacterService::Select(int id) {
    Hero(id).IsSelected = true;
    // Updated before the event, so a listener asking for the selected hero gets the new one.
    _selectedCharacterIndex = id;
    Selected.Raise(Hero(id));
    Save(Hero(id));
}

void SwitchCharacterService::Save(const CharacterInformationContainer& hero) {
    if (_charactersSaveService) {
        _charactersSaveService->Save({hero.IsSelected, hero.IsBought, hero.NameContainer});
    }
}

void SwitchCharacterService::BuyNewCharacter(int id) {
    if (!CanBeBought(id)) {
        return;
    }
    CharacterInformationContainer& hero = Hero(id);
    hero.IsBought = true;
    // Written at once: the selection below only queues its write, and does none at all when the
    // hero bought is already the selected one.
    if (_charactersSaveService) {
        _charactersSaveService->ForceSave({hero.IsSelected, hero.IsBought, hero.NameContainer});
    }
    // Listeners hear of the purchase before the selection changes; the call below then raises
    // Clicked and, if the selection moves, Selected.
    Bought.Raise(hero);
    SelectNewCharacter(id);
}

void SwitchCharacterService::BuyMoneyCharacter(int index, int price) {
    const int id = Clamp(index);
    // Checked before the wallet is touched, so nothing is charged for a hero that is locked or
    // already owned.
    if (id < 0 || !CanBeBought(id)) {
        return;
    }
    if (_wallet == nullptr) {
        Engine::Debug::LogError("A hero cannot be bought for money without the wallet");
        return;
    }
    if (_wallet->TrySubMoney(price)) {
        BuyNewCharacter(id);
    }
}

void SwitchCharacterService::BuyTicketCharacter(int index, int price) {
    const int id = Clamp(index);
    if (id < 0 || !CanBeBought(id)) {
        return;
    }
    if (_wallet == nullptr) {
        Engine::Debug::LogError("A hero cannot be bought for tickets without the wallet");
        return;
    }
    // Only a successful deduction leads to the purchase; otherwise no flag or file changes.
    if (_wallet->TrySubRewardTickets(price)) {
        BuyNewCharacter(id);
    }
}

// Takes no payment itself, but the hero must still be open and unbought.
void SwitchCharacterService::BuyAdsCharacter(int index) {
    const int id = Clamp(index);
    if (id >= 0) {
        BuyNewCharacter(id);
    }
}

// Skips the open and ownership checks and raises neither Clicked nor Bought. The hero is selected
// even when locked, and Selected is raised again if it already was the selected one.
void SwitchCharacterService::ForceBuyCharacter(int index) {
    const int id = Clamp(index);
    if (id < 0) {
        return;
    }
    CharacterInformationContainer& hero = Hero(id);
    hero.IsBought = true;
    if (_charactersSaveService) {
        _charactersSaveService->ForceSave({hero.IsSelected, hero.IsBought, hero.NameContainer});
    }
    DeSelect();
    Select(id);
}

const CharacterInformationContainer& SwitchCharacterService::SelectedCharacter() const {
    const auto& roster = _progressOpenCharacters.CharacterInformationContainers();
    if (roster.empty()) {
        // A reference must be returned, so an empty roster can't be answered with a default hero.
        throw std::logic_error("The hero roster is empty");
    }
    return roster[static_cast<size_t>(
        std::clamp(_selectedCharacterIndex, 0, static_cast<int>(roster.size()) - 1))];
}

// Counts heroes opened by level, whether or not they are bought.
int SwitchCharacterService::CountOpenCharacter() const {
    const auto& roster = _progressOpenCharacters.CharacterInformationContainers();
    return static_cast<int>(
        std::count_if(roster.begin(), roster.end(), [](const auto& hero) { return hero.IsOpen; }));
}

} // namespace Core::Heroes

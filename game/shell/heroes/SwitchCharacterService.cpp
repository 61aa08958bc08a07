#include "game/shell/heroes/SwitchCharacterService.h"

#include "engine/di/DiContainer.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Heroes {

SwitchCharacterService::SwitchCharacterService(const CharactersData& charactersData)
    : _progressOpenCharacters(BuildRoster(charactersData)) {}

std::vector<CharacterInformationContainer>
SwitchCharacterService::BuildRoster(const CharactersData& charactersData) {
    std::vector<OpenCharacterInfo> infos = charactersData.OpenCharacterInfos();
    std::stable_sort(infos.begin(), infos.end(), [](const OpenCharacterInfo& a, const OpenCharacterInfo& b) {
        return a.RequirementLevel < b.RequirementLevel;
    });
    std::vector<CharacterInformationContainer> roster;
    for (size_t i = 0; i < infos.size(); ++i) {
        const CharacterConfig& config = infos[i].CharacterConfig.Get();
        CharacterInformationContainer hero;
        hero.IsSelected = hero.IsBought = i == 0;
        hero.IsOpen = infos[i].RequirementLevel == 0;
        hero.IsLastContainer = i + 1 == infos.size();
        hero.IsAdsCharacter = config.IsAdsCharacter();
        hero.CharacterContextInfo = config.CharacterContextInfo();
        hero.SkinCharacter = config.SkinCharacter();
        hero.NameContainer = config.CharacterContextInfo().Name + infos[i].CharacterConfig.Name();
        hero.ID = static_cast<int>(i);
        hero.RequirementLevel = infos[i].RequirementLevel;
        roster.push_back(std::move(hero));
    }
    return roster;
}

void SwitchCharacterService::Construct(Engine::DiContainer& container) {
    Construct(container.Resolve<Levels::GameLevelsManager>());
}

void SwitchCharacterService::Construct(Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
}

void SwitchCharacterService::Init() {
    if (_gameLevelsManager == nullptr) {
        throw std::logic_error("SwitchCharacterService::Init needs the level manager");
    }
    _charactersSaveService = std::make_unique<CharactersSaveService>();
    std::vector<CharacterInformationContainer>& roster =
        _progressOpenCharacters.CharacterInformationContainers();
    const std::vector<CharacterSaveInformationContainer> records =
        _charactersSaveService->LoadAllData(roster);
    _progressOpenCharacters.ValidateData(records, *_gameLevelsManager);
    _selectedCharacterIndex = 0;
    for (const CharacterInformationContainer& hero : roster) {
        if (hero.IsSelected) {
            _selectedCharacterIndex = hero.ID;
            break;
        }
    }
    _charactersSaveService->ValidateData(roster);
}

void SwitchCharacterService::UpdateAllDataOpenCharacterList() {
    _progressOpenCharacters.UpdateOpenListCharacters();
}

void SwitchCharacterService::Dispose() {
    if (_charactersSaveService) {
        _charactersSaveService->Dispose();
        _charactersSaveService->SaveAll(_progressOpenCharacters.CharacterInformationContainers());
    }
}

const CharacterInformationContainer& SwitchCharacterService::SelectedCharacter() const {
    const auto& roster = _progressOpenCharacters.CharacterInformationContainers();
    if (roster.empty()) {
        throw std::logic_error("The hero roster is empty");
    }
    return roster[static_cast<size_t>(
        std::clamp(_selectedCharacterIndex, 0, static_cast<int>(roster.size()) - 1))];
}

int SwitchCharacterService::CountOpenCharacter() const {
    const auto& roster = _progressOpenCharacters.CharacterInformationContainers();
    return static_cast<int>(
        std::count_if(roster.begin(), roster.end(), [](const auto& hero) { return hero.IsOpen; }));
}

} // namespace Core::Heroes

/*
 * Builds the league screen and, on each opening, turns the saved record into two ranked tables,
 * one before and one after the level's points, which the scroll view animates between. OnInit
 * drives the sequence: read the record, compare the league with the current look, rank, add
 * points, rank again, pay prizes, fill the pedestals, write the record back. That order matters,
 * because each step reads the score, prize index or reward that the previous ones left in the
 * members. The end of the scroll animation then starts a timed wait that either closes the panel
 * or loads the next level first.
 */
#include "game/ui/leaderboard/LeaderBoardPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/UiManager.h"
#include "game/gameplay/templates/HeroSkinTemplates.h"
#include "game/shell/heroes/CharacterTabRenderer.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/ui/leaderboard/LeaderBoardCell.h"
#include "game/ui/leaderboard/LeaderBoardPedestal.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/leaderboard/LeaderboardLockedScrollView.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"

#include <algorithm>
#include <cmath>

namespace UI::LeaderBoard {

using Core::Configs::LeaderBoard::LeaderBoardConfig;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float RowWidth = 960.0f;
constexpr float RowHeight = 104.0f;
constexpr float RowSpacing = 12.0f;
// Must stay above 3: GiveReward counts down from this value, and a start of 3 or less would
// already treat bronze as the best paid prize or better.
constexpr int NoReward = LeaderBoardSave::NoRewardIndex;

// Looks through the direct children only and falls back to the panel's own object, so callers
// always get a usable parent.
Engine::GameObject* DummyOf(Orvelle::Core::Ui::UiPanelBase& panel) {
    Engine::Transform* root = panel.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->GetChild(i)->GetGameObject()->Name() == "Dummy") {
            return root->GetChild(i)->GetGameObject();
        }
    }
    return panel.GetGameObject();
}

// Both anchors sit on one point, so the size delta is the actual size and the rect stays centred
// on that fraction of its parent.
Engine::RectTransform* Placed(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

/// One podium place: its plinth, the hero drawn from a preview stage far from everything else,
/// and the name on the plinth.
LeaderBoardPedestal* AddPedestal(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                 const std::string& plinth, int stageIndex) {
    Engine::RectTransform* group = Placed(parent, name, anchor, {320, 420});
    auto* pedestal = group->GetGameObject()->AddComponent<LeaderBoardPedestal>();
    auto* hero =
        Placed(group, "Hero", {0.5f, 0.62f}, {300, 330})->GetGameObject()->AddComponent<Engine::RawImage>();
    hero->SetRaycastTarget(false);
    Engine::RectTransform* plinthRect = Placed(group, "Plinth", {0.5f, 0.14f}, {300, 120});
    auto* plinthImage = plinthRect->GetGameObject()->AddComponent<Engine::Image>();
    plinthImage->SetSprite(plinth);
    plinthImage->SetRaycastTarget(false);
    auto* text =
        Placed(group, "Name", {0.5f, 0.14f}, {300, 70})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(44);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    pedestal->playerNameColor = Engine::Color(0.55f, 1.0f, 0.6f);

    // The preview stage: the hero at the origin of its content, the camera in front of it.
    Engine::GameObject* stage = Engine::GameObject::Create("PedestalStage" + std::to_string(stageIndex));
    // Stages stand at x = 1000, 1050 and 1100. The 50 units between them exceed the camera's far
    // plane of 20, so one place's hero does not show up in another's picture.
    stage->GetTransform()->SetPosition({1000.0f + 50.0f * static_cast<float>(stageIndex), 0, 0});
    Engine::GameObject* content = Engine::GameObject::Create("Content", stage->GetTransform());
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera", stage->GetTransform());
    cameraObject->GetTransform()->SetLocalPosition({0, 1.0f, -4.2f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(34.0f);
    camera->SetFarClipPlane(20.0f);
    // Zero alpha keeps the area around the hero transparent, so the panel's background shows
    // through the raw image.
    camera->SetBackgroundColor(Engine::Color(0, 0, 0, 0));
    auto* renderer = stage->AddComponent<Core::Heroes::CharacterTabRenderer>();
    // The texture has the same 300 by 330 size as the hero rect above; change both together or the
    // hero is stretched.
    renderer->Set(content->GetTransform(), std::make_shared<Engine::RenderTexture>(300, 330, 16), camera,
                  Core::Templates::HeroPreviewRigTemplate);
    pedestal->Set(text, hero, renderer);
    return pedestal;
}

} // namespace

// Creates the object tree once and stores the parts in the panel's references. Nothing here
// depends on a league: texts, sprites and rows are filled in when the panel is opened.
void LeaderBoardPanel::BuildScene() {
    auto* panel = Panels::PanelScene::Create<LeaderBoardPanel>(Panels::GameScenes::LeaderBoard, 35);
    Engine::Transform* dummy = DummyOf(*panel)->GetTransform();

    Engine::RectTransform* background = Placed(dummy, "Background", {0.5f, 0.5f}, {1080, 1920});
    panel->_background = background->GetGameObject()->AddComponent<Engine::Image>();

    Engine::RectTransform* tape = Placed(dummy, "Tape", {0.5f, 0.935f}, {900, 150});
    panel->_tape = tape->GetGameObject()->AddComponent<Engine::Image>();
    panel->_tape->SetRaycastTarget(false);
    panel->_leagueName = Panels::PanelScene::AddText(*panel, "LeagueName", {0.5f, 0.935f}, {860, 120}, 68,
                                                     Engine::Color::White());

    panel->_silver = AddPedestal(dummy, "Silver", {0.19f, 0.735f}, "LeaderBoardPedestalSilver", 1);
    panel->_bronze = AddPedestal(dummy, "Bronze", {0.81f, 0.725f}, "LeaderBoardPedestalBronze", 2);
    panel->_gold = AddPedestal(dummy, "Gold", {0.5f, 0.765f}, "LeaderBoardPedestalGold", 0);

    // The table: a masked window whose content rows the layout first places, then the climb moves.
    Engine::GameObject* window = Engine::GameObject::CreateWith<Engine::RectTransform>("Table", dummy);
    auto* windowRect = Engine::RectTransform::Of(window);
    // With zero offsets the window is exactly the anchored fraction of its parent, 94% of the
    // width and 58% of the height, at any screen size.
    windowRect->SetAnchors({0.03f, 0.025f}, {0.97f, 0.605f});
    windowRect->SetOffsetMin({0, 0});
    windowRect->SetOffsetMax({0, 0});
    window->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
    window->AddComponent<Engine::RectMask>();
    Engine::GameObject* content =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Content", windowRect);
    auto* contentRect = Engine::RectTransform::Of(content);
    // Anchored to the window's top edge with the pivot at the top, the content grows downwards as
    // rows are added.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetOffsetMin({0, 0});
    contentRect->SetOffsetMax({0, 0});
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(RowSpacing);
    layout->SetPadding({0, 0, RowSpacing, 0});
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout only positions the rows. With control and expansion off they keep RowWidth and
    // RowHeight, on which the row height given to the scroll view relies.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The content's height follows its rows: ten rows need 10 * 104 + 9 * 12 = 1148 units before
    // padding.
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = window->AddComponent<LeaderboardLockedScrollView>();
    scroll->Set(Engine::UiTemplate(
                    "LeaderBoardCell",
                    [](Engine::GameObject& root) { LeaderBoardCell::Build(root, RowWidth, RowHeight); }),
                RowHeight, contentRect);
    panel->_lockedScrollView = scroll;
}

// Every dependency is optional and may stay null, so each use below checks it first. Without an
// animation asset the default AnimationData remains in force.
void LeaderBoardPanel::Construct(Engine::DiContainer& container) {
    _characterService = container.TryResolve<Core::Heroes::SwitchCharacterService>();
    _visualSettingService = container.TryResolve<Core::Visual::VisualSettingService>();
    _saveLoadService = container.TryResolve<LeaderBoardSaveLoadService>();
    _levelsManager = container.TryResolve<Core::Levels::GameLevelsManager>();
    if (const auto* assets = container.TryResolve<Engine::Assets>()) {
        if (const auto* data = assets->Find<LeaderboardAnimationData>(Panels::GameScenes::LeaderBoard)) {
            _animationData = *data;
        }
    }
    const Core::Configs::Visual::VisualSetting* look =
        _visualSettingService != nullptr ? _visualSettingService->VisualSetting.Value() : nullptr;
    // Points into the visual setting instead of copying it, so that setting has to stay alive as
    // long as the panel uses the league. Null means the look has no league.
    _config = look != nullptr && look->LeaderBoardConfig ? &*look->LeaderBoardConfig : nullptr;
}

std::vector<LeaderBoardCellData> LeaderBoardPanel::GenerateData(const LeaderBoardConfig& config,
                                                                const LeaderBoardCellData& player) {
    std::vector<LeaderBoardCellData> rows;
    rows.reserve(config.Bots().size() + 1);
    for (const auto& bot : config.Bots()) {
        rows.push_back({bot.Name(), 0, bot.Score(), false, bot.Skin(), bot.EquipmentSkinConfig()});
    }
    // The player is appended after all the bots, and the stable sort keeps that order for equal
    // scores. With bots at 50 and 30 and the player at 30, the player gets place 3; an unstable
    // sort could put the player second.
    rows.push_back({player.Name, 0, player.Score, true, player.Skin, nullptr});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Score > b.Score; });
    // Places can only be numbered after the sort, as the rows were created with 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Place = static_cast<int>(i) + 1;
    }
    return rows;
}

// Works on a copy with the skin looked up anew, so _playerData is not changed. Without a league
// the table is the player's row alone, with its Place still 0.
std::vector<LeaderBoardCellData> LeaderBoardPanel::GenerateData() const {
    LeaderBoardCellData player = _playerData;
    player.Skin = SelectedSkin();
    return _config != nullptr ? GenerateData(*_config, player) : std::vector<LeaderBoardCellData>{player};
}

int LeaderBoardPanel::GiveReward(const LeaderBoardConfig& config, int& collectedRewardIndex,
                                 int playerIndex) {
    Engine::Debug::Log(std::to_string(playerIndex));
    // Pays nothing outside the podium, or when the row is no better than the prize already paid;
    // the paid index then stays as it was.
    if (playerIndex < 0 || playerIndex > 2 || playerIndex >= collectedRewardIndex) {
        return 0;
    }
    int money = 0;
    // Each step a stands for row index a - 1, so a jump over several places pays all the prizes on
    // the way. From 4 to index 1 it visits 4 (no prize), 3 (bronze) and 2 (silver); from 2 to
    // index 0 it visits 2 (silver) and 1 (gold).
    for (int a = std::min(collectedRewardIndex, NoReward); a - 1 >= playerIndex; --a) {
        if (a == 3) {
            money += config.BronzeReward().money;
        } else if (a == 2) {
            money += config.SilverReward().money;
        } else if (a == 1) {
            money += config.GoldReward().money;
        }
    }
    collectedRewardIndex = playerIndex;
    return money;
}

std::string LeaderBoardPanel::SelectedSkin() const {
    return _characterService != nullptr ? _characterService->SelectedCharacter().SkinCharacter
                                        : std::string();
}

// Runs one showing from start to finish of its setup. The per-showing fields are reset first, so
// that no reward or flag carries over from an earlier one.
void LeaderBoardPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    _leaderBoardData = std::dynamic_pointer_cast<const Panels::LeaderBoardData>(data);
    if (!_leaderBoardData) {
        Engine::Debug::LogError("LeaderBoard opened without its record; only the table is shown");
        // The substitute record is a look-only one, so an opening without data adds no points and
        // pays no prize.
        _leaderBoardData = Panels::LeaderBoardData::ToLookAt();
    }
    _reward = 0;
    _rewardHandedOver = false;
    _animationComplete = false;
    ReadSave();
    InitView();
    // Has to come after ReadSave, which supplies the saved type, and before the first ranking, so
    // that in a new league the climb starts from a score of 0.
    CheckLeague();
    // Opens the gate in WriteSave: from here on the members hold a real record.
    _initialised = true;
    const bool toLookAt = _leaderBoardData->IsToLookAt();
    // Taken before the points are added; this is the order the rows start from in the animation.
    _dataBeforeUpdateScore = GenerateData();
    if (!toLookAt) {
        AddPlayerScore(_leaderBoardData->IsLevelCompleted());
    }
    _dataAfterUpdateScore = GenerateData();
    // Comes before WriteSave because it settles the prize index and the reward that the record
    // takes over.
    InitData(_dataAfterUpdateScore);
    if (!toLookAt) {
        WriteSave();
    }

    if (LeaderboardLockedScrollView* scroll = _lockedScrollView.Get();
        scroll != nullptr && _config != nullptr) {
        // Subscribes before handing over the data, so a completion raised from within SetData
        // would be heard too.
        _scrollCompleted = scroll->OnCompleteAnimation.Subscribe([this] { OnCompleteScrollAnimation(); });
        scroll->SetData(*_config, _dataBeforeUpdateScore, _dataAfterUpdateScore);
    } else {
        // With no table to animate there would be no completion event, and the panel would never
        // move on; the end is therefore reported directly.
        OnCompleteScrollAnimation();
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Tweens::Fade(group, 1, FadeSeconds);
    }
}

// Copies the record into working members, so the service's live data stays untouched until
// WriteSave. Without a service the default record is used: score 0 and no prize paid.
void LeaderBoardPanel::ReadSave() {
    const LeaderBoardSave save = _saveLoadService != nullptr ? _saveLoadService->Data : LeaderBoardSave{};
    _playerData = LeaderBoardCellData{};
    _playerData.Name = PlayerName;
    _playerData.Score = save.PlayerScore;
    _playerData.IsPlayer = true;
    _collectedRewardIndex = save.CollectedRewardIndex;
    _type = save.Type;
}

// Without a league it logs and leaves the name, background and tape as they are; SetBackground
// relies on this check and reads _config unguarded.
void LeaderBoardPanel::InitView() {
    if (_config == nullptr) {
        Engine::Debug::LogError("LeaderBoard: the current look names no league");
        return;
    }
    if (Engine::Text* name = _leagueName.Get()) {
        name->SetText(_config->LeagueName());
    }
    SetBackground();
    if (Engine::Image* tape = _tape.Get()) {
        tape->SetSprite(_config->Tape());
    }
    _playerData.Skin = SelectedSkin();
}

void LeaderBoardPanel::SetBackground() {
    Engine::Image* image = _background.Get();
    if (image == nullptr) {
        return;
    }
    image->SetSprite(_config->Background());
    const Engine::Vector2 sprite = image->GetSprite().pixelSize;
    auto* rect = Engine::RectTransform::Of(image->GetGameObject());
    const Engine::Vector2 area = rect->GetRect().Size();
    if (sprite.x <= 0 || sprite.y <= 0) {
        return;
    }
    // The larger ratio makes the sprite cover the area without distortion, with the excess hanging
    // over the edges. A 1000 by 1000 sprite in 1080 by 1920 gives max(1.08, 1.92), so it becomes
    // 1920 by 1920.
    const float factor = std::max(area.x / sprite.x, area.y / sprite.y);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, sprite.x * factor);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, sprite.y * factor);
}

// Restarts score and prizes when the look's environment differs from the saved one. The change
// lives in the members until WriteSave stores it.
void LeaderBoardPanel::CheckLeague() {
    const Core::Configs::Visual::VisualSetting* look =
        _visualSettingService != nullptr ? _visualSettingService->VisualSetting.Value() : nullptr;
    if (look == nullptr || look->Type == _type) {
        return;
    }
    _type = look->Type;
    _playerData.Score = 0;
    _collectedRewardIndex = NoReward;
}

void LeaderBoardPanel::AddPlayerScore(bool isLevelCompleted) {
    if (_config == nullptr) {
        return;
    }
    _playerData.Score += isLevelCompleted ? _config->LevelCompletedScore() : _config->LevelLoosedScore();
}

void LeaderBoardPanel::InitData(const std::vector<LeaderBoardCellData>& after) {
    if (_config != nullptr && !_leaderBoardData->IsToLookAt()) {
        // The ranked table holds exactly one player row, so the search finds it; its distance from
        // the start is Place - 1, the zero-based index GiveReward expects.
        const auto at =
            std::find_if(after.begin(), after.end(), [](const auto& row) { return row.IsPlayer; });
        _reward += GiveReward(*_config, _collectedRewardIndex, static_cast<int>(at - after.begin()));
    }
    UpdatePedestals(after);
}

void LeaderBoardPanel::UpdatePedestals(const std::vector<LeaderBoardCellData>& after) {
    // The array follows rank order, so pedestal i shows row i. Tables with fewer than three rows
    // hide the remaining pedestals; a lone player leaves only gold.
    const Engine::Ref<LeaderBoardPedestal>* pedestals[] = {&_gold, &_silver, &_bronze};
    for (size_t i = 0; i < 3; ++i) {
        LeaderBoardPedestal* pedestal = pedestals[i]->Get();
        if (pedestal == nullptr) {
            continue;
        }
        pedestal->GetGameObject()->SetActive(i < after.size());
        if (i < after.size()) {
            pedestal->Set(after[i]);
        }
    }
}

// Reached from the scroll view's event or straight from OnInit. Dropping the subscription first
// makes this a single run per showing.
void LeaderBoardPanel::OnCompleteScrollAnimation() {
    _scrollCompleted.Reset();
    _animationComplete = true;
    const bool toLookAt = _leaderBoardData == nullptr || _leaderBoardData->IsToLookAt();
    // The wait is cut to whole milliseconds: 1.2345 seconds becomes 1234 and then 1.234 seconds.
    const int milliseconds = static_cast<int>(_animationData.AnimationTime * 1000.0f);
    auto end = [this, toLookAt] {
        Orvelle::Core::Ui::UiManager* manager = UIManager;
        if (toLookAt || _levelsManager == nullptr) {
            if (manager != nullptr) {
                manager->HidePanel(Panels::GameScenes::LeaderBoard);
            }
            return;
        }
        // The panel is hidden from the level loader's callback, not before it. The callback
        // captures the manager alone, so it does not touch the panel's members.
        _levelsManager->LoadNextLevel([manager] {
            if (manager != nullptr) {
                manager->HidePanel(Panels::GameScenes::LeaderBoard);
            }
        });
    };
    if (LeaderboardLockedScrollView* scroll = _lockedScrollView.Get()) {
        scroll->After(static_cast<float>(milliseconds) / 1000.0f, std::move(end));
    } else {
        // The scroll view is what runs the delay, so without one the closing step follows at once.
        end();
    }
}

// Called from OnInit after a level and again from OnDestroy. The _initialised check keeps a panel
// that was never opened from overwriting the live record with its defaults.
void LeaderBoardPanel::WriteSave() {
    if (_saveLoadService == nullptr || !_initialised) {
        return;
    }
    LeaderBoardSave record;
    record.PlayerScore = _playerData.Score;
    record.CollectedRewardIndex = _collectedRewardIndex;
    record.Type = _type;
    // Added to what still waits for the menu, once, whichever of the two writes comes first.
    record.Money = _saveLoadService->Data.Money + (_rewardHandedOver ? 0 : _reward);
    _rewardHandedOver = true;
    _saveLoadService->Data = record;
}

void LeaderBoardPanel::OnDestroy() {
    _scrollCompleted.Reset();
    WriteSave();
}

} // namespace UI::LeaderBoard

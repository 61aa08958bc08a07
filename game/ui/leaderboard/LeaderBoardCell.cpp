/*
 * Builds a table row in code and fills it with one entry's data. Build creates the children and
 * stores references to them; UpdateContent can then run repeatedly, since it sets the visibility
 * flags and the background anew each time. The prize text comes separately through SetReward,
 * while UpdateContent decides whether it is visible. The setters skip a missing child, and the
 * text getters return an empty string for one.
 */
#include "game/ui/leaderboard/LeaderBoardCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI::LeaderBoard {

namespace {

// Both anchors sit on the same point, so the size delta is the real size and the object stays
// centred on that fraction of the parent.
Engine::GameObject* Placed(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                           Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::Text* AddText(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                      Engine::Vector2 size, float fontSize, Engine::TextAnchor alignment) {
    auto* text = Placed(parent, name, anchor, size)->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// The fallback is static because a reference is returned; a local string would be gone by then.
const std::string& TextOf(const Engine::Ref<Engine::Text>& text) {
    static const std::string none;
    return text ? text->GetText() : none;
}

} // namespace

LeaderBoardCell* LeaderBoardCell::Build(Engine::GameObject& root, float width, float height) {
    Engine::RectTransform::Of(&root)->SetSizeDelta({width, height});
    auto* cell = root.AddComponent<LeaderBoardCell>();
    Engine::Transform* parent = root.GetTransform();
    auto* background = root.AddComponent<Engine::Image>();
    // Until UpdateContent runs, a row looks like a bot's.
    background->SetSprite(cell->_aiBackground);
    background->SetRaycastTarget(false);
    cell->_background = background;
    const float h = height;
    // The place and the cup share the anchor 0.08, and UpdateContent shows just one of them. Sizes
    // follow the row: a height of 100 gives a 120 x 80 box and font size 42.
    cell->_placeText = AddText(parent, "Place", {0.08f, 0.5f}, {h * 1.2f, h * 0.8f}, h * 0.42f,
                               Engine::TextAnchor::MiddleCenter);
    auto* cup = Placed(parent, "Cup", {0.08f, 0.5f}, {h * 0.8f, h * 0.8f})->AddComponent<Engine::Image>();
    cup->SetRaycastTarget(false);
    cell->_cup = cup;
    cell->_nameText = AddText(parent, "Name", {0.4f, 0.5f}, {width * 0.44f, h * 0.8f}, h * 0.38f,
                              Engine::TextAnchor::MiddleLeft);
    cell->_scoreText = AddText(parent, "Score", {0.64f, 0.5f}, {width * 0.16f, h * 0.8f}, h * 0.38f,
                               Engine::TextAnchor::MiddleRight);
    auto* reward =
        Placed(parent, "Reward", {0.79f, 0.5f}, {h * 0.58f, h * 0.58f})->AddComponent<Engine::Image>();
    reward->SetRaycastTarget(false);
    cell->_reward = reward;
    cell->_rewardText = AddText(parent, "RewardText", {0.9f, 0.5f}, {width * 0.16f, h * 0.8f}, h * 0.34f,
                                Engine::TextAnchor::MiddleLeft);
    return cell;
}

void LeaderBoardCell::UpdateContent(const LeaderBoardCellData& data) {
    _isPlayer = data.IsPlayer;
    SetPlaceText(data.Place);
    if (_nameText) {
        _nameText->SetText(data.Name);
    }
    if (_scoreText) {
        _scoreText->SetText(std::to_string(data.Score));
    }
    const bool top = data.Place < 4;
    if (_cup) {
        _cup->GetGameObject()->SetActive(top);
    }
    if (_placeText) {
        _placeText->GetGameObject()->SetActive(!top);
    }
    if (_background) {
        // Setting the plain background first clears a podium one left from earlier data when the
        // cell is reused.
        _background->SetSprite(data.IsPlayer ? _playerBackground : _aiBackground);
    }
    if (_reward) {
        _reward->GetGameObject()->SetActive(top);
    }
    if (_rewardText) {
        _rewardText->GetGameObject()->SetActive(top);
    }
    const std::string* cups[] = {&_goldCup, &_silverCup, &_bronzeCup};
    const std::string* rewards[] = {&_goldReward, &_silverReward, &_bronzeReward};
    const std::string* backgrounds[] = {&_goldBackground, &_silverBackground, &_bronzeBackground};
    // The lower bound is needed because top is also true for 0 and below, which would index
    // outside the arrays. Place 2 gives index 1: silver cup, silver prize and, for a bot, silver
    // background.
    if (data.Place >= 1 && data.Place <= 3) {
        const auto i = static_cast<size_t>(data.Place - 1);
        if (_cup) {
            _cup->SetSprite(*cups[i]);
        }
        if (_reward) {
            _reward->SetSprite(*rewards[i]);
        }
        if (!data.IsPlayer && _background) {
            _background->SetSprite(*backgrounds[i]);
        }
    }
}

void LeaderBoardCell::SetPlaceText(int place) {
    if (_placeText) {
        _placeText->SetText(std::to_string(place));
    }
}

// Changes the text only, so a reused cell keeps its old prize until this is called again; null
// clears it.
void LeaderBoardCell::SetReward(const Core::Configs::LeaderBoard::LeaderBoardReward* reward) {
    if (_rewardText) {
        _rewardText->SetText(reward != nullptr ? std::to_string(reward->money) : std::string());
    }
}

const std::string& LeaderBoardCell::PlaceText() const {
    return TextOf(_placeText);
}
const std::string& LeaderBoardCell::NameText() const {
    return TextOf(_nameText);
}
const std::string& LeaderBoardCell::ScoreText() const {
    return TextOf(_scoreText);
}
const std::string& LeaderBoardCell::RewardText() const {
    return TextOf(_rewardText);
}
// Reads the cup object's own flag, set by UpdateContent; a missing cup counts as not shown.
bool LeaderBoardCell::IsCupShown() const {
    return _cup && _cup->GetGameObject()->ActiveSelf();
}
bool LeaderBoardCell::IsPlaceShown() const {
    return _placeText && _placeText->GetGameObject()->ActiveSelf();
}
bool LeaderBoardCell::IsRewardShown() const {
    return _reward && _reward->GetGameObject()->ActiveSelf();
}

const std::string& LeaderBoardCell::BackgroundSprite() const {
    static const std::string none;
    return _background ? _background->GetSprite().name : none;
}

// A cup hidden for places from 4 on keeps its last sprite, so check IsCupShown before relying on
// this name.
const std::string& LeaderBoardCell::CupSprite() const {
    static const std::string none;
    return _cup ? _cup->GetSprite().name : none;
}

} // namespace UI::LeaderBoard

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/shell/heroes/CharacterTabRenderer.h"
#include "game/ui/leaderboard/LeaderBoardCellData.h"

#include <string>

namespace UI::LeaderBoard {

/// One podium place: the row's name (in the player's colour for the player) over its hero, drawn
/// by a preview renderer into a texture that the raw image shows. On the pedestal the hero plays
/// `pedestalIdle` where its controller would play `defaultIdle`.
class LeaderBoardPedestal final : public Engine::Component {
public:
    /// Authoring.
    void Set(Engine::Text* text, Engine::RawImage* image, Core::Heroes::CharacterTabRenderer* renderer);

    void Set(const LeaderBoardCellData& cell);

    [[nodiscard]] Engine::Text* NameText() const { return _text.Get(); }
    [[nodiscard]] Engine::RawImage* Image() const { return _image.Get(); }
    [[nodiscard]] Core::Heroes::CharacterTabRenderer* Renderer() const { return _renderer.Get(); }

    std::string defaultIdle = "Humanoid_Idle";
    std::string pedestalIdle = "Humanoid_Victory";
    Engine::Color playerNameColor = Engine::Color::White();
    Engine::Color aiNameColor = Engine::Color::White();

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::RawImage> _image;
    Engine::Ref<Core::Heroes::CharacterTabRenderer> _renderer;
};

} // namespace UI::LeaderBoard

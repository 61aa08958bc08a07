#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace UI::Bars {

/// The two avatars beside the bars.
class GameBarIcons final : public Engine::Component {
public:
    /// Sets each avatar's sprite when one is named.
    void Init(const std::string& playerSprite, const std::string& bossSprite);
    void SetPlayerImage(Engine::Image* image) { _playerIcon = image; }
    void SetBossImage(Engine::Image* image) { _bossIcon = image; }
    [[nodiscard]] Engine::Image* PlayerImage() const { return _playerIcon.Get(); }
    [[nodiscard]] Engine::Image* BossImage() const { return _bossIcon.Get(); }

private:
    Engine::Ref<Engine::Image> _playerIcon;
    Engine::Ref<Engine::Image> _bossIcon;
};

} // namespace UI::Bars

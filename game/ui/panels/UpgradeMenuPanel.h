#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>

namespace UI::Panels {

/// "UpgradeMenu", the menu over the equipping scene before the stage starts: the wallet and the
/// call to touch the stick. The first touch of the stick starts the stage (once) and hides the menu.
class UpgradeMenuPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    void DeInit() override { _pointerDown.Reset(); }

    static void BuildScene();

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;

private:
    void StartGame();

    Engine::Ref<Engine::Text> _money;
    std::shared_ptr<UpgradeMenuData> _data;
    Engine::Subscription _pointerDown;
    bool _started = false;
};

} // namespace UI::Panels

#include "game/ui/panels/UpgradeMenuPanel.h"

#include "framework/ui/UiManager.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "game/shell/Wallet.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"

namespace UI::Panels {

void UpgradeMenuPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    _data = std::dynamic_pointer_cast<UpgradeMenuData>(data);
    _started = false;
    _pointerDown.Reset();
    if (_data) {
        if (Engine::Text* money = _money.Get(); money != nullptr && _data->PlayerWallet != nullptr) {
            money->SetText("$ " + std::to_string(_data->PlayerWallet->Money().Value()));
        }
        if (_data->PlayerInput != nullptr) {
            _pointerDown = _data->PlayerInput->OnPointerDown().Subscribe([this] { StartGame(); });
        }
    }
}

void UpgradeMenuPanel::StartGame() {
    if (_started || !_data) {
        return;
    }
    _started = true;
    _pointerDown.Reset();
    if (_data->StartGamePressed) {
        _data->StartGamePressed();
    }
    if (UIManager != nullptr) {
        UIManager->HidePanel(GameScenes::UpgradeMenu);
    }
}

void UpgradeMenuPanel::BuildScene() {
    auto* panel = PanelScene::Create<UpgradeMenuPanel>(GameScenes::UpgradeMenu, 20);
    panel->_money = Engine::Ref<Engine::Text>(PanelScene::AddText(*panel, "Money", {0.5f, 0.78f}, {600, 110},
                                                                  72, Engine::Color(1.0f, 0.85f, 0.2f)));
    PanelScene::AddText(*panel, "Play", {0.5f, 0.22f}, {1000, 140}, 72, Engine::Color::White())
        ->SetText("Move the stick to start");
}

} // namespace UI::Panels

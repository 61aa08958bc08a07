#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/animation/AnimTypeEvent.h"
#include "framework/ui/buttons/IButtonHandler.h"
#include "framework/ui/buttons/IButtonStatus.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Core::Ui {

/// The richer, scene-configured button. Its selection states become animation requests on
/// ChangeButtonState(): Pressed when pressed, Disable when not interactable, Normal when it is back
/// to normal or selected (only when the last request was not Normal already); hovering sends
/// nothing. A Setting button shows on/off sprites; an Ads button checks every second of game time
/// whether an ad may be offered and shows its ad icon or its loading object.
class ButtonController : public Engine::Button {
public:
    enum class ButtonType { Simple = 0, Setting = 1, Ads = 2 };

    /// Makes a click call `buttonHandler->Handle(action, buttonName)` (a plain ButtonHandler when none
    /// is given) instead of any earlier listener, and keeps `buttonStatus` (NormalButtonStatus when
    /// none) for the ad check. An Ads button needs this before its first frame.
    void SetButtonLogic(std::function<void()> action, std::shared_ptr<IButtonHandler> buttonHandler,
                        std::string buttonName, std::shared_ptr<IButtonStatus> buttonStatus);

    [[nodiscard]] bool IsOn() const { return m_isOn; }
    /// Stores the state; a Setting button with both sprites shows the on or off sprite.
    void SetIsOn(bool value);

    /// True activates the object (then requests Show when animated). False with animation requests
    /// Hide and deactivates the object once that request is done, unless the button was made visible
    /// again meanwhile; without animation it deactivates the object at once.
    void SetVisible(bool value, bool isNeedAnimate);

    /// Hides the ad icon and the loading object for good and makes the button Simple.
    void DisableAds();

    // What the scene that builds the button sets.

    /// Receives the look requests of the selection states.
    [[nodiscard]] AnimTypeEvent& ChangeButtonState() { return m_changeButtonState; }
    /// Receives Show and Hide from SetVisible.
    [[nodiscard]] AnimTypeEvent& ShowHide() { return m_showHide; }
    /// Receives AdsAvailable / AdsNotAvailable on every ad check.
    [[nodiscard]] AnimTypeEvent& ChangeAdsState() { return m_changeAdsState; }
    [[nodiscard]] ButtonType GetButtonType() const { return m_buttonType; }
    void SetButtonType(ButtonType type) { m_buttonType = type; }
    void SetStateSprites(Engine::Sprite onStateSprite, Engine::Sprite offStateSprite);
    /// The object shown while an ad is available, and the one shown while none is (either may be null).
    void SetAdsObjects(Engine::GameObject* adsIcon, Engine::GameObject* adsDownload);
    [[nodiscard]] const std::string& ButtonName() const { return m_buttonName; }

protected:
    /// Ads buttons start their network check and ad poll here.
    void Start() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    static Engine::Task<void> CheckAdsRoutine(Engine::Ref<ButtonController> self,
                                              Engine::CancellationToken token);
    [[nodiscard]] bool IsAdAllowed();
    void ShowAdsLook(bool available);
    void RequestLook(AnimType type);

    AnimTypeEvent m_changeButtonState;
    AnimTypeEvent m_showHide;
    ButtonType m_buttonType = ButtonType::Simple;
    Engine::Sprite m_onStateSprite;
    Engine::Sprite m_offStateSprite;
    Engine::Ref<Engine::GameObject> m_adsIcon;
    Engine::Ref<Engine::GameObject> m_adsDownload;
    AnimTypeEvent m_changeAdsState;
    bool m_isOn = true;
    std::string m_buttonName;
    SelectionState m_currentState = SelectionState::Normal;
    std::shared_ptr<IButtonStatus> m_buttonStatus;
    bool _warnedNoStatus = false;
    // Counts SetVisible calls, so a Hide that completes after a later show leaves the button visible.
    unsigned _visibilityRequest = 0;
};

} // namespace Orvelle::Core::Ui

/*
 * Translates clicks, selection states, visibility changes and ad availability into handler calls
 * and animation requests. SetButtonLogic stores the name and status that the ad poll reads later
 * through IsAdAllowed, so an Ads button that skips it is shown as having no ad. Start launches
 * CheckAdsRoutine, which loops while m_buttonType stays Ads and passes each result to ShowAdsLook.
 * The poll and the hide callback can outlive the call that began them, so both hold a Ref to the
 * button and test it again after waiting.
 */
#include "framework/ui/buttons/ButtonController.h"

#include "engine/async/Async.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "framework/network/Network.h"
#include "framework/ui/animation/UiAnimEventHandler.h"
#include "framework/ui/buttons/ButtonHandler.h"
#include "framework/ui/buttons/NormalButtonStatus.h"

#include <stdexcept>

namespace Orvelle::Core::Ui {

void ButtonController::SetButtonLogic(std::function<void()> action,
                                      std::shared_ptr<IButtonHandler> buttonHandler, std::string buttonName,
                                      std::shared_ptr<IButtonStatus> buttonStatus) {
    m_buttonName = std::move(buttonName);
    if (!buttonHandler) {
        buttonHandler = std::make_shared<ButtonHandler>();
    }
    if (!buttonStatus) {
        buttonStatus = std::make_shared<NormalButtonStatus>();
    }
    OnClick.Clear();
    // The listener owns the action and the handler, but reads m_buttonName at the moment of the
    // click through the captured button.
    OnClick.SubscribeForever([this, action = std::move(action), handler = std::move(buttonHandler)] {
        handler->Handle(action, m_buttonName);
    });
    m_buttonStatus = std::move(buttonStatus);
}

void ButtonController::SetIsOn(bool value) {
    m_isOn = value;
    // The state is already stored here, so IsOn is right even for a button that has no sprites to
    // swap.
    if (m_buttonType != ButtonType::Setting || !m_onStateSprite.IsSet() || !m_offStateSprite.IsSet()) {
        return;
    }
    // The cast gives null both for a missing target graphic and for one that is not an Image;
    // either way the button's own Image component is tried next.
    auto* image = dynamic_cast<Engine::Image*>(TargetGraphic());
    if (image == nullptr) {
        image = GetComponent<Engine::Image>();
    }
    if (image != nullptr) {
        image->SetSprite(value ? m_onStateSprite : m_offStateSprite);
    }
}

void ButtonController::SetVisible(bool value, bool isNeedAnimate) {
    // Numbered before either branch, so shows and hides both outdate an earlier hide. If an
    // animated hide takes number 4 and a show follows as 5, the hide's callback compares 4 with 5
    // and leaves the object active.
    const unsigned request = ++_visibilityRequest;
    if (value) {
        GetGameObject()->SetActive(true);
        if (isNeedAnimate) {
            UiAnimEventHandler::Invoke(&m_showHide, AnimType::Show);
        }
        return;
    }
    if (!isNeedAnimate) {
        GetGameObject()->SetActive(false);
        return;
    }
    Engine::Ref<ButtonController> self(this);
    UiAnimEventHandler::Invoke(&m_showHide, AnimType::Hide, [self, request] {
        if (ButtonController* button = self.Get();
            button != nullptr && button->_visibilityRequest == request) {
            button->GetGameObject()->SetActive(false);
        }
    });
}

void ButtonController::DisableAds() {
    if (Engine::GameObject* icon = m_adsIcon.Get()) {
        icon->SetActive(false);
    }
    if (Engine::GameObject* download = m_adsDownload.Get()) {
        download->SetActive(false);
    }
    // This also ends a running poll: the loop tests the type after its current wait, before it
    // could show the icon or the loading object again.
    m_buttonType = ButtonType::Simple;
}

void ButtonController::SetStateSprites(Engine::Sprite onStateSprite, Engine::Sprite offStateSprite) {
    m_onStateSprite = std::move(onStateSprite);
    m_offStateSprite = std::move(offStateSprite);
}

void ButtonController::SetAdsObjects(Engine::GameObject* adsIcon, Engine::GameObject* adsDownload) {
    m_adsIcon = adsIcon;
    m_adsDownload = adsDownload;
}

void ButtonController::Start() {
    switch (m_buttonType) {
    case ButtonType::Simple:
    case ButtonType::Setting:
        return;
    case ButtonType::Ads:
        Network::CheckConnection();
        // Start does not wait for the poll; the token cancels its delay when the button is
        // destroyed.
        CheckAdsRoutine(Engine::Ref<ButtonController>(this), GetCancellationTokenOnDestroy()).Forget();
        return;
    }
    throw std::out_of_range("m_buttonType");
}

// Selected counts as Normal, so Pressed, Selected, Normal sends Pressed and then Normal once.
// Highlighted leaves m_currentState alone, so Pressed, Highlighted, Normal still sends the Normal
// request. Pressed and Disabled are not compared with the last state and send a request on each
// call.
void ButtonController::DoStateTransition(SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    switch (state) {
    case SelectionState::Normal:
    case SelectionState::Selected:
        if (m_currentState != SelectionState::Normal) {
            RequestLook(AnimType::Normal);
        }
        m_currentState = SelectionState::Normal;
        return;
    case SelectionState::Highlighted:
        return;
    case SelectionState::Pressed:
        RequestLook(AnimType::Pressed);
        m_currentState = SelectionState::Pressed;
        return;
    case SelectionState::Disabled:
        RequestLook(AnimType::Disable);
        m_currentState = SelectionState::Disabled;
        return;
    }
    throw std::out_of_range("state");
}

Engine::Task<void> ButtonController::CheckAdsRoutine(Engine::Ref<ButtonController> self,
                                                     Engine::CancellationToken token) {
    self->ShowAdsLook(false);
    // Ends when the button is destroyed (the wait throws) or stops being an ad button.
    while (self && self->m_buttonType == ButtonType::Ads) {
        // The network flag is tested first, so while it is off the status object is not asked and
        // the missing-status warning is not logged.
        self->ShowAdsLook(Network::IsNetworkAvailable && self->IsAdAllowed());
        co_await Engine::Async::DelaySeconds(1.0f, Engine::TimeKind::Game, token);
    }
}

bool ButtonController::IsAdAllowed() {
    if (!m_buttonStatus) {
        // The poll asks about once a second, so the flag limits the warning to one per button.
        if (!_warnedNoStatus) {
            _warnedNoStatus = true;
            Engine::Debug::LogWarning(
                "Ads button " + GetGameObject()->Name() +
                " has no button status (SetButtonLogic was not called): no ad is offered");
        }
        return false;
    }
    return m_buttonStatus->IsAllow(m_buttonName);
}

void ButtonController::ShowAdsLook(bool available) {
    Engine::GameObject* icon = m_adsIcon.Get();
    Engine::GameObject* download = m_adsDownload.Get();
    // With neither object set, the animation request is skipped as well.
    if (icon == nullptr && download == nullptr) {
        return;
    }
    if (icon != nullptr) {
        icon->SetActive(available);
    }
    if (download != nullptr) {
        download->SetActive(!available);
    }
    UiAnimEventHandler::Invoke(&m_changeAdsState,
                               available ? AnimType::AdsAvailable : AnimType::AdsNotAvailable);
}

void ButtonController::RequestLook(AnimType type) {
    UiAnimEventHandler::Invoke(&m_changeButtonState, type);
}

} // namespace Orvelle::Core::Ui

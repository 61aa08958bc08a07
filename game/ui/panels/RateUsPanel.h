#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiPanelBase.h"
#include "framework/ui/buttons/ButtonController.h"

#include <string>
#include <vector>

namespace UI::Panels {

/// "RateUs": one to five stars, then a rate button. Rating four or five stars opens the
/// application's store page; closing (directly or after rating) hands over to the SDK's own rate
/// popup, as does finishing the rating elsewhere or quitting while the panel is open.
///
/// Input is off until the show has played; the close cross fades in after a delay; the rate
/// button comes in once, on the first star picked.
class RateUsPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    static void BuildScene();

    /// Stars up to `index` (0-based) lit; -1 lights none. The first pick brings in the rate button.
    void SetStars(int index);
    void Rate();
    void Close();
    void CompleteRateUs();

    /// The store page of the application.
    [[nodiscard]] static std::string StorePage();

    [[nodiscard]] int UserRate() const { return _userRate; }
    [[nodiscard]] bool IsRateButtonAvailable() const { return _isRateButtonAvailable; }
    [[nodiscard]] const std::vector<Engine::Ref<Orvelle::Core::Ui::ButtonController>>& Stars() const {
        return stars;
    }
    [[nodiscard]] Engine::Button* RateButton() const { return _rateButton.Get(); }
    [[nodiscard]] Engine::Image* CrossImage() const { return crossImage.Get(); }

    float delayToShowCrossOnRateUs = 1.0f;
    float crossColorAnimationDuration = 0.5f;

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnApplicationQuit() override { CompleteRateUs(); }

private:
    static void TapFeedback();

    std::vector<Engine::Ref<Orvelle::Core::Ui::ButtonController>> stars;
    Engine::Sprite activeStar{"StarActive", {128, 128}};
    Engine::Sprite nonActiveStar{"StarInactive", {128, 128}};
    Engine::Ref<Engine::Image> crossImage;
    Engine::Ref<Engine::Button> _crossButton;
    Engine::Ref<Engine::Button> _rateButton;
    int _userRate = 0;
    bool _isRateButtonAvailable = false;
    bool _closing = false;
    Engine::SubscriptionBag _clicks;
};

} // namespace UI::Panels

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/configs/StatsContextData.h"
#include "game/shell/tools/EmojiGUIParameters.h"
#include "game/ui/stats/ButtonPriceState.h"
#include "game/ui/stats/StatUpButtonAnimation.h"
#include "game/ui/stats/StatUpgradeButtonView.h"

#include <memory>
#include <string>

namespace Core::Configs::Meta {
class StatLevelsConfig;
}
namespace Core::Configs::Visual {
struct VisualSetting;
}
namespace Core::Entities {
class UpgradableStat;
}
namespace Core::Meta {
class Wallet;
}

namespace UI::Stats {

/// One stat's button in the upgrade menu: its name, icon, next price and the value after the
/// upgrade, and its price state. Active (the wallet holds the price) carries a money button;
/// Ads (the button holds the menu's ad offer and money is short) carries an ad button; NonActive
/// keeps whatever button it had. A tap or a watched ad raises Clicked; StatsImprover decides.
/// The state is checked again on every change of the wallet and of the stat.
class StatUpgradeButton final : public Engine::Component {
public:
    Engine::Event<const Core::Configs::Meta::StatLevelsConfig&, StatUpgradeButton&> Clicked;

    void Init(std::shared_ptr<Core::Entities::UpgradableStat> stat,
              const Core::Configs::Meta::StatLevelsConfig& statLevelsConfig,
              const Core::Configs::Meta::StatsContextData& statsContextData,
              const Core::Configs::Meta::PriceTextContextData& priceTextContextData,
              Core::Meta::Wallet& wallet, const Core::Configs::Visual::VisualSetting* visualSettings);

    void CheckButtonState();
    /// CheckButtonState, then the price and value texts.
    void UpdateView(int money = 0);
    void ClickHandle();

    [[nodiscard]] ButtonPriceState PriceState() const { return _priceState; }
    /// The price of the stat's next level.
    [[nodiscard]] float Price() const;
    [[nodiscard]] bool CanBeReward() const { return _canBeReward; }
    /// Sets the ad-offer flag, removes the current button and checks the state again.
    void SetCanBeReward(bool value);
    [[nodiscard]] Engine::Transform* EffectPoint() const { return _effectPoint.Get(); }
    [[nodiscard]] StatUpgradeButtonView* View() const { return _statUpgradeButtonView.Get(); }
    /// The stat this button upgrades (none before Init).
    [[nodiscard]] const std::shared_ptr<Core::Entities::UpgradableStat>& Stat() const { return _source; }
    [[nodiscard]] const Core::Configs::Meta::StatLevelsConfig* StatLevelsConfig() const {
        return _statLevelsConfig;
    }

    /// "dollars" (Active), "dollars_nonActive" (NonActive), "ticket" (Ticket), else "".
    [[nodiscard]] std::string GetEmojiCode() const;
    /// The value after the upgrade as shown: "x1.3" for money earning, "5.5M/S" for speed, else
    /// the plain number.
    [[nodiscard]] static std::string GetFinalStatValue(const Core::Entities::UpgradableStat& stat,
                                                       float nextValue);

    // Authoring.
    void SetViews(Engine::Transform* effectPoint, StatUpgradeButtonView* view,
                  StatUpButtonAnimation* animation);

private:
    void SetStatPrice();
    void SetStatValue();
    void ConstructMoneyButton();
    void ConstructAdsButton();
    void EnteredState();

    Engine::Ref<Engine::Transform> _effectPoint;
    Engine::Ref<StatUpgradeButtonView> _statUpgradeButtonView;
    Engine::Ref<StatUpButtonAnimation> _animation;
    std::shared_ptr<Core::Entities::UpgradableStat> _source;
    const Core::Configs::Meta::StatLevelsConfig* _statLevelsConfig = nullptr;
    Core::Configs::Meta::StatsContextData _statsContextData;
    Core::Meta::Wallet* _wallet = nullptr;
    Tools::EmojiSizeParameter _emojiSizeParameter;
    Tools::EmojiSpaceParameter _emojiSpaceParameter;
    ButtonPriceState _priceState = ButtonPriceState::None;
    bool _canBeReward = false;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace UI::Stats

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "game/ui/reward/RewardPanelBase.h"

#include <string>

namespace Engine {
class Assets;
}

namespace UI::Reward {

class AfterLevelRewardPanel;

/// The reward panels' screen, built in code: a dimmed screen with the title, the wallet at the
/// top, the money screen (coin and amount), the multiplier gauge under it with its zones, the
/// claim button and, under it, the skip button; the coins appear over the money screen.
struct RewardPanelLayout {
    /// Builds the screen on `panel` with its animation components.
    static RewardPanelLayout Build(RewardPanelBase& panel, const std::string& title, Engine::Color titleColor,
                                   const Engine::Assets* assets);
    /// The hero gift of the win panel, built hidden.
    static void AddGift(AfterLevelRewardPanel& panel, const RewardPanelLayout& layout);

    RewardPanelBase::Views PanelViews;
    Engine::Transform* Content = nullptr;
    Engine::CanvasGroup* WalletGroup = nullptr;
};

} // namespace UI::Reward

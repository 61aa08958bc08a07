/*
 * Fills one stat row: the percentage comes from the stat itself, the icon and name from the stats
 * context entry of the same kind.
 */
#include "game/ui/heroes/HeroStatView.h"

#include "game/shell/configs/StatsContext.h"
#include "game/shell/heroes/SkillStat.h"

namespace UI::Heroes {

void HeroStatView::Set(Engine::Image* icon, Engine::Text* statName, Engine::Text* statValue,
                       const Core::Configs::Meta::StatsContext* statsContext) {
    _icon = icon;
    _statName = statName;
    _statValue = statValue;
    _statsContext = statsContext;
}

void HeroStatView::Init(const Core::Heroes::SkillStat& stat) {
    if (Engine::Text* value = _statValue.Get()) {
        value->SetText(stat.TextStatPercent());
    }
    // The percentage is already shown by now; without a context the icon and name keep what they
    // had.
    if (_statsContext == nullptr) {
        return;
    }
    for (const auto& entry : _statsContext->StatsContextDataList()) {
        if (entry.StatsType == stat.TypeStats()) {
            if (Engine::Image* icon = _icon.Get()) {
                icon->SetSprite(entry.HeroStatIcon);
                // Takes its size from the sprite just set, so it has to follow SetSprite.
                icon->SetNativeSize();
            }
            if (Engine::Text* name = _statName.Get()) {
                name->SetText(entry.StatName);
            }
            // The first entry of the kind wins.
            return;
        }
    }
}

} // namespace UI::Heroes

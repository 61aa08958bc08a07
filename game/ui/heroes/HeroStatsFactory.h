#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace UI::Heroes {

class HeroStatView;

/// Makes stat views, each in the first free stat point.
class HeroStatsFactory {
public:
    HeroStatsFactory(Engine::ObjectTemplate heroStatTemplate,
                     std::vector<Engine::Ref<Engine::RectTransform>> statPoints)
        : _heroStatTemplate(std::move(heroStatTemplate)), _statPoints(std::move(statPoints)) {}

    /// A view in the first stat point without one, at its middle; nullptr when every point has one.
    HeroStatView* Spawn() const;

private:
    Engine::ObjectTemplate _heroStatTemplate;
    std::vector<Engine::Ref<Engine::RectTransform>> _statPoints;
};

} // namespace UI::Heroes

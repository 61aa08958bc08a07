#pragma once

#include "framework/data/NotifiedProperty.h"
#include "framework/ui/UIData.h"

#include <memory>

namespace UI::Panels {

/// The loading screen's record: the start-up progress, 0 to 1.
class BootstrapUIData : public Orvelle::Core::Ui::UIData {
public:
    explicit BootstrapUIData(std::shared_ptr<Orvelle::Core::NotifiedProperty<float>> progress)
        : Progress(std::move(progress)) {}

    std::shared_ptr<Orvelle::Core::NotifiedProperty<float>> Progress;
};

} // namespace UI::Panels

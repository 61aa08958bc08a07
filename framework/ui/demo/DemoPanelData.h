#pragma once

#include "framework/ui/UIData.h"

#include <string>

namespace Orvelle::Core::Ui {

/// The demo panel's record: the title it shows.
class DemoPanelData : public UIData {
public:
    explicit DemoPanelData(std::string title) : Title(std::move(title)) {}
    std::string Title;
};

} // namespace Orvelle::Core::Ui

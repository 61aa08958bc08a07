#pragma once

namespace Orvelle::Core::Ui {

/// Base of every panel data record. Panels receive records as std::shared_ptr<UIData> and take
/// their own kind with std::dynamic_pointer_cast; another kind reads as none.
class UIData {
public:
    virtual ~UIData() = default;
};

} // namespace Orvelle::Core::Ui

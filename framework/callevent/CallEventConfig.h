#pragma once

#include <string>

namespace Orvelle::Core::CallEvent {

/// How one code name shows and whether its events run; one asset per code name.
struct CallEventConfig {
    virtual ~CallEventConfig() = default;

    std::string Name;
    std::string CodeName;
    bool IsActive = false;
    std::string Description;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("CodeName", CodeName);
        v("IsActive", IsActive);
        v("Description", Description);
    }
};

} // namespace Orvelle::Core::CallEvent

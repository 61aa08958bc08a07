#pragma once

#include <string>

namespace UI::Panels {

/// What the settings panel needs from configuration: the maker's privacy-policy page.
struct SettingsPanelConfig {
    /// An http or https address; anything else is not opened.
    std::string PrivacyPolicyUrl;

    template <class V>
    void Fields(V& v) {
        v("PrivacyPolicyUrl", PrivacyPolicyUrl);
    }
};

} // namespace UI::Panels

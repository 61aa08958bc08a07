#pragma once

namespace Core::Configs {

/// The scaled values a generated configuration takes from its authored source; each configuration
/// kind reads only the update-data kind that matches it.
class UpdateDataConfigBase {
public:
    virtual ~UpdateDataConfigBase() = default;
};

} // namespace Core::Configs

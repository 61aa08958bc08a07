#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Core::Environment {

class EquippingPlatformBase;

/// Makes a level's equipping platform from its template.
class PlatformFactory {
public:
    explicit PlatformFactory(std::string platformTemplate) : _template(std::move(platformTemplate)) {}
    /// A copy under `parent`, injected from the application container (platforms outlive no scene
    /// but take only application services). Throws std::logic_error when the template makes no
    /// platform, and std::out_of_range for a template that is not registered.
    EquippingPlatformBase* Spawn(Engine::Transform* parent) const;

private:
    std::string _template;
};

} // namespace Core::Environment

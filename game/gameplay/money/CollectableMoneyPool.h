#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Core::Environment {

/// The pool of money pick-ups shared by the spawn points, the backpacks and the dropper; it lives
/// as long as the application. Each equipping scene re-initialises it with its level's money
/// template.
class CollectableMoneyPool final : public Engine::Component {
public:
    /// Makes `moneyTemplate` the template of the pick-ups handed out from now on.
    void ReInit(const std::string& moneyTemplate) { _template = moneyTemplate; }
    [[nodiscard]] const std::string& Template() const { return _template; }

private:
    std::string _template;
};

} // namespace Core::Environment

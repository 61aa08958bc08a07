#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Core::Entities {

/// Shows a short text at a point of the world: a floating damage number.
class IMessageSender {
public:
    virtual ~IMessageSender() = default;
    virtual void ShowMessage(const std::string& text, Engine::Vector3 position, Engine::Color color,
                             float size) = 0;
};

} // namespace Core::Entities

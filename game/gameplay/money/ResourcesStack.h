#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/money/CollectableResource.h"

#include <vector>

namespace Core::Environment {

/// The coins parked on a backpack, bottom first: the top is the back.
using ResourcesStack = std::vector<Engine::Ref<CollectableResource>>;

} // namespace Core::Environment

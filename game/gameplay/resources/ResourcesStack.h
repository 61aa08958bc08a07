#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Core::Resources {

class CollectableResource;

/// The coins parked on a backpack, bottom first: the top is the back.
using ResourcesStack = std::vector<Engine::Ref<CollectableResource>>;

} // namespace Core::Resources

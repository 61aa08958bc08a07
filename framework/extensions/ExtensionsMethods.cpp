/*
 * Re-parents first, because keeping the world placement rewrites the local values that the two
 * resets then replace.
 */
#include "framework/extensions/ExtensionsMethods.h"

namespace Orvelle::Core {

void ExtensionsMethods::SetParentAndSetDefault(Engine::Transform& transform, Engine::Transform* parent) {
    transform.SetParent(parent, true);
    transform.SetLocalScale(Engine::Vector3::One());
    transform.SetLocalPosition(Engine::Vector3::Zero());
}

} // namespace Orvelle::Core

/*
 * Makes an object template by pairing the caller's builder with a root factory that creates the
 * named object with a RectTransform under the given parent.
 */
#include "engine/ui/UiTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

ObjectTemplate UiTemplate(std::string name, ObjectTemplate::Builder builder) {
    return ObjectTemplate(std::move(name), std::move(builder),
                          [](const std::string& rootName, Transform* parent) {
                              return GameObject::CreateWith<RectTransform>(rootName, parent);
                          });
}

} // namespace Engine

#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

/// What an editor would call a prefab: a named recipe that builds a fresh object tree. The root
/// object is created for the builder, which adds components and children to it.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;
    /// Creates the root object under a parent (for roots with another kind of transform).
    using RootFactory = std::function<GameObject*(const std::string& name, Transform* parent)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder)
        : _name(std::move(name)), _builder(std::move(builder)) {}
    ObjectTemplate(std::string name, Builder builder, RootFactory createRoot)
        : _name(std::move(name)), _builder(std::move(builder)), _createRoot(std::move(createRoot)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(_builder); }

    /// Builds a copy under `parent` (or at the root of the creation scene). Its components wake
    /// when the enclosing build ends; use Instantiate unless you manage that yourself.
    GameObject* Build(Transform* parent) const;

private:
    std::string _name;
    Builder _builder;
    RootFactory _createRoot;
};

/// Builds a copy of `objectTemplate` and wakes it, without injection.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

} // namespace Engine

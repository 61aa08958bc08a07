#pragma once

namespace Engine {
class Transform;
}
namespace Core::Entities {
class Entity;
}

namespace Core::Heroes {

class CharacterSkinModelView;

/// A fighter that can wear a hero's model.
class ISkinning {
public:
    virtual ~ISkinning() = default;

    /// The fighter that wears the skin.
    [[nodiscard]] virtual Entities::Entity* Entity() const = 0;
    /// Where the skin is created.
    [[nodiscard]] virtual Engine::Transform* Parent() const = 0;
    /// Wears `skin` (already created under Parent) in place of the skin worn before.
    virtual void InitSkinning(CharacterSkinModelView& skin) = 0;
};

} // namespace Core::Heroes

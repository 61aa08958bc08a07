#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Core::Equipment {

/// The root of an item's model: one look for the item worn (OnPlayerView) and one for the item
/// standing on a pedestal (PostamentView). The switches do nothing unless both looks are set.
class ItemModel : public Engine::Component {
public:
    [[nodiscard]] Engine::Transform* OnPlayerView() const { return _onPlayerView.Get(); }
    [[nodiscard]] Engine::Transform* PostamentView() const { return _postamentView.Get(); }
    /// Sets both looks (what the template's author would pick).
    void AssignViews(Engine::Transform* onPlayerView, Engine::Transform* postamentView);

    /// Shows the worn look and hides the pedestal look.
    void SetPlayerView();
    /// Shows the pedestal look and hides the worn look.
    void SetPostamentView();
    /// Authoring aid: creates the empty children "PlayerView" and "PostamentView" at the model's
    /// origin and takes them as the two looks.
    void CreateViews();

private:
    Engine::Ref<Engine::Transform> _onPlayerView;
    Engine::Ref<Engine::Transform> _postamentView;
};

} // namespace Core::Equipment

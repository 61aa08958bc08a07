/*
 * Switches an item between its worn and its pedestal look by activating one look's object and
 * deactivating the other's. The two looks are held as references, which AssignViews and
 * CreateViews both overwrite.
 */
#include "game/gameplay/equipment/ItemModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Core::Equipment {

void ItemModel::AssignViews(Engine::Transform* onPlayerView, Engine::Transform* postamentView) {
    _onPlayerView = onPlayerView;
    _postamentView = postamentView;
}

void ItemModel::SetPlayerView() {
    // Both looks are tested before either is touched, so a model with a single look is never
    // hidden by a switch. A bare ItemModel added by ItemsBackpackView also ends here.
    if (!_onPlayerView || !_postamentView) {
        return;
    }
    _onPlayerView->GetGameObject()->SetActive(true);
    _postamentView->GetGameObject()->SetActive(false);
}

void ItemModel::SetPostamentView() {
    if (!_onPlayerView || !_postamentView) {
        return;
    }
    _postamentView->GetGameObject()->SetActive(true);
    _onPlayerView->GetGameObject()->SetActive(false);
}

void ItemModel::CreateViews() {
    auto createView = [this](const char* name) {
        Engine::GameObject* view = Engine::GameObject::Create(name, GetTransform());
        view->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
        view->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
        return view->GetTransform();
    };
    _onPlayerView = createView("PlayerView");
    _postamentView = createView("PostamentView");
}

} // namespace Core::Equipment

/*
 * Freezes a rig's pose into a mesh and fades it out over the following frames. Create leaves the
 * renderer off, Capture bakes, places and shows the copy, and Update lowers the alpha until it
 * ends the fade and raises the event. The fading flag links them: Update does nothing unless a
 * capture has set it.
 */
#include "engine/rig/RigGhost.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/Rig.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr const char* AlphaProperty = "_Alpha";
}

RigGhost* RigGhost::Create(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>()->SetEnabled(false);
    return object->AddComponent<RigGhost>();
}

void RigGhost::Capture(const Rig& rig, const Material& material, float alphaPerFrame) {
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>("RigGhost");
    }
    rig.Bake(*_mesh);
    Transform* transform = GetTransform();
    const Transform* root = rig.GetTransform();
    transform->SetPosition(root->Position());
    transform->SetRotation(root->Rotation());
    if (auto* filter = GetComponent<MeshFilter>()) {
        filter->SetMesh(_mesh);
    }
    _alpha = material.HasFloat(AlphaProperty) ? material.GetFloat(AlphaProperty) : 1.0f;
    _alphaPerFrame = alphaPerFrame;
    // Set even when the starting alpha is 0, so the next Update still raises Faded and an owner
    // waiting for it gets the ghost back.
    _fading = true;
    if (auto* renderer = GetComponent<MeshRenderer>()) {
        // Update writes the alpha every frame, so the ghost needs a copy; otherwise the caller's
        // material would fade too.
        renderer->SetSharedMaterial(std::make_shared<Material>(material));
        renderer->GetMaterial().SetFloat(AlphaProperty, _alpha);
        renderer->SetEnabled(_alpha > 0.0f);
    }
}

void RigGhost::Update() {
    if (!_fading) {
        return;
    }
    // From 0.5 with a step of 0.2 the alpha goes 0.3, 0.1, 0, and the third Update ends the fade.
    // A step of 0 would never end it.
    _alpha = std::max(0.0f, _alpha - _alphaPerFrame);
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer != nullptr) {
        renderer->GetMaterial().SetFloat(AlphaProperty, _alpha);
    }
    if (_alpha > 0.0f) {
        return;
    }
    _fading = false;
    if (renderer != nullptr) {
        renderer->SetEnabled(false);
    }
    // Raised last, with the state already settled, so a handler may call Capture at once without
    // its new fade being switched off here.
    Faded.Raise(this);
}

} // namespace Engine

/*
 * Builds a small set out of primitives and points a camera at it, so that a hero can be drawn into
 * a texture. The pieces, the empty content object and the camera all hang under one stage object,
 * so moving or destroying that object takes the rest along. The renderer component, added last,
 * ties the content, the texture and the camera together and is handed back through the reference
 * parameter.
 */
#include "game/ui/heroes/HeroPreviewStage.h"

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "game/gameplay/templates/HeroSkinTemplates.h"

#include <memory>

namespace UI::Heroes {

Engine::GameObject* CreateHeroPreviewStage(const std::string& name, Engine::Vector3 position, int width,
                                           int height, Core::Heroes::CharacterTabRenderer*& renderer) {
    using Engine::Color;
    using Engine::GameObject;
    using Engine::Vector3;
    GameObject* stage = GameObject::Create(name);
    stage->GetTransform()->SetPosition(position);
    const int layer = Core::Heroes::CharacterTabRenderer::PreviewLayer();
    // Places a piece relative to the stage, so the numbers below hold wherever the stage stands.
    // Each piece gets a material of its own, which keeps its colour apart from the others.
    auto part = [&](Engine::PrimitiveType type, const char* partName, Vector3 at, Vector3 scale,
                    Color color) {
        GameObject* object = Engine::PrimitiveMesh::CreateObject(type, partName, stage->GetTransform());
        object->GetTransform()->SetLocalPosition(at);
        object->GetTransform()->SetLocalScale(scale);
        object->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>(partName, color));
        object->SetLayer(layer);
    };
    part(Engine::PrimitiveType::Cylinder, "Stand", {0, -0.1f, 0}, {1.9f, 0.1f, 1.9f},
         {0.93f, 0.76f, 0.36f, 1});
    // Wider than the stand, 2.1 against 1.9, and centred 0.06 lower, so it shows around the
    // stand's foot.
    part(Engine::PrimitiveType::Cylinder, "StandRim", {0, -0.16f, 0}, {2.1f, 0.08f, 2.1f},
         {0.62f, 0.42f, 0.16f, 1});
    part(Engine::PrimitiveType::Cube, "Wall", {0, 1.6f, 3.5f}, {9, 5, 0.2f}, {0.25f, 0.36f, 0.62f, 1});
    part(Engine::PrimitiveType::Cube, "Floor", {0, -0.25f, 1.5f}, {9, 0.1f, 6}, {0.18f, 0.26f, 0.46f, 1});
    GameObject* content = GameObject::Create("Content", stage->GetTransform());
    GameObject* cameraObject = GameObject::Create("PreviewCamera", stage->GetTransform());
    cameraObject->GetTransform()->SetLocalPosition({0, 1.3f, -4.1f});
    cameraObject->GetTransform()->SetLocalEulerAngles({9, 0, 0});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(38);
    // The wall is 4.1 + 3.5 = 7.6 ahead of the camera, well inside this limit, while things more
    // than 30 away are cut off.
    camera->SetFarClipPlane(30.0f);
    camera->SetBackgroundColor({0.30f, 0.44f, 0.72f, 1});
    camera->SetDepth(-10);
    renderer = stage->AddComponent<Core::Heroes::CharacterTabRenderer>();
    renderer->Set(content->GetTransform(), std::make_shared<Engine::RenderTexture>(width, height, 24, name),
                  camera, Core::Templates::HeroPreviewRigTemplate);
    return stage;
}

} // namespace UI::Heroes

/*
 * Creates named UI objects under a given parent and returns the object or its graphic for further
 * setup. AddImage and AddText both build on Group, so they share its placement rules, while
 * Stretched is for full-size containers.
 */
#include "game/ui/tutorial/TutorialOverlayBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Tutorial {

Engine::GameObject* TutorialOverlayBuilder::Stretched(Engine::Transform* parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    // Anchors on opposite corners with zero offsets tie the edges to the parent's, so the
    // rectangle follows when the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return object;
}

Engine::GameObject* TutorialOverlayBuilder::Group(Engine::Transform* parent, const std::string& name,
                                                  Engine::Vector2 anchor, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    // With both anchors on one point the size delta is the actual size: {860, 300} stays 860 by
    // 300 whatever the parent measures.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    // Together with the centred pivot this puts the rectangle's middle exactly on the anchor.
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::Image* TutorialOverlayBuilder::AddImage(Engine::Transform* parent, const std::string& name,
                                                Engine::Vector2 anchor, Engine::Vector2 size,
                                                Engine::Color color, const std::string& sprite) {
    auto* image = Group(parent, name, anchor, size)->AddComponent<Engine::Image>();
    image->SetColor(color);
    // Raycasts are off so that a touch on the picture reaches the controls beneath it.
    image->SetRaycastTarget(false);
    // Without a sprite name the image is left as a plain component with just its colour set.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
    }
    return image;
}

Engine::Text* TutorialOverlayBuilder::AddText(Engine::Transform* parent, const std::string& name,
                                              Engine::Vector2 anchor, Engine::Vector2 size, float fontSize,
                                              Engine::Color color) {
    auto* text = Group(parent, name, anchor, size)->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

} // namespace UI::Tutorial

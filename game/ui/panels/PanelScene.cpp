/*
 * Builds the object tree that the game's panels share and the simple widgets placed in it.
 * PanelScene::Create calls CreateRoot, adds the panel component to the root, then calls Attach,
 * which makes the "Dummy" group and hands its parts to the panel. After that the Add methods
 * create objects under that group or under a given parent, and Placed sets the rectangle of each
 * widget. No state is kept here: the group is found again by its name on each call that needs it.
 */
#include "game/ui/panels/PanelScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/UiPanelBase.h"

namespace UI::Panels {

namespace {

// Looks through the root's direct children only and returns the first match, so the name must stay
// the same as the one Attach gives. A panel without such a child gets its own object back, and
// widgets then land directly on the root.
Engine::GameObject* DummyOf(Orvelle::Core::Ui::UiPanelBase& panel) {
    Engine::Transform* root = panel.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->GetChild(i)->GetGameObject()->Name() == "Dummy") {
            return root->GetChild(i)->GetGameObject();
        }
    }
    return panel.GetGameObject();
}

// Both anchors sit on one point, so the size delta is the real size and the centre lies on the
// anchor. With anchor (0.5, 0.62) and size 900x220 in a 1080x1920 parent, the centre is (540,
// 1190.4) and the box spans x 90 to 990 and y 1080.4 to 1300.4. `object` must have been created
// with a RectTransform, as there is no null check.
Engine::RectTransform* Placed(Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 size) {
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

} // namespace

Engine::GameObject* PanelScene::CreateRoot(const std::string& name, int sortingOrder) {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Attach fetches this component from the root, so it has to be added before Attach runs.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

void PanelScene::Attach(Orvelle::Core::Ui::UiPanelBase* panel, Engine::GameObject* root) {
    Engine::GameObject* dummy =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Dummy", root->GetTransform());
    auto* rect = Engine::RectTransform::Of(dummy);
    // Anchors on opposite corners with zero offsets make the group fill the root, whatever the
    // screen size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    // What the panel shows keeps clear of a notch.
    dummy->AddComponent<Orvelle::Core::Ui::SafeArea>();
    // The canvas group sits on the group object while the raycaster stays on the root beside the
    // canvas, so the panel is given parts from two different objects.
    panel->SetCanvasGroup(dummy->AddComponent<Engine::CanvasGroup>());
    panel->SetGraphicRaycaster(root->GetComponent<Engine::GraphicRaycaster>());
    panel->SetDummy(dummy);
}

Engine::Text* PanelScene::AddText(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                  Engine::Vector2 anchor, Engine::Vector2 size, float fontSize,
                                  Engine::Color color) {
    Engine::GameObject* object =
        Engine::GameObject::CreateWith<Engine::RectTransform>(name, DummyOf(panel)->GetTransform());
    Placed(object, anchor, size);
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Plain text takes no touches, so it cannot block a button that lies beneath it.
    text->SetRaycastTarget(false);
    return text;
}

Engine::Button* PanelScene::AddButton(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                      const std::string& label, Engine::Vector2 anchor, Engine::Vector2 size,
                                      Engine::Color color) {
    return ButtonObject(panel, name, label, anchor, size, color, nullptr)->AddComponent<Engine::Button>();
}

// Makes the look of a button without a button component. AddButton and AddButtonOf each add their
// own kind to the object returned, so both share this layout. With a `parent`, the anchor is
// relative to that parent and `panel` is not used.
Engine::GameObject* PanelScene::ButtonObject(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                             const std::string& label, Engine::Vector2 anchor,
                                             Engine::Vector2 size, Engine::Color color,
                                             Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(
        name, parent != nullptr ? parent : DummyOf(panel)->GetTransform());
    Placed(object, anchor, size);
    object->AddComponent<Engine::Image>()->SetColor(color);
    Engine::GameObject* caption =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Label", object->GetTransform());
    auto* captionRect = Engine::RectTransform::Of(caption);
    captionRect->SetAnchors({0, 0}, {1, 1});
    captionRect->SetOffsetMin({0, 0});
    captionRect->SetOffsetMax({0, 0});
    auto* text = caption->AddComponent<Engine::Text>();
    text->SetText(label);
    // The label grows with the button's height: a button 120 high gets a font size of 54. The
    // width is not considered, so a long label needs a wide enough button.
    text->SetFontSize(size.y * 0.45f);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it must not catch the touches meant for the button
    // under it.
    text->SetRaycastTarget(false);
    return object;
}

Engine::Image* PanelScene::AddImage(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                    Engine::Vector2 anchor, Engine::Vector2 size, Engine::Color color,
                                    Engine::Transform* parent, const std::string& sprite) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(
        name, parent != nullptr ? parent : DummyOf(panel)->GetTransform());
    Placed(object, anchor, size);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    // Without a sprite name the image stays a plain rectangle of `color`.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
    }
    return image;
}

// Takes no panel, so unlike AddText it has no group to fall back on; the caller chooses the
// parent, and the anchor is a fraction of that parent's rectangle.
Engine::Text* PanelScene::AddTextUnder(Engine::Transform* parent, const std::string& name,
                                       Engine::Vector2 anchor, Engine::Vector2 size, float fontSize,
                                       Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    Placed(object, anchor, size);
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// Adds nothing that draws; the rectangle gives its children a common frame to be anchored in, and
// moving it moves them together.
Engine::GameObject* PanelScene::AddGroup(Engine::Transform* parent, const std::string& name,
                                         Engine::Vector2 anchor, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    Placed(object, anchor, size);
    return object;
}

// Gives callers the parent that the Add methods use by default, including the fall-back to the
// panel's own object when there is no group.
Engine::Transform* PanelScene::Content(Orvelle::Core::Ui::UiPanelBase& panel) {
    return DummyOf(panel)->GetTransform();
}

} // namespace UI::Panels

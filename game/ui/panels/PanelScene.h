#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine
namespace Orvelle::Core::Ui {
class UiPanelBase;
}

namespace UI::Panels {

/// The frame every game panel's scene shares: a screen canvas scaled from 1080x1920 at a sorting
/// order, the panel component on the root, and a "Dummy" group that holds what the panel shows.
class PanelScene {
public:
    /// Creates the root object `name` with its canvas and the panel component T.
    template <class T>
    static T* Create(const std::string& name, int sortingOrder) {
        Engine::GameObject* root = CreateRoot(name, sortingOrder);
        auto* panel = root->AddComponent<T>();
        Attach(panel, root);
        return panel;
    }

    /// A text box anchored at `anchor` (0..1 of the screen) with its size in reference pixels.
    static Engine::Text* AddText(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                 Engine::Vector2 anchor, Engine::Vector2 size, float fontSize,
                                 Engine::Color color);
    /// A rounded button with a label, anchored at `anchor`.
    static Engine::Button* AddButton(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                     const std::string& label, Engine::Vector2 anchor, Engine::Vector2 size,
                                     Engine::Color color);
    /// The same with a button component of kind T (an in-house button kind), under `parent` when
    /// given, else in the panel's group.
    template <class T>
    static T* AddButtonOf(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                          const std::string& label, Engine::Vector2 anchor, Engine::Vector2 size,
                          Engine::Color color, Engine::Transform* parent = nullptr) {
        return ButtonObject(panel, name, label, anchor, size, color, parent)->AddComponent<T>();
    }
    /// An image of one colour (and sprite, when named) anchored at `anchor`, under `parent` when
    /// given, else in the panel's group.
    static Engine::Image* AddImage(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                   Engine::Vector2 anchor, Engine::Vector2 size, Engine::Color color,
                                   Engine::Transform* parent = nullptr, const std::string& sprite = {});
    /// A text box under `parent`.
    static Engine::Text* AddTextUnder(Engine::Transform* parent, const std::string& name,
                                      Engine::Vector2 anchor, Engine::Vector2 size, float fontSize,
                                      Engine::Color color);
    /// An empty rectangle under `parent`.
    static Engine::GameObject* AddGroup(Engine::Transform* parent, const std::string& name,
                                        Engine::Vector2 anchor, Engine::Vector2 size);
    /// The group that holds what the panel shows.
    static Engine::Transform* Content(Orvelle::Core::Ui::UiPanelBase& panel);

private:
    static Engine::GameObject* ButtonObject(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                                            const std::string& label, Engine::Vector2 anchor,
                                            Engine::Vector2 size, Engine::Color color,
                                            Engine::Transform* parent);
    static Engine::GameObject* CreateRoot(const std::string& name, int sortingOrder);
    static void Attach(Orvelle::Core::Ui::UiPanelBase* panel, Engine::GameObject* root);
};

} // namespace UI::Panels

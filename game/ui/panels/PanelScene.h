#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

#include <string>

namespace Engine {
class Button;
class Text;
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

private:
    static Engine::GameObject* CreateRoot(const std::string& name, int sortingOrder);
    static void Attach(Orvelle::Core::Ui::UiPanelBase* panel, Engine::GameObject* root);
};

} // namespace UI::Panels

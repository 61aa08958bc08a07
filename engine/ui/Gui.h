#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// How one immediate-mode control looks: its font, fixed size (0: fitted to the text), text
/// placement, inner margin and colours.
struct GuiStyle {
    float fontSize = 24.0f;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    RectOffset padding;
    Color textColor = Color::White();
    Color background = Color::Clear();
};

/// The default styles of labels, buttons and text fields.
struct GuiSkin {
    GuiStyle label;
    GuiStyle button;
    GuiStyle textField;

    [[nodiscard]] static GuiSkin Default();
};

/// What one control of the last pass was, where it was drawn (screen pixels, origin bottom-left).
struct GuiControl {
    enum class Kind { Label, Button, TextField };
    Kind kind = Kind::Label;
    std::string text;
    Rect rect;
};

/// The immediate-mode GUI drawn over the game (the debug console's widgets). Code that wants to
/// draw adds a drawer; each frame, after LateUpdate and the UI layout, the pass calls every drawer in
/// the order added, and the drawers call the controls below, which lay themselves out from the top-left
/// corner of the screen downwards (a vertical group), or to the right inside a horizontal group.
///
///     Subscription drawer = Gui::AddDrawer([&] {
///         Gui::Label("Level", skin.label);
///         if (Gui::Button("Go", skin.button)) { ... }
///     });
///
/// A button reports a press in the pass of the frame the pointer went down on it. A text field
/// takes the keyboard once pressed: digits, letters (lower case), space and backspace. The drawing
/// of the last pass is appended over the UI by UiRenderer. Controls outside a drawer do nothing.
class Gui {
public:
    /// `draw` runs in every pass until the subscription ends.
    [[nodiscard]] static Subscription AddDrawer(std::function<void()> draw);
    /// The frame's pass (the runtime runs it).
    static void RunPass();

    static void BeginVertical(const GuiStyle& style = {});
    static void EndVertical();
    static void BeginHorizontal(const GuiStyle& style = {});
    static void EndHorizontal();
    static void Label(const std::string& text, const GuiStyle& style);
    /// True in the pass of the frame it was pressed.
    [[nodiscard]] static bool Button(const std::string& text, const GuiStyle& style);
    /// Shows and edits `text`.
    static void TextField(std::string& text, const GuiStyle& style);

    /// The drawing and the controls of the last pass.
    [[nodiscard]] static const DrawList2D& LastDrawing();
    [[nodiscard]] static const std::vector<GuiControl>& LastControls();
    /// The control of the last pass showing `text`, or null.
    [[nodiscard]] static const GuiControl* FindControl(const std::string& text);

    /// No drawers, no focus (tests).
    static void Reset();
};

} // namespace Engine

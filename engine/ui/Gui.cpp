/*
 * Runs the immediate-mode pass and the controls called in it. RunPass drops the previous output,
 * collects the frame's presses and keys, opens a root group at the top-left of the screen and
 * raises the drawers. A control works in a single call: it takes its size from text and style,
 * gets a place from the innermost group, is drawn and recorded, and tests the input. Everything
 * shares one GuiState, whose drawing and control list stay readable until the next pass.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <variant>

namespace Engine {

namespace {

struct Group {
    bool horizontal = false;
    Vector2 origin; // top-left corner
    Vector2 cursor; // top-left corner of the next child
    // Leaves out the group's own padding, which EndGroup adds.
    Vector2 extent; // size taken so far
    RectOffset padding;
};

struct GuiState {
    Event<> drawers;
    DrawList2D drawing;
    std::vector<GuiControl> controls;
    std::vector<Group> groups;
    std::vector<Vector2> presses;
    std::vector<KeyCode> keys;
    bool inPass = false;
    // Text fields have no identity but their order of calls within a pass. Focus therefore stays
    // on the same field only while the same number of fields comes before it.
    int fieldIndex = 0;
    int focusedField = -1;
};

// The state is built on first use, so a drawer can be added even while other static objects are
// being initialised.
GuiState& State() {
    static GuiState state;
    return state;
}

constexpr float CharacterWidth = 0.55f; // of the font size, for controls without a fixed width
constexpr float LineHeight = 1.4f;

Vector2 SizeOf(const std::string& text, const GuiStyle& style) {
    // A fixed size is the whole size, padding included. Otherwise the width is estimated from the
    // byte count: "Go" at font size 24 with 16 of horizontal padding gives 2 * 24 * 0.55 + 16 =
    // 42.4.
    float width = style.fixedWidth > 0 ? style.fixedWidth
                                       : static_cast<float>(text.size()) * style.fontSize * CharacterWidth +
                                             style.padding.Horizontal();
    float height =
        style.fixedHeight > 0 ? style.fixedHeight : style.fontSize * LineHeight + style.padding.Vertical();
    return {width, height};
}

/// Places a child of `size` in the innermost group and returns its screen rectangle.
Rect Place(Vector2 size) {
    Group& group = State().groups.back();
    // The cursor marks the child's top-left corner while a Rect starts at its bottom edge and y
    // grows upwards, hence the subtraction of the height.
    Rect rect{group.cursor.x, group.cursor.y - size.y, size.x, size.y};
    if (group.horizontal) {
        group.cursor.x += size.x;
        group.extent.x += size.x;
        // Across the group's direction children do not add up; the largest one sets the extent.
        group.extent.y = std::max(group.extent.y, size.y);
    } else {
        group.cursor.y -= size.y;
        group.extent.y += size.y;
        group.extent.x = std::max(group.extent.x, size.x);
    }
    return rect;
}

void BeginGroup(bool horizontal, const GuiStyle& style) {
    GuiState& state = State();
    // A nested group starts at its parent's cursor without moving it; the parent advances only in
    // EndGroup, once the size is known.
    Vector2 start =
        state.groups.empty() ? Vector2{0, static_cast<float>(Screen::Height())} : state.groups.back().cursor;
    Group group;
    group.horizontal = horizontal;
    group.origin = start;
    group.padding = style.padding;
    group.cursor = {start.x + style.padding.left, start.y - style.padding.top};
    state.groups.push_back(group);
}

void EndGroup() {
    GuiState& state = State();
    if (state.groups.size() < 2) {
        return; // the pass's own group is never ended by a drawer
    }
    // The group is popped first so that Place works on the parent, which treats the finished group
    // as one child. Two 40 x 30 children in an unpadded horizontal group move a vertical parent's
    // cursor down by 30.
    Group done = state.groups.back();
    state.groups.pop_back();
    Place({done.extent.x + done.padding.Horizontal(), done.extent.y + done.padding.Vertical()});
}

DrawList2D::HAlign HAlignOf(TextAnchor anchor) {
    float fraction = HorizontalFraction(anchor);
    return fraction < 0.25f ? DrawList2D::HAlign::Left
                            : (fraction < 0.75f ? DrawList2D::HAlign::Center : DrawList2D::HAlign::Right);
}

DrawList2D::VAlign VAlignOf(TextAnchor anchor) {
    // Needs the anchors numbered in rows of three, top row first: value 4 gives row 1, the middle.
    int row = static_cast<int>(anchor) / 3;
    return row == 0 ? DrawList2D::VAlign::Top
                    : (row == 1 ? DrawList2D::VAlign::Middle : DrawList2D::VAlign::Bottom);
}

void Draw(GuiControl::Kind kind, const std::string& text, Rect rect, const GuiStyle& style) {
    GuiState& state = State();
    if (style.background.a > 0) {
        state.drawing.AddRect(rect, style.background);
    }
    Rect inner{rect.x + style.padding.left, rect.y + style.padding.bottom,
               rect.width - style.padding.Horizontal(), rect.height - style.padding.Vertical()};
    DrawList2D::Text run;
    run.utf8 = text;
    run.rect = inner;
    run.fontSize = style.fontSize;
    run.color = style.textColor;
    run.horizontal = HAlignOf(style.alignment);
    run.vertical = VAlignOf(style.alignment);
    state.drawing.AddText(std::move(run));
    // Records the full rectangle, not the padded inner one, so it matches the area in which a
    // button or field takes presses.
    state.controls.push_back({kind, text, rect});
}

bool PressedIn(Rect rect) {
    for (Vector2 press : State().presses) {
        if (rect.Contains(press)) {
            return true;
        }
    }
    return false;
}

// Relies on the letters, and likewise the digits, being consecutive in KeyCode. The result 0 means
// the key types nothing, which TextField tests for.
char CharacterOf(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return static_cast<char>('a' + (static_cast<int>(key) - static_cast<int>(KeyCode::A)));
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0)));
    }
    if (key == KeyCode::Space) {
        return ' ';
    }
    return 0;
}

} // namespace

GuiSkin GuiSkin::Default() {
    GuiSkin skin;
    skin.label.textColor = Color::White();
    skin.label.background = Color(0, 0, 0, 0.55f);
    skin.label.padding = {6, 6, 2, 2};
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.background = Color(0.32f, 0.36f, 0.44f, 0.95f);
    skin.button.padding = {8, 8, 4, 4};
    skin.textField.background = Color(0.08f, 0.08f, 0.1f, 0.95f);
    skin.textField.padding = {8, 8, 4, 4};
    return skin;
}

Subscription Gui::AddDrawer(std::function<void()> draw) {
    return State().drawers.Subscribe(std::move(draw));
}

void Gui::RunPass() {
    GuiState& state = State();
    // Clearing comes before the early return, so the last picture goes away once no drawer is
    // left.
    state.drawing.Clear();
    state.controls.clear();
    state.presses.clear();
    state.keys.clear();
    if (!state.drawers.HasSubscribers()) {
        return;
    }
    for (const InputEvent& event : Input::FrameEvents()) {
        if (const auto* down = std::get_if<PointerDown>(&event)) {
            state.presses.push_back(down->position);
        } else if (const auto* key = std::get_if<KeyDown>(&event)) {
            state.keys.push_back(key->key);
        }
    }
    if (!state.presses.empty()) {
        state.focusedField = -1; // a press elsewhere lets go of the keyboard; a field pressed takes it back
    }
    // Controls are inert outside this span because Place reads the innermost group, and the group
    // stack is empty then.
    state.inPass = true;
    state.fieldIndex = 0;
    state.groups.clear();
    BeginGroup(false, {});
    state.drawers.Raise();
    // Also drops groups that a drawer began and did not end, so they do not reach into the next
    // pass.
    state.groups.clear();
    state.inPass = false;
}

void Gui::BeginVertical(const GuiStyle& style) {
    if (State().inPass) {
        BeginGroup(false, style);
    }
}

void Gui::EndVertical() {
    if (State().inPass) {
        EndGroup();
    }
}

void Gui::BeginHorizontal(const GuiStyle& style) {
    if (State().inPass) {
        BeginGroup(true, style);
    }
}

void Gui::EndHorizontal() {
    if (State().inPass) {
        EndGroup();
    }
}

void Gui::Label(const std::string& text, const GuiStyle& style) {
    if (!State().inPass) {
        return;
    }
    Draw(GuiControl::Kind::Label, text, Place(SizeOf(text, style)), style);
}

bool Gui::Button(const std::string& text, const GuiStyle& style) {
    if (!State().inPass) {
        return false;
    }
    // The place is taken whether or not the button is pressed, since the controls after it depend
    // on the cursor.
    Rect rect = Place(SizeOf(text, style));
    Draw(GuiControl::Kind::Button, text, rect, style);
    return PressedIn(rect);
}

void Gui::TextField(std::string& text, const GuiStyle& style) {
    GuiState& state = State();
    if (!state.inPass) {
        return;
    }
    // Every field takes a number, focused or not, to keep the numbering in step with the calls.
    int index = state.fieldIndex++;
    // An empty field is sized as one space so it keeps some width to press on. The size comes from
    // the text before this pass's keys, so the box follows an edit one pass later.
    Rect rect = Place(SizeOf(text.empty() ? std::string(" ") : text, style));
    if (PressedIn(rect)) {
        state.focusedField = index;
    }
    // Comes after the press test, so a field pressed in this frame also receives this frame's
    // keys.
    if (state.focusedField == index) {
        for (KeyCode key : state.keys) {
            if (key == KeyCode::Backspace) {
                if (!text.empty()) {
                    text.pop_back();
                }
            } else if (char c = CharacterOf(key)) {
                text += c;
            }
        }
    }
    // The highlight goes on a copy, as the caller's style is const. Blending halfway to an opaque
    // blue gives even a background of alpha 0 an alpha of 0.5, so a focused field without a
    // background still shows one.
    GuiStyle shown = style;
    if (state.focusedField == index) {
        shown.background = Color::Lerp(style.background, Color(0.2f, 0.45f, 0.9f, 1), 0.5f);
    }
    Draw(GuiControl::Kind::TextField, text, rect, shown);
}

const DrawList2D& Gui::LastDrawing() {
    return State().drawing;
}

const std::vector<GuiControl>& Gui::LastControls() {
    return State().controls;
}

// Returns the first match in drawing order. The pointer leads into the control list and must not
// be kept past the start of the next pass, which clears that list.
const GuiControl* Gui::FindControl(const std::string& text) {
    for (const GuiControl& control : State().controls) {
        if (control.text == text) {
            return &control;
        }
    }
    return nullptr;
}

// The presses, keys and field counter are left alone because RunPass sets them afresh before any
// drawer uses them.
void Gui::Reset() {
    GuiState& state = State();
    state.drawers.Clear();
    state.drawing.Clear();
    state.controls.clear();
    state.groups.clear();
    state.focusedField = -1;
}

} // namespace Engine

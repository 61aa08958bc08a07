/*
 * Draws the console's three widgets in the immediate-mode GUI: a button, a text field and a
 * true/false switch. Setup takes two steps: the constructor reads captions and start value from a
 * loosely typed list, then the public Init supplies commands and skin and builds the styles that
 * Draw uses. Draw notes a press, closes its layout groups, and only then runs the commands with no
 * argument, the text or the new value.
 */
#include "framework/gamedebug/GUIBody.h"

#include "engine/core/Screen.h"
#include "framework/gamedebug/CmdEvent.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvelle::Core::GameDebug {

void GUIBody::Init(std::vector<CmdEvent*> commands, Engine::GuiSkin guiSkin) {
    listCmdActions = std::move(commands);
    skin = std::move(guiSkin);
    // Runs last because the overrides copy their styles from skin.
    GUIStyleConstruct();
}

float GUIBody::Width() const {
    // A screen 540 wide gives 250. The cast comes first, so the division keeps its fraction.
    return static_cast<float>(Engine::Screen::Width()) / REFERENCE_SCREEN_SIZE_WIDTH *
           REFERENCE_SIZE_BUTTON_WIDTH;
}

float GUIBody::Height() const {
    return static_cast<float>(Engine::Screen::Height()) / REFERENCE_SCREEN_SIZE_HEIGHT *
           REFERENCE_SIZE_BUTTON_HEIGHT;
}

float GUIBody::SizeFont() const {
    // The long side over the reference's long side, so a landscape screen gets the font a portrait
    // one of the same size gets.
    int longSide = std::max(Engine::Screen::Width(), Engine::Screen::Height());
    // 1920 x 1080 and 1080 x 1920 both give 52.
    return static_cast<float>(longSide) / REFERENCE_SCREEN_SIZE_HEIGHT * REFERENCE_SIZE_FONT;
}

Engine::GuiStyle GUIBody::Sized(Engine::GuiStyle style, float width, Engine::TextAnchor alignment) const {
    // Whole font sizes only: a long side of 2340 gives 63.375, cut to 63.
    style.fontSize = std::trunc(SizeFont());
    style.fixedWidth = width;
    style.fixedHeight = Height();
    style.alignment = alignment;
    return style;
}

Engine::GuiStyle GUIBody::BorderStyle() const {
    Engine::GuiStyle border;
    border.padding = {10, 10, 0, 0};
    return border;
}

void GUIBody::RunCommands(const std::vector<std::any>& value) const {
    for (CmdEvent* command : listCmdActions) {
        // The pointers are used without a null test, so the list must hold live commands only.
        command->ForceExecute(value);
    }
}

std::string GUIBody::TextParameter(const std::vector<std::any>& parameters, size_t index) {
    if (index >= parameters.size()) {
        return {};
    }
    // The pointer form of any_cast gives null for another type instead of throwing. A string
    // literal put into std::any is held as const char*, not std::string, so both are tried.
    if (const auto* text = std::any_cast<std::string>(&parameters[index])) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&parameters[index])) {
        return *text != nullptr ? *text : "";
    }
    return {};
}

void GUIButton::Init(const std::vector<std::any>& parameters) {
    nameButton = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameButton));
    nameField = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameField));
}

void GUIButton::GUIStyleConstruct() {
    _labelStyle = Sized(skin.label, Width(), Engine::TextAnchor::LowerLeft);
    _buttonStyle = Sized(skin.button, Width(), Engine::TextAnchor::MiddleCenter);
    _borderStyle = BorderStyle();
}

void GUIButton::Draw() {
    Engine::Gui::BeginVertical();
    Engine::Gui::Label(nameField, _labelStyle);
    Engine::Gui::BeginHorizontal(_borderStyle);
    bool pressed = Engine::Gui::Button(nameButton, _buttonStyle);
    Engine::Gui::EndHorizontal();
    Engine::Gui::EndVertical();
    // Commands run after the groups are closed, so nothing they do falls inside this widget's
    // layout.
    if (pressed) {
        RunCommands({});
    }
}

void GUIField::Init(const std::vector<std::any>& parameters) {
    nameButton = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameButton));
    nameField = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameField));
    text = TextParameter(parameters, static_cast<size_t>(TypeElementsField::StartTextField));
}

void GUIField::GUIStyleConstruct() {
    _labelStyle = Sized(skin.label, Width(), Engine::TextAnchor::LowerLeft);
    // Button and field each take half the caption's width: 250 and 250 on a screen 1080 wide.
    _buttonStyle = Sized(skin.button, Width() * 0.5f, Engine::TextAnchor::MiddleCenter);
    _fieldStyle = Sized(skin.textField, Width() * 0.5f, Engine::TextAnchor::MiddleLeft);
    _borderStyle = BorderStyle();
}

void GUIField::Draw() {
    Engine::Gui::BeginVertical();
    Engine::Gui::Label(nameField, _labelStyle);
    Engine::Gui::BeginHorizontal(_borderStyle);
    Engine::Gui::TextField(text, _fieldStyle);
    bool pressed = Engine::Gui::Button(nameButton, _buttonStyle);
    Engine::Gui::EndHorizontal();
    Engine::Gui::EndVertical();
    if (pressed) {
        std::string sent = text;
        // Cleared before the commands run, so one that reads Text() sees it empty; the copy
        // carries what was typed.
        text.clear();
        RunCommands({sent});
    }
}

void GUIToggle::Init(const std::vector<std::any>& parameters) {
    nameToggle = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameButton));
    nameField = TextParameter(parameters, static_cast<size_t>(TypeElementsField::NameField));
    size_t start = static_cast<size_t>(TypeElementsField::StartValue);
    if (start < parameters.size()) {
        // Only a real bool counts: an int 1 or the text "true" leaves value as it was, false by
        // default.
        if (const auto* startValue = std::any_cast<bool>(&parameters[start])) {
            value = *startValue;
        }
    }
}

void GUIToggle::GUIStyleConstruct() {
    _labelStyle = Sized(skin.label, Width(), Engine::TextAnchor::LowerLeft);
    _buttonStyle = Sized(skin.button, Width() * 0.5f, Engine::TextAnchor::MiddleCenter);
    _toggleStyle = Sized(skin.label, Width() * 0.5f, Engine::TextAnchor::MiddleLeft);
    _borderStyle = BorderStyle();
    // Sized has just replaced _toggleStyle with a copy of the skin's label, so the colour must be
    // set again.
    FollowValue();
}

void GUIToggle::FollowValue() {
    _toggleStyle.textColor = value ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1);
}

void GUIToggle::Draw() {
    Engine::Gui::BeginVertical();
    Engine::Gui::Label(nameField, _labelStyle);
    Engine::Gui::BeginHorizontal(_borderStyle);
    Engine::Gui::Label(value ? "True" : "False", _toggleStyle);
    bool pressed = Engine::Gui::Button(nameToggle, _buttonStyle);
    Engine::Gui::EndHorizontal();
    Engine::Gui::EndVertical();
    if (pressed) {
        // Flipped first, so the commands get the state shown from now on: a press at "False" sends
        // true.
        value = !value;
        FollowValue();
        RunCommands({value});
    }
}

} // namespace Orvelle::Core::GameDebug

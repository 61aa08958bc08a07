#pragma once

#include "engine/ui/Gui.h"

#include <any>
#include <memory>
#include <vector>

namespace Orvelle::Core::GameDebug {

class CmdEvent;

/// Base of the console's widgets: a skin, the commands the widget runs, and sizes scaled from a
/// 1080 x 1920 portrait screen by the screen's long side, in both orientations.
class GUIBody {
public:
    static constexpr int REFERENCE_SCREEN_SIZE_WIDTH = 1080;
    static constexpr int REFERENCE_SCREEN_SIZE_HEIGHT = 1920;
    static constexpr int REFERENCE_SIZE_FONT = 52;
    static constexpr int REFERENCE_SIZE_BUTTON_HEIGHT = 60;
    static constexpr int REFERENCE_SIZE_BUTTON_WIDTH = 500;

    virtual ~GUIBody() = default;

    /// Keeps the commands (not owned: each outlives its widget's drawing) and the skin, then builds
    /// the styles.
    virtual void Init(std::vector<CmdEvent*> listCmdActions, Engine::GuiSkin skin);
    /// Draws the widget in the immediate-mode GUI pass, running its commands when pressed.
    virtual void Draw() {}

    /// Screen width / 1080 × 500.
    [[nodiscard]] float Width() const;
    /// Screen height / 1920 × 60.
    [[nodiscard]] float Height() const;
    /// The screen's long side / 1920 × 52.
    [[nodiscard]] float SizeFont() const;

protected:
    virtual void Init(const std::vector<std::any>& parameters) { (void)parameters; }
    virtual void GUIStyleConstruct() {}
    /// A copy of `style` with the font size, `width` and the row height.
    [[nodiscard]] Engine::GuiStyle Sized(Engine::GuiStyle style, float width,
                                         Engine::TextAnchor alignment) const;
    [[nodiscard]] Engine::GuiStyle BorderStyle() const;
    /// Every command's actions with `value`.
    void RunCommands(const std::vector<std::any>& value) const;
    /// The text of parameter `index`, or "" when there is none or it is not a text.
    [[nodiscard]] static std::string TextParameter(const std::vector<std::any>& parameters, size_t index);

    Engine::GuiSkin skin;
    std::vector<CmdEvent*> listCmdActions;
};

/// A caption and a button that runs the commands with no arguments.
class GUIButton : public GUIBody {
public:
    enum class TypeElementsField { NameButton = 0, NameField = 1 };

    using GUIBody::Init;

    explicit GUIButton(const std::vector<std::any>& parameters) { Init(parameters); }
    void Draw() override;

protected:
    void Init(const std::vector<std::any>& parameters) override;
    void GUIStyleConstruct() override;

private:
    std::string nameButton;
    std::string nameField;
    Engine::GuiStyle _labelStyle, _buttonStyle, _borderStyle;
};

/// A caption, a text field and a button that runs the commands with the field's text, then clears it.
class GUIField : public GUIBody {
public:
    enum class TypeElementsField { NameButton = 0, NameField = 1, StartTextField = 2 };

    using GUIBody::Init;

    explicit GUIField(const std::vector<std::any>& parameters) { Init(parameters); }
    void Draw() override;
    [[nodiscard]] const std::string& Text() const { return text; }

protected:
    void Init(const std::vector<std::any>& parameters) override;
    void GUIStyleConstruct() override;

private:
    std::string text;
    std::string nameButton;
    std::string nameField;
    Engine::GuiStyle _fieldStyle, _buttonStyle, _borderStyle, _labelStyle;
};

/// A caption, the value ("True" in green, "False" in red) and a button that flips it and runs the
/// commands with the new value.
class GUIToggle : public GUIBody {
public:
    enum class TypeElementsField { NameButton = 0, NameField = 1, StartValue = 2 };

    using GUIBody::Init;

    explicit GUIToggle(const std::vector<std::any>& parameters) { Init(parameters); }
    void Draw() override;
    [[nodiscard]] bool Value() const { return value; }
    [[nodiscard]] Engine::Color ToggleColor() const { return _toggleStyle.textColor; }

protected:
    void Init(const std::vector<std::any>& parameters) override;
    void GUIStyleConstruct() override;

private:
    void FollowValue();

    bool value = false;
    std::string nameToggle;
    std::string nameField;
    Engine::GuiStyle _toggleStyle, _buttonStyle, _borderStyle, _labelStyle;
};

} // namespace Orvelle::Core::GameDebug

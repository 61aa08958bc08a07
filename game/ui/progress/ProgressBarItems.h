#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace UI::Progress {

/// A piece of the level road; markers are the items with a level number or an icon.
class ProgressBarItem : public Engine::Component {
public:
    [[nodiscard]] Engine::RectTransform* Rect() const { return Engine::RectTransform::Of(GetGameObject()); }
};

/// A marker with a level number and a passed mark.
class ProgressBarNumberItem : public ProgressBarItem {
public:
    /// Shows `text`; the passed mark shows exactly when `passed`.
    void Init(const std::string& text, bool passed) {
        if (Engine::Text* label = _text.Get()) {
            label->SetText(text);
        }
        if (Engine::Image* mark = _passedImage.Get()) {
            mark->GetGameObject()->SetActive(passed);
        }
    }
    [[nodiscard]] Engine::Text* Text() const { return _text.Get(); }
    [[nodiscard]] Engine::Image* PassedImage() const { return _passedImage.Get(); }

    // Authoring.
    void SetViews(Engine::Text* text, Engine::Image* passedImage) {
        _text = text;
        _passedImage = passedImage;
    }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _passedImage;
};

/// The first level of the stretch.
class ProgressBarStartItem final : public ProgressBarNumberItem {};
/// A level between the first and the last.
class ProgressBarCenterItem final : public ProgressBarNumberItem {};
/// A last level without an icon.
class ProgressBarEndUnlimitedItem final : public ProgressBarNumberItem {};

/// A last level with an icon (a boss, a bonus level).
class ProgressBarEndItem final : public ProgressBarItem {
public:
    void Init(const std::string& sprite) {
        if (Engine::Image* icon = _icon.Get()) {
            icon->SetSprite(sprite);
            icon->SetNativeSize();
        }
    }
    [[nodiscard]] Engine::Image* Icon() const { return _icon.Get(); }
    void SetIcon(Engine::Image* icon) { _icon = icon; }

private:
    Engine::Ref<Engine::Image> _icon;
};

/// A line piece between two markers.
class ProgressBarLineItem final : public ProgressBarItem {
public:
    /// The line's width becomes `size`; its height stays.
    void Init(float size) {
        if (Engine::Image* line = _line.Get()) {
            auto* rect = Engine::RectTransform::Of(line->GetGameObject());
            rect->SetSizeDelta({size, rect->SizeDelta().y});
        }
    }
    void SetLine(Engine::Image* line) { _line = line; }

private:
    Engine::Ref<Engine::Image> _line;
};

} // namespace UI::Progress

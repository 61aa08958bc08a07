#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/pagination/PageIconBase.h"

namespace UI::Pagination::Example {

/// A page dot whose image takes the colour it is given over 0.2 s.
class PageIcon : public PageIconBase {
public:
    static constexpr float ColorDuration = 0.2f;

    void SetImage(Engine::Image* image) { _image = image; }
    /// `data` is the Engine::Color to take.
    void SetSelected(bool selected, const std::any& data) override;

private:
    Engine::Ref<Engine::Image> _image;
};

} // namespace UI::Pagination::Example

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/pagination/Pagination.h"

namespace UI::Pagination {

/// The previous and next buttons of a Pagination on the same object: each shows only when there
/// is a page that way.
class PageArrowsControllerBase : public Engine::Component {
public:
    void SetButtons(Engine::Button* prevButton, Engine::Button* nextButton);

    /// No arrows for a single page; otherwise previous unless on the first page, next unless on the
    /// last.
    virtual void CheckPageButtons();
    virtual void SelectPreviousPage();
    virtual void SelectNextPage();

protected:
    void Awake() override;
    [[nodiscard]] Pagination* OwnPagination();
    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] Pagination* GetPagination() { return OwnPagination(); }

private:
    Engine::Ref<Engine::Button> _prevButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Pagination> _pagination;
    Engine::Subscription _prevClick;
    Engine::Subscription _nextClick;
};

} // namespace UI::Pagination

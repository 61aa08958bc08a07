#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/pagination/PageIconBase.h"
#include "framework/ui/pagination/Pagination.h"

#include <any>
#include <vector>

namespace UI::Pagination {

/// The icons of a Pagination on the same object, one per page under a row, the current one
/// selected. A single page shows no icon unless asked to.
class PageIconsControllerBase : public Engine::Component {
public:
    /// The icon's template (its root carries a PageIconBase) and the row the icons go in.
    void Set(Engine::ObjectTemplate pageIconTemplate, Engine::RectTransform* root,
             bool showPageIconIfSinglePage);

    /// Makes the icons again, one per page, and selects the current page's.
    virtual void Init();
    virtual void UpdatePages(int currentPage);

    [[nodiscard]] const std::vector<Engine::Ref<PageIconBase>>& Icons() const { return PageIcons; }

protected:
    void Awake() override;
    [[nodiscard]] Pagination* OwnPagination();

    virtual PageIconBase* CreatePageIcon();
    /// What each icon's SetSelected is handed.
    [[nodiscard]] virtual std::any GetDataToUpdatePages(bool selected) const = 0;

    std::vector<Engine::Ref<PageIconBase>> PageIcons;

private:
    Engine::ObjectTemplate _pageIconTemplate;
    Engine::Ref<Engine::RectTransform> _root;
    bool _showPageIconIfSinglePage = false;
    Engine::Ref<Pagination> _pagination;
};

} // namespace UI::Pagination

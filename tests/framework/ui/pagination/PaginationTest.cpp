/*
 * Drives a real pagination through its calls and its two buttons, and reads the result from page
 * numbers, button visibility and dot colours. SetUp builds the objects and joins the controllers
 * to the pagination. A test then starts with Show, which supplies the page size, the element count
 * and the change callback. The callback adds to a counter in the fixture, so a page change can be
 * told from a step that was refused.
 */
#include "framework/ui/pagination/Pagination.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "framework/ui/pagination/PageArrowsControllerBase.h"
#include "framework/ui/pagination/example/PageIcon.h"
#include "framework/ui/pagination/example/PageIconsController.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using UI::Pagination::Pagination;

namespace {

/// A pagination with both arrows and a row of page dots, as a list of heroes would use it.
class PaginationTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Pages");
        pagination = object->AddComponent<Pagination>();
        arrows = object->AddComponent<UI::Pagination::PageArrowsControllerBase>();
        icons = object->AddComponent<UI::Pagination::Example::PageIconsController>();
        prev = Engine::GameObject::CreateWith<Engine::RectTransform>("Prev", object->GetTransform())
                   ->AddComponent<Engine::Button>();
        next = Engine::GameObject::CreateWith<Engine::RectTransform>("Next", object->GetTransform())
                   ->AddComponent<Engine::Button>();
        row = Engine::RectTransform::Of(
            Engine::GameObject::CreateWith<Engine::RectTransform>("Row", object->GetTransform()));
        arrows->SetButtons(prev, next);
        // The template hands the icon its own image, the same component whose alpha the dot test
        // reads later.
        icons->Set(Engine::UiTemplate("Dot",
                                      [](Engine::GameObject& root) {
                                          auto* icon = root.AddComponent<UI::Pagination::Example::PageIcon>();
                                          icon->SetImage(root.AddComponent<Engine::Image>());
                                      }),
                   row, false);
        pagination->SetControllers(icons, arrows);
        Tick(); // the arrows listen from their first frame
    }
    // Init takes the numbers and the callback, and InitialisePages follows it. Neither raises a
    // change, so the counter is still 0 before the first step of a fresh fixture.
    void Show(int itemsOnPage, int elements) {
        pagination->Init(itemsOnPage, elements, [this] { ++changes; });
        pagination->InitialisePages();
    }
    // Gives the arrows from left to right, so "->" means that only the next arrow shows. The first
    // operand is made a std::string because two character pointers can't be added.
    [[nodiscard]] std::string Arrows() const {
        return std::string(prev->GetGameObject()->ActiveSelf() ? "<" : "-") +
               (next->GetGameObject()->ActiveSelf() ? ">" : "-");
    }

    Pagination* pagination = nullptr;
    UI::Pagination::PageArrowsControllerBase* arrows = nullptr;
    UI::Pagination::Example::PageIconsController* icons = nullptr;
    Engine::Button* prev = nullptr;
    Engine::Button* next = nullptr;
    Engine::RectTransform* row = nullptr;
    int changes = 0;
};

TEST_F(PaginationTest, PagesAreCountedFromTheElementsAndAtLeastOneExists) {
    struct Case {
        int itemsOnPage, elements, maxPageIndex;
    };
    // The highest index is the page count less one: 11 elements at 5 a page need 3 pages, hence 2.
    // No elements still give one page, index 0. A page size below 1 counts as 1, so 3 elements at
    // 0 a page give 3 pages.
    for (const Case c :
         {Case{5, 10, 1}, {5, 11, 2}, {5, 0, 0}, {5, 1, 0}, {6, 7, 1}, {6, 6, 0}, {0, 3, 2}, {-4, 2, 1}}) {
        Show(c.itemsOnPage, c.elements);
        EXPECT_EQ(pagination->MaxPageIndex(), c.maxPageIndex) << c.itemsOnPage << " a page, " << c.elements;
    }
    EXPECT_TRUE(log.Contains("at least one item", Engine::LogType::Warning));
    Show(6, 13);
    // Elements count from 0 and are divided by the page size, dropping the remainder: 5 / 6 = 0, 6
    // / 6 = 1, 12 / 6 = 2.
    EXPECT_EQ(pagination->GetPage(5), 0);
    EXPECT_EQ(pagination->GetPage(6), 1);
    EXPECT_EQ(pagination->GetPage(12), 2);
}

TEST_F(PaginationTest, ArrowsShowOnlyTowardsAPageThatExistsAndEachStepRaisesOneChange) {
    Show(6, 7);
    EXPECT_EQ(Arrows(), "->");
    next->Press();
    EXPECT_EQ(pagination->CurrentPage(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Arrows(), "<-");
    pagination->SetNextPage(); // already on the last page
    EXPECT_EQ(pagination->CurrentPage(), 1);
    EXPECT_EQ(changes, 1);
    prev->Press();
    EXPECT_EQ(pagination->CurrentPage(), 0);
    EXPECT_EQ(changes, 2);
    pagination->SetPreviousPage();
    EXPECT_EQ(changes, 2);

    Show(6, 6);
    EXPECT_EQ(Arrows(), "--");
}

TEST_F(PaginationTest, OneIconAPageWithTheCurrentOneSelectedAndNoneForASinglePage) {
    Show(6, 13);
    ASSERT_EQ(icons->Icons().size(), 3u);
    next->Press();
    // The alphas are compared for exact equality, so the fade has to end on its target values, not
    // just near them.
    auto alphas = [this] {
        std::vector<float> values;
        for (const auto& icon : icons->Icons()) {
            values.push_back(icon.Get()->GetComponent<Engine::Image>()->GetColor().a);
        }
        return values;
    };
    // The dots take their colours over 0.2 s.
    EXPECT_TRUE(runtime->RunUntil([&] { return alphas() == std::vector<float>{0.35f, 1.0f, 0.35f}; }));

    Show(6, 4);
    // The row is counted a frame later, so the dots need not be gone within the call itself.
    Tick();
    EXPECT_TRUE(icons->Icons().empty());
    EXPECT_EQ(row->GetGameObject()->ChildCount(), 0u);
}

} // namespace

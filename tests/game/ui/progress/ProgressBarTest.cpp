/*
 * Builds progress bars from small hand-made templates and checks the row that results. The factory
 * turns level data into markers joined by line pieces, the fill bar measures the span from the
 * first marker to the last, and the sorting step reorders the row so that overlays draw on top.
 * The calls depend on each other: markers come first, the layout must be rebuilt before the fill's
 * length is measured, and sorting comes after the fill exists because it needs the fill's
 * transform. Templates give their objects fixed names, and the tests find row children by them.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/progress/ProgressBarData.h"
#include "game/ui/progress/ProgressBarFactory.h"
#include "game/ui/progress/ProgressBarSorting.h"
#include "game/ui/progress/ProgressFillBar.h"
#include "support/EngineTest.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace UI::Progress;
using Core::Levels::GameProgressData;

// A null parent makes an object without a parent, which is how the row itself is created.
Engine::GameObject* Child(Engine::Transform* parent, const char* name, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    Engine::RectTransform::Of(object)->SetSizeDelta(size);
    return object;
}

// Three of the marker kinds share this shape and differ only in the item component T. The child
// names matter, since the restacking test reads the draw order from "Passed" and "Number", and the
// width of 60 enters the expected fill length.
template <class T>
T* Marker(Engine::Transform* root) {
    Engine::GameObject* object = Child(root, "Marker", {60, 60});
    auto* passed = Child(object->GetTransform(), "Passed", {50, 50})->AddComponent<Engine::Image>();
    auto* text = Child(object->GetTransform(), "Number", {60, 60})->AddComponent<Engine::Text>();
    auto* item = object->AddComponent<T>();
    item->SetViews(text, passed);
    return item;
}

/// A road row laid out left to right, with markers 60 wide.
class ProgressBarTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* rootObject = Child(nullptr, "Row", {1000, 80});
        root = Engine::RectTransform::Of(rootObject);
        auto* layout = rootObject->AddComponent<Engine::HorizontalLayoutGroup>();
        // With size control and forced expansion off, children keep their own widths and are not
        // spread over the 1000-wide row. Distances in the row are then plain sums of marker and
        // line widths.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        templates.Start = [](Engine::Transform* parent) { return Marker<ProgressBarStartItem>(parent); };
        templates.Center = [](Engine::Transform* parent) { return Marker<ProgressBarCenterItem>(parent); };
        templates.EndUnlimited = [](Engine::Transform* parent) {
            return Marker<ProgressBarEndUnlimitedItem>(parent);
        };
        // The end marker carries an icon where the other kinds carry a number and a passed image,
        // so it cannot use Marker.
        templates.End = [](Engine::Transform* parent) {
            Engine::GameObject* object = Child(parent, "End", {60, 60});
            auto* item = object->AddComponent<ProgressBarEndItem>();
            item->SetIcon(Child(object->GetTransform(), "Icon", {60, 60})->AddComponent<Engine::Image>());
            return item;
        };
        // The width of 10 is only a starting value; the factory sets the piece to the width it was
        // constructed with.
        templates.Line = [](Engine::Transform* parent) {
            Engine::GameObject* object = Child(parent, "Line", {10, 8});
            auto* item = object->AddComponent<ProgressBarLineItem>();
            item->SetLine(object->AddComponent<Engine::Image>());
            return item;
        };
        // The fill starts with no width and gets one from SetFillValue.
        templates.Fill = [](Engine::Transform* parent) {
            Engine::GameObject* object = Child(parent, "Fill", {0, 8});
            object->AddComponent<Engine::Image>();
            return Engine::RectTransform::Of(object);
        };
    }
    // The first two levels are flagged as passed, and the displayed numbers start at 10, so the
    // fifth level shows 14. Only the last level can carry an icon. The count must be at least 1,
    // because back() on an empty vector is undefined.
    static std::vector<GameProgressData> Levels(int count, const std::string& lastIcon = {}) {
        std::vector<GameProgressData> levels;
        for (int i = 0; i < count; ++i) {
            levels.push_back({i, i < 2, Core::Environment::TypeEnvironment::None, 10 + i, {}});
        }
        levels.back().Icon = lastIcon;
        return levels;
    }
    // Looks at direct children of the row only, so the images and numbers inside the markers are
    // not counted.
    int CountChildren(const char* name) const {
        int count = 0;
        for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
            count += root->GetTransform()->GetChild(i)->GetGameObject()->Name() == name ? 1 : 0;
        }
        return count;
    }

    Engine::RectTransform* root = nullptr;
    ProgressBarTemplates templates;
};

TEST_F(ProgressBarTest, FiveLevelsGiveFourLinePiecesOfTheConfiguredWidth) {
    ProgressBarData data;
    // The table has an entry for three levels and none for five, so GetSize(5) must not give 40.
    // The line pieces below are expected to be 100 wide instead.
    data._elementsSizes = {{3, 40.0f}};
    ProgressBarFactory factory(templates, root, data.GetSize(5));
    const std::vector<ProgressBarItem*> markers = factory.Create(Levels(5));
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_NE(dynamic_cast<ProgressBarStartItem*>(markers.front()), nullptr);
    EXPECT_NE(dynamic_cast<ProgressBarEndUnlimitedItem*>(markers.back()), nullptr)
        << "the last level has no icon";
    EXPECT_EQ(CountChildren("Line"), 4);
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
        Engine::GameObject* child = root->GetTransform()->GetChild(i)->GetGameObject();
        if (child->Name() == "Line") {
            EXPECT_EQ(Engine::RectTransform::Of(child)->SizeDelta().x, 100.0f);
        }
    }
    auto* last = static_cast<ProgressBarEndUnlimitedItem*>(markers.back());
    // Five levels are numbered 10 to 14. The last one is not flagged as passed, so its passed
    // image is off, while the first one's is on.
    EXPECT_EQ(last->Text()->GetText(), "14");
    EXPECT_FALSE(last->PassedImage()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(
        static_cast<ProgressBarStartItem*>(markers.front())->PassedImage()->GetGameObject()->ActiveSelf());
}

TEST_F(ProgressBarTest, ALastLevelWithAnIconShowsTheIcon) {
    // Same kind of row as above, but the last level has an icon, and that alone switches the last
    // marker from the numbered kind to the icon kind.
    ProgressBarFactory factory(templates, root, 100.0f);
    const std::vector<ProgressBarItem*> markers = factory.Create(Levels(3, "boss_jarl_progress"));
    auto* end = dynamic_cast<ProgressBarEndItem*>(markers.back());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Icon()->GetSprite().name, "boss_jarl_progress");
}

TEST_F(ProgressBarTest, TheFillStaysBetweenTheFirstAndTheLastMarker) {
    ProgressBarFactory factory(templates, root, 100.0f);
    const std::vector<ProgressBarItem*> markers = factory.Create(Levels(3));
    // The fill's length comes from where the markers stand, and the layout group places them only
    // on a rebuild. Measured earlier, the span would not be the laid-out one.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    ProgressFillBar fill(factory, markers);
    fill.Create();
    const float max = fill.GetFillMaxSize();
    // From the middle of the first marker to the middle of the last: 30 + 100 + 60 + 100 + 30 =
    // 320, which equals two marker widths plus two line pieces.
    EXPECT_FLOAT_EQ(max, 2 * 60.0f + 2 * 100.0f) << "two markers' widths and two line pieces apart";
    struct Case {
        float progress;
        float width;
    };
    // Progress is clamped to 0..1, so 1.5 gives the full 320 and -1 gives 0. NaN and infinity
    // count as no progress; infinity must not fill the bar.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.5f, max / 2}, Case{1.0f, max}, Case{1.5f, max},
                          Case{-1.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 0.0f}}) {
        fill.SetFillValue(c.progress);
        EXPECT_FLOAT_EQ(fill.FillBar()->SizeDelta().x, c.width) << c.progress;
    }
}

TEST_F(ProgressBarTest, OneLevelGivesAStartAndALineAndAnEmptyFill) {
    ProgressBarFactory factory(templates, root, 100.0f);
    // A single level is both first and last marker, so the span between them is 0 and even full
    // progress must leave the fill at width 0.
    const std::vector<ProgressBarItem*> markers = factory.Create(Levels(1));
    EXPECT_EQ(markers.size(), 1u);
    EXPECT_EQ(CountChildren("Line"), 1);
    ProgressFillBar fill(factory, markers);
    fill.Create();
    fill.SetFillValue(1.0f);
    EXPECT_EQ(fill.GetFillMaxSize(), 0.0f);
    EXPECT_EQ(fill.FillBar()->SizeDelta().x, 0.0f);
    EXPECT_FALSE(std::isnan(fill.FillBar()->SizeDelta().x));
}

TEST_F(ProgressBarTest, RestackingDrawsTheFillAboveTheLinesAndTheMarksAboveTheFill) {
    ProgressBarFactory factory(templates, root, 100.0f);
    const std::vector<ProgressBarItem*> markers = factory.Create(Levels(2));
    ProgressFillBar fill(factory, markers);
    // Create returns the fill's transform, and the sorting step needs it to place the fill among
    // the row's children.
    Engine::RectTransform* fillLine = fill.Create();
    ProgressBarSorting(markers, fillLine, root).ChangeSortingOrders();
    std::vector<std::string> order;
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
        order.push_back(root->GetTransform()->GetChild(i)->GetGameObject()->Name());
    }
    // Later siblings draw over earlier ones. The passed images and numbers have left their markers
    // and become children of the row, two of each for two levels, so that the fill can lie between
    // the markers and their marks.
    EXPECT_EQ(order, (std::vector<std::string>{"Marker", "Line", "Marker", "Fill", "Passed", "Passed",
                                               "Number", "Number"}));
}

} // namespace

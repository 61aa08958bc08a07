/*
 * Measures the UI on one large canvas: whole frames with pointer input, the layout pass alone, and
 * the draw list with a raycast. BuildCanvas needs a live Runtime, sets the static screen size and
 * runs one layout pass, so the benchmarks start from a canvas that is already laid out. Each
 * benchmark resets the screen at its end so the size does not reach the next one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// A scaled canvas holding 500 UI elements: a fitted column of 50 rows, each row a horizontal group
/// of an icon, a label and seven buttons with images.
RectTransform* BuildCanvas() {
    Screen::SetSize(1080, 1920);
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    root->AddComponent<GraphicRaycaster>();

    GameObject* column = GameObject::CreateWith<RectTransform>("Column", root->GetTransform());
    auto* columnRect = RectTransform::Of(column);
    // Both anchors and the pivot sit on the same corner, so the column grows away from that corner
    // as the fitter resizes it.
    columnRect->SetAnchors({0, 1}, {0, 1});
    columnRect->SetPivot({0, 1});
    column->AddComponent<CanvasGroup>();
    auto* vertical = column->AddComponent<VerticalLayoutGroup>();
    vertical->SetSpacing(4);
    vertical->SetPadding({8, 8, 8, 8});
    auto* fitter = column->AddComponent<ContentSizeFitter>();
    // By the authored sizes, 50 rows of 30, 49 gaps of 4 and two paddings of 8 make 1,712, which
    // fits in the screen height of 1,920.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);

    int elements = 1;
    for (int r = 0; r < 50; ++r) {
        GameObject* row =
            GameObject::CreateWith<RectTransform>("Row" + std::to_string(r), column->GetTransform());
        auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
        horizontal->SetSpacing(6);
        horizontal->SetChildControlHeight(true);
        horizontal->SetChildForceExpandHeight(true);
        // The cells come to 8 * 80 + 300 + 8 * 6 = 988 with their gaps, so they fit in a row width
        // of 1,000.
        RectTransform::Of(row)->SetSizeDelta({1000, 30});
        ++elements;
        for (int c = 0; c < 9; ++c) {
            GameObject* cell =
                GameObject::CreateWith<RectTransform>("Cell" + std::to_string(c), row->GetTransform());
            RectTransform::Of(cell)->SetSizeDelta({c == 1 ? 300.0f : 80.0f, 30});
            // Cell 0 is a plain image, cell 1 the wide label, and cells 2 to 8 are images that
            // also get a button.
            if (c == 1) {
                // The size tag makes the label go through rich text handling and not just plain
                // characters.
                cell->AddComponent<Text>()->SetText("Row <size=40>" + std::to_string(r) + "</size>");
            } else {
                cell->AddComponent<Image>();
                if (c > 1) {
                    cell->AddComponent<Button>();
                }
            }
            ++elements;
        }
    }
    (void)elements; // 1 column + 50 rows + 450 cells = 501 objects under the canvas
    LayoutRebuilder::RunLayoutPass();
    return columnRect;
}

/// One headless frame with a pointer move over the canvas: layout pass plus one raycast.
void BM_UiFrameWithPointerMove(benchmark::State& state) {
    Runtime runtime;
    BuildCanvas();
    runtime.Tick();
    float y = 1000.0f;
    for (auto _ : state) {
        // Moves 3 units a frame, so the pointer never stays in place; from 1,000 it climbs to
        // 1,801, the first value over the limit, and then starts again at 1,000.
        y = y > 1800.0f ? 1000.0f : y + 3.0f;
        Input::Enqueue(PointerMove{{500, y}});
        runtime.Tick();
    }
    Screen::Reset();
}
BENCHMARK(BM_UiFrameWithPointerMove)->Unit(benchmark::kMicrosecond);

/// One headless frame with a tap on a button: layout pass plus two raycasts and a click.
void BM_UiFrameWithTap(benchmark::State& state) {
    Runtime runtime;
    BuildCanvas();
    runtime.Tick();
    for (auto _ : state) {
        // Press and release are queued at the same point before one tick, so a single frame has to
        // handle the whole tap.
        Input::Enqueue(PointerDown{{500, 1900}});
        Input::Enqueue(PointerUp{{500, 1900}});
        runtime.Tick();
    }
    Screen::Reset();
}
BENCHMARK(BM_UiFrameWithTap)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutPass(benchmark::State& state) {
    Runtime runtime;
    BuildCanvas();
    for (auto _ : state) {
        // Nothing on the canvas changes between passes, so this is the cost of a pass over a
        // layout that has already settled.
        LayoutRebuilder::RunLayoutPass();
    }
    Screen::Reset();
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiDrawListAndRaycast(benchmark::State& state) {
    Runtime runtime;
    BuildCanvas();
    UiDrawList list;
    for (auto _ : state) {
        list.Build();
        // The raycast asks the list that was just built, so Build has to come first. DoNotOptimize
        // keeps the otherwise unused result from being dropped.
        benchmark::DoNotOptimize(list.RaycastTop({500, 1500}));
    }
    state.counters["items"] = static_cast<double>(list.ItemCount());
    Screen::Reset();
}
BENCHMARK(BM_UiDrawListAndRaycast)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Measures a whole runtime frame over a busy UI canvas. BuildAnimatedCanvas sets the screen size,
 * lays out a grid of cells, adds free images over it and starts a looping tween for each animated
 * target through PlayLooping. The benchmark then feeds one pointer move into every Tick, so input,
 * tweens and layout all have work. The runtime has to exist before the canvas is built, and the
 * screen size is put back at the end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/animation/UiTweener.h"

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Engine;
using Orvelle::Core::Ui::AnimType;
using Orvelle::Core::Ui::TweenAnimType;
using Orvelle::Core::Ui::UiAnimTweenObj;
using Orvelle::Core::Ui::UiTweener;

namespace {

constexpr int Rows = 45;
constexpr int CellsPerRow = 9;
constexpr int Floating = 49; // 1 column + 45 rows + 405 cells + 49 floating images = 500 elements
// Colour tweens take cells 0, 4, 8 and so on up to 396, so four times the last index has to stay
// below the 405 cells.
constexpr int ColorTweens = 100;
// Scale tweens take cells 1, 5, 9 and so on up to 201, so no cell has both a colour and a scale
// tween.
constexpr int ScaleTweens = 51; // plus one anchored move per floating image: 200 tweens

GameObject* MakeUi(const std::string& name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent);
}

// An endless yoyo tween of one description, played by its own tweener as a panel's players do.
void PlayLooping(Transform* parent, UiAnimTweenObj description) {
    auto* tweener = MakeUi("Tweener", parent)->AddComponent<UiTweener>();
    tweener->SetAnimType(AnimType::Show);
    // The endless loop keeps the tween from finishing, so the load stays the same however many
    // frames are measured.
    tweener->AddAnimTweenObj(description.SetLoop(true, LoopType::Yoyo));
    tweener->Play();
}

/// A scaled canvas of 500 UI elements: a column of 45 laid-out rows of nine images, and 49 images
/// floating over it. 200 UI tweens run on them: colours and scales of cells, anchored moves of the
/// floating images.
void BuildAnimatedCanvas() {
    // The same size as the scaler's reference resolution below, which makes the scale ratio 1.
    Screen::SetSize(1080, 1920);
    GameObject* root = MakeUi("Canvas", nullptr);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    root->AddComponent<GraphicRaycaster>();
    // The tweeners sit under their own object, outside the column, so the layout groups do not
    // place them. They come on top of the 500 counted elements.
    GameObject* players = MakeUi("Players", root->GetTransform());

    GameObject* column = MakeUi("Column", root->GetTransform());
    auto* columnRect = RectTransform::Of(column);
    // Both anchors are the same point, so the size delta below is the column's full size. The rows
    // fit its height: 45 × 36 plus 44 gaps of 4 is 1796 of 1800.
    columnRect->SetAnchors({0, 1}, {0, 1});
    columnRect->SetPivot({0, 1});
    columnRect->SetSizeDelta({1060, 1800});
    column->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);

    std::vector<RectTransform*> cells;
    for (int r = 0; r < Rows; ++r) {
        GameObject* row = MakeUi("Row" + std::to_string(r), column->GetTransform());
        row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(6);
        // Nine cells of 100 with eight gaps of 6 take 948 of the 1000 width.
        RectTransform::Of(row)->SetSizeDelta({1000, 36});
        for (int c = 0; c < CellsPerRow; ++c) {
            GameObject* cell = MakeUi("Cell" + std::to_string(c), row->GetTransform());
            RectTransform::Of(cell)->SetSizeDelta({100, 36});
            cell->AddComponent<Image>();
            cells.push_back(RectTransform::Of(cell));
        }
    }
    // Durations run from 0.5 to 1.49 s, so the tweens drift apart instead of all turning round in
    // the same frame.
    for (int i = 0; i < ColorTweens; ++i) {
        PlayLooping(players->GetTransform(), UiAnimTweenObj()
                                                 .SetTweenAnimType(TweenAnimType::Color)
                                                 .SetRect(cells[static_cast<size_t>(i * 4)])
                                                 .SetColors({1, 1, 1, 1}, {0.2f, 0.6f, 1.0f, 0.5f})
                                                 .SetTime(0.5f + 0.01f * i));
    }
    for (int i = 0; i < ScaleTweens; ++i) {
        PlayLooping(players->GetTransform(), UiAnimTweenObj()
                                                 .SetTweenAnimType(TweenAnimType::Scale)
                                                 .SetRect(cells[static_cast<size_t>(i * 4 + 1)])
                                                 .SetValues({1, 1, 1}, {1.2f, 1.2f, 1})
                                                 .SetTime(0.4f + 0.01f * i));
    }
    // Each image moves up and down in a lane of its own, 16 units from the next, with x from -400
    // to 368. One trip takes from 1 to 1.96 s.
    for (int i = 0; i < Floating; ++i) {
        GameObject* floating = MakeUi("Floating" + std::to_string(i), root->GetTransform());
        auto* rect = RectTransform::Of(floating);
        rect->SetSizeDelta({60, 60});
        floating->AddComponent<Image>();
        PlayLooping(players->GetTransform(),
                    UiAnimTweenObj()
                        .SetTweenAnimType(TweenAnimType::MoveToAnchoredPosition)
                        .SetRect(rect)
                        .SetValues({-400.0f + 16 * i, -800, 0}, {-400.0f + 16 * i, 800, 0})
                        .SetTime(1.0f + 0.02f * i));
    }
}

/// One headless frame: a pointer move over the canvas (a raycast), the tween pass and the layout pass.
void BM_PanelFrame_500Elements_200UiTweens(benchmark::State& state) {
    Runtime runtime;
    BuildAnimatedCanvas();
    // One frame outside the timed loop takes the first-frame work out of the figure.
    runtime.Tick();
    float y = 200.0f;
    for (auto _ : state) {
        // The pointer moves 3 pixels a frame, so no two frames in a row send the same position. It
        // climbs from 200 to 1802, then starts again at 200.
        y = y > 1800.0f ? 200.0f : y + 3.0f;
        Input::Enqueue(PointerMove{{540, y}});
        runtime.Tick();
    }
    // Reads 200 when every tween is still running: 100 colours, 51 scales and 49 moves.
    state.counters["tweens"] = static_cast<double>(runtime.GetTweenManager().ActiveCount());
    // The screen size is not part of this runtime, so it is reset for whatever runs next in the
    // process.
    Screen::Reset();
}
BENCHMARK(BM_PanelFrame_500Elements_200UiTweens)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Measures how long a canvas takes to become 2D draw commands, and how long a full picture takes
 * with 300 shapes beneath that canvas. After one untimed tick, both benchmarks clear a shared
 * overlay list and refill it through UiRenderer in each iteration; the second also rebuilds the 3D
 * frame and presents the two together. Sprites are registered in static stores, so a run that
 * built the canvas clears them at its end.
 */
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/OffscreenBackend.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// 300 lit shapes on a ground plane, seen from above.
void BuildShapes() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 16, -12});
    cameraObject->GetTransform()->LookAt({0, 0, 9});
    cameraObject->AddComponent<Camera>();
    GameObject* ground = PrimitiveMesh::CreateObject(PrimitiveType::Plane, "Ground");
    ground->GetTransform()->SetPosition({0, 0, 9});
    ground->GetTransform()->SetLocalScale({2, 1, 3});
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    for (int i = 0; i < 300; ++i) {
        GameObject* shape = PrimitiveMesh::CreateObject(types[i % 4], "Shape");
        // The same grid of 15 columns as rows fill up: shape 17 has column 2 and row 1, so it
        // stands at x = -5, z = 0.
        shape->GetTransform()->SetPosition({-7.0f + (i % 15) * 1.0f, 0.5f, -1.0f + (i / 15) * 1.0f});
        shape->GetTransform()->SetLocalScale({0.7f, 0.5f, 0.7f});
    }
}

/// A canvas of 200 elements: 150 sprite images (some filled), 50 rich texts with inline sprites.
void BuildCanvas() {
    SpriteSheet sheet;
    for (const char* name : {"Coin", "Gem", "Frame"}) {
        SpriteLook look;
        look.name = name;
        // Only "Coin" starts with a C, so it alone becomes a circle with a "$" glyph; the other
        // two are rounded rectangles without one.
        look.shape = name[0] == 'C' ? SpriteShape::Circle : SpriteShape::RoundedRectangle;
        look.border = 3;
        look.glyph = name[0] == 'C' ? "$" : "";
        sheet.sprites.push_back(look);
    }
    // The sheet is added before any element names its sprites, both in SetSprite and in the text's
    // sprite tag.
    SpriteLibrary::AddSheet("Default", sheet);

    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Element", root->GetTransform());
        auto* rect = RectTransform::Of(go);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        // Ten columns of 54 and twenty rows of 48 cover exactly 540 x 960. Element 199 lands at
        // (486, 912).
        rect->SetAnchoredPosition({static_cast<float>(i % 10) * 54.0f, static_cast<float>(i / 10) * 48.0f});
        // Picks elements 3, 7, 11 and so on, 50 of the 200. At 120 wide, a text reaches over the
        // cells to its right, so elements overlap.
        if (i % 4 == 3) {
            rect->SetSizeDelta({120, 40});
            auto* text = go->AddComponent<Text>();
            text->SetFontSize(18);
            // The number makes each text different, and the tags bring an inline sprite and a bold
            // run into one string.
            text->SetText("x" + std::to_string(i) + " <sprite name=Coin> <b>bold</b>");
        } else {
            rect->SetSizeDelta({48, 44});
            auto* image = go->AddComponent<Image>();
            image->SetSprite(i % 3 == 0 ? "Coin" : i % 3 == 1 ? "Gem" : "Frame");
            // Of the 40 multiples of five, ten (15, 35 up to 195) are texts, which leaves 30
            // filled images.
            if (i % 5 == 0) {
                image->SetType(Image::Type::Filled);
                image->SetFillAmount(0.6f);
            }
        }
    }
}

void BM_ConvertCanvas200(benchmark::State& state) {
    Runtime runtime;
    Screen::SetSize(540, 960);
    BuildCanvas();
    runtime.Tick();
    UiRenderer renderer;
    DrawList2D overlay;
    for (auto _ : state) {
        // Emptied before each draw, so the list holds one pass's commands; after the loop the last
        // pass is still there for the counter to read.
        overlay.Clear();
        renderer.Draw(overlay);
        benchmark::DoNotOptimize(overlay);
    }
    state.counters["commands"] = static_cast<double>(overlay.Commands().size());
    SpriteLibrary::Clear();
    SpriteRegistry::Clear();
}
BENCHMARK(BM_ConvertCanvas200)->Unit(benchmark::kMicrosecond);

void BM_DrawSoftware300ShapesAnd200Elements(benchmark::State& state) {
    Runtime runtime;
    auto backend = Orvelle::Bench::OpenOffscreenBackend(state);
    // Nothing has been built or registered yet, so leaving here needs none of the clearing done at
    // the end.
    if (!backend) {
        return;
    }
    BuildShapes();
    BuildCanvas();
    // Runs one whole frame over the new objects before the timing starts, so first-frame work is
    // not counted.
    runtime.Tick();
    UiRenderer renderer;
    DrawList2D overlay;
    RenderFrame frame;
    for (auto _ : state) {
        RenderListBuilder::BuildFrame(frame);
        overlay.Clear();
        renderer.Draw(overlay);
        // Takes the frame and the overlay together, so both must have been refilled for this
        // iteration by now.
        backend->Present(frame, overlay);
    }
    Orvelle::Bench::CountFramesPerSecond(state);
    Orvelle::Bench::SaveShotIfAsked(*backend);
    RenderSettings::Reset();
    SpriteLibrary::Clear();
    SpriteRegistry::Clear();
}
BENCHMARK(BM_DrawSoftware300ShapesAnd200Elements)->Unit(benchmark::kMillisecond);

} // namespace

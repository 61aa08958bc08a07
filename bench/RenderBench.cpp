/*
 * Times the same lit scene in two ways: building the render list alone, and building it and then
 * presenting it through an offscreen backend. Both benchmarks create a Runtime first, fill it
 * through BuildScene and then rebuild one RenderFrame per iteration, so scene creation stays out
 * of the timing. Fog lives in static settings that outlast the Runtime, so a run that built the
 * scene ends by resetting them.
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
#include "support/OffscreenBackend.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// A portrait view over a ground plane and 300 lit shapes in a 15 x 20 grid, in fog.
void BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 16, -12});
    cameraObject->GetTransform()->LookAt({0, 0, 9});
    cameraObject->AddComponent<Camera>();

    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(15);
    RenderSettings::SetFogEndDistance(60);

    GameObject* ground = PrimitiveMesh::CreateObject(PrimitiveType::Plane, "Ground");
    ground->GetTransform()->SetPosition({0, 0, 9});
    ground->GetTransform()->SetLocalScale({2, 1, 3});
    auto* groundRenderer = ground->GetComponent<MeshRenderer>();
    groundRenderer->SetSortingOrder(-1);
    groundRenderer->GetMaterial().SetColor({0.35f, 0.6f, 0.3f, 1});

    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    const Color colors[] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.9f, 0.5f, 0.1f, 1}};
    // Fifteen shapes fill a row before the next begins: shape 299 has column 14 and row 19, which
    // puts it at x = 7, z = 18.
    for (int i = 0; i < 300; ++i) {
        int column = i % 15;
        int row = i / 15;
        GameObject* shape = PrimitiveMesh::CreateObject(types[i % 4], "Shape");
        shape->GetTransform()->SetPosition({-7.0f + column * 1.0f, 0.5f, -1.0f + row * 1.0f});
        shape->GetTransform()->SetLocalScale({0.7f, 0.5f, 0.7f});
        shape->GetTransform()->SetEulerAngles({0, 17.0f * i, 0});
        // The colour changes once per four shapes while the type changes with each one, so 16
        // shapes in a row cover all pairs of type and colour. Shape 5 is a sphere in the second
        // colour.
        shape->GetComponent<MeshRenderer>()->GetMaterial().SetColor(colors[(i / 4) % 4]);
    }
}

void BM_BuildRenderList300(benchmark::State& state) {
    Runtime runtime;
    Screen::SetSize(540, 960);
    BuildScene();
    size_t triangles = 0;
    // Kept outside the loop, so the iterations refill one frame object instead of constructing a
    // new one.
    RenderFrame frame;
    for (auto _ : state) {
        RenderListBuilder::BuildFrame(frame);
        // front() needs at least one pass in the frame; the camera made by BuildScene is there to
        // be rendered from.
        triangles = frame.passes.front().triangles.size();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    Orvelle::Bench::CountFramesPerSecond(state);
    // Without this the fog set by BuildScene would carry over into whichever benchmark runs next
    // in the process.
    RenderSettings::Reset();
}
BENCHMARK(BM_BuildRenderList300)->Unit(benchmark::kMillisecond);

void BM_DrawSoftware300(benchmark::State& state) {
    Runtime runtime;
    auto backend = Orvelle::Bench::OpenOffscreenBackend(state);
    // This exit comes before BuildScene, so no fog has been set and there is nothing to reset.
    if (!backend) {
        return;
    }
    BuildScene();
    // Nothing is added to the overlay, so the timing covers the 3D frame without any UI on top.
    DrawList2D overlay;
    size_t triangles = 0;
    RenderFrame frame;
    for (auto _ : state) {
        RenderListBuilder::BuildFrame(frame);
        triangles = frame.passes.front().triangles.size();
        backend->Present(frame, overlay);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    Orvelle::Bench::CountFramesPerSecond(state);
    Orvelle::Bench::SaveShotIfAsked(*backend);
    RenderSettings::Reset();
}
BENCHMARK(BM_DrawSoftware300)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Runs small scenes through the render list and inspects the resulting triangles. A test places
 * objects, Draw builds a pass for the fixture's camera from the active renderers, and ColorRuns
 * and ScreenExtent reduce the triangles to drawing order and covered area. Culling, sorting,
 * clipping, light, fog, materials and particles are each checked this way, with distances measured
 * from the camera at z = -10. The last two tests build a whole frame of several cameras and feed a
 * RenderCollector directly.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A camera at (0, 0, -10) looking along +z over a 540 x 960 screen, unlit colours by default.
class RenderListTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Light, fog and screen size are shared by all tests, so each starts from the defaults.
        RenderSettings::Reset();
        Screen::Reset();
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::MainCameraTag);
        object->GetTransform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        RenderSettings::Reset();
    }

    // Shapes are unlit unless asked otherwise, so the triangles carry exactly the colour given and
    // can be told apart by it. GetMaterial gives the renderer a material of its own, so colouring
    // one shape leaves the others alone.
    static MeshRenderer* Shape(PrimitiveType type, Vector3 position, Color color, bool lit = false) {
        GameObject* object = PrimitiveMesh::CreateObject(type, "Shape");
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->GetComponent<MeshRenderer>();
        renderer->GetMaterial().SetColor(color);
        renderer->GetMaterial().SetLit(lit);
        return renderer;
    }

    // Each call builds a new pass from the renderers active at that moment, so a test can change
    // the scene and draw again without a tick.
    [[nodiscard]] std::vector<RenderTriangle> Draw() const {
        return RenderListBuilder::BuildPass(*camera, Renderer::ActiveRenderers()).triangles;
    }

    /// The colours in drawing order, one entry per run of equal colours.
    static std::vector<Color> ColorRuns(const std::vector<RenderTriangle>& triangles) {
        std::vector<Color> runs;
        for (const RenderTriangle& t : triangles) {
            // Two objects drawn one after the other give two entries; triangles of both mixed
            // together would give more.
            if (runs.empty() || !(runs.back() == t.color)) {
                runs.push_back(t.color);
            }
        }
        return runs;
    }

    static Rect ScreenExtent(const std::vector<RenderTriangle>& triangles) {
        // The limits start inside out, so the first point replaces them. With no triangles they
        // stay that way, and the extent has no meaning.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const RenderTriangle& t : triangles) {
            for (Vector2 p : t.points) {
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        }
        return Rect::MinMax(x0, y0, x1, y1);
    }

    Camera* camera = nullptr;
};

} // namespace

TEST_F(RenderListTest, CullModeDecidesWhichCubeFacesAreDrawn) {
    // Straight on, only the front face of a cube turns towards the camera.
    struct Case {
        CullMode cull;
        size_t triangles;
    };
    // A cube has 6 faces of 2 triangles. The front face gives 2, the other five give 10, and
    // without culling all 12 are drawn.
    for (Case c : {Case{CullMode::Back, 2}, Case{CullMode::Front, 10}, Case{CullMode::Off, 12}}) {
        MeshRenderer* cube = Shape(PrimitiveType::Cube, {0, 0, 0}, Color::Red());
        cube->GetMaterial().SetCull(c.cull);
        EXPECT_EQ(Draw().size(), c.triangles) << static_cast<int>(c.cull);
        // Removed at once, since the next round draws without a tick in between and would count
        // this cube as well.
        Object::DestroyImmediate(cube->GetGameObject());
    }
}

TEST_F(RenderListTest, FrontFaceLandsWhereTheCameraProjectsIt) {
    Shape(PrimitiveType::Cube, {0, 0, 0}, Color::Red());
    Rect extent = ScreenExtent(Draw());
    // The front face is at z = -0.5, a depth of 9.5. Being nearer than the back face, it looks
    // larger and sets the extent.
    Vector3 corner = camera->WorldToScreenPoint({0.5f, 0.5f, -0.5f});
    EXPECT_NEAR(extent.XMax(), corner.x, 0.01f);
    EXPECT_NEAR(extent.YMax(), corner.y, 0.01f);
    EXPECT_NEAR(extent.Center().x, 270.0f, 0.01f);
    EXPECT_NEAR(extent.Center().y, 480.0f, 0.01f);
}

TEST_F(RenderListTest, MirroredObjectsStillShowTheirOutside) {
    MeshRenderer* cube = Shape(PrimitiveType::Cube, {0, 0, 0}, Color::Red());
    // A negative scale reverses the winding of every face. Unless culling allows for that, the
    // front face would vanish and the 10 triangles of the other faces would show.
    cube->GetTransform()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(RenderListTest, FartherObjectsAreDrawnFirstWhateverTheirCreationOrder) {
    // Both creation orders must give the same picture, so the order can only come from the
    // distance: depth 10 for the red sphere and 15 for the blue one.
    for (bool nearFirst : {true, false}) {
        std::vector<MeshRenderer*> made;
        auto near = [&] { made.push_back(Shape(PrimitiveType::Sphere, {0.3f, 0, 0}, Color::Red())); };
        auto far = [&] { made.push_back(Shape(PrimitiveType::Sphere, {0, 0, 5}, Color::Blue())); };
        if (nearFirst) {
            near();
            far();
        } else {
            far();
            near();
        }
        EXPECT_EQ(ColorRuns(Draw()), (std::vector<Color>{Color::Blue(), Color::Red()})) << nearFirst;
        for (MeshRenderer* r : made) {
            Object::DestroyImmediate(r->GetGameObject());
        }
    }
}

TEST_F(RenderListTest, SortingOrderComesBeforeDistance) {
    MeshRenderer* ground = Shape(PrimitiveType::Cube, {0, 0, -5}, Color::Green());
    Shape(PrimitiveType::Cube, {0, 0, 5}, Color::Blue());
    // By distance alone the green cube, at depth 5, would be drawn after the blue one at depth 15.
    // The lower sorting order puts it first.
    ground->SetSortingOrder(-1);
    EXPECT_EQ(ColorRuns(Draw()), (std::vector<Color>{Color::Green(), Color::Blue()}));
}

TEST_F(RenderListTest, FacesOfNonConvexMeshesAreSortedAmongThemselves) {
    // Two quads facing the camera, one mesh, the near one listed first.
    Mesh twoQuads("TwoQuads");
    // Each face is a single triangle of the same size, one at depth 10 and one at depth 14, and
    // the index list names the nearer one first.
    twoQuads.SetGeometry({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {-1, -1, 4}, {-1, 1, 4}, {1, 1, 4}},
                         std::vector<Vector3>(6, Vector3::Back()), {}, {0, 1, 2, 3, 4, 5});
    GameObject* object = GameObject::Create("Mesh");
    object->AddComponent<MeshFilter>(std::make_shared<const Mesh>(twoQuads));
    object->AddComponent<MeshRenderer>()->GetMaterial().SetLit(false);
    auto triangles = Draw();
    ASSERT_EQ(triangles.size(), 2u);
    // Equal sizes shrink with distance, so the height on screen tells the two faces apart.
    EXPECT_LT(ScreenExtent({triangles[0]}).height, ScreenExtent({triangles[1]}).height)
        << "the farther (smaller) face first";
}

TEST_F(RenderListTest, WhatTheCameraCannotSeeIsLeftOut) {
    struct Case {
        const char* what;
        Vector3 position;
    };
    // At depth 10 the view reaches only about 3.2 units to either side (5.77 * 540 / 960), so x =
    // 50 is well outside.
    const Case cases[] = {
        {"behind the camera", {0, 0, -20}},
        {"far to the side", {50, 0, 0}},
        {"beyond the far plane", {0, 0, 2000}},
    };
    for (const Case& c : cases) {
        MeshRenderer* cube = Shape(PrimitiveType::Cube, c.position, Color::Red());
        EXPECT_TRUE(Draw().empty()) << c.what;
        Object::DestroyImmediate(cube->GetGameObject());
    }
    MeshRenderer* hidden = Shape(PrimitiveType::Cube, {0, 0, 0}, Color::Red());
    hidden->GetGameObject()->SetLayer(4);
    // The mask has one bit per layer; this sets every bit except that of layer 4.
    camera->SetCullingMask(~(1 << 4));
    EXPECT_TRUE(Draw().empty()) << "a layer outside the culling mask";
    // -1 has every bit set, so the layer no longer hides the cube and only the disabled renderer
    // can.
    camera->SetCullingMask(-1);
    hidden->SetEnabled(false);
    EXPECT_TRUE(Draw().empty()) << "a disabled renderer";
}

TEST_F(RenderListTest, FacesCrossingTheNearPlaneAreCut) {
    // A floor running from behind the camera to far in front of it.
    MeshRenderer* floor = Shape(PrimitiveType::Plane, {0, -1, -8}, Color::Green());
    // The plane is 10 units long, so doubled it runs from z = -18 to z = 2, which is 8 units
    // behind the camera to 12 in front.
    floor->GetTransform()->SetLocalScale({1, 1, 2});
    auto triangles = Draw();
    ASSERT_FALSE(triangles.empty());
    // Cut at the near plane, the floor reaches the bottom of the screen but never wraps above the horizon.
    Rect extent = ScreenExtent(triangles);
    EXPECT_LT(extent.YMin(), 0.0f);
    // The horizon is at half the screen height, 480. Points behind the camera have negative depth,
    // and projecting them uncut would flip them above it.
    EXPECT_LT(extent.YMax(), 480.0f);
    for (const RenderTriangle& t : triangles) {
        for (Vector2 p : t.points) {
            // A corner level with the camera would be divided by a depth of zero, which the cut
            // must prevent.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

TEST_F(RenderListTest, LightShadesEachFaceByItsTurn) {
    // The direction is the way the light travels: along +z it meets the front face, whose normal
    // points to -z, head on.
    RenderSettings::SetLightDirection({0, 0, 1});
    RenderSettings::SetAmbientIntensity(0.25f);
    RenderSettings::SetLightIntensity(0.5f);
    Shape(PrimitiveType::Cube, {0, 0, 0}, Color::White(), true);
    auto triangles = Draw();
    ASSERT_FALSE(triangles.empty());
    // Ambient 0.25 plus the full 0.5 of the light makes 0.75 on a white surface.
    EXPECT_NEAR(triangles[0].color.r, 0.75f, 1e-5f) << "the front face meets the light squarely";

    RenderSettings::SetLightDirection({0, 0, -1});
    // A face turned away gets no light rather than a negative amount, which would have taken it
    // below the ambient 0.25.
    EXPECT_NEAR(Draw()[0].color.r, 0.25f, 1e-5f) << "lit from behind: ambient only";
}

TEST_F(RenderListTest, FogTintsByDistanceAndLeavesTheBackgroundAlone) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(19);
    RenderSettings::SetFogColor(Color::White());
    // A black surface in white fog makes each colour channel equal to the share of fog.
    Shape(PrimitiveType::Cube, {0, 0, 0}, Color::Black());
    CameraPass pass = RenderListBuilder::BuildPass(*camera, Renderer::ActiveRenderers());
    ASSERT_FALSE(pass.triangles.empty());
    // The front face is 9.5 units away: half way into the fog.
    EXPECT_NEAR(pass.triangles[0].color.r, 0.5f, 1e-4f);
    EXPECT_EQ(pass.clearColor, camera->BackgroundColor());
}

TEST_F(RenderListTest, FillAmountDrawsOnlyTheFilledPart) {
    MeshRenderer* bar = Shape(PrimitiveType::Quad, {0, 0, 0}, Color::Green());
    // The quad now spans x from -2 to 2, and its projected ends serve as the limits of a full bar.
    bar->GetTransform()->SetLocalScale({4, 1, 1});
    const float left = camera->WorldToScreenPoint({-2, 0, 0}).x;
    const float right = camera->WorldToScreenPoint({2, 0, 0}).x;
    struct Case {
        float fill;
        float expectedRight; // fraction of the bar
        bool drawn;
    };
    // The left end stays put and the right end moves: a fill of 0.25 ends the bar at x = -1. A
    // fill of 3 counts as 1, and a fill of 0 gives no triangles at all.
    for (Case c : {Case{0.0f, 0, false}, Case{0.25f, 0.25f, true}, Case{0.5f, 0.5f, true},
                   Case{1.0f, 1, true}, Case{3.0f, 1, true}}) {
        bar->GetMaterial().SetFloat("_FillAmount", c.fill);
        auto triangles = Draw();
        ASSERT_EQ(!triangles.empty(), c.drawn) << c.fill;
        if (c.drawn) {
            Rect extent = ScreenExtent(triangles);
            EXPECT_NEAR(extent.XMin(), left, 0.01f) << c.fill;
            EXPECT_NEAR(extent.XMax(), left + (right - left) * c.expectedRight, 0.01f) << c.fill;
        }
    }
}

TEST_F(RenderListTest, AlphaPropertyFadesTheSurface) {
    MeshRenderer* ghost = Shape(PrimitiveType::Cube, {0, 0, 0}, Color{1, 1, 1, 0.8f});
    // The property multiplies the colour's own alpha: 0.8 * 0.5 = 0.4.
    ghost->GetMaterial().SetFloat("_Alpha", 0.5f);
    EXPECT_NEAR(Draw()[0].color.a, 0.4f, 1e-6f);
    ghost->GetMaterial().SetFloat("_Alpha", 0.0f);
    // A surface faded out completely is left out of the list instead of being drawn invisibly.
    EXPECT_TRUE(Draw().empty());
}

TEST_F(RenderListTest, OwnMaterialCopiesLeaveTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Shared", Color::Red());
    MeshRenderer* a = Shape(PrimitiveType::Cube, {-2, 0, 0}, Color::Red());
    MeshRenderer* b = Shape(PrimitiveType::Cube, {2, 0, 0}, Color::Red());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for the renderer's own material replaces the shared one with a copy for b alone, so
    // the blue reaches neither the shared material nor a.
    b->GetMaterial().SetColor(Color::Blue());
    EXPECT_EQ(shared->GetColor(), Color::Red());
    EXPECT_EQ(a->GetSharedMaterial(), shared);
    EXPECT_NE(b->GetSharedMaterial(), shared);
    // A change made to the shared material itself shows up through a, which still refers to it.
    shared->SetMainTextureOffset({0, 0.5f});
    EXPECT_EQ(a->GetSharedMaterial()->MainTextureOffset(), (Vector2{0, 0.5f})) << "shared by every user";
}

TEST_F(RenderListTest, ParticlesFaceTheCameraAtTheirSize) {
    GameObject* object = GameObject::Create("Sparks");
    auto* system = object->AddComponent<ParticleSystem>();
    system->Main().playOnAwake = false;
    system->Main().simulationSpace = ParticleSimulationSpace::World;
    // The set values replace the system's start values, so the size, place and colour on screen
    // are known exactly.
    ParticleEmitParams params;
    params.position = Vector3{1, 1, 0};
    params.velocity = Vector3::Zero();
    params.startSize = 2.0f;
    params.startColor = Color::Yellow();
    system->Emit(params, 1);

    auto triangles = Draw();
    // One particle is one rectangle of two triangles.
    ASSERT_EQ(triangles.size(), 2u);
    Rect extent = ScreenExtent(triangles);
    Vector3 centre = camera->WorldToScreenPoint({1, 1, 0});
    // The view is 2 * tan(30) * 10 = 11.55 units high at depth 10, so one unit covers 960 / 11.55,
    // about 83 pixels.
    const float pixelsPerUnit = 960.0f / (2.0f * std::tan(30.0f * Mathf::Deg2Rad) * 10.0f);
    EXPECT_NEAR(extent.Center().x, centre.x, 0.01f);
    EXPECT_NEAR(extent.Center().y, centre.y, 0.01f);
    EXPECT_NEAR(extent.width, 2.0f * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(extent.height, 2.0f * pixelsPerUnit, 0.05f);
    EXPECT_EQ(triangles[0].color, Color::Yellow());

    // Stretched along a sideways velocity, the rectangle grows along it only.
    auto* renderer = object->GetComponent<ParticleSystemRenderer>();
    renderer->SetRenderMode(ParticleRenderMode::Stretch);
    renderer->SetLengthScale(1.0f);
    renderer->SetVelocityScale(0.5f);
    // Works on a copy of the particles, which takes effect when it is handed back through
    // SetParticles.
    std::vector<Particle> particles = system->Particles();
    particles[0].velocity = {4, 0, 0};
    system->SetParticles(particles);
    Rect stretched = ScreenExtent(Draw());
    // The length is size times length scale plus speed times velocity scale: 2 * 1 + 4 * 0.5 = 4.
    // The height keeps the size of 2.
    EXPECT_NEAR(stretched.width, 4.0f * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(stretched.height, 2.0f * pixelsPerUnit, 0.05f);
}

TEST_F(RenderListTest, FrameDrawsTextureCamerasFirstThenByDepth) {
    camera->SetDepth(5);
    GameObject* second = GameObject::Create("Second");
    auto* low = second->AddComponent<Camera>();
    low->SetDepth(-1);
    // Marks this camera's pass, whose clear flag is then the only one of the two screen passes to
    // be false.
    low->SetClearFlags(CameraClearFlags::Nothing);
    GameObject* third = GameObject::Create("Preview");
    auto* preview = third->AddComponent<Camera>();
    // The highest depth of the three would put this camera last, were it not drawing into a
    // texture. Texture cameras go first, so the result is ready for the cameras that draw to the
    // screen.
    preview->SetDepth(10);
    preview->SetTargetTexture(std::make_shared<RenderTexture>(128, 64));

    RenderFrame frame = RenderListBuilder::BuildFrame();
    ASSERT_EQ(frame.passes.size(), 3u);
    EXPECT_EQ(frame.passes[0].target, preview->TargetTexture());
    EXPECT_EQ(frame.passes[0].targetWidth, 128);
    // Among the screen cameras the lower depth comes first, -1 before 5.
    EXPECT_FALSE(frame.passes[1].clear) << "the depth -1 camera";
    EXPECT_TRUE(frame.passes[2].clear);
    EXPECT_EQ(frame.passes[2].viewport, (Rect{0, 0, 540, 960}));
}

// Uses the collector without a scene, camera component or renderer: a view, default fog and light,
// and one billboard are enough to get triangles from Finish.
TEST(RenderCollectorTest, BillboardsShowTheirPartOfAnAtlas) {
    CameraView view;
    view.position = {0, 0, -10};
    RenderCollector collector(view, FogSettings{}, LightSettings{});
    Material atlas("Atlas");
    Billboard glyph;
    glyph.center = {0, 0, 0};
    glyph.size = {1, 1};
    // Starts at (0.5, 0.25) and is 0.1 wide and high, so the corners must span 0.5 to 0.6 and 0.25
    // to 0.35 instead of the whole texture.
    glyph.uv = Rect{0.5f, 0.25f, 0.1f, 0.1f};
    collector.AddBillboard(glyph, atlas, 0);
    auto triangles = collector.Finish();
    ASSERT_EQ(triangles.size(), 2u);
    // The limits start reversed, at 1 and 0, so that any corner within the texture narrows them to
    // the true range.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const RenderTriangle& t : triangles) {
        for (Vector2 uv : t.uv) {
            u0 = std::min(u0, uv.x);
            u1 = std::max(u1, uv.x);
            v0 = std::min(v0, uv.y);
            v1 = std::max(v1, uv.y);
        }
    }
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 0.6f);
    EXPECT_FLOAT_EQ(v0, 0.25f);
    EXPECT_FLOAT_EQ(v1, 0.35f);
}

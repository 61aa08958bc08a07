/*
 * Checks the camera mathematics twice over: first on a bare CameraView value, then through Camera
 * components living on game objects. The CameraView cases start from StraightView, change a field
 * or two and compare projections with hand-worked numbers, with their own inverse or with the
 * projection matrix. The CameraTest cases build cameras through MakeCamera and check what the
 * component draws from its transform, the Screen, its target texture and the shared list of
 * enabled cameras.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "support/EngineTest.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// One tolerance serves all three components, although for screen points x and y are pixels and z
// is a distance in world units.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// From z = -10 the plane z = 0 lies at depth 10, where a 60 degree view reaches 10 * tan(30) =
// 5.77 units above and below the axis.
CameraView StraightView() {
    CameraView view;
    view.position = {0, 0, -10};
    view.fieldOfView = 60;
    view.pixelRect = Rect{0, 0, 540, 960};
    return view;
}

class CameraTest : public Orvelle::Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is shared by all tests, so a size set by one must not reach the next.
        Screen::Reset();
    }

    static Camera* MakeCamera(const std::string& name, bool main) {
        GameObject* object = GameObject::Create(name);
        if (main) {
            object->SetTag(Camera::MainCameraTag);
        }
        return object->AddComponent<Camera>();
    }
};

} // namespace

TEST(CameraViewTest, ProjectsOntoTheScreenWithDepthAsZ) {
    // Half the field of view: at depth d the view is d * t high on either side of the axis.
    const float t = std::tan(30.0f * Mathf::Deg2Rad);
    const float aspect = 540.0f / 960.0f;
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 screen;
    };
    // In the last case the depth is 20 and the half height 20 * t, so a height of 10 * t covers
    // half of the upper 480 pixels: 480 + 240 = 720.
    const Case cases[] = {
        {"on the axis", {0, 0, 0}, {270, 480, 10}},
        {"top edge of the view", {0, 10 * t, 0}, {270, 960, 10}},
        {"bottom edge", {0, -10 * t, 0}, {270, 0, 10}},
        {"right edge uses the aspect", {10 * t * aspect, 0, 0}, {540, 480, 10}},
        {"twice as far, half as far off centre", {0, 10 * t, 10}, {270, 720, 20}},
    };
    CameraView view = StraightView();
    for (const Case& c : cases) {
        ExpectNear(view.WorldToScreenPoint(c.world), c.screen, 0.01f, c.what);
        Vector3 viewport = view.WorldToViewportPoint(c.world);
        ExpectNear(viewport, {c.screen.x / 540, c.screen.y / 960, c.screen.z}, 1e-4f, c.what);
    }
}

TEST(CameraViewTest, ScreenToWorldUndoesWorldToScreenForATurnedCamera) {
    CameraView view = StraightView();
    view.position = {3, 4, -2};
    view.rotation = Quaternion::Euler(20, -35, 5);
    // A rectangle away from the origin shows that its offset is added on the way out and taken off
    // again on the way back.
    view.pixelRect = Rect{100, 50, 300, 400};
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-5, 3, 8}, Vector3{2, -1, 1}}) {
        Vector3 screen = view.WorldToScreenPoint(p);
        // The z of the screen point carries the depth, without which a pixel would stand for a
        // whole ray instead of one point.
        ExpectNear(view.ScreenToWorldPoint(screen), p, 1e-3f, "screen round trip");
        ExpectNear(view.ViewportToWorldPoint(view.WorldToViewportPoint(p)), p, 1e-3f, "viewport round trip");
    }
}

TEST(CameraViewTest, AgreesWithItsProjectionMatrix) {
    CameraView view = StraightView();
    view.position = {1, 2, -6};
    view.rotation = Quaternion::Euler(10, 25, 0);
    Matrix4x4 clip = view.ProjectionMatrix() * view.WorldToCameraMatrix();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-1, 3, 2}}) {
        Vector3 ndc = clip.MultiplyPoint(p);
        Vector3 viewport = view.WorldToViewportPoint(p);
        // Clip space runs from -1 to 1 and the viewport from 0 to 1, so 0 maps to 0.5. Depth is
        // not compared, since the viewport keeps it as a plain distance.
        EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f);
    }
}

TEST(CameraViewTest, PointsBehindTheCameraHaveNegativeDepth) {
    CameraView view = StraightView();
    EXPECT_LT(view.WorldToScreenPoint({0, 0, -20}).z, 0.0f);
    EXPECT_FALSE(view.SphereVisible({0, 0, -20}, 1));
}

TEST(CameraViewTest, SphereVisibilityAgainstEachPlane) {
    CameraView view = StraightView();
    // Measured from the camera at z = -10, this puts the far plane at z = 90.
    view.farClip = 100;
    const float t = std::tan(30.0f * Mathf::Deg2Rad);
    struct Case {
        const char* what;
        Vector3 center;
        float radius;
        bool visible;
    };
    // The top plane leans by 30 degrees, so a centre 1.3 above it is only 1.3 * cos(30) = 1.13
    // away, just more than the radius of 1. With 1.1 the distance would be 0.95 and the sphere
    // would still touch.
    const Case cases[] = {
        {"in front", {0, 0, 0}, 1, true},
        {"just beyond the top plane", {0, 10 * t + 1.3f, 0}, 1, false},
        {"touching the top plane", {0, 10 * t + 0.5f, 0}, 1, true},
        {"far left", {-20, 0, 0}, 1, false},
        {"beyond the far plane", {0, 0, 95}, 1, false},
        {"straddling the far plane", {0, 0, 89.5f}, 1, true},
        {"before the near plane", {0, 0, -9.9f}, 0.1f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.SphereVisible(c.center, c.radius), c.visible) << c.what;
    }
}

TEST_F(CameraTest, FollowsItsTransformAndTheScreen) {
    Screen::SetSize(400, 800);
    Camera* camera = MakeCamera("Camera", true);
    camera->GetTransform()->SetPosition({0, 5, 0});
    camera->GetTransform()->SetEulerAngles({0, 90, 0}); // looking along +x
    Vector3 screen = camera->WorldToScreenPoint({7, 5, 0});
    ExpectNear(screen, {200, 400, 7}, 0.01f, "ahead on its new forward");
    EXPECT_EQ(camera->PixelRect(), (Rect{0, 0, 400, 800}));

    // The right half of a 400 pixel screen spans 200 to 400, which moves the centre to 300.
    camera->SetViewportRect(Rect{0.5f, 0, 0.5f, 1});
    EXPECT_NEAR(camera->WorldToScreenPoint({7, 5, 0}).x, 300, 0.01f);

    // The viewport rectangle now applies to the texture: the right half of 64 x 32 starts at 32
    // and is 32 wide.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
    EXPECT_EQ(camera->PixelRect(), (Rect{32, 0, 32, 32}));
}

TEST_F(CameraTest, ClipPlanesStayOrdered) {
    Camera* camera = MakeCamera("Camera", false);
    camera->SetNearClipPlane(-3);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.01f);
    camera->SetNearClipPlane(50);
    // Asking for a far plane in front of the near one must still leave the far one beyond it; the
    // exact distance is left open.
    camera->SetFarClipPlane(10);
    EXPECT_GT(camera->FarClipPlane(), camera->NearClipPlane());
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera("Other", false);
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is not the main one";
    Camera* first = MakeCamera("First", true);
    Camera* second = MakeCamera("Second", true);
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // Enabling appends to the list, so the order is now second, then first.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second) << "re-enabled cameras go to the back";

    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    Object::Destroy(first->GetGameObject());
    // Destroy takes effect during the tick, so the list is checked only after it.
    Tick();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{other});
}

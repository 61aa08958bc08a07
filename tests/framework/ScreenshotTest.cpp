/*
 * Tests reading a camera's picture into a texture, scaling a texture, and helpers that place
 * transforms on a canvas. The fixture puts a main camera at z = -10 in front of a plain red cube
 * on a solid blue background, so the expected pixel colours are known. The active RenderTexture is
 * shared static state: Take puts the former one back, Resize leaves its own in place, and TearDown
 * clears it.
 */
#include "framework/extensions/Screenshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "framework/extensions/TransformExtensions.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Core::Extensions::Screenshot;
using Orvelle::Core::Extensions::TransformExtensions;

namespace {

constexpr Color Sky{0, 0, 1, 1};
constexpr Color Box{1, 0, 0, 1};

class CameraCaptureTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::MainCameraTag);
        object->GetTransform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->SetBackgroundColor(Sky);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        GameObject* box = PrimitiveMesh::CreateObject(PrimitiveType::Cube, "Box");
        auto& material = box->GetComponent<MeshRenderer>()->GetMaterial();
        material.SetColor(Box);
        // Lighting could shade the cube and push its pixels outside the tolerance around Box.
        material.SetLit(false);
    }
    void TearDown() override {
        // Resize leaves a target active, which would otherwise carry over into the next test.
        RenderTexture::SetActive(nullptr);
        EngineTest::TearDown();
    }

    // Allows 0.02 per channel to absorb rounding on the way through a texture. Alpha is not
    // compared.
    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }

    Camera* camera = nullptr;
};

} // namespace

TEST_F(CameraCaptureTest, TakeReadsWhatTheCameraSeesAndRestoresTheActiveTarget) {
    // The camera has no target texture yet, and Take refuses that with an exception instead of
    // returning null.
    EXPECT_THROW((void)Screenshot::Take(*camera), std::invalid_argument);

    auto target = std::make_shared<RenderTexture>(64, 48);
    camera->SetTargetTexture(target);
    // A second texture of another size is made active, so the test can tell that the image takes
    // its size from the camera's target and that Take puts the active one back.
    auto screen = std::make_shared<RenderTexture>(8, 8);
    RenderTexture::SetActive(screen);
    std::shared_ptr<Texture2D> image = Screenshot::Take(*camera);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 64);
    EXPECT_EQ(image->Height(), 48);
    // The cube stands at the origin and covers the centre of the 64x48 image, while the corner
    // shows only background.
    EXPECT_TRUE(Near(image->GetPixel(32, 24), Box));
    EXPECT_TRUE(Near(image->GetPixel(1, 1), Sky));
    EXPECT_EQ(target->Name(), "TargetTexture");
    EXPECT_EQ(RenderTexture::Active(), screen);
}

TEST_F(CameraCaptureTest, ResizeScalesIntoANewImageAndLeavesItsTargetActive) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, Color::Black());
    source.SetPixel(1, 0, Color::White());
    std::shared_ptr<Texture2D> scaled = Screenshot::Resize(source, 8, 4, 24);
    EXPECT_EQ(scaled->Width(), 8);
    EXPECT_EQ(scaled->Height(), 4);
    EXPECT_TRUE(Near(scaled->GetPixel(0, 0), Color::Black()));
    EXPECT_TRUE(Near(scaled->GetPixel(7, 3), Color::White()));
    // Column 4 has its centre at 4.5 / 8 = 0.56 of the width, just past the border between black
    // and white, so it must be clearly lighter than black whether the scaling blends or not.
    EXPECT_GT(scaled->GetPixel(4, 2).r, 0.3f);
    ASSERT_NE(RenderTexture::Active(), nullptr);
    EXPECT_EQ(RenderTexture::Active()->Width(), 8);
    EXPECT_EQ(RenderTexture::Active()->Depth(), 24);
}

TEST_F(CameraCaptureTest, PositionOnScreenIsScaledToTheCanvasRect) {
    Screen::SetSize(540, 960);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    RectTransform::Of(canvas)->SetSizeDelta({1080, 1920});
    Transform* target = GameObject::Create("Target")->GetTransform();
    // The target at the origin appears at the screen centre (270, 480). The canvas is twice as
    // large as the screen in both directions, so the result is (540, 960), with z set to 0.
    Vector3 onScreen = TransformExtensions::GetPositionOnScreen(*target, *canvas);
    EXPECT_NEAR(onScreen.x, 540.0f, 0.5f);
    EXPECT_NEAR(onScreen.y, 960.0f, 0.5f);
    EXPECT_EQ(onScreen.z, 0.0f);
}

TEST_F(CameraCaptureTest, EdgeHelpersSetOneOffsetEach) {
    GameObject* parent = GameObject::CreateWith<RectTransform>("Parent");
    RectTransform::Of(parent)->SetSizeDelta({200, 100});
    RectTransform& rt =
        *RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent->GetTransform()));
    // Stretched anchors with zero offsets make the child fill its 200x100 parent, so each offset
    // set later is a distance from one parent edge.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    // Each helper returns the transform it changed, which allows the nested calls.
    TransformExtensions::Right(TransformExtensions::Left(rt, 10), 20);
    TransformExtensions::Top(TransformExtensions::Bottom(rt, 5), 15);
    EXPECT_EQ(rt.OffsetMin(), Vector2(10, 5));
    // OffsetMax is measured from the upper right corner, so insets of 20 and 15 are stored as
    // negative numbers. The width becomes 200 - 10 - 20 = 170 and the height 100 - 5 - 15 = 80.
    EXPECT_EQ(rt.OffsetMax(), Vector2(-20, -15));
    EXPECT_FLOAT_EQ(rt.GetRect().width, 170.0f);
    EXPECT_FLOAT_EQ(rt.GetRect().height, 80.0f);
}

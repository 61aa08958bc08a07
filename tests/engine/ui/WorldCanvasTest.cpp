/*
 * Follows a world-space canvas from its own drawing to its place in the 3D scene.
 * DrawWorldCanvases first draws the canvas into a picture, then BuildPass places that picture
 * among the scene's triangles as a textured quad facing the camera. The fixture's Draw runs both
 * in that order and keeps the pictures in a member, so tests can inspect either stage. The
 * remaining tests make sure that such a canvas stays out of the screen overlay, and that it leaves
 * the scene when its mode changes back.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/WorldCanvasRenderer.h"
#include "support/UiTestHelpers.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A camera at the origin looking along +z, and a 200 x 80 world-space canvas 10 units ahead,
/// scaled to 2 x 0.8 world units, under a plain 3D object.
class WorldCanvasTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Render settings are global, so they are reset before and after a test.
        RenderSettings::Reset();
        GameObject* cameraObject = GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Camera>();
        holder = GameObject::Create("Holder");
        holder->GetTransform()->SetPosition({0, 0, 10});
        GameObject* go = GameObject::CreateWith<RectTransform>("Counter", holder->GetTransform());
        rect = RectTransform::Of(go);
        canvas = go->AddComponent<Canvas>();
        canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
        rect->SetSizeDelta({200, 80});
        // Turns canvas units into world units: 200 * 0.01 = 2 wide and 80 * 0.01 = 0.8 high.
        rect->SetLocalScale({0.01f, 0.01f, 0.01f});
        // With a raycaster here and a button on the left image, a missed raycast in the overlay
        // test cannot be put down to missing components.
        go->AddComponent<GraphicRaycaster>();
        // The left half: an image at half alpha through a group.
        Image* left = MakeImage("Left", rect, 0, 0, 100, 80);
        left->SetColor({1, 0, 0, 1});
        left->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        left->GetGameObject()->AddComponent<Button>();
        text = MakeRect("Label", rect, 100, 0, 100, 80)->GetGameObject()->AddComponent<Text>();
        text->SetText("12");
        text->SetFontSize(30);
        // Runs a frame so that the tests begin with the canvas already set up in its world-space
        // mode.
        Tick();
    }
    void TearDown() override {
        UiTest::TearDown();
        RenderSettings::Reset();
    }

    /// The pictures of this frame, then the camera's pass.
    CameraPass Draw() {
        // Pointers into the previous pictures become invalid here.
        pictures.clear();
        // Has to come before the pass is built, since the quad in the pass shows the texture that
        // is drawn here.
        ui.DrawWorldCanvases(pictures);
        return RenderListBuilder::BuildPass(*camera, Renderer::ActiveRenderers());
    }
    /// The triangles showing the canvas's picture, by index in the pass.
    std::vector<size_t> CanvasTriangles(const CameraPass& pass) const {
        std::vector<size_t> found;
        // The fixture does not add this component itself; it comes with the canvas's world-space
        // mode.
        auto* renderer = canvas->GetGameObject()->GetComponent<WorldCanvasRenderer>();
        for (size_t i = 0; i < pass.triangles.size(); ++i) {
            // The null check keeps untextured triangles from matching a renderer that has no
            // picture, where both pointers would be null. It also means that the renderer is
            // touched only for textured triangles.
            if (pass.triangles[i].texture != nullptr &&
                pass.triangles[i].texture == renderer->PictureTexture().get()) {
                found.push_back(i);
            }
        }
        return found;
    }
    static Rect Bounds(const CameraPass& pass, const std::vector<size_t>& triangles) {
        // Inverted extremes again: the first point replaces all four, and an empty index list
        // would return them unchanged.
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (size_t i : triangles) {
            for (Vector2 p : pass.triangles[i].points) {
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        }
        return Rect::MinMax(x0, y0, x1, y1);
    }

    Camera* camera = nullptr;
    GameObject* holder = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    UiRenderer ui;
    std::vector<TexturePicture> pictures;
};

TEST_F(WorldCanvasTest, KeepsItsOwnSizeAndStaysOutOfTheOverlayAndItsRaycasts) {
    // The size stays that of the size delta, with a scale factor of 1, where an overlay canvas
    // would take the screen's width.
    EXPECT_EQ(rect->GetRect().width, 200.0f) << "not fitted to the screen";
    EXPECT_EQ(rect->GetRect().height, 80.0f);
    EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
    UiDrawList overlay;
    overlay.Build();
    EXPECT_TRUE(overlay.Batches().empty());
    // The left image spans x from -1 to 0 in the world, so -0.5 is its middle and a hit there
    // would land on the button.
    const Vector3 onScreen = camera->WorldToScreenPoint({-0.5f, 0, 10}); // over the left image
    EXPECT_FALSE(PointerDispatcher::RaycastTop({onScreen.x, onScreen.y}).has_value());
}

TEST_F(WorldCanvasTest, ItsPictureIsTheCanvasInItsOwnPixels) {
    // Sets the picture's resolution, not the canvas's size: 200 x 80 units become 400 x 160
    // pixels.
    canvas->SetPixelsPerUnit(2.0f);
    Draw();
    ASSERT_EQ(pictures.size(), 1u);
    const TexturePicture& picture = pictures[0];
    ASSERT_NE(picture.target, nullptr);
    EXPECT_EQ(picture.target->Width(), 400);
    EXPECT_EQ(picture.target->Height(), 160);

    const DrawList2D::Triangles* image = nullptr;
    const DrawList2D::Text* label = nullptr;
    for (const auto& command : picture.drawing.Commands()) {
        // Keeps the first triangle command, which belongs to the left image because it comes
        // before the label.
        if (const auto* t = std::get_if<DrawList2D::Triangles>(&command); t != nullptr && image == nullptr) {
            image = t;
        }
        if (const auto* t = std::get_if<DrawList2D::Text>(&command)) {
            label = t;
        }
    }
    ASSERT_NE(image, nullptr);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& v : image->vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
        EXPECT_FLOAT_EQ(v.color.a, 0.5f) << "the group's alpha";
    }
    EXPECT_FLOAT_EQ(x0, 0.0f) << "the canvas's lower-left corner is the picture's";
    // The image is 100 units wide and 80 high, so at two pixels a unit it fills 200 x 160 from the
    // corner.
    EXPECT_FLOAT_EQ(x1, 200.0f);
    EXPECT_FLOAT_EQ(y0, 0.0f);
    EXPECT_FLOAT_EQ(y1, 160.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->utf8, "12");
    EXPECT_FLOAT_EQ(label->fontSize, 60.0f) << "font pixels grow with the picture";
    // The label's box starts at 100 units, which is 200 pixels. Where the text begins inside it
    // depends on the alignment, hence a lower limit.
    EXPECT_GE(label->rect.x, 200.0f);

    // The next Draw refills the list that picture, image and label point into, so the new target
    // is read from pictures[0] again.
    rect->SetSizeDelta({50, 50}); // a new size: a new picture of that size
    Draw();
    EXPECT_EQ(pictures[0].target->Width(), 100);
    EXPECT_EQ(pictures[0].target->Height(), 100);
}

TEST_F(WorldCanvasTest, FacesTheCameraAtItsPlaceAndSize) {
    const CameraPass pass = Draw();
    const std::vector<size_t> triangles = CanvasTriangles(pass);
    ASSERT_EQ(triangles.size(), 2u);
    const Rect bounds = Bounds(pass, triangles);
    // The canvas is centred on its holder, so its corners lie half of 2 and half of 0.8 away from
    // the middle, at a depth of 10.
    const Vector3 lowerLeft = camera->WorldToScreenPoint({-1.0f, -0.4f, 10});
    const Vector3 upperRight = camera->WorldToScreenPoint({1.0f, 0.4f, 10});
    EXPECT_NEAR(bounds.XMin(), lowerLeft.x, 0.5f);
    EXPECT_NEAR(bounds.YMin(), lowerLeft.y, 0.5f);
    EXPECT_NEAR(bounds.XMax(), upperRight.x, 0.5f);
    EXPECT_NEAR(bounds.YMax(), upperRight.y, 0.5f);

    // The pivot at the bottom: the canvas stands on its object's position.
    rect->SetPivot({0.5f, 0.0f});
    // With the pivot on the lower edge and no offset, that edge lies at the holder's height. The
    // indices found earlier still fit because the scene's contents have not changed.
    rect->SetAnchoredPosition(Vector2::Zero());
    const Rect raised = Bounds(Draw(), triangles);
    EXPECT_NEAR(raised.YMin(), camera->WorldToScreenPoint({0, 0, 10}).y, 0.5f);

    // Turned away from the camera, it still faces it.
    holder->GetTransform()->SetEulerAngles({0, 70, 0});
    // A flat quad turned by 70 degrees would shrink to about a third of its width, as cos 70 is
    // 0.34. An unchanged width shows that the turn is ignored.
    const Rect turned = Bounds(Draw(), triangles);
    EXPECT_NEAR(turned.width, bounds.width, 0.5f);
}

TEST_F(WorldCanvasTest, SortsWithTheSceneSoNearerGeometryCoversIt) {
    auto cube = [](float z) {
        GameObject* go = PrimitiveMesh::CreateObject(PrimitiveType::Cube, "Cube");
        go->GetTransform()->SetPosition({0, 0, z});
        return go->GetComponent<MeshRenderer>();
    };
    // One cube lies behind the canvas at depth 10 and the other in front of it, so both directions
    // of the sorting are tested.
    cube(20);
    MeshRenderer* before = cube(5);
    const CameraPass pass = Draw();
    const std::vector<size_t> triangles = CanvasTriangles(pass);
    ASSERT_FALSE(triangles.empty());
    // Painter's order: the far cube first, then the canvas, then the near cube over it.
    EXPECT_GT(triangles.front(), 0u) << "something was drawn before the canvas: the far cube";
    // A later index is painted over an earlier one. The canvas's last triangle must therefore not
    // be the last of the pass while the near cube is there.
    EXPECT_LT(triangles.back(), pass.triangles.size() - 1) << "something drawn after it: the near cube";
    // Without the near cube, the canvas's own triangle has to close the pass, which ties the
    // previous result to that cube.
    before->GetGameObject()->SetActive(false);
    const CameraPass without = Draw();
    EXPECT_EQ(CanvasTriangles(without).back(), without.triangles.size() - 1) << "nothing covers it now";
}

TEST_F(WorldCanvasTest, BackToTheOverlayItLeavesTheScene) {
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    // Gives the mode change a frame to take effect before the pictures and the pass are built.
    Tick();
    const CameraPass pass = Draw();
    // Both stages must let go of the canvas: no picture is drawn for it, and no triangle in the
    // pass shows an old one.
    EXPECT_TRUE(pictures.empty());
    EXPECT_TRUE(CanvasTriangles(pass).empty());
    EXPECT_EQ(rect->GetRect().width, static_cast<float>(Screen::Width())) << "fitted to the screen again";
}

} // namespace

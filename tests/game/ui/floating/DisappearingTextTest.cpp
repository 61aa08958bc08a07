/*
 * Checks a floating message that appears at a world point, rises and fades out, shown either
 * directly or through the platform's sale event. The fixture sets up the main camera before it
 * creates the text, because the world point is turned into a place on the canvas. Tests read the
 * place right after showing a message and compare later places with it. Frames last 1/64 s, so the
 * half-second rise takes 32 of them.
 */
#include "game/ui/floating/DisappearingText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/support/ExactFrameTest.h"

#include <gtest/gtest.h>

namespace {

using UI::Floating::DisappearingText;

class DisappearingTextTest : public Orvelle::Testing::ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        // Ten units back with no rotation, so the origin lies straight ahead and lands at the
        // middle of the canvas.
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Engine::Camera>();
        text = DisappearingText::Create(nullptr);
        Tick();
    }

    [[nodiscard]] Engine::Vector2 Place() const { return text->Rect()->AnchoredPosition(); }
    [[nodiscard]] float Alpha() const { return text->Group()->Alpha(); }

    DisappearingText* text = nullptr;
};

TEST_F(DisappearingTextTest, AMessageRisesOneHundredFiftyUnitsAndFadesOutInHalfASecond) {
    EXPECT_EQ(Alpha(), 0.0f) << "nothing shows before a message";
    text->ShowMessage("12", {0, 0, 0}, Engine::Color::White(), 5.0f);
    EXPECT_EQ(text->TextView()->GetText(), "12");
    EXPECT_EQ(text->TextView()->GetColor(), Engine::Color(1, 0, 0, 1)) << "red whatever the sender asks";
    const Engine::Vector2 start = Place();
    const Engine::Vector2 size = text->Rect()->RootCanvas()->GetRectTransform()->GetRect().Size();
    EXPECT_NEAR(start.x, size.x * 0.5f, 0.5f) << "the camera looks at the point";
    EXPECT_NEAR(start.y, size.y * 0.5f, 0.5f);
    EXPECT_EQ(Alpha(), 1.0f);
    // 16 frames are 0.25 s, half of the rise, hence 75 of the 150 units. The 17 after that make
    // 33, one frame past the end.
    Tick(16);
    EXPECT_NEAR(Place().y, start.y + 75.0f, 1.0f) << "half way at an even speed";
    EXPECT_GT(Alpha(), 0.0f);
    Tick(17);
    EXPECT_NEAR(Place().y, start.y + 150.0f, 0.01f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(text->IsPlaying());
}

TEST_F(DisappearingTextTest, ASecondMessageStopsTheFirstAndStartsAfreshFromItsOwnPlace) {
    text->ShowMessage("1", {0, 0, 0}, Engine::Color::White(), 5.0f);
    // A quarter of the first rise is done when the second message arrives. Were it still running,
    // it would pull the text away from the second message's path.
    Tick(8);
    text->ShowMessage("2", {2, 1, 0}, Engine::Color::White(), 5.0f);
    const Engine::Vector2 second = Place();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(text->TextView()->GetText(), "2");
    Tick(40);
    EXPECT_NEAR(Place().y, second.y + 150.0f, 0.01f) << "the first rise does not carry on";
}

TEST_F(DisappearingTextTest, ASaleOnThePlatformShowsItsTextOnceEvenAfterTheTextWasSwitchedOffAndOn) {
    Engine::GameObject* spot = Engine::GameObject::Create("Spawn");
    int shows = 0;
    // An independent listener counts the sales raised, including the one that the switched-off
    // text must ignore.
    auto counter = Core::Environment::DefaultEquippingPlatform::TextBuyCompleted().Subscribe(
        [&](const std::string&, Engine::Transform*) { ++shows; });
    text->GetGameObject()->SetActive(false);
    Core::Environment::DefaultEquippingPlatform::TextBuyCompleted().Raise("+5 DMG", spot->GetTransform());
    EXPECT_EQ(Alpha(), 0.0f) << "switched off, it shows nothing";
    // Switching on, off and on again would leave a doubled or lost subscription if the two sides
    // did not match.
    text->GetGameObject()->SetActive(true);
    text->GetGameObject()->SetActive(false);
    text->GetGameObject()->SetActive(true);
    Core::Environment::DefaultEquippingPlatform::TextBuyCompleted().Raise("+5 DMG", spot->GetTransform());
    EXPECT_EQ(text->TextView()->GetText(), "+5 DMG");
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(shows, 2);
    // Destroyed at once, not at the end of the frame, so the raise that follows meets a text that
    // is already gone. Reaching the end is the check.
    Engine::Object::DestroyImmediate(text->GetGameObject());
    Core::Environment::DefaultEquippingPlatform::TextBuyCompleted().Raise("+1 HP", spot->GetTransform());
    SUCCEED() << "a destroyed text hears no more sales";
}

} // namespace

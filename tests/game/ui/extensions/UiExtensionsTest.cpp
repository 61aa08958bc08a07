/*
 * Checks three interface helpers: adding and removing a button on an object, an icon that keeps
 * turning, and a text whose alpha swings between two values. Each test builds its own object and
 * shares nothing with the others. The timed ones advance by frames of 1/64 s, so 16 ticks are a
 * quarter of a second and 32 are half a second.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/support/ExactFrameTest.h"
#include "game/ui/extensions/ComponentExtensions.h"
#include "game/ui/extensions/LoadingRotation.h"
#include "game/ui/extensions/TextFade.h"

#include <memory>

using namespace UI::Extensions;
using Orvelle::Testing::ExactFrameTest;

namespace {

class UiExtensionsTest : public ExactFrameTest {};

TEST_F(UiExtensionsTest, AddButtonReplacesTheButtonAtOnceAndWorksWithoutOne) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Button");
    auto* holder = Engine::RectTransform::Of(object);
    int first = 0;
    int second = 0;
    auto* simple = ComponentExtensions::AddButton<Orvelle::Core::Ui::SimpleButton>(*holder, [&] { ++first; });
    ASSERT_NE(simple, nullptr) << "an object without a button gets one";
    EXPECT_EQ(simple->GetTransition(), Engine::Selectable::Transition::None);
    // No frame passes between this call and the count below, so a removal put off to the end of
    // the frame would leave two buttons and fail.
    auto* replaced =
        ComponentExtensions::AddButton<Orvelle::Core::Ui::SimpleButton>(*holder, [&] { ++second; });
    EXPECT_EQ(object->GetComponents<Orvelle::Core::Ui::ButtonControllerBase>().size(), 1u)
        << "the old button is gone at once";
    replaced->OnClick.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ComponentExtensions::DestructButton(*holder);
    EXPECT_EQ(object->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>(), nullptr);
    // The button is already gone here; the call must simply return.
    ComponentExtensions::DestructButtonOnItSelf(*holder);
}

TEST_F(UiExtensionsTest, TheLoadingIconTurnsAtItsSpeed) {
    auto* icon =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Icon")->AddComponent<LoadingRotation>();
    icon->SetSpeed(64.0f);
    Tick(16);
    const float z = icon->GetTransform()->LocalEulerAngles().z;
    // One frame turns the icon by 1 degree, so the tolerance of 1.2 allows for one frame more or
    // less.
    EXPECT_NEAR(z, 16.0f, 1.2f) << "64 degrees a second for a quarter of a second, give or take a frame";
}

TEST_F(UiExtensionsTest, TheTextPulsesBetweenItsFadesUntilDisposed) {
    auto* text = Engine::GameObject::CreateWith<Engine::RectTransform>("Play")->AddComponent<Engine::Text>();
    // One fade takes 0.5 s, which is 32 frames, between alpha 1 and 0.25.
    auto fade = std::make_unique<TextFade>(text, TextFadeAnimationConfig(0.5f, 1.0f, 0.25f));
    fade->Start();
    Tick(32);
    EXPECT_NEAR(text->GetColor().a, 0.25f, 0.02f) << "at the lowest after one fade time";
    Tick(32);
    EXPECT_NEAR(text->GetColor().a, 1.0f, 0.02f) << "back at the highest after two";
    Tick(16);
    const float during = text->GetColor().a;
    EXPECT_LT(during, 1.0f) << "and again, endlessly";
    // Disposal freezes the alpha where it stands, part of the way down, and does not restore the
    // highest value.
    fade->Dispose();
    Tick(16);
    EXPECT_FLOAT_EQ(text->GetColor().a, during);
}

} // namespace

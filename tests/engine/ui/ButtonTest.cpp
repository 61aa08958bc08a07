/*
 * Drives a button through queued pointer events and compares its selection states, tint and click
 * count with what is expected. The fixture puts one 200 by 100 button at (100, 100), so (150, 150)
 * hits it and (900, 900) misses. Pointer events go into the input queue and a tick lets the frame
 * handle them, while setters and Press are checked straight away. A button subclass logs its
 * transitions in order, and a listener added during set-up counts the clicks.
 */
#include "engine/ui/Button.h"

#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "support/UiTestHelpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

using State = Selectable::SelectionState;

/// A button as the game's own buttons build on it: it hears every state change.
class WatchedButton : public Button {
public:
    // Keeps transitions in order of arrival, beginning with the one from enabling; tests clear it
    // to look at later ones alone.
    std::vector<State> states;

protected:
    void DoStateTransition(State state, bool instant) override {
        // The base runs first so the button still reacts as an ordinary one; recording alone would
        // replace its behaviour.
        Button::DoStateTransition(state, instant);
        states.push_back(state);
    }
};

class ButtonTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage("Button", T(canvas), 100, 100, 200, 100);
        button = image->GetGameObject()->AddComponent<WatchedButton>();
        // No handle is kept, so this listener stays until OnClick.Clear and counts alongside those
        // a test adds.
        button->OnClick.SubscribeForever([this] { ++clicks; });
    }

    void Send(InputEvent e) {
        Input::Enqueue(e);
        Tick();
    }
    // Down and up share one frame, which shows that a quick tap isn't merged away between two
    // ticks.
    void Tap(Vector2 p) {
        Input::Enqueue(PointerDown{p});
        Input::Enqueue(PointerUp{p});
        Tick();
    }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
    WatchedButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, StatesFollowThePointer) {
    EXPECT_EQ(button->states, (std::vector<State>{State::Normal})); // the instant transition on enable
    button->states.clear();

    // The move gives Highlighted, the down gives Selected then Pressed, sliding off gives
    // Selected, coming back gives Pressed again, and the up gives Selected. The up lands on the
    // button, so the detour still ends in one click.
    Send(PointerMove{{150, 150}});
    Send(PointerDown{{150, 150}});
    Send(PointerMove{{500, 500}}); // slide off while down: no longer pressed, still selected
    Send(PointerMove{{150, 150}});
    Send(PointerUp{{150, 150}});
    EXPECT_EQ(button->states, (std::vector<State>{State::Highlighted, State::Selected, State::Pressed,
                                                  State::Selected, State::Pressed, State::Selected}));
    EXPECT_EQ(clicks, 1);

    // Pressing elsewhere clears the selection.
    button->states.clear();
    // Nothing lies under (900, 900), so the press there just drops the selection and the button
    // makes a single transition.
    Tap({900, 900});
    EXPECT_EQ(button->states, (std::vector<State>{State::Normal}));
    EXPECT_EQ(PointerDispatcher::SelectedObject(), nullptr);
}

TEST_F(ButtonTest, ATapPressesThenSelects) {
    button->states.clear();
    // No move comes first, so the down itself has to bring Highlighted before Selected and
    // Pressed. After the up the button stays Selected although the pointer is still over it.
    Tap({150, 150});
    EXPECT_EQ(button->states,
              (std::vector<State>{State::Highlighted, State::Selected, State::Pressed, State::Selected}));
    EXPECT_EQ(PointerDispatcher::SelectedObject(), button->GetGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ColourTintFollowsTheState) {
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 0, 0, 0.5f};
    // The multiplier scales all four channels without clamping: pressed 0.5 becomes 1 while its
    // alpha 1 becomes 2, and disabled (1, 0, 0, 0.5) becomes (2, 0, 0, 1).
    colors.colorMultiplier = 2.0f;
    button->SetColors(colors);
    EXPECT_EQ(image->TintColor(), Color(2, 2, 2, 2));
    Send(PointerDown{{150, 150}});
    EXPECT_EQ(image->TintColor(), Color(1, 1, 1, 2));
    Send(PointerUp{{150, 150}});
    button->SetInteractable(false);
    EXPECT_EQ(image->TintColor(), Color(2, 0, 0, 1));

    button->SetTransition(Selectable::Transition::None);
    button->SetInteractable(true);
    EXPECT_EQ(image->TintColor(), Color(2, 0, 0, 1)); // no transition: the tint stays as it was
}

TEST_F(ButtonTest, NonInteractableButtonBlocksButIgnoresPresses) {
    Image* below = MakeImage("Below", T(canvas), 0, 0, 1080, 1920);
    // The full-screen button was made last and would lie on top; as first sibling it goes beneath
    // the tested one, which then gets the tap first.
    below->GetTransform()->SetAsFirstSibling();
    auto* belowButton = below->GetGameObject()->AddComponent<Button>();
    int belowClicks = 0;
    belowButton->OnClick.SubscribeForever([&] { ++belowClicks; });

    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), State::Disabled);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(PointerDispatcher::SelectedObject(), nullptr);
    // Press from code obeys the same check as a pointer, so it raises no click until the button is
    // interactable again.
    button->Press();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    EXPECT_EQ(button->CurrentSelectionState(), State::Normal);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CanvasGroupsDecideInteractability) {
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    // The group sits on an ancestor, yet the button's state changes at once, without a tick and
    // without touching the button's own flag.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->CurrentSelectionState(), State::Disabled);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);

    // A group that ignores its parents restores interaction below it.
    auto* own = image->GetGameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(button->CurrentSelectionState(), State::Normal);
    own->SetIgnoreParentGroups(false);
    EXPECT_EQ(button->CurrentSelectionState(), State::Disabled);
    // A disabled group has no say, so the button recovers although the group is still set to
    // non-interactable.
    group->SetEnabled(false);
    EXPECT_EQ(button->CurrentSelectionState(), State::Normal);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeClearedAndScoped) {
    int scoped = 0;
    {
        // The subscription ends with the block, so the second tap reaches just the fixture's
        // listener: scoped stays at 1 while clicks reaches 2.
        Subscription subscription = button->OnClick.Subscribe([&] { ++scoped; });
        Tap({150, 150});
    }
    Tap({150, 150});
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(clicks, 2);
    // Clearing also removes the listener from set-up. The last tap therefore adds 10 and gives 12,
    // not 13.
    button->OnClick.Clear();
    button->OnClick.SubscribeForever([&] { clicks += 10; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 12);
}

TEST_F(ButtonTest, DeactivatingMidPressResetsTheState) {
    Send(PointerDown{{150, 150}});
    EXPECT_EQ(button->CurrentSelectionState(), State::Pressed);
    // Deactivating drops both the press and the selection. The late up makes no click, and the
    // button comes back as Normal rather than Selected.
    button->GetGameObject()->SetActive(false);
    Send(PointerUp{{150, 150}});
    EXPECT_EQ(clicks, 0);
    button->GetGameObject()->SetActive(true);
    EXPECT_EQ(button->CurrentSelectionState(), State::Normal);
    EXPECT_EQ(PointerDispatcher::SelectedObject(), nullptr);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TargetGraphicAddedAfterTheButtonIsFound) {
    RectTransform* rt = MakeRect("Late", T(canvas), 400, 400, 50, 50);
    auto* late = rt->GetGameObject()->AddComponent<Button>();
    // The button was added while the object had no graphic, so a target looked up just once at
    // that time would miss this image and leave it untinted.
    auto* lateImage = rt->GetGameObject()->AddComponent<Image>();
    late->SetInteractable(false);
    EXPECT_EQ(lateImage->TintColor(), ColorBlock{}.disabledColor);
}

} // namespace

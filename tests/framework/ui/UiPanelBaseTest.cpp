/*
 * Exercises panels, the settings event, the installer and the dictionary lookup. The panel fixture
 * puts a panel and an editor-assigned group on a canvas object and gives a dummy below it a group
 * of its own, so comparing group pointers tells which path Init took. Hide animations are ended by
 * hand: a subscriber keeps the counter that comes with the request, and the test lowers it when
 * the animation should be over. The tests after the panel ones need no scene.
 */
#include "framework/ui/UiPanelBase.h"

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CoreUiEvents.h"
#include "framework/ui/DictionaryExtensions.h"
#include "framework/ui/UiInstaller.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/animation/UiAnimEventHandler.h"
#include "support/UiTestHelpers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;

namespace {

/// Opens the protected parts of a panel to the test.
class OpenPanel : public UiPanelBase {
public:
    Engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    using UiPanelBase::DisableRaycast;
    using UiPanelBase::EnableRaycast;
};

// The panel starts with the editor group but without a dummy or a raycaster, so a test adds just
// the part whose effect it checks.
class UiPanelBaseTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Panel");
        panel = canvas->GetGameObject()->AddComponent<OpenPanel>();
        dummy = MakeRect("Dummy", T(canvas), 0, 0, 10, 10)->GetGameObject();
        dummyGroup = dummy->AddComponent<Engine::CanvasGroup>();
        editorGroup = canvas->GetGameObject()->AddComponent<Engine::CanvasGroup>();
        panel->SetCanvasGroup(editorGroup);
    }

    // Borrowed pointers: the fixture never deletes these objects. After a test destroys the panel,
    // the panel pointer must not be used again.
    Engine::Canvas* canvas = nullptr;
    OpenPanel* panel = nullptr;
    Engine::GameObject* dummy = nullptr;
    Engine::CanvasGroup* dummyGroup = nullptr;
    Engine::CanvasGroup* editorGroup = nullptr;
};

} // namespace

// SetUp has already assigned the editor group, so finding the dummy's group afterwards shows that
// Init replaced it.
TEST_F(UiPanelBaseTest, InitPointsTheCanvasAtTheMainCameraAndTakesTheDummysGroup) {
    auto* camera = Engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    auto* cameraPart = camera->AddComponent<Engine::Camera>();
    panel->SetDummy(dummy);
    panel->Init();
    EXPECT_EQ(canvas->WorldCamera(), cameraPart);
    EXPECT_EQ(panel->Group(), dummyGroup);
}

TEST_F(UiPanelBaseTest, InitWithoutACanvasOrADummyLeavesTheEditorGroup) {
    panel->Init(); // no dummy
    EXPECT_EQ(panel->Group(), editorGroup);

    // The dummy has a usable group here, so only the missing canvas can explain why the assigned
    // group stays.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<OpenPanel>();
    bare->SetCanvasGroup(editorGroup);
    bare->SetDummy(dummy);
    bare->Init();
    EXPECT_EQ(bare->Group(), editorGroup) << "no canvas on the panel's object: nothing else happens";
}

TEST_F(UiPanelBaseTest, ShowAndHideDriveTheDummyAroundTheAnimations) {
    panel->SetDummy(dummy);
    dummy->SetActive(false);
    std::vector<AnimType> requests;
    PlayState running;
    // The subscription object has to stay in scope for the whole test, since listening ends with
    // it.
    auto subscription = panel->AnimationEvents().Subscribe([&](AnimType type, const PlayState& counter) {
        requests.push_back(type);
        if (type == AnimType::Hide) {
            // Raising the counter inside the callback holds the hide open after Hide returns: it
            // goes from 0 to 1 here and back to 0 at running(-1). The copy kept in running makes
            // that later call possible.
            counter(+1);
            running = counter;
        }
    });
    panel->Show();
    EXPECT_TRUE(dummy->ActiveSelf());
    UiPanelBase* completedWith = nullptr;
    panel->Hide([&](UiPanelBase* hidden) { completedWith = hidden; });
    EXPECT_EQ(requests, (std::vector<AnimType>{AnimType::Show, AnimType::Hide}));
    EXPECT_TRUE(dummy->ActiveSelf()) << "hidden only once the hide animation ends";
    EXPECT_EQ(completedWith, nullptr);
    running(-1);
    EXPECT_FALSE(dummy->ActiveSelf());
    EXPECT_EQ(completedWith, panel);

    // A hide that ends after the panel is gone calls nobody.
    panel->Hide([&](UiPanelBase*) { FAIL() << "called for a destroyed panel"; });
    // The tick lets the destruction take effect before the counter drops. The second Hide has
    // stored its own counter in running, so the last call ends that request and not the first one.
    Engine::Object::Destroy(panel);
    Tick();
    running(-1);
}

TEST_F(UiPanelBaseTest, RaycastSwitchesAndTheSceneName) {
    // The canvas object already carries a raycaster, but the panel switches it only after it has
    // been handed over through SetGraphicRaycaster.
    auto* raycaster = canvas->GetGameObject()->GetComponent<Engine::GraphicRaycaster>();
    panel->DisableRaycast();
    EXPECT_TRUE(raycaster->Enabled()) << "no raycaster set: nothing to switch";
    panel->SetGraphicRaycaster(raycaster);
    panel->DisableRaycast();
    EXPECT_FALSE(raycaster->Enabled());
    panel->EnableRaycast();
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_EQ(panel->Scene(), canvas->GetGameObject()->GetScene()->Name());
}

TEST(CoreUiEventsTest, SettingsChangesReachTheSubscribers) {
    std::vector<std::pair<SettingsType, bool>> seen;
    {
        // The subscription lives only in this block. Leaving it unsubscribes the lambda, so the
        // Sound change below must not show up in seen.
        auto subscription = CoreUiEvents::OnSettingsChanged.Subscribe(
            [&](SettingsType setting, bool state) { seen.emplace_back(setting, state); });
        CoreUiEvents::ChangeSettingsState(SettingsType::Music, false);
        CoreUiEvents::ChangeSettingsState(SettingsType::Vibro, true);
    }
    CoreUiEvents::ChangeSettingsState(SettingsType::Sound, true); // nobody listens any more
    EXPECT_EQ(seen, (std::vector<std::pair<SettingsType, bool>>{{SettingsType::Music, false},
                                                                {SettingsType::Vibro, true}}));
    // The event is static and outlives the test, so it is reset to keep state from reaching later
    // tests.
    CoreUiEvents::Reset();
}

TEST(UiInstallerTest, BindsOneManagerMadeWithTheEagerBindings) {
    Engine::DiContainer container;
    UiInstaller::InstallBindings(container);
    container.ResolveNonLazy();
    UiManager& manager = container.Resolve<UiManager>();
    // Equal addresses show that repeated resolves share one manager instead of making a new one
    // each time.
    EXPECT_EQ(&container.Resolve<UiManager>(), &manager);
}

TEST(DictionaryExtensionsTest, TryGetGivesTheStoredValueOrNothing) {
    auto value = std::make_shared<int>(7);
    std::map<std::string, std::shared_ptr<int>> values{{"Level", value}};
    // Shared pointers compare by address, so this asks for the stored object itself, not merely
    // for another 7.
    EXPECT_EQ(DictionaryExtensions::TryGet(values, "Level"), value);
    EXPECT_EQ(DictionaryExtensions::TryGet(values, "level"), std::nullopt) << "keys are exact";
}

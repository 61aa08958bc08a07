/*
 * Follows panels through show, hide, reload, reset and failed loads, where each panel lives in a
 * scene of its own. Panels and scene events append to one global trace, so a single comparison
 * checks both what happened and in which order. Loads and unloads finish on a Tick, while an
 * animated hide lasts until the test calls FinishHide, so a test can stop between any two stages.
 * BookUiManager exposes the manager's protected lists, which are checked next to the trace.
 */
#include "framework/ui/UiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/ui/UiPanelBase.h"
#include "framework/ui/animation/AnimTypeEvent.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;

namespace {

// Global because the panels are created by scene callbacks that have no access to the fixture;
// SetUp clears it.
std::vector<std::string> g_trace;
// Start runs a frame after Init and would add entries to most traces, so it is recorded on
// request.
bool g_traceStart = false;
// The running hide animation of each panel that has one: the request's counter.
std::map<std::string, PlayState> g_pendingHides;

// The tag shows which request's data reached Init, for example a1 for the first show and a2 for a
// later one.
struct Record : UIData {
    explicit Record(std::string t) : tag(std::move(t)) {}
    std::string tag;
};

struct PanelOptions {
    bool animatedHide = true; // the hide ends when the test says so
    // A kept panel is hidden without DeInit and without unloading its scene.
    bool keepLoaded = false;
    bool throwInInit = false;
};

/// A panel that writes every call it gets to the trace, as "<name>.<call>".
class TracePanel : public UiPanelBase {
public:
    explicit TracePanel(PanelOptions options) : _options(options) {}

    void OnInit(std::shared_ptr<UIData> data) override {
        auto record = std::dynamic_pointer_cast<Record>(data);
        // Prints none for missing data and also for data of another type, since the cast gives
        // null in both cases.
        Trace("Init(" + (record ? record->tag : std::string("none")) + ")");
        if (_options.throwInInit) {
            throw std::runtime_error("no record");
        }
    }
    void DeInit() override { Trace("DeInit"); }
    void ApplyOverlay(const std::optional<std::string>& panelName) override {
        Trace("ApplyOverlay(" + (panelName ? *panelName : std::string("<none>")) + ")");
    }
    void Show() override {
        Trace("Show");
        UiPanelBase::Show();
    }
    void Hide(std::function<void(UiPanelBase*)> onCompleted) override {
        // Written before the base call, because the base can finish the hide at once and DeInit
        // must then follow Hide in the trace.
        Trace("Hide");
        UiPanelBase::Hide(std::move(onCompleted));
    }
    UiManager* Manager() const { return UIManager; }

protected:
    void Awake() override {
        SetNotDeInitAsync(_options.keepLoaded);
        if (_options.animatedHide) {
            _hideSubscription =
                AnimationEvents().Subscribe([name = Scene()](AnimType type, const PlayState& counter) {
                    if (type == AnimType::Hide) {
                        // Counting +1 without a matching -1 leaves the hide running. The counter
                        // is stored by scene name, so a second copy of a scene would overwrite the
                        // first one's entry.
                        counter(+1);
                        g_pendingHides[name] = counter;
                    }
                });
        }
    }
    void Start() override {
        if (g_traceStart) {
            Trace("Start");
        }
    }

private:
    void Trace(const std::string& call) { g_trace.push_back(Scene() + "." + call); }

    PanelOptions _options;
    Engine::Subscription _hideSubscription;
};

/// The manager with its books open to the test.
class BookUiManager : public UiManager {
public:
    std::vector<std::string> Shown() const { return _showedPanels.Keys(); }
    std::vector<std::string> Hiding() const { return _panelsToHide.Keys(); }
    std::vector<std::string> Inited() const { return _initedPanels.Keys(); }
    bool Loading(const std::string& name) const { return IsLoading(name); }
    bool Marked(const std::string& name) const { return IsMarkedToUnload(name); }
    UiPanelBase* Panel(const std::string& name) const { return FindInitialisedUiPanel(name); }
};

using Names = std::vector<std::string>;

class UiManagerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_trace.clear();
        g_traceStart = false;
        g_pendingHides.clear();
        for (const char* name : {"A", "B", "C"}) {
            RegisterPanel(name, {});
        }
        loaded = manager.OnSceneLoaded.Subscribe(
            [](const std::string& name) { g_trace.push_back("loaded:" + name); });
        unloaded = manager.OnSceneUnloaded.Subscribe([this](const std::string& name) {
            // Asks the manager during the event, which shows whether a reload has already started
            // the next load of this name by the time the unload is announced.
            g_trace.push_back("unloaded:" + name + (manager.Loading(name) ? " (loading again)" : ""));
        });
    }

    /// A panel scene: a plain root first, then the root that carries the panel and its dummy.
    static void RegisterPanel(const std::string& name, PanelOptions options) {
        Engine::SceneManager::Get().Register(name, [options, name](Engine::Scene& scene) {
            // Puts a root without a panel first, so the manager has to look past the first root
            // object.
            Engine::GameObject::Create("Background", scene);
            auto* root = Engine::GameObject::Create(name, scene);
            auto* panel = root->AddComponent<TracePanel>(options);
            auto* dummy = Engine::GameObject::Create("Dummy", root->GetTransform());
            // Starts inactive, so finding it active later proves that the panel was shown.
            dummy->SetActive(false);
            panel->SetDummy(dummy);
        });
    }
    static void FinishHide(const std::string& name) {
        // The counter is copied and its entry erased before the call, because the -1 can run the
        // completion. Calling it in place and erasing afterwards would leave the map holding a
        // finished hide meanwhile.
        PlayState counter = g_pendingHides.at(name);
        g_pendingHides.erase(name);
        counter(-1);
    }
    static std::shared_ptr<Record> Data(std::string tag) { return std::make_shared<Record>(std::move(tag)); }
    /// The trace since the last call.
    static Names Trace() {
        Names trace = std::move(g_trace);
        // A moved-from vector has no guaranteed content, so it is cleared explicitly.
        g_trace.clear();
        return trace;
    }
    // Counts loaded scenes with this name directly, which also finds copies the manager no longer
    // knows about.
    static int Copies(const std::string& name) {
        int copies = 0;
        for (int i = 0; i < Engine::SceneManager::Get().SceneCount(); ++i) {
            copies += Engine::SceneManager::Get().GetSceneAt(i)->Name() == name ? 1 : 0;
        }
        return copies;
    }
    Engine::GameObject* DummyOf(const std::string& name) const {
        return manager.Panel(name)->GetGameObject()->Child(0);
    }
    void ShowAndLoad(const std::string& name, bool closeOthers = false) {
        manager.ShowUiPanel(name, closeOthers, Data(name + "1"));
        // The Tick completes the load and the show; their entries are then dropped so a test's
        // first comparison starts empty.
        Tick();
        Trace();
    }

    // Declared before the subscriptions, so it is destroyed after they have released its events.
    BookUiManager manager;
    Engine::Subscription loaded;
    Engine::Subscription unloaded;
};

} // namespace

TEST_F(UiManagerTest, FirstShowLoadsInitialisesAnnouncesThenShows) {
    g_traceStart = true;
    manager.ShowUiPanel("A", false, Data("a1"));
    EXPECT_TRUE(manager.Loading("A")) << "the request returns before the load";
    EXPECT_EQ(manager.PanelName(), std::nullopt);
    EXPECT_TRUE(Trace().empty());
    Tick();
    // Init comes before the loaded event, and the event before Show, so a listener to the event
    // finds a panel that has its data but is not yet visible.
    EXPECT_EQ(Trace(), (Names{"A.Init(a1)", "loaded:A", "A.Show", "A.ApplyOverlay(<none>)"}));
    EXPECT_FALSE(manager.Loading("A"));
    EXPECT_EQ(manager.PanelName(), "A");
    EXPECT_EQ(manager.Shown(), Names{"A"});
    EXPECT_TRUE(DummyOf("A")->ActiveSelf());
    EXPECT_EQ(static_cast<TracePanel*>(manager.Panel("A"))->Manager(), &manager);
    Tick();
    EXPECT_EQ(Trace(), Names{"A.Start"}) << "Start comes after Init";

    manager.ShowUiPanel("B", false, Data("b1"));
    Tick();
    // The panel already shown hears the new name before B appears; B then gets the name that was
    // current before it.
    EXPECT_EQ(Trace(), (Names{"B.Init(b1)", "loaded:B", "A.ApplyOverlay(B)", "B.Show", "B.ApplyOverlay(A)"}));
    EXPECT_EQ(manager.Shown(), (Names{"A", "B"}));

    // A is shown but no longer current: showing it again needs no load.
    manager.ShowUiPanel("A", false);
    // A is already in the shown list, so it also hears its own name. No Tick is needed, and A
    // keeps its old place in the list.
    EXPECT_EQ(Trace(), (Names{"A.ApplyOverlay(A)", "B.ApplyOverlay(A)", "A.Show", "A.ApplyOverlay(B)"}));
    EXPECT_EQ(manager.Shown(), (Names{"A", "B"}));
    EXPECT_EQ(manager.PanelName(), "A");

    // Showing the current panel again, even with new data or closing the others, does nothing.
    manager.ShowUiPanel("A", true, Data("a2"));
    Tick(2);
    // The one entry is B's pending Start, so the repeated request neither ran Init again nor
    // closed B.
    EXPECT_EQ(Trace(), Names{"B.Start"});
    EXPECT_FALSE(manager.Marked("B"));
    EXPECT_EQ(manager.Shown(), (Names{"A", "B"}));
}

TEST_F(UiManagerTest, ShowClosingTheOthersHidesThemAndUnloadsThemAfterTheirHide) {
    ShowAndLoad("A");
    ShowAndLoad("B");
    manager.ShowUiPanel("C", true, Data("c1"));
    // The others are marked when the request is made but hidden only after C has loaded, so the
    // screen is not empty during the load.
    EXPECT_TRUE(manager.Marked("A"));
    EXPECT_TRUE(manager.Marked("B"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"C.Init(c1)", "loaded:C", "A.Hide", "B.Hide", "C.Show", "C.ApplyOverlay()"}))
        << "the hidden current panel leaves an empty name";
    EXPECT_EQ(manager.Shown(), Names{"C"});
    EXPECT_EQ(manager.Hiding(), (Names{"A", "B"}));
    EXPECT_FALSE(manager.Marked("A"));

    // Finished in the opposite order to the hides, to show that one panel's unload does not wait
    // for another's.
    FinishHide("B");
    EXPECT_EQ(Trace(), Names{"B.DeInit"});
    // The dummy is switched off as soon as the hide ends, while the scene is still there until the
    // next Tick.
    EXPECT_FALSE(DummyOf("B")->ActiveSelf());
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:B"});
    EXPECT_EQ(Copies("B"), 0);
    EXPECT_EQ(manager.Inited(), (Names{"A", "C"}));
    FinishHide("A");
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.DeInit", "unloaded:A"}));
    EXPECT_EQ(manager.Inited(), Names{"C"});
    EXPECT_TRUE(manager.Hiding().empty());
}

TEST_F(UiManagerTest, APanelLoadingWhenTheOthersAreClosedIsUnloadedAndNotShown) {
    manager.ShowUiPanel("A", false, Data("a1"));
    manager.ShowUiPanel("B", true, Data("b1"));
    // A is still loading and cannot be hidden yet, so the mark makes its load end in Init followed
    // by DeInit, without a Show.
    EXPECT_TRUE(manager.Marked("A"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(a1)", "A.DeInit", "loaded:A", "B.Init(b1)", "loaded:B", "B.Show",
                              "B.ApplyOverlay(<none>)"}));
    EXPECT_EQ(manager.PanelName(), "B") << "the closed panel never became current";
    EXPECT_EQ(manager.Shown(), Names{"B"});
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:A"});
    EXPECT_EQ(Copies("A"), 0);

    // The cancelled load must leave the name usable, so a later request loads and shows A
    // normally.
    manager.ShowUiPanel("A", false, Data("a2"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(a2)", "loaded:A", "B.ApplyOverlay(A)", "A.Show", "A.ApplyOverlay(B)"}));
}

TEST_F(UiManagerTest, AHiddenPanelCanBeShownAgainOnlyOnceItsSceneHasUnloaded) {
    ShowAndLoad("A");
    // Keeps the id and not the pointer, since a new panel could get the address of the destroyed
    // one.
    const uint64_t first = manager.Panel("A")->InstanceId();
    manager.HidePanel("A");
    EXPECT_EQ(manager.PanelName(), "");
    EXPECT_EQ(manager.Hiding(), Names{"A"});
    EXPECT_TRUE(manager.Shown().empty());
    manager.HidePanel("A"); // already hiding
    // A show during the hide is dropped, not queued: A does not come back after the unload until
    // it is requested again.
    manager.ShowUiPanel("A", false, Data("a2"));
    EXPECT_EQ(Trace(), Names{"A.Hide"}) << "dropped while the hide animation plays";

    FinishHide("A");
    manager.ShowUiPanel("A", false, Data("a2"));
    EXPECT_EQ(Trace(), Names{"A.DeInit"}) << "dropped while the scene unloads";
    EXPECT_FALSE(manager.Loading("A"));
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:A"});
    EXPECT_TRUE(manager.Inited().empty());

    manager.ShowUiPanel("A", false, Data("a3"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(a3)", "loaded:A", "A.Show", "A.ApplyOverlay()"}));
    ASSERT_NE(manager.Panel("A"), nullptr);
    EXPECT_NE(manager.Panel("A")->InstanceId(), first) << "a fresh panel";
}

TEST_F(UiManagerTest, APanelWithoutHideAnimationStartsItsUnloadInsideTheHide) {
    RegisterPanel("Quick", {.animatedHide = false});
    ShowAndLoad("Quick");
    manager.HidePanel("Quick");
    // Without a listener that counts, the hide completes inside HidePanel, so DeInit follows with
    // no FinishHide.
    EXPECT_EQ(Trace(), (Names{"Quick.Hide", "Quick.DeInit"}));
    // The name must stay in the hiding list until the scene has unloaded, even though the hide
    // itself is already over.
    EXPECT_EQ(manager.Hiding(), Names{"Quick"});
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:Quick"});
    EXPECT_TRUE(manager.Hiding().empty()) << "the name is not left hiding";
    manager.ShowUiPanel("Quick", false);
    EXPECT_TRUE(manager.Loading("Quick"));
}

TEST_F(UiManagerTest, ReloadUnloadsDuringTheHideAndShowsWithTheNewRecord) {
    ShowAndLoad("A");
    Tick();
    Trace();
    manager.ReloadPanel("A", false, Data("a2"));
    // The panel has an animated hide, yet DeInit follows without FinishHide: a reload does not
    // wait for the animation.
    EXPECT_EQ(Trace(), (Names{"A.Hide", "A.DeInit"}));
    EXPECT_EQ(manager.PanelName(), "");
    EXPECT_EQ(manager.Shown(), Names{"A"}) << "shown until the unload completes";
    EXPECT_TRUE(manager.Hiding().empty());
    // This Tick completes the unload and the new load starts from there; the second Tick completes
    // that load. Unloading first keeps two copies from existing side by side.
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:A (loading again)"});
    EXPECT_TRUE(manager.Shown().empty());
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(a2)", "loaded:A", "A.Show", "A.ApplyOverlay()"}));
    EXPECT_EQ(manager.PanelName(), "A");
    EXPECT_EQ(Copies("A"), 1);

    // A panel not shown is simply shown.
    manager.ReloadPanel("B", false);
    Tick();
    EXPECT_EQ(Trace(),
              (Names{"B.Init(none)", "loaded:B", "A.ApplyOverlay(B)", "B.Show", "B.ApplyOverlay(A)"}));
}

TEST_F(UiManagerTest, ForceInitRunsInitAgainOnAShownPanelOnly) {
    ShowAndLoad("A");
    ShowAndLoad("B");
    manager.ForceInitPanel("A", Data("a2"));
    // Init is the single call made: the panel is not shown again and B stays current.
    EXPECT_EQ(Trace(), Names{"A.Init(a2)"});
    EXPECT_EQ(manager.PanelName(), "B");
    EXPECT_EQ(manager.Shown(), (Names{"A", "B"}));
    manager.HidePanel("A");
    Trace();
    // A is in the middle of its hide and C was not loaded; neither counts as shown, so both calls
    // do nothing.
    manager.ForceInitPanel("A", Data("a3"));
    manager.ForceInitPanel("C", Data("c1"));
    EXPECT_TRUE(Trace().empty());
}

TEST_F(UiManagerTest, ResetForgetsTheBooksButLeavesTheScenes) {
    ShowAndLoad("A");
    UiPanelBase* first = manager.Panel("A");
    ShowAndLoad("B");
    manager.HidePanel("B");
    manager.ShowUiPanel("C", false);
    // Reset while A is shown, B is hiding and C is loading, so each of the manager's lists has
    // something to forget.
    manager.ResetUIData();
    EXPECT_EQ(manager.PanelName(), "");
    EXPECT_TRUE(manager.Shown().empty());
    EXPECT_TRUE(manager.Hiding().empty());
    EXPECT_TRUE(manager.Inited().empty());
    EXPECT_FALSE(manager.Loading("C"));
    // The load of C that was under way is not cancelled. It finishes here and shows C, which is
    // why C appears as the previous panel below.
    Tick();
    Trace();
    EXPECT_EQ(Copies("A"), 1);

    manager.ShowUiPanel("A", false, Data("a2"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(a2)", "loaded:A", "C.ApplyOverlay(A)", "A.Show", "A.ApplyOverlay(C)"}));
    // The forgotten copy stays loaded, and the manager loads a second scene with the same name
    // next to it.
    EXPECT_EQ(Copies("A"), 2);
    UiPanelBase* second = manager.Panel("A");
    ASSERT_NE(second, first);

    // Hiding the new copy unloads that copy, not the forgotten one.
    manager.HidePanel("A");
    FinishHide("A");
    Tick();
    EXPECT_EQ(Copies("A"), 1);
    EXPECT_FALSE(first->IsDestroyed());
}

TEST_F(UiManagerTest, AFailedLoadLogsAnErrorAndFreesTheNameForARetry) {
    struct Case {
        std::string name;
        std::function<void()> registerBroken; // empty: no scene of that name
        std::string reason;
    };
    // The three rows fail at different points: no scene registered, a scene whose roots carry no
    // panel, and a panel whose Init throws.
    const std::vector<Case> cases = {
        {"Missing", {}, "Scene 'Missing' couldn't be loaded because it has not been registered"},
        {"Empty",
         [] {
             Engine::SceneManager::Get().Register(
                 "Empty", [](Engine::Scene& s) { Engine::GameObject::Create("Root", s); });
         },
         "no root object of its scene has a panel"},
        {"Throws", [] { RegisterPanel("Throws", {.throwInInit = true}); }, "its Init failed: no record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.registerBroken) {
            c.registerBroken();
        }
        manager.ShowUiPanel(c.name, false, Data("first"));
        Tick();
        EXPECT_TRUE(
            log.Has("OrvelleLog Error UiManager : Panel " + c.name + " could not be loaded: " + c.reason));
        EXPECT_FALSE(manager.Loading(c.name));
        EXPECT_TRUE(manager.Inited().empty());
        // The failed scene is unloaded on a further Tick.
        Tick();
        EXPECT_EQ(Copies(c.name), 0) << "a scene without a usable panel does not stay loaded";

        // Registering the name again replaces the broken scene with a working one for the retry.
        RegisterPanel(c.name, {});
        // Drops the first attempt's entries, such as the Init that the throwing panel writes
        // before it fails.
        Trace();
        manager.ShowUiPanel(c.name, false, Data("retry"));
        Tick();
        EXPECT_EQ(Trace(), (Names{c.name + ".Init(retry)", "loaded:" + c.name, c.name + ".Show",
                                  c.name + ".ApplyOverlay(" + (c.name == "Missing" ? "<none>" : "") + ")"}))
            << "the retry loads and shows it";
        // Hides and unloads the panel, so the next row starts with nothing initialised, as its
        // check on Inited expects.
        manager.HidePanel(c.name);
        FinishHide(c.name);
        Tick();
    }
}

TEST_F(UiManagerTest, APanelKeptLoadedAfterItsHideCanBeShownAgain) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "with a hide animation" : "without");
        const std::string name = animated ? "KeptAnimated" : "Kept";
        RegisterPanel(name, {.animatedHide = animated, .keepLoaded = true});
        ShowAndLoad(name);
        UiPanelBase* panel = manager.Panel(name);
        manager.HidePanel(name);
        if (animated) {
            EXPECT_EQ(manager.Hiding(), Names{name});
            FinishHide(name);
        }
        EXPECT_TRUE(manager.Hiding().empty());
        EXPECT_EQ(Trace(), Names{name + ".Hide"}) << "neither de-initialised nor unloaded";
        EXPECT_FALSE(DummyOf(name)->ActiveSelf());
        Tick();
        EXPECT_EQ(manager.Inited(), Names{name});

        manager.ShowUiPanel(name, false);
        // The show happens inside the call, with no Tick and no Init, because the panel is still
        // loaded; the pointer check below confirms it is the same object.
        EXPECT_EQ(Trace(), (Names{name + ".Show", name + ".ApplyOverlay()"}));
        EXPECT_EQ(manager.Panel(name), panel);
        EXPECT_TRUE(DummyOf(name)->ActiveSelf());
        EXPECT_EQ(manager.PanelName(), name);
        // The kept panel stays initialised, so without a reset it would turn up in the next
        // round's lists.
        manager.ResetUIData();
    }
}

TEST_F(UiManagerTest, OnlyTheRequestThatStartedALoadShowsThePanel) {
    manager.ShowUiPanel("A", false, Data("first"));
    // Dropped as a whole, since A is already loading: neither its data nor its wish to close the
    // others is applied.
    manager.ShowUiPanel("A", true, Data("second"));
    EXPECT_FALSE(manager.Marked("A"));
    Tick();
    EXPECT_EQ(Trace(), (Names{"A.Init(first)", "loaded:A", "A.Show", "A.ApplyOverlay(<none>)"}));
}

TEST_F(UiManagerTest, APanelShownWhileItsSceneUnloadsDoesNotBlockItsName) {
    ShowAndLoad("A");
    manager.ReloadPanel("A", false, Data("a2"));
    // Still initialised: this show reaches the panel whose scene is unloading.
    manager.ShowUiPanel("A", false, Data("ignored"));
    // The show is accepted by the old panel, so A becomes current even though its scene is about
    // to go.
    EXPECT_EQ(manager.PanelName(), "A");
    Trace();
    Tick();
    EXPECT_EQ(Trace(), Names{"unloaded:A (loading again)"}) << "the reload's show was not dropped";
    // The unload takes the old panel with it and clears the current name. If A still counted as
    // current, the reload's own show would be ignored as a repeat.
    EXPECT_EQ(manager.PanelName(), "");
    Tick();
    // The data is a2 from the reload, not the record passed to the show in between.
    EXPECT_EQ(Trace(), (Names{"A.Init(a2)", "loaded:A", "A.Show", "A.ApplyOverlay()"}));
    EXPECT_EQ(manager.PanelName(), "A");
}

/*
 * Starts the game at a chosen level and watches which notice panels the panel manager lists as
 * active. A bonus level and a boss level must show their own notice and hide it again without
 * input; the first level shows neither.
 */
#include "game/ui/panels/NoticePanels.h"

#include "game/support/ShellTest.h"
#include "game/ui/panels/GameUIManager.h"

#include <filesystem>
#include <fstream>

using Orvelle::Testing::ShellTest;

namespace {

/// The notices the equipping stage opens as the level loads, over the authored configuration.
class NoticePanelsTest : public ShellTest {
protected:
    // The index counts from zero, so 0 is level one. The player file is written before Start(),
    // which loads it; index 3 yields {"LevelIndex": 3}.
    void StartAtLevel(int index) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << index << "}";
        Fresh();
        Start();
    }
    bool Inited(const std::string& name) const {
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        return Resolve<UI::Panels::GameUIManager>().TryGetActivePanel(name, panel);
    }
};

TEST_F(NoticePanelsTest, ABonusLevelShowsItsNoticeWhichHidesItselfAfterItsTwoAnimations) {
    StartAtLevel(3);
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return Inited("BonusLevelUI"); }, 240));
    EXPECT_FALSE(Inited("BossLevelUI"));
    // 300 frames leave ample room for the two seconds, so this fails just when the notice stays
    // open.
    ASSERT_TRUE(runtime->RunUntil([this] { return !Inited("BonusLevelUI"); }, 60 * 5))
        << "shown, held and shrunk away in about two seconds";
}

TEST_F(NoticePanelsTest, ABossLevelFromLevelTwoShowsTheBossIcon) {
    StartAtLevel(4);
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return Inited("BossLevelUI"); }, 240));
    Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
    ASSERT_TRUE(Resolve<UI::Panels::GameUIManager>().TryGetActivePanel("BossLevelUI", panel));
    // The icon belongs to the concrete panel, while the manager hands out the base type.
    auto* notice = dynamic_cast<UI::Panels::BossLevelUIPanel*>(panel);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Icon()->GetSprite().name, "boss_skarn_progress");
    ASSERT_TRUE(runtime->RunUntil([this] { return !Inited("BossLevelUI"); }, 60 * 5));
}

TEST_F(NoticePanelsTest, LevelOneShowsNoNotice) {
    StartAtLevel(0);
    ASSERT_TRUE(RunStartUp());
    // An absence cannot be waited for, so a fixed 60 frames pass before looking.
    runtime->RunFrames(60);
    EXPECT_FALSE(Inited("BossLevelUI"));
    EXPECT_FALSE(Inited("BonusLevelUI"));
}

} // namespace

/*
 * Checks which part of a level road the progress service reports for the current level, and how
 * far along it the player is. Each test builds a road from a string of kind letters and moves the
 * current level through the levels manager. The full entry list is read straight after that, while
 * the reported stretch is refreshed first and then copied out.
 */
#include "game/support/LevelRoadTest.h"

#include <cmath>
#include <vector>

using Core::Environment::TypeEnvironment;
using Orvelle::Testing::LevelRoadTest;

namespace {

class GameProgressServiceTest : public LevelRoadTest {
protected:
    struct Stretch {
        float fraction;
        std::vector<int> ids;
        std::vector<bool> complete;
    };
    // The index must be set before UpdateAllData, and the refresh must come before the read, or
    // the result would describe the previous level.
    Stretch At(int index) {
        levels->SetCurrentLevelIndex(index);
        progress->UpdateAllData();
        auto [fraction, entries] = progress->GetGameProgress();
        Stretch stretch{fraction, {}, {}};
        for (const auto& entry : entries) {
            stretch.ids.push_back(entry.ID);
            stretch.complete.push_back(entry.IsComplete);
        }
        return stretch;
    }
};

TEST_F(GameProgressServiceTest, TheStretchRunsToTheNextBorderLevel) {
    // Borders (boss and bonus levels) at 2, 5 and 7.
    Build("AABARBAX");
    levels->SetCurrentLevelIndex(0);
    const auto& entries = progress->GameProgressDatas();
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[2].TypeEnvironment, TypeEnvironment::Viking);
    EXPECT_EQ(entries[2].Icon, "F2_progress");
    EXPECT_TRUE(entries[3].IsNoneEnvironment());
    EXPECT_EQ(entries[3].Icon, "");

    struct Case {
        int index;
        float fraction;
        std::vector<int> ids;
    };
    // The fraction is the step within the stretch over its last step: index 4 in 3 to 5 gives (4 -
    // 3) / (5 - 3) = 0.5.
    const Case cases[] = {
        {0, 0.0f, {0, 1, 2}},
        {1, 0.5f, {0, 1, 2}},
        {2, 1.0f, {0, 1, 2}},
        // After the first border a new stretch starts: no fraction above 1.
        {3, 0.0f, {3, 4, 5}},
        {4, 0.5f, {3, 4, 5}},
        {6, 0.0f, {6, 7}},
        {7, 1.0f, {6, 7}},
    };
    for (const Case& c : cases) {
        const Stretch stretch = At(c.index);
        EXPECT_EQ(stretch.fraction, c.fraction) << c.index;
        EXPECT_EQ(stretch.ids, c.ids) << c.index;
    }
    // The current level counts as complete.
    EXPECT_EQ(At(1).complete, (std::vector<bool>{true, true, false}));
}

TEST_F(GameProgressServiceTest, GeneratedBatchesNumberTheirLevelsFromTheBatchStart) {
    Build("AABARBAX");
    // On a road of 8, index 13 is position 5 of the second pass, whose first index is 8. Level
    // numbers therefore run from 9, while the ids stay positions on the road.
    levels->SetCurrentLevelIndex(13);
    std::vector<int> numbers;
    for (const auto& entry : progress->GameProgressDatas()) {
        numbers.push_back(entry.Level);
    }
    EXPECT_EQ(numbers, (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(At(13).ids, (std::vector<int>{3, 4, 5}));
}

TEST_F(GameProgressServiceTest, AListWithoutBordersGivesADefinedFraction) {
    Build("AARAA");
    // First, middle and last level: with no border to end a stretch, the division still has to
    // give a finite value.
    for (int index : {0, 2, 4}) {
        const Stretch stretch = At(index);
        EXPECT_TRUE(std::isfinite(stretch.fraction)) << index;
        EXPECT_GE(stretch.fraction, 0.0f) << index;
        EXPECT_LE(stretch.fraction, 1.0f) << index;
    }
}

} // namespace

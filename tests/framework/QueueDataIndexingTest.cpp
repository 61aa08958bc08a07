/*
 * Tests an index picker that keeps a fixed-length queue of its recent picks, oldest at the front
 * and newest at the back, and avoids handing those out again. Empty places hold -1. The
 * constructor takes a key, the number of elements and the queue length, and loads the queue saved
 * under that key through Data; changes go back only through Save. The fixture resets Prefs around
 * each test and seeds Random with a fixed value.
 */
#include "framework/extensions/QueueDataIndexing.h"

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "support/EngineTest.h"

#include <deque>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::Core::Extensions::QueueDataIndexing;
using Orvelle::Core::Ui::Data;

namespace {

class QueueDataIndexingTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Prefs::Reset();
        Engine::Random::InitState(7);
    }
    void TearDown() override {
        Engine::Prefs::Reset();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(QueueDataIndexingTest, NeverRepeatsOneOfTheLastPicks) {
    QueueDataIndexing queue("Tips", 5, 3);
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{-1, -1, -1}));
    // Tracks the last three picks independently of the class. With 5 elements and 3 of them
    // blocked, at least two indices stay free for each pick.
    std::deque<int> recent;
    for (int i = 0; i < 300; ++i) {
        int index = queue.GetNewRandomIndexQueue();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        for (int earlier : recent) {
            ASSERT_NE(index, earlier) << "pick " << i;
        }
        recent.push_back(index);
        // Only three picks are blocked, so the one made four draws ago may come back.
        if (recent.size() > 3) {
            recent.pop_front();
        }
        EXPECT_EQ(queue.LastIndex(), index);
    }
}

TEST_F(QueueDataIndexingTest, WithoutRoomForAQueueThePicksArePlainAndNothingIsRemembered) {
    // Lengths equal to or above the 5 elements, zero and negative ones all turn the memory off,
    // because such a queue would block every element or hold nothing.
    for (int length : {5, 8, 0, -2}) {
        QueueDataIndexing queue("Plain", 5, length);
        bool repeated = false;
        int previous = -1;
        for (int i = 0; i < 100; ++i) {
            int index = queue.GetNewRandomIndexQueue();
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 5);
            // Over 100 plain draws from 5 elements a direct repeat is all but certain, while a
            // queue of even one place would rule it out.
            repeated = repeated || index == previous;
            previous = index;
        }
        EXPECT_TRUE(repeated) << length;
        EXPECT_FALSE(queue.WriteInQueueIndex(1));
        EXPECT_EQ(queue.LastIndex(), -1);
    }
}

TEST_F(QueueDataIndexingTest, NoElementsGiveNoIndex) {
    QueueDataIndexing empty("Empty", 0, 3);
    EXPECT_EQ(empty.GetNewRandomIndexQueue(), -1);
    EXPECT_EQ(empty.RandomValue(), -1);
    QueueDataIndexing full("Full", 2, 1);
    ASSERT_TRUE(full.WriteInQueueIndex(0));
    // With 0 blocked out of two elements, 1 is the only candidate, so the random result is
    // certain.
    EXPECT_EQ(full.RandomValue(), 1);
}

TEST_F(QueueDataIndexingTest, ASavedQueueIsFittedToTheLengthKeepingTheNewest) {
    struct Case {
        std::vector<int> saved;
        std::vector<int> loaded;
    };
    // A short queue is padded with -1 at the front, so {4, 1} becomes {-1, 4, 1}. A long one loses
    // its oldest entries, so {7, 4, 1, 2} drops the 7.
    const Case cases[] = {
        {{4, 1}, {-1, 4, 1}},
        {{7, 4, 1, 2}, {4, 1, 2}},
        {{3, 0, 2}, {3, 0, 2}},
        {{}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        Data::Save(c.saved, "Saved");
        QueueDataIndexing queue("Saved", 10, 3);
        EXPECT_EQ(queue.QueueIndexing(), c.loaded);
    }
}

TEST_F(QueueDataIndexingTest, SavesOnlyWhenAsked) {
    QueueDataIndexing queue("Picks", 6, 2);
    ASSERT_TRUE(queue.WriteInQueueIndex(4));
    EXPECT_FALSE(Data::Exist("Picks"));
    queue.Save();
    QueueDataIndexing again("Picks", 6, 2);
    EXPECT_EQ(again.QueueIndexing(), (std::vector<int>{-1, 4}));
}

TEST_F(QueueDataIndexingTest, WritesShiftTowardsTheFront) {
    QueueDataIndexing queue("Writes", 10, 3);
    EXPECT_TRUE(queue.WriteInQueueIndex(1));
    EXPECT_TRUE(queue.WriteInQueueIndex(2));
    // Refused because 2 is still in the queue. The -1 below is refused because it marks an empty
    // place, and neither call shifts anything.
    EXPECT_FALSE(queue.WriteInQueueIndex(2));
    EXPECT_FALSE(queue.WriteInQueueIndex(-1));
    EXPECT_TRUE(queue.WriteInQueueIndex(3));
    EXPECT_TRUE(queue.WriteInQueueIndex(4));
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(queue.FirstIndex(), 2);
    // A forced write skips the duplicate check: {2, 3, 4} shifts to {3, 4, 4}.
    queue.ForceWriteInQueueIndex(4);
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{3, 4, 4}));
    // 7 is not in the queue, so it is accepted as asked and gives {4, 4, 7}. The forced call then
    // adds it a second time and gives {4, 7, 7}.
    EXPECT_EQ(queue.GetNewIndexQueue(7), 7);
    EXPECT_EQ(queue.GetForceNewIndexQueue(7), 7);
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{4, 7, 7}));
    // Valid indices for 10 elements run from 0 to 9, so 10 is not accepted and another index is
    // queued and returned in its place.
    int replaced = queue.GetNewIndexQueue(10);
    EXPECT_NE(replaced, 10);
    EXPECT_EQ(queue.LastIndex(), replaced);
    queue.ClearQueue();
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(QueueDataIndexingTest, StepsBackOnlyOverAFilledQueue) {
    QueueDataIndexing queue("Back", 10, 3);
    EXPECT_FALSE(queue.WritePrevStepQueueIndex());
    ASSERT_TRUE(queue.WriteInQueueIndex(5));
    EXPECT_FALSE(queue.WritePrevStepQueueIndex()); // second-to-last place still empty
    ASSERT_TRUE(queue.WriteInQueueIndex(6));
    ASSERT_TRUE(queue.WriteInQueueIndex(7));
    // Stepping back from {5, 6, 7} drops the newest pick 7 and brings 4, one below the old front
    // 5, into the first place.
    EXPECT_TRUE(queue.WritePrevStepQueueIndex());
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(queue.WritePrevStepQueueIndex());
    EXPECT_EQ(queue.QueueIndexing(), (std::vector<int>{3, 4, 5}));
    QueueDataIndexing fromZero("Zero", 10, 2);
    ASSERT_TRUE(fromZero.WriteInQueueIndex(0));
    ASSERT_TRUE(fromZero.WriteInQueueIndex(1));
    EXPECT_TRUE(fromZero.WritePrevStepQueueIndex());
    // One below a front of 0 is -1, the mark of an empty place, so the step succeeds but leaves
    // the front empty.
    EXPECT_EQ(fromZero.QueueIndexing(), (std::vector<int>{-1, 0}));
}

TEST_F(QueueDataIndexingTest, AnOutOfRangeLastEntryIsReplacedByANewPick) {
    // 9 was a possible index for a longer list, but 4 elements allow only 0 to 3.
    Data::Save(std::vector<int>{1, 9}, "Stale");
    QueueDataIndexing queue("Stale", 4, 2);
    int last = queue.LastIndex();
    EXPECT_GE(last, 0);
    EXPECT_LT(last, 4);
    // The replacement stands in the queue as well, so the 9 is not merely hidden from the caller.
    EXPECT_EQ(queue.QueueIndexing().back(), last);
}

/*
 * Checks that haptic requests are recorded whether or not haptics are switched on, and that only
 * those made while on count as played. The record and the switch are static state shared by the
 * whole process.
 */
#include "engine/services/Haptics.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class HapticsTest : public ::testing::Test {
protected:
    // Reset runs before and after each test, so neither the recorded calls nor a switch left off
    // can leak between tests.
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};
} // namespace

TEST_F(HapticsTest, RecordsEveryRequestAndPlaysOnlyWhileSwitchedOn) {
    EXPECT_TRUE(Haptics::IsEnabled());
    Haptics::ImpactLight();
    Haptics::Selection();
    Haptics::SetEnabled(false);
    Haptics::ImpactMedium();
    Haptics::NotificationError();
    Haptics::SetEnabled(true);
    Haptics::ImpactHeavy();
    Haptics::NotificationSuccess();
    Haptics::NotificationWarning();

    // The flag in each entry tells whether the switch was on at that call. Of the seven requests,
    // the two made while it was off carry false and are absent from Played() below.
    EXPECT_EQ(Haptics::Calls(), (std::vector<HapticCall>{
                                    {HapticFeedback::ImpactLight, true},
                                    {HapticFeedback::Selection, true},
                                    {HapticFeedback::ImpactMedium, false},
                                    {HapticFeedback::NotificationError, false},
                                    {HapticFeedback::ImpactHeavy, true},
                                    {HapticFeedback::NotificationSuccess, true},
                                    {HapticFeedback::NotificationWarning, true},
                                }));
    EXPECT_EQ(Haptics::Played(),
              (std::vector<HapticFeedback>{HapticFeedback::ImpactLight, HapticFeedback::Selection,
                                           HapticFeedback::ImpactHeavy, HapticFeedback::NotificationSuccess,
                                           HapticFeedback::NotificationWarning}));
    // Switched off first, so that the last check proves Reset turns it on again.
    Haptics::SetEnabled(false);
    Haptics::Reset();
    EXPECT_TRUE(Haptics::Calls().empty());
    EXPECT_TRUE(Haptics::IsEnabled());
}

/*
 * Checks what the day queries answer before anything is saved, and that clearing the retry flag
 * leaves the return-home flag and the current day alone.
 */
#include <gtest/gtest.h>

#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "plime/PlimeFixture.hpp"

namespace client {
namespace {

using CtrlMyDataTest = plime::PlimeTest;

TEST_F(CtrlMyDataTest, QueriesAnswerZeroBeforeAnySave) {
    const auto& data = CCtrlMyData::getInstance();
    EXPECT_EQ(data.getScoreDay("day_1"), 0);
    EXPECT_EQ(data.getStarsDay("day_1"), 0);
    EXPECT_EQ(data.getNbStarsWin(), 0);
    EXPECT_EQ(data.getDaySave("day_1"), nullptr);
    // getDaySave answers null for a day without a save, but this query throws, so callers need a
    // saved current day first.
    EXPECT_THROW(data.getCurrentDaySave(), std::out_of_range);
    EXPECT_EQ(CSaveManager::getInstance().getScoreAllDay(), 0);
}

TEST_F(CtrlMyDataTest, RetryIsClearedWhileReturnHomeStays) {
    auto& data = CCtrlMyData::getInstance();
    data.setReturnHome(true);
    data.setRetryDay(true);
    data.setCurrentDay("day_3");
    data.setRetryDay(false);
    EXPECT_FALSE(data.retryDay());
    EXPECT_TRUE(data.returnHome());
    EXPECT_EQ(data.currentDay(), "day_3");
}

} // namespace
} // namespace client

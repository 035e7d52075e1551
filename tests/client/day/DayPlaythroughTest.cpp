#include <gtest/gtest.h>

#include <string>

#include "client/day/PlaythroughFixture.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/progress/PlayedDays.hpp"

// Whole days of the shipped game, from the agenda to the end-of-day screen, each mini-game played by its kind's
// pilot through touches, tilt and breath alone.
namespace client {
namespace {

struct DayPlaythroughTest : Playthrough, ::testing::WithParamInterface<int> {};

// Each game won as well as it can be earns the day's three stars.
TEST_P(DayPlaythroughTest, EveryGameWonWellEarnsThreeStars) {
    const int day = GetParam();
    writePlayedDays(platform.files(), day - 1);
    ASSERT_NO_FATAL_FAILURE(reachAgenda());
    ASSERT_NO_FATAL_FAILURE(playDay(day));
    const std::string id = "day_" + std::to_string(day);
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay(id), 3)
        << CScoreClient::getInstance().scoreTotal << " points; " << summary;
}

INSTANTIATE_TEST_SUITE_P(Days, DayPlaythroughTest, ::testing::Range(1, 10));

} // namespace
} // namespace client

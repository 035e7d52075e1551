#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "client/config/Settings.hpp"
#include "client/day/PlaythroughFixture.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"

// Whole days of the shipped game, from the agenda to the end-of-day screen, each mini-game played by its kind's
// pilot through touches, tilt and breath alone.
namespace client {
namespace {

struct DayPlaythroughTest : Playthrough, ::testing::WithParamInterface<int> {
    /// A save in which every day before `day` was played with one star, so that it is open.
    void openUpTo(int day) {
        nlohmann::json days = nlohmann::json::object();
        for (int before = 1; before < day; ++before) {
            const std::string id = "day_" + std::to_string(before);
            days[id] = {{"id", id}, {"stars", 1}, {"point", 1}, {"organUnlock", true}};
        }
        platform.files().writeDocument(Settings().SAVE_PATH, nlohmann::json{{"data", {{"days", days}}}}.dump());
    }
};

// Each game won as well as it can be earns the day's three stars.
TEST_P(DayPlaythroughTest, EveryGameWonWellEarnsThreeStars) {
    const int day = GetParam();
    openUpTo(day);
    ASSERT_NO_FATAL_FAILURE(reachAgenda());
    ASSERT_NO_FATAL_FAILURE(playDay(day));
    const std::string id = "day_" + std::to_string(day);
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay(id), 3)
        << CScoreClient::getInstance().scoreTotal << " points; " << summary;
}

INSTANTIATE_TEST_SUITE_P(Days, DayPlaythroughTest, ::testing::Range(1, 10));

} // namespace
} // namespace client

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/minigames/start/StartFixture.hpp"

namespace client {
namespace {

// The pause menu covers the tap area and holds the light, the lanes and the clock; after it the game goes on.
TEST_F(StartTest, ThePauseMenuCoversTheGameAndHoldsEverything) {
    play("start_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 1));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*player.find("bt_empty"))) << "the menu covers the tap area";
    const int frame = light()->currentFrame();
    const auto vehicles = view().vehicleCount();
    runFor((budget() + 5) * 1000);
    EXPECT_EQ(ended, 0) << "no game ends while its menu is open";
    EXPECT_EQ(light()->currentFrame(), frame) << "the light waits";
    EXPECT_EQ(view().vehicleCount(), vehicles) << "no vehicle comes or goes";
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_NO_FATAL_FAILURE(waitForGreen(green() ? 2 : 1, 1));
    player.tapAt(TAP);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3000));
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
}

struct StartMenuChoiceTest : StartTest, ::testing::WithParamInterface<Choice> {};

// The menu's ways out leave no sound, no vehicle that moves on and no light that changes.
TEST_P(StartMenuChoiceTest, LeavesNothingRunning) {
    play("start_5");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_FALSE(player.find("traffic_lights"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    expectNoClockOutlivesTheGame();
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, StartMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Red, Green, Tapped, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Red", "Green", "Tapped", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct StartDeactivationTest : StartTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                // After a deactivation in the intro, the panel may have come and gone.
                ASSERT_TRUE(runUntil([&] { return player.find("start_panel") || view().playing(); }, 10000));
                break;
            case Moment::Red:
                ASSERT_NO_FATAL_FAILURE(reachPlayFromAnywhere());
                break;
            case Moment::Green:
                ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 1));
                break;
            case Moment::Tapped:
                if (!green()) {
                    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 1));
                }
                player.tapAt(TAP);
                break;
            case Moment::End:
                ASSERT_NO_FATAL_FAILURE(leaveGauge());
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win.
TEST_P(StartDeactivationTest, TheGameGoesOnToItsWin) {
    play("start_8");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment == Moment::Red || moment == Moment::Green; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, StartDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Red, Moment::Green,
                                           Moment::Tapped));

// Deactivated during the instruction panel, the game pauses only its sounds; the light stays red and the tap
// disarmed until the panel ends.
TEST_F(StartTest, ADeactivationDuringThePanelPausesOnlyTheSounds) {
    play("start_2");
    ASSERT_TRUE(player.waitShown("start_panel", 10000));
    hub(plime::EventGame::PAUSE_GAME);
    runFor(100);
    hub(plime::EventGame::RESUME_GAME);
    runFor(100);
    EXPECT_FALSE(player.find("continuer")) << "no menu opens over the panel";
    EXPECT_EQ(playing("BOUCLE_fond_Mobilette_ville"), 1) << "the town goes on";
    ASSERT_TRUE(player.find("start_panel"));
    ASSERT_TRUE(player.waitGone("start_panel"));
    EXPECT_FALSE(green()) << "the light rests on red until the first wait is over";
    EXPECT_EQ(ended, 0) << "the panel's end is not a start";
}

} // namespace
} // namespace client

/*
 * Interrupts the sorting game, through its pause menu or by deactivating it, and checks that it
 * then either resumes to its full score or leaves nothing running. The scripted player throws
 * items as `BoostFixture` does, and some tests keep a finger on the front item while the
 * interruption comes. Such a finger must come from `holdFront` before `lift` can raise it, since
 * `lift` uses the point stored there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "client/minigames/boost/BoostFixture.hpp"

namespace client {
namespace {

using plime::EventGame;

TEST_F(BoostTest, ThePauseMenuCoversTheGameAndNoGameEndsWhileItIsOpen) {
    play("boost_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    const auto all = items();
    // Stops one short, so that the game's end hangs on the item held next.
    for (std::size_t index = 0; index + 1 < all.size(); ++index) {
        ASSERT_NO_FATAL_FAILURE(throwFront(isGood(all[index])));
    }
    // The last item is let go under the menu: it waits there, unjudged.
    const auto finger = holdFront();
    ASSERT_TRUE(finger);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*player.find("zoneTouch"))) << "the menu covers the touch area";
    lift(*finger);
    // Counted before the long wait, so a drop judged under the menu would show as one jingle more.
    const int jingles = plays("JINGLE_DEF_0");
    // Five seconds longer than the rule's whole time: a clock still running under the menu would
    // have ended the game by now.
    runFor((budget() + 5) * 1000);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    EXPECT_EQ(queued(), 1) << "the item let go is still on its way";
    EXPECT_EQ(plays("JINGLE_DEF_0"), jingles);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    // Leaves time for the rest of the slide and the 35 frames between the last drop and the end.
    ASSERT_TRUE(runUntil([&] { return ended; }, 3000));
    EXPECT_EQ(queued(), 0);
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scoreSocial_ingame, 3000) << "the last item, a good one, reached the buddy";
}

struct BoostMenuChoiceTest : BoostTest, ::testing::WithParamInterface<Choice> {};

// With an item in the finger, another on its way and the bin's loop playing, the menu's way out leaves nothing
// behind.
TEST_P(BoostMenuChoiceTest, LeavesWithNoItemNoSoundAndNoClock) {
    play("boost_5");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    // The pattern starts 6, 1: a doughnut to the buddy, an apple to the bin.
    ASSERT_NO_FATAL_FAILURE(throwFront(true));
    ASSERT_NO_FATAL_FAILURE(throwFront(false));
    // Makes sure there is a loop to silence; without it the checks for silence below would prove
    // nothing.
    ASSERT_EQ(playing("Poubelle_vomie_boucle"), 1);
    const auto finger = holdFront();
    ASSERT_TRUE(finger);
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_FALSE(player.find("ITEM_POSITIONS"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    // The finger comes up only after the game has gone. The sounds are checked again below in case
    // this late touch or a leftover clock starts one.
    player.release(*finger);
    expectNoClockOutlivesTheGame();
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, BoostMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Filling, Instructions, Sorting, Holding, Sliding, LastDrop, End };

// googletest calls this to name the parameter in its output. `NAMES` is indexed by the enum's
// value, so a new step needs its name at the same place in both lists.
void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro",   "Filling", "Instructions", "Sorting",
                                     "Holding", "Sliding", "LastDrop",     "End"};
    *out << NAMES[static_cast<int>(moment)];
}

// Plays one game in steps. `reach` goes on from where the step before left off, so the steps must
// be taken in the enum's order with none skipped: `Sliding` lifts the finger that `Holding` put
// down.
struct BoostDeactivationTest : BoostTest, ::testing::WithParamInterface<Moment> {
    std::optional<int> finger;
    // Items let go so far, and so the index of the next one to take: 3 after `Sorting`, 4 after
    // `Sliding`, from where `LastDrop` goes on.
    std::size_t thrown = 0;

    void reach(Moment moment) {
        const auto all = items();
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Filling:
                ASSERT_TRUE(runUntil([&] { return player.find("ITEM_POSITIONS") != nullptr; }, 10000));
                break;
            case Moment::Instructions:
                ASSERT_TRUE(player.waitShown("start_panel", 10000));
                break;
            case Moment::Sorting:
                ASSERT_NO_FATAL_FAILURE(reachPlay());
                for (; thrown < 3; ++thrown) {
                    ASSERT_NO_FATAL_FAILURE(throwFront(isGood(all[thrown])));
                }
                break;
            case Moment::Holding:
                // Moves the item towards its right side, as a lift inside the touch area sends it
                // to the side it is on.
                finger = holdFront(isGood(all[thrown]) ? runtime::Point{40, 0} : runtime::Point{-40, 0});
                ASSERT_TRUE(finger);
                break;
            case Moment::Sliding:
                // `lift` runs the clock for just 50 ms, so the item is still sliding when this
                // step ends, though it already counts as thrown.
                lift(*finger);
                ++thrown;
                break;
            case Moment::LastDrop:
                // Lets the slide begun in the step before finish, so that the next item can be
                // grabbed.
                runFor(SLIDE_MS);
                for (; thrown < all.size(); ++thrown) {
                    ASSERT_NO_FATAL_FAILURE(throwFront(isGood(all[thrown])));
                }
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended; }, 3000));
                ASSERT_TRUE(player.tap("bt_next", 30000));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, holds a drop until the menu has
// closed, and still plays to its perfect win.
TEST_P(BoostDeactivationTest, TheGameGoesOnToItsWin) {
    play("boost_2");
    // The last function tells at which steps the menu is expected: from `Sorting` to `Sliding`.
    // `Instructions` comes too early and at `LastDrop` nothing is left to sort.
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment >= Moment::Sorting && moment < Moment::LastDrop; });
    // A failed `ASSERT` inside `reach` returns from `reach` alone, so the test has to stop itself
    // here.
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scoreSocial_ingame, 3000);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// `End` is left out because it is where every one of these games finishes.
INSTANTIATE_TEST_SUITE_P(Moments, BoostDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Filling, Moment::Instructions, Moment::Sorting,
                                           Moment::Holding, Moment::Sliding, Moment::LastDrop));

} // namespace
} // namespace client

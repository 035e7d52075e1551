/*
 * Tests the two helpers that shape touches before they are delivered: MoveMerger, which thins out
 * moves, and MarkedFingers, which keeps the fingers left by right clicks. Times are passed in as
 * plain numbers, so neither a clock nor a window is needed.
 */
#include <gmock/gmock.h>

#include "desktop/input/MarkedFingers.hpp"
#include "desktop/input/MoveMerger.hpp"

namespace desktop {
namespace {

using Phase = platform::TouchInput::Phase;

platform::TouchInput moveOf(int id, double x) {
    return {Phase::Move, id, x, 0};
}

TEST(MoveMergerTest, LetsSixtyMovesASecondThroughForEachFinger) {
    MoveMerger merger;
    int delivered = 0;
    // A mouse reporting every millisecond for one second, two fingers at once.
    for (int ms = 0; ms < 1000; ++ms) {
        for (const int id : {1, 2}) {
            delivered += merger.move(moveOf(id, ms), ms).has_value();
        }
        delivered += static_cast<int>(merger.due(ms).size());
    }
    // Sixty per finger, with one move of slack either way for rounding at the ends of the second.
    EXPECT_GE(delivered, 2 * 59);
    EXPECT_LE(delivered, 2 * 61);
}

TEST(MoveMergerTest, AHeldMoveKeepsTheLatestPlaceAndComesWhenDueOrBeforeTheEnd) {
    MoveMerger merger;
    ASSERT_TRUE(merger.move(moveOf(1, 10), 0));
    EXPECT_FALSE(merger.move(moveOf(1, 20), 5));
    EXPECT_FALSE(merger.move(moveOf(1, 30), 8));
    // The first move went through at 0, so the next is due one INTERVAL later, however many are
    // held meanwhile.
    EXPECT_DOUBLE_EQ(*merger.nextDue(), MoveMerger::INTERVAL);
    EXPECT_TRUE(merger.due(10).empty());

    const std::vector<platform::TouchInput> due = merger.due(17);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].x, 30);
    EXPECT_FALSE(merger.nextDue());

    // The move released at 17 counts as the latest one, so 20 is too soon again.
    EXPECT_FALSE(merger.move(moveOf(1, 40), 20));
    // Ending hands back the held move, to be sent before the End, and forgets the finger.
    const auto beforeEnd = merger.end(1);
    ASSERT_TRUE(beforeEnd);
    EXPECT_EQ(beforeEnd->x, 40);
    EXPECT_TRUE(merger.due(100).empty());
    // A finger that begins again is not held back by its past.
    EXPECT_TRUE(merger.move(moveOf(1, 50), 21));
}

TEST(MarkedFingersTest, ARightClickMarksAFingerAndASecondOneOnItLiftsIt) {
    MarkedFingers marked;
    const platform::TouchInput first = marked.toggle(100, 100, 7);
    EXPECT_EQ(first.phase, Phase::Begin);
    EXPECT_EQ(first.id, 7);
    // One unit out of reach, so this marks a second finger.
    EXPECT_EQ(marked.toggle(100 + MarkedFingers::REACH + 1, 100, 8).phase, Phase::Begin);

    // Within reach of both: the nearer one goes, at its own place.
    const platform::TouchInput lifted = marked.toggle(120, 100, 9);
    EXPECT_EQ(lifted.phase, Phase::End);
    EXPECT_EQ(lifted.id, 8);
    EXPECT_EQ(lifted.x, 100 + MarkedFingers::REACH + 1);
    ASSERT_EQ(marked.fingers().size(), 1u);

    EXPECT_FALSE(marked.lift(8));
    const auto lost = marked.lift(7);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->phase, Phase::End);
    EXPECT_TRUE(marked.fingers().empty());
}

} // namespace
} // namespace desktop

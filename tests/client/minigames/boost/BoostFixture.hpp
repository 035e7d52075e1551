#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CBoostRulesData.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The sorting game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct BoostTest : KindTest<CBoostRulesData> {
    BoostTest() : KindTest("boost") {}
    explicit BoostTest(const std::vector<std::string>& folders) : KindTest("boost", folders) {}

    /// Where a throw ends: well out of the touch area, towards the bin or the buddy.
    static constexpr runtime::Point TO_TRASH{250, 460};
    static constexpr runtime::Point TO_BUDDY{1130, 460};
    static constexpr runtime::Point AWAY_LEFT{520, 560};
    static constexpr double SLIDE_MS = 500;
    static constexpr runtime::Point MOVE_STEP{-30, 0};
    static constexpr int THROW_MS = 150;

    /// Past the intro, the queue's filling and the instructions, to the first grab.
    void reachPlay() {
        // The HUD and the instruction panel come together; the panel may have played out already.
        ASSERT_TRUE(runUntil([&] { return player.find("start_panel") || player.find("jauge_anime"); }, 15000));
        if (player.find("start_panel")) {
            ASSERT_NO_FATAL_FAILURE(skipPanel());
        }
        m_queue = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find("items_cont"));
        ASSERT_TRUE(m_queue);
    }
    /// The items of the rule's pattern, 1 to 6, in order.
    std::vector<int> items() const {
        std::vector<int> found;
        for (const auto& item : rule->pattern) {
            found.push_back(std::stoi(item));
        }
        return found;
    }
    /// Throws the front item to one side and waits for it to land.
    void throwFront(bool toBuddy) {
        ASSERT_TRUE(player.drag("zoneTouch", toBuddy ? TO_BUDDY : TO_TRASH, THROW_MS));
        runFor(SLIDE_MS);
    }
    /// Throws every item as `toBuddy` says of it, the last one once the clock shows `secondsAtLast`, if given.
    template <class ToBuddy>
    void sortAll(ToBuddy toBuddy, std::optional<std::int32_t> secondsAtLast = std::nullopt) {
        const auto all = items();
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (index + 1 == all.size() && secondsAtLast) {
                ASSERT_TRUE(runUntil([&] { return secondsLeft() <= *secondsAtLast; }, 30000));
            }
            ASSERT_NO_FATAL_FAILURE(throwFront(toBuddy(all[index])));
            ASSERT_FALSE(ended && index + 1 < all.size()) << "ended early, at item " << index;
        }
    }
    /// Puts a finger on the front item and moves it `by`; the finger stays down.
    std::optional<int> holdFront(runtime::Point by = MOVE_STEP) {
        const auto finger = player.press("zoneTouch");
        if (finger) {
            const auto at = *player.reachablePoint(*player.find("zoneTouch"));
            m_heldAt = {at.x + by.x, at.y + by.y};
            platform.input().after(0).touchMove(*finger, m_heldAt.x, m_heldAt.y);
            runFor(100);
        }
        return finger;
    }
    /// Lifts a finger of `holdFront` where it holds the item.
    void lift(int finger) {
        platform.input().after(0).touchEnd(finger, m_heldAt.x, m_heldAt.y);
        runFor(50);
    }
    /// The queue's clips on the stage now.
    int queued() const { return m_queue ? m_queue->numChildren() : -1; }
    std::shared_ptr<runtime::MovieClip> clip(const std::string& path) const {
        return std::dynamic_pointer_cast<runtime::MovieClip>(player.find(path));
    }

    /// The game's own sounds still playing, cinematic cues and shared sounds aside.
    std::vector<std::string> gameSoundsPlaying() {
        return playingWithPrefix({"MUSIQUE_BANC", "BANC_", "POUBELLE", "Poubelle"});
    }

    static bool isGood(int item) { return item <= 3; }

private:
    std::shared_ptr<runtime::DisplayObjectContainer> m_queue;
    runtime::Point m_heldAt;
};

} // namespace client

#include "client/minigames/boost/BoostPilot.hpp"

#include <gtest/gtest.h>

#include "client/minigames/boost/CGameplayBoost.hpp"

namespace client {
namespace {

/// The queue's front place on the clip of a queued item.
constexpr int FRONT_FRAME = 36;
/// Past a slide and the next item's walk to the front, or the 35 frames from the last drop to the end.
constexpr platform::Milliseconds FRONT_LIMIT = 2000;

} // namespace

void BoostPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    while (!ended()) {
        ASSERT_NO_FATAL_FAILURE(throwFront());
    }
}

void BoostPilot::throwFront() {
    std::shared_ptr<runtime::MovieClip> front;
    // The grab is armed again only once the item before has landed and left the queue.
    ASSERT_TRUE(m_world.runUntil(
        [&] {
            front = (m_thrown && m_thrown->parent()) ? nullptr : frontItem();
            return front || ended();
        },
        FRONT_LIMIT))
        << "no item came to the front";
    if (!front) {
        return;
    }
    m_thrown = front;
    ASSERT_TRUE(m_player.drag("zoneTouch", isGood(content(*front)) ? TO_BUDDY : TO_TRASH, FLICK_MS));
}

std::shared_ptr<runtime::MovieClip> BoostPilot::frontItem() const {
    const auto queue = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(m_player.find("items_cont"));
    if (!queue) {
        return nullptr;
    }
    for (int index = 0; index < queue->numChildren(); ++index) {
        const auto item = std::dynamic_pointer_cast<runtime::MovieClip>(queue->getChildAt(index));
        if (item && item != m_thrown && item->alpha() == 1 && item->currentFrame() == FRONT_FRAME) {
            return item;
        }
    }
    return nullptr;
}

int BoostPilot::content(const runtime::MovieClip& item) {
    const auto shown = item.child<runtime::MovieClip>("item_cont");
    EXPECT_TRUE(shown) << "a queued item shows its content";
    return shown ? shown->currentFrame() : CGameplayBoost::LAST_ITEM;
}

} // namespace client

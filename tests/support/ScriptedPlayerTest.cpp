/*
 * Tries the player on small scenes of filled squares. One test sets buttons a touch can reach
 * beside others that are covered, off screen, hidden or absent; the other has a button that
 * appears only after a while. Listeners log taps by name, so the assertions see what was
 * dispatched and not only what the player returned.
 */
#include "support/ScriptedPlayer.hpp"

#include <gtest/gtest-spi.h>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace headless {
namespace {

using runtime::Sprite;

// The square is drawn from the sprite's own origin, so x and y place its top left corner in the
// parent.
std::shared_ptr<Sprite> box(const char* name, double x, double y, double size = 100) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0x3A1F47);
    sprite->graphics().drawRect(0, 0, size, size);
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

struct ScriptedPlayerTest : testing::Test {
    Stepping world;
    ScriptedPlayer player{world};
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
    std::vector<std::string> taps;

    std::shared_ptr<Sprite> button(const char* name, double x, double y) {
        auto made = box(name, x, y);
        // The name is captured as a pointer and must outlive the button; the tests pass string
        // literals.
        made->addEventListener(runtime::TouchEvent::TOUCH_TAP, *owner,
                               [this, name](runtime::Event&) { taps.push_back(name); });
        return made;
    }
};

TEST_F(ScriptedPlayerTest, TapsWhatATouchReachesAndFailsOnWhatItCannot) {
    auto& stage = world.runtime.stage();
    auto menu = box("menu", 0, 0, 10);
    stage.addChild(menu);
    menu->addChild(button("open", 100, 100));
    menu->addChild(button("half_covered", 300, 100));
    // It spans 300 to 360 across and 100 to 160 down, which includes the button's middle at 350,
    // 150, so the tap must find a point further out.
    menu->addChild(box("cover_half", 300, 100, 60)); // over its top left only
    menu->addChild(button("covered", 500, 100));
    // It spans 490 to 610 across and 90 to 210 down, beyond every edge of the button.
    menu->addChild(box("cover_all", 490, 90, 120));
    menu->addChild(button("off_screen", 2000, 100));
    auto hidden = button("hidden", 700, 100);
    hidden->setVisible(false);
    menu->addChild(hidden);

    EXPECT_TRUE(player.tap("menu/open"));
    EXPECT_TRUE(player.tap("half_covered"));
    // Nothing in this scene changes with time, so a short limit replaces the default of 20000.
    EXPECT_NONFATAL_FAILURE(player.tap("covered", 500), "covered or off screen: covered");
    EXPECT_NONFATAL_FAILURE(player.tap("off_screen", 500), "covered or off screen: off_screen");
    EXPECT_NONFATAL_FAILURE(player.tap("hidden", 500), "not shown: hidden");
    EXPECT_NONFATAL_FAILURE(player.tap("menu/nothing", 500), "not shown: menu/nothing");
    EXPECT_EQ(taps, (std::vector<std::string>{"open", "half_covered"}));
}

TEST_F(ScriptedPlayerTest, WaitsForWhatAppearsLaterAndHoldsFingersDown) {
    auto& stage = world.runtime.stage();
    auto later = button("later", 100, 100);
    later->setVisible(false);
    stage.addChild(later);
    int begun = 0;
    later->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, *owner, [&](runtime::Event&) { ++begun; });
    // Later than the start of press() but well within its default limit, so the wait itself is
    // what is tested.
    world.runtime.scheduler().callLater(3000, *owner, [later] { later->setVisible(true); });

    const auto finger = player.press("later");
    ASSERT_TRUE(finger);
    EXPECT_GE(world.platform.clock().now(), 3000);
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(taps.empty()) << "a finger left down has not tapped";
    player.release(*finger);
    EXPECT_EQ(taps, std::vector<std::string>{"later"});
}

} // namespace
} // namespace headless

/*
 * Plays the round trip between the main menu and the day agenda by taps alone. Each controller
 * reports that the player leaves it through an event, whose listener disposes it, takes it off the
 * layer and shows the other one in its place. Choosing an open day ends the loop: the agenda goes,
 * nothing replaces it, and the day is left in `chosen` for the test to read.
 */
#include <gtest/gtest.h>

#include "client/config/EventClient.hpp"
#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/CCtrlMenuDays.hpp"
#include "client/menus/MenusFixture.hpp"
#include "plime/events/EventGame.hpp"

namespace client {
namespace {

using plime::EventGame;

/// Switches between the two controllers as the game object does, disposing each from inside the event that leaves
/// it, and keeps the day chosen.
struct MenusFlowTest : MenusTest {
    void showMenu() {
        auto menu = std::make_shared<CCtrlMenu>();
        // The listeners hold their controller weakly: a controller holds its listeners.
        menu->addEventListener(EventClient::SHOW_MENU_DAY, *this->owner, [this, left = menu.get()](runtime::Event&) {
            // The menu leaves before the agenda is built, so the two are not on the layer
            // together.
            leave(*left);
            showAgenda();
        });
        menu->init();
        show(menu);
    }
    void showAgenda() {
        auto agenda = std::make_shared<CCtrlMenuDays>();
        agenda->addEventListener(EventGame::BACK, *this->owner, [this, left = agenda.get()](runtime::Event&) {
            leave(*left);
            showMenu();
        });
        agenda->addEventListener(EventGame::PLAY_GAME, *this->owner,
                                 [this, left = agenda.get()](runtime::Event& event) {
                                     // Both casts throw on an event without data or with data
                                     // other than an int, so a changed payload fails the test.
                                     chosen = std::any_cast<int>(dynamic_cast<const CEventWithParam&>(event).data());
                                     leave(*left);
                                 });
        agenda->init();
        show(agenda);
    }
    template <class Controller>
    void leave(Controller& controller) {
        controller.dispose();
        plime::CLayerManager::getInstance().removeChild(controller);
    }
    void show(std::shared_ptr<runtime::DisplayObject> controller) {
        plime::CLayerManager::getInstance().addChild(std::move(controller), Constants::LAYER_BASE);
    }

    std::shared_ptr<runtime::Sprite> owner = std::make_shared<runtime::Sprite>();
    // Stays empty until PLAY_GAME arrives, which is how the test tells that a tap on a locked day
    // did nothing.
    std::optional<int> chosen;
};

TEST_F(MenusFlowTest, APlayerGoesToTheAgendaComesBackAndChoosesTheNextDay) {
    // Days 1 and 2 are ended with a star each, so day 3 is the next one open and day 4 is still
    // locked.
    restore(daysEnded(2, 1));
    showMenu();
    ASSERT_TRUE(player.tap("lecture"));
    ASSERT_TRUE(player.waitFor("day_3_on"));
    EXPECT_FALSE(player.find("lecture")) << "the menu has gone";
    ASSERT_TRUE(player.tap("day_4_off"));
    EXPECT_FALSE(chosen) << "day 4 is locked";
    ASSERT_TRUE(player.tap("bt_back"));
    ASSERT_TRUE(player.tap("lecture"));
    ASSERT_TRUE(player.tap("day_3_on"));
    // The event counts days from zero while the clips count from one: day_3_on gives 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(player.find("day_3_on")) << "the agenda has gone";
}

} // namespace
} // namespace client

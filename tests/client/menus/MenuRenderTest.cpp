#include <gtest/gtest.h>

#include <filesystem>

#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/CCtrlMenuDays.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"

namespace client {
namespace {

/// The narrowest and the widest screens the game is laid out for, at the design height.
struct Screen {
    const char* name;
    int width;
};
constexpr Screen SCREENS[] = {{"4x3", 1024}, {"19.5x9", 1664}};

/// The menus drawn at several states of progress on both screens, for looking at, with every button in reach of a
/// finger on each: what a tablet cuts off cannot be played.
struct MenuRenderTest : MenusTest {
    std::string png(const std::string& what, const Screen& screen) const {
        const auto folder = std::filesystem::path(testing::TempDir()) / "menus";
        std::filesystem::create_directories(folder);
        return (folder / (what + "_" + screen.name + ".png")).string();
    }
    void expectReachable(const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            const auto object = player.find(path);
            ASSERT_TRUE(object) << path;
            EXPECT_TRUE(player.reachablePoint(*object)) << path << " is out of a finger's reach";
        }
        // Buttons that touch invite a finger to press the wrong one.
        for (std::size_t a = 0; a < paths.size(); ++a) {
            for (std::size_t b = a + 1; b < paths.size(); ++b) {
                const auto first = player.find(paths[a]);
                const auto second = player.find(paths[b]);
                if (first && second) {
                    EXPECT_FALSE(first->getBounds(nullptr).intersects(second->getBounds(nullptr)))
                        << paths[a] << " overlaps " << paths[b];
                }
            }
        }
    }
};

TEST_F(MenuRenderTest, TheMainMenuAtEachStageOfTheBodyFigure) {
    for (int days : {0, 3, 9}) {
        restore(daysEnded(days));
        // The social buttons stand at the screen's edges, which are known when the menu is built.
        for (const Screen& screen : SCREENS) {
            showAtWidth(screen.width);
            auto menu = std::make_shared<CCtrlMenu>();
            menu->init();
            plime::CLayerManager::getInstance().addChild(menu, Constants::LAYER_BASE);
            runFor(200);
            expectReachable(
                {"lecture", "param", "achievments", "leader", "clip", "bt_like", "bt_fb_login", "bt_invit"});
            platform.screen().writePng(png("menu_" + std::to_string(days) + "_days", screen));
            menu->dispose();
            plime::CLayerManager::getInstance().removeChild(*menu);
        }
    }
}

TEST_F(MenuRenderTest, TheAgendaFreshLoggedOutAndWellPlayedLoggedIn) {
    struct State {
        const char* name;
        std::string days;
        std::int32_t total;
        bool loggedIn;
    };
    const State states[] = {
        {"fresh", "{}", 0, false},
        {"played", daysEnded(4, 2), 48250, true},
        {"finished", daysEnded(9, 3), 1234567, true},
    };
    for (const auto& state : states) {
        restore(state.days);
        CScoreClient::getInstance().scoreAllDay = state.total;
        if (state.loggedIn) {
            logIn();
        } else {
            logOut();
        }
        auto agenda = std::make_shared<CCtrlMenuDays>();
        agenda->init();
        plime::CLayerManager::getInstance().addChild(agenda, Constants::LAYER_BASE);
        if (state.loggedIn) {
            agenda->view()->getData(nlohmann::json{{"data", {{{"user", {{"id", "a"}}}, {"score", 50000}}}}}, "me");
        }
        for (const Screen& screen : SCREENS) {
            showAtWidth(screen.width);
            expectReachable({"bt_back", "day_1_on"});
            if (!state.loggedIn) {
                expectReachable({"bt_fb_connect"});
            }
            platform.screen().writePng(png(std::string("agenda_") + state.name, screen));
        }
        agenda->dispose();
        plime::CLayerManager::getInstance().removeChild(*agenda);
    }
}

} // namespace
} // namespace client

/*
 * Takes pictures of the overlays opened from the main menu, for a person to look at. One pass
 * opens each overlay by a tap, photographs it at two screen widths and goes back, with detours
 * through the credits and the deletion popup. The only checks on the pictures' content concern the
 * back button: it must be reachable, or out of reach under a popup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/MenusFixture.hpp"

namespace client {
namespace {

/// Each overlay over the menu, in both languages and on both screens, for looking at, with its back button in reach.
struct OverlayRenderTest : MenusTest, testing::WithParamInterface<std::string> {
    std::string language() const override { return GetParam(); }

    /// `covered` when a popup lies over the overlay, back button included.
    void shoot(const std::string& what, bool covered = false) {
        const auto folder = std::filesystem::path(testing::TempDir()) / "overlays";
        // Does nothing when the folder exists. Names join the overlay, language and width, as in
        // credits_fr_1024.png, so a later run overwrites its own pictures.
        std::filesystem::create_directories(folder);
        // Against the 1400-wide design, 1024 puts the edges at 188 and 1212, cropping the sides,
        // while 1664 puts them at -132 and 1532, beyond the design.
        for (const int width : {1024, 1664}) {
            showAtWidth(width);
            const auto back = player.find("bt_back");
            ASSERT_TRUE(back);
            // A covered button is still found by name, so being reachable is asked separately.
            EXPECT_EQ(player.reachablePoint(*back).has_value(), !covered) << what;
            platform.screen().writePng(
                (folder / (what + "_" + GetParam() + "_" + std::to_string(width) + ".png")).string());
        }
        // Back to the narrow screen, so that the taps between pictures all happen at the same
        // width.
        showAtWidth(1024);
    }
};

TEST_P(OverlayRenderTest, TheParametersCreditsGalleryAndLeaderboard) {
    restore(daysEnded(3, 2));
    std::filesystem::create_directories(platform.social().folder());
    for (const auto& [id, name, score] : std::vector<std::tuple<std::string, std::string, int>>{
             {"a", "Lou", 1800}, {"b", "Zoé-Marie de la Fontaine", 950}, {"c", "Sam", -1}, {"d", "Ana", -1}}) {
        nlohmann::json file{{"name", name}};
        // -1 marks a friend who has posted no score; the key is then left out of the file.
        if (score >= 0) {
            file["score"] = score;
        }
        std::ofstream(std::filesystem::path(platform.social().folder()) / (id + ".json")) << file.dump();
    }
    // Falls between Lou's 1800 and the 950 of the long name, which is there to try the width of
    // the name field.
    CScoreClient::getInstance().scoreAllDay = 1200;
    logIn();
    showAtWidth(1024);
    auto menu = std::make_shared<CCtrlMenu>();
    menu->init();
    plime::CLayerManager::getInstance().addChild(menu, Constants::LAYER_BASE);
    runFor(500);
    for (const auto& [button, what] : std::vector<std::pair<std::string, std::string>>{
             {"param", "parameters"}, {"achievments", "trophies"}, {"leader", "leaderboard"}}) {
        ASSERT_TRUE(player.tap(button));
        runFor(1000);
        shoot(what);
        if (what == "parameters") {
            ASSERT_TRUE(player.tap("bt_credits"));
            runFor(500);
            shoot("credits");
            ASSERT_TRUE(player.tap("bt_back"));
            ASSERT_TRUE(player.tap("bt_reset"));
            runFor(1000);
            shoot("delete", true);
            // The first button answers no. The popup needs time to close before the back button
            // beneath it can be tapped.
            ASSERT_TRUE(player.tap("reset_confirm/popup/bt_1"));
            runFor(1500);
        }
        ASSERT_TRUE(player.tap("bt_back"));
        runFor(500);
    }
    ASSERT_TRUE(player.tap("bt_invit"));
    runFor(1000);
    const auto folder = std::filesystem::path(testing::TempDir()) / "overlays";
    platform.screen().writePng((folder / ("invitations_" + GetParam() + ".png")).string());
    menu->dispose();
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayRenderTest, testing::Values("fr", "en"));

} // namespace
} // namespace client

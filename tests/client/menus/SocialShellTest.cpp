/*
 * Runs the whole game from launch and plays its social side by taps: the menu's overlays, sharing,
 * reminders and the leaderboard. Copies of the game are imitated one after the other, by shutting
 * down, swapping the documents folder and launching again over the same friends folder. What a
 * copy posts there is read back from the JSON files, and what it ranks is read from the
 * leaderboard on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "client/social/CLocalNotificationManager.hpp"
#include "client/social/SocialTaps.hpp"
#include "client/startup/ShellFixture.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {
namespace {

namespace fs = std::filesystem;

/// The whole game, its menu played by taps, over one friends folder that copies of the game share.
struct SocialShellTest : ShellTest {
    // Settings that the launch must see, such as launch parameters or the friends folder, have to
    // be in place before this call.
    void start() {
        launch();
        ASSERT_TRUE(reachMenu());
        runFor(500);
    }
    void logInByTaps() { client::logInByTaps(player); }
    /// The posted scores of the folder by player name.
    std::map<std::string, std::optional<std::int64_t>> posted() {
        std::map<std::string, std::optional<std::int64_t>> scores;
        // Keyed by name, so two files with the same name would count as one. A score that is not a
        // number gives an empty optional, which stays distinct from a posted 0.
        for (const auto& entry : fs::directory_iterator(platform.social().folder())) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            const nlohmann::json file = nlohmann::json::parse(std::ifstream(entry.path()));
            scores[file.value("name", "")] = file["score"].is_number()
                                                 ? std::optional<std::int64_t>(file["score"].get<std::int64_t>())
                                                 : std::nullopt;
        }
        return scores;
    }
    /// Another copy of the game: the documents of this one put aside, those of `other` brought back.
    void swapDocuments(const std::string& aside, const std::string& other) {
        // Call it with the game shut down, since it moves the folder the game keeps its documents
        // in. "data" is moved away first to free the name. When `other` does not exist, as on the
        // first swap to "second", no "data" folder is left and that copy starts without a save.
        const fs::path documents = platform.files().documentsFolder();
        fs::rename(documents / "data", documents / aside);
        if (fs::exists(documents / other)) {
            fs::rename(documents / other, documents / "data");
        }
    }
    std::vector<std::string> ranked() {
        std::vector<std::string> names;
        for (const std::string row : {"top_1", "top_2", "top_3", "top_4", "top_5"}) {
            const auto shown = player.find(row + "/txt_name");
            // A row counts as ranked when it is there with its name and shows no invite button, so
            // rows offering an invitation are left out. Names come in row order, best first.
            if (shown && player.find(row) && !player.find(row + "/bt_invite")) {
                names.push_back(std::dynamic_pointer_cast<runtime::TextField>(shown)->text());
            }
        }
        return names;
    }
};

TEST_F(SocialShellTest, EveryButtonOfTheMainMenuOpensWhatItSaysAndComesBack) {
    start();
    const auto& reminders = platform.reminders().pending();
    ASSERT_EQ(reminders.size(), 2u) << "the reminders are set at the first menu";
    // The first reminder waits one day, and the second repeats every week.
    EXPECT_EQ(reminders.at(6000).reminder.delaySeconds, CLocalNotificationManager::DAY_SECONDS);
    EXPECT_EQ(reminders.at(6001).reminder.repeatSeconds, CLocalNotificationManager::WEEK_SECONDS);

    struct Overlay {
        const char* button;
        const char* inside;
    };
    // `inside` is a child found only while its overlay is open, so it shows both that the overlay
    // came and that it went.
    for (const Overlay overlay : {Overlay{"param", "bt_credits"}, Overlay{"achievments", "achv_15"}}) {
        SCOPED_TRACE(overlay.button);
        ASSERT_TRUE(player.tap(overlay.button));
        ASSERT_TRUE(player.waitFor(overlay.inside));
        ASSERT_TRUE(player.tap("bt_back"));
        // The overlay has to be gone before the next button of the menu is tapped.
        ASSERT_TRUE(player.waitGone(overlay.inside));
    }
    logInByTaps();
    EXPECT_FALSE(player.find("bt_fb_login")) << "logged in, the login button hides";
    ASSERT_TRUE(player.tap("leader"));
    ASSERT_TRUE(player.waitFor("top_1"));
    ASSERT_TRUE(player.tap("bt_back"));
    ASSERT_TRUE(player.waitGone("top_1"));

    ASSERT_TRUE(player.tap("bt_like"));
    EXPECT_EQ(platform.system().pages().back(), "page/index.html");
    ASSERT_TRUE(player.tap("bt_invit"));
    runFor(1000);
    for (const char* share : {"bt_mail", "bt_sms", "bt_twitter"}) {
        // The panel stays open after a share, so the three buttons are tapped in a row without
        // opening it again.
        ASSERT_TRUE(player.tap(std::string("invit_panel/") + share)) << share;
        runFor(300);
    }
    EXPECT_EQ(platform.sharing().shares().size(), 3u);
    // The envelope, tapped again, closes the panel, as a player expects.
    const auto envelope = player.find("bt_invit")->getBounds(nullptr);
    // Tapped by position, at the centre of its bounds: an envelope at x 40 and 100 wide is tapped
    // at 90. The tap goes to whatever lies on top there, as a finger's would.
    player.tapAt({envelope.x + envelope.width / 2, envelope.y + envelope.height / 2});
    runFor(1000);
    EXPECT_FALSE(player.find("bt_empty"));

    ASSERT_TRUE(player.tap("lecture"));
    ASSERT_TRUE(runUntil([&] { return game()->menuDays() != nullptr; }));
}

// Each start registers the game for notifications once; opening it from a reminder is logged and changes nothing.
TEST_F(SocialShellTest, AnOpeningFromAReminderIsOnlyLogged) {
    // The debug parameter and the console are both set before the launch, so that lines are
    // collected from the beginning.
    platform.system().setLaunchParameters({{"debug", "true"}});
    std::vector<std::string> lines;
    plime::CDebug::setPageConsole([&](const std::string&, const std::string& line) { lines.push_back(line); });
    start();
    EXPECT_EQ(platform.reminders().registrations(), 1);
    // Taken after the start, when the menu has set its reminders, so any change below comes from
    // the opening.
    const auto pending = platform.reminders().pending().size();
    platform.reminders().open({"local", "Mirtel Glimba", "Reviens !", R"({"id":6000})"});
    runFor(500);
    // The console's function refers to the local `lines`, so it is removed before that list goes
    // out of scope.
    plime::CDebug::setPageConsole({});
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Mirtel Glimba, Reviens !, {\"id\":6000}") != std::string::npos;
    }));
    EXPECT_TRUE(player.find("lecture")) << "still on the menu";
    EXPECT_EQ(platform.reminders().pending().size(), pending);
}

TEST_F(SocialShellTest, TwoCopiesRankEachOtherAndDeletingProgressZeroesThePostedScore) {
    start();
    logInByTaps();
    openAgenda();
    runFor(500);
    chooseDay(0);
    playDay(true);
    ASSERT_TRUE(player.tap("ending_buttons/bt_home"));
    ASSERT_TRUE(reachMenu());
    const auto first = posted();
    // Only one copy has logged in so far, so the single entry is this player's and begin() is
    // enough to reach it.
    ASSERT_EQ(first.size(), 1u);
    const std::int64_t score = first.begin()->second.value_or(0);
    EXPECT_GT(score, 0) << "the day's total is posted";

    // The second copy: its own documents, the same friends folder, a player of its own.
    shutDown();
    swapDocuments("first", "second");
    platform.social().useFolder(platform.social().folder(), "Noa");
    watchErrors(true);
    start();
    logInByTaps();
    ASSERT_TRUE(player.tap("leader"));
    runFor(1000);
    // Noa has not played a day yet, but is ranked all the same, below Camille's score.
    EXPECT_EQ(ranked(), (std::vector<std::string>{"Camille", "Noa"}));
    ASSERT_TRUE(player.tap("bt_back"));

    shutDown();
    swapDocuments("second", "first");
    // Without a name the folder goes back to the default player, Camille.
    platform.social().useFolder(platform.social().folder());
    watchErrors(true);
    // No login by taps this time: this copy logged in before it was shut down, and the leaderboard
    // is opened straight away.
    start();
    ASSERT_TRUE(player.tap("leader"));
    runFor(1000);
    EXPECT_EQ(ranked(), (std::vector<std::string>{"Camille", "Noa"})) << "the first copy sees the second";
    ASSERT_TRUE(player.tap("bt_back"));

    ASSERT_TRUE(player.tap("param"));
    ASSERT_TRUE(player.tap("bt_reset"));
    runFor(1000);
    ASSERT_TRUE(player.tap("reset_confirm/popup/bt_2"));
    // Covers the confirmation, which holds for a while before the parameters close by themselves.
    runFor(4000);
    EXPECT_FALSE(player.find("bt_credits")) << "the parameters have closed";
    // The entry must remain with a score of 0: at() throws if the player's file is gone, and an
    // empty score does not equal 0.
    EXPECT_EQ(posted().at("Camille"), 0);
    EXPECT_EQ(game()->menu()->view()->mc()->child<runtime::DisplayObjectContainer>("estomac_cont")->numChildren(), 0)
        << "the figure is emptied";
}

} // namespace
} // namespace client

/*
 * Runs the leaderboard view over real JSON files: a test writes player files into the social
 * folder, sets the local total, logs in, opens the view and reads its row clips back as text.
 * Files and login are in place before the view opens, and the rows are read after time has run.
 * One fixture member holds the current view, which the row helpers look into, so they need an
 * opened view that has not been disposed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/menus/CLeaderBoardView.hpp"
#include "client/menus/MenusFixture.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CImageSwfFromUrl.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/raster/Picture.hpp"

namespace client {
namespace {

/// The leaderboard over a friends folder that other players wrote.
struct LeaderBoardTest : MenusTest {
    // The id becomes the file name, so writing the same id again replaces the earlier file. With
    // no score the "score" key is left out rather than written as 0; that absence marks a friend
    // to invite, while a total of 0 is still ranked.
    void writePlayer(const std::string& id, const std::string& name, std::optional<std::int64_t> score,
                     const std::string& picture = "") {
        nlohmann::json file{{"name", name}};
        if (score) {
            file["score"] = *score;
        }
        if (!picture.empty()) {
            file["picture"] = picture;
        }
        std::filesystem::create_directories(platform.social().folder());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a view can read it.
        std::ofstream(std::filesystem::path(platform.social().folder()) / (id + ".json")) << file.dump();
    }
    void open() {
        view = std::make_shared<CLeaderBoardView>();
        view->init();
        runFor(600);
    }
    std::shared_ptr<runtime::MovieClip> row(const std::string& name) const {
        return view->mc()->child<runtime::MovieClip>(name);
    }
    std::string field(const std::string& name, const char* text) const {
        return row(name)->child<runtime::TextField>(text)->text();
    }
    /// "rank name score" of each shown row, top to bottom, then the player's row; "name +" for an invitation.
    std::vector<std::string> shown() const {
        std::vector<std::string> rows;
        // The names run in screen order with the player's extra row last, so the position in the
        // result is the position on screen.
        for (const std::string name : {"top_1", "top_2", "top_3", "top_4", "top_5", "player_rank"}) {
            // Hidden rows add nothing to the result: a player among the first five gives five
            // strings, a player ranked seventh gives six.
            if (!row(name)->visible()) {
                continue;
            }
            // The invite button decides the format. An invitation's rank and score are left out of
            // the string, so their text is not checked here.
            const bool invitation = row(name)->child("bt_invite")->visible();
            rows.push_back(invitation ? field(name, "txt_name") + " +"
                                      : field(name, "txt_rank") + " " + field(name, "txt_name") + " " +
                                            field(name, "txt_score"));
        }
        return rows;
    }

    std::shared_ptr<CLeaderBoardView> view;
};

// With 500 points three friends are ahead, so the player is fourth, p5 and p6 drop off and the
// extra row stays hidden. With 50 points six are ahead, so the rank is 7 and the extra row follows
// the five best. In the two-player case 300 and 40 take two rows and leave three, so i4 gets none
// although four friends are unscored.
TEST_F(LeaderBoardTest, RanksTheFriendsWhoPlayWithTheLocalTotalAndOffersTheFreeRows) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> others;
        int unscored;
        std::int64_t local;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"seven players, the player fourth",
         {900, 800, 700, 300, 200, 100},
         2,
         500,
         {"1 p1 900", "2 p2 800", "3 p3 700", "4 Camille 500", "5 p4 300"}},
        {"seven players, the player seventh",
         {900, 800, 700, 300, 200, 100},
         2,
         50,
         {"1 p1 900", "2 p2 800", "3 p3 700", "4 p4 300", "5 p5 200", "7 Camille 50"}},
        {"two players", {300}, 4, 40, {"1 p1 300", "2 Camille 40", "i1 +", "i2 +", "i3 +"}},
        {"alone", {}, 4, 0, {"1 Camille 0", "i1 +", "i2 +", "i3 +", "i4 +"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, files of a longer case would stay: the third case writes p1 alone, and p2
        // to p6 from the second would still be ranked.
        std::filesystem::remove_all(platform.social().folder());
        for (std::size_t i = 0; i < c.others.size(); ++i) {
            writePlayer("p" + std::to_string(i + 1), "p" + std::to_string(i + 1), c.others[i]);
        }
        for (int i = 1; i <= c.unscored; ++i) {
            writePlayer("i" + std::to_string(i), "i" + std::to_string(i), std::nullopt);
        }
        CScoreClient::getInstance().scoreAllDay = static_cast<std::int32_t>(c.local);
        logIn();
        open();
        EXPECT_EQ(shown(), c.expected);
        // The view goes before the logout, and the next case starts logged out with a view of its
        // own.
        view->dispose();
        logOut();
    }
}

TEST_F(LeaderBoardTest, ShowsTheLocalTotalOverAHigherPostedScoreAndANewAnswerReplacesTheRows) {
    writePlayer("friend", "Lou", 300);
    CScoreClient::getInstance().scoreAllDay = 120;
    logIn();
    // Another copy of the game posted more than this one has.
    const std::string me = CFacebookManager::getInstance().getMyId();
    // The file carries the player's own id. Were it taken for a friend there would be a third row,
    // and were its score used, Camille would lead with 9999 instead of standing second with 120.
    writePlayer(me, "Camille", 9999);
    open();
    EXPECT_EQ(shown(), (std::vector<std::string>{"1 Lou 300", "2 Camille 120"}));
    const nlohmann::json answer{{"data", {{{"user", {{"id", "friend"}, {"name", "Lou"}}}, {"score", 300}}}}};
    view->getData(answer);
    // The same one-friend answer is given twice on purpose: if answers were appended, friendScore
    // would hold 2 entries instead of 1.
    view->getData(answer);
    EXPECT_EQ(view->friendScore().size(), 1u);
    EXPECT_EQ(shown().front(), "1 Lou 300");
}

TEST_F(LeaderBoardTest, NamesStayPlainTextAndOnlyAGoodPictureOfTheFolderReplacesTheDefault) {
    std::filesystem::create_directories(platform.social().folder());
    runtime::Image dot(8, 8);
    runtime::writePng(dot, (std::filesystem::path(platform.social().folder()) / "lou.png").string());
    std::ofstream(std::filesystem::path(platform.social().folder()) / "broken.png") << "not a picture";
    writePlayer("a", "<b>Lou</b> & co", 400, "lou.png");
    writePlayer("b", std::string(100, 'x'), 300, "../../secret.png");
    writePlayer("c", "Sam", 200, "broken.png");
    // A picture that cannot be read is an error of its clip; nothing else may fail.
    std::vector<std::string> errors;
    // This watch stands in for the failing one during login and opening. It captures the local
    // list by reference, so it has to be replaced before the test ends.
    plime::CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
    logIn();
    open();
    plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
    // Exactly one line is expected, so the path leading out of the folder must be passed over
    // without an error of its own.
    EXPECT_THAT(errors,
                ::testing::ElementsAre(::testing::HasSubstr("] Error # Bmp null when cloning:friends:broken.png")));
    EXPECT_EQ(field("top_1", "txt_name"), "<b>Lou</b> & co");
    // A name of 100 characters is cut to its first 64.
    EXPECT_EQ(field("top_2", "txt_name"), std::string(64, 'x'));
    // Gives null unless the container holds a single child of the URL image class, so a default
    // picture of another kind counts as no picture.
    const auto picture = [&](const char* name) {
        const auto avatar = row(name)->child<runtime::DisplayObjectContainer>("avatar_container");
        return avatar->numChildren() == 1 ? std::dynamic_pointer_cast<plime::CImageSwfFromUrl>(avatar->getChildAt(0))
                                          : nullptr;
    };
    ASSERT_TRUE(picture("top_1"));
    EXPECT_TRUE(picture("top_1")->isLoaded());
    EXPECT_FALSE(picture("top_2")) << "a path out of the folder keeps the default";
    EXPECT_FALSE(picture("top_3")) << "a bad picture keeps the default";
}

TEST_F(LeaderBoardTest, AnInvitationGoesToItsRowsFriendOnceAndAnswersAfterTheViewChangeNothing) {
    writePlayer("friend", "Lou", 300);
    writePlayer("i1", "Ana", std::nullopt);
    writePlayer("i2", "Bea", std::nullopt);
    logIn();
    open();
    // Lou and the player fill the first two rows, which puts the two invitations in top_3 and
    // top_4.
    ASSERT_TRUE(player.tap("top_4/bt_invite"));
    runFor(300);
    ASSERT_EQ(platform.sharing().shares().size(), 1u) << "the stand-in invites by mail";
    EXPECT_FALSE(row("top_4")->child("bt_invite")->visible());
    EXPECT_EQ(platform.analytics().events().back(),
              (headless::HeadlessAnalytics::Event{"LEADERBOARDS", "INVITE", "CLICK"}));

    view->dispose();
    view = std::make_shared<CLeaderBoardView>();
    view->init();
    // Disposed before any time runs, so an answer still on its way finds the view gone. The direct
    // getData call then tests the same for a late answer, and the clip must stay null.
    view->dispose();
    runFor(600);
    view->getData(nlohmann::json{{"data", nlohmann::json::array()}});
    EXPECT_FALSE(view->mc());
}

} // namespace
} // namespace client

/*
 * Checks what the agenda shows and sends for a given save, total score and list of friends. A test
 * puts the save or login it needs in place, then openAgenda builds the controller, which joins the
 * base layer once it says it is initialised. The helpers read the result from the view's clips,
 * texts and filters, while taps go through the scripted player and the events sent are gathered in
 * heard. Tests that open several agendas dispose of each one and take it off the layer before the
 * next, since the layer manager is shared.
 */
#include <gtest/gtest.h>

#include "client/config/EventClient.hpp"
#include "client/menus/CCtrlMenuDays.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using plime::EventGame;

struct AgendaTest : MenusTest {
    void openAgenda() {
        agenda = std::make_shared<CCtrlMenuDays>();
        listen(*agenda, {EventGame::INITIALISED, EventGame::BACK, EventGame::PLAY_GAME});
        agenda->addEventListener(EventGame::INITIALISED, *agenda, [this](runtime::Event&) {
            plime::CLayerManager::getInstance().addChild(agenda, Constants::LAYER_BASE);
        });
        // Comes after both listeners are in place: the tests look at the screen as soon as this
        // returns, so the event that puts the agenda on its layer must not be missed.
        agenda->init();
    }
    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) const {
        return agenda->view()->mc()->child<runtime::MovieClip>(name);
    }
    /// How many stars of an open day are lit.
    int litStars(int day) const {
        int lit = 0;
        for (const char* star : {"STAR_01", "STAR_02", "STAR_03"}) {
            // Frame 2 is the lit look of a star, and each comparison adds 0 or 1.
            lit += clip("day_" + std::to_string(day) + "_on")->child<runtime::MovieClip>(star)->currentFrame() == 2;
        }
        return lit;
    }
    /// The open days, by their number, as a player sees them.
    std::vector<int> openDays() {
        std::vector<int> open;
        for (int day = 1; day <= 9; ++day) {
            const std::string name = "day_" + std::to_string(day);
            const bool on = player.find(name + "_on") != nullptr;
            // The two booleans must differ, so a day that shows both looks fails, and so does one
            // that shows neither.
            EXPECT_NE(on, player.find(name + "_off") != nullptr) << name << " shows one look exactly";
            if (on) {
                open.push_back(day);
            }
        }
        return open;
    }
    std::shared_ptr<runtime::TextField> rankText() const {
        return clip("medal_cont")->child<runtime::DisplayObjectContainer>("txt_rank")->child<runtime::TextField>("txt");
    }
    // The medal's colour is read from the bevel around the rank, which must be the first filter:
    // at throws when there is none, and std::get when it is of another kind.
    std::uint32_t rankShadow() const {
        const auto& filters = clip("medal_cont")->child("txt_rank")->filters();
        return std::get<runtime::BevelFilter>(filters.at(0)).shadow;
    }
    // Frame 1 is no medal, 2 bronze, 3 silver and 4 gold.
    int medalFrame() const { return clip("medal_cont")->currentFrame(); }
    std::string text(const char* name) const { return agenda->view()->mc()->child<runtime::TextField>(name)->text(); }
    static nlohmann::json entry(const std::string& id, std::int64_t score) {
        return {{"user", {{"id", id}, {"name", id}}}, {"score", score}};
    }
    /// A list of `others` friends scoring 100, 200, ... and, when `ownScore` is given, the player's own entry.
    static nlohmann::json friends(int others, std::optional<std::int64_t> ownScore = std::nullopt) {
        // Made an array explicitly, because a default json value is null: friends(0) must give an
        // empty list and not a missing one.
        nlohmann::json list = nlohmann::json::array();
        for (int at = 1; at <= others; ++at) {
            list.push_back(entry("friend" + std::to_string(at), 100LL * at));
        }
        if (ownScore) {
            list.push_back(entry("me", *ownScore));
        }
        return {{"data", list}};
    }

    std::shared_ptr<CCtrlMenuDays> agenda;
};

TEST_F(AgendaTest, LocksAndStarsFollowTheSave) {
    // The two lists run in parallel: stars[at] is the number of lit stars on day open[at], so they
    // need the same length.
    struct Case {
        const char* days;
        std::vector<int> open;
        std::vector<int> stars;
    };
    // A day opens once the one before it has stars. With days 1 and 3 saved but not 2, day 2 opens
    // and day 3 stays locked, whatever its own entry says. In the last case 99 stars count as
    // none, so even day 2 is locked.
    const std::vector<Case> cases = {
        {"{}", {1}, {0}},
        {R"({"day_1": {"id": "day_1", "stars": 2, "organUnlock": true}, "day_2": {"id": "day_2", "stars": 0}})",
         {1, 2},
         {2, 0}},
        {R"({"day_1": {"id": "day_1", "stars": 3}, "day_3": {"id": "day_3", "stars": 3}})", {1, 2}, {3, 0}},
        // What a broken or hostile save holds still reaches the agenda.
        {R"({"day_1": {"id": "day_1", "stars": 99}, "day_42": {"id": "day_42", "stars": 3},
            "day_2": {"id": "day_2", "stars": "three"}})",
         {1},
         {0}},
    };
    for (const auto& [days, open, stars] : cases) {
        SCOPED_TRACE(days);
        restore(days);
        openAgenda();
        EXPECT_EQ(openDays(), open);
        for (std::size_t at = 0; at < open.size(); ++at) {
            EXPECT_EQ(litStars(open[at]), stars[at]) << "day " << open[at];
        }
        for (int day = 1; day <= 9; ++day) {
            // The open days run from day 1 without a gap, so their count is also the last open
            // day: with {1, 2}, days 1 and 2 use the open look and 3 to 9 the locked one.
            const char* look = day <= static_cast<int>(open.size()) ? "_on" : "_off";
            EXPECT_EQ(clip("day_" + std::to_string(day) + look)->currentFrame(),
                      CGameRulesManager::getInstance().getDayData(static_cast<std::size_t>(day - 1))->organFrame);
        }
        // Without this the next case would find this agenda's days on the layer beside its own.
        agenda->dispose();
        plime::CLayerManager::getInstance().removeChild(*agenda);
    }
}

TEST_F(AgendaTest, ChoosingAnOpenDaySendsPlayGameWithItsIndexAndALockedDayNothing) {
    restore(daysEnded(2, 3));
    openAgenda();
    ASSERT_TRUE(player.tap("day_4_off"));
    EXPECT_EQ(heardTypes(), std::vector<std::string>{EventGame::INITIALISED}) << "a locked day cannot be played";
    ASSERT_TRUE(player.tap("day_3_on/STAR_01")) << "the star of the last open day, which is unlit";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].type, EventGame::PLAY_GAME);
    // The event carries an index from 0, so day 3 is sent as 2. It must be held as an int, as
    // any_cast throws on any other type.
    EXPECT_EQ(std::any_cast<int>(heard[1].data), 2);
    ASSERT_TRUE(player.tap("day_1_on/STAR_02"));
    EXPECT_EQ(std::any_cast<int>(heard.back().data), 0);
}

TEST_F(AgendaTest, BackStopsTheOneShotAndIsSentOnce) {
    openAgenda();
    // Lets the agenda's sound start, so that going back has something to stop.
    runFor(500);
    ASSERT_EQ(plays("SON_ONE_SHOT_AGENDA").size(), 1u) << "six frames in";
    EXPECT_DOUBLE_EQ(plays("SON_ONE_SHOT_AGENDA")[0]->volume, 0.8);
    ASSERT_TRUE(player.tap("bt_back"));
    // The button is still there to be tapped a second time, but that tap must send no event and
    // play no sound.
    ASSERT_TRUE(player.tap("bt_back"));
    EXPECT_EQ(heardTypes(), (std::vector<std::string>{EventGame::INITIALISED, EventGame::BACK}));
    EXPECT_TRUE(plays("SON_ONE_SHOT_AGENDA")[0]->stopped);
    EXPECT_EQ(plays("BOUTON_AGENDA_Retour").size(), 1u);
}

TEST_F(AgendaTest, TheTotalIsGroupedByThreesFromTheRight) {
    for (const auto& [total, shown] : std::vector<std::pair<std::int32_t, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}}) {
        // Set before the agenda opens, as the text is read straight afterwards. The cases 999 and
        // 1000 lie on either side of the first separator.
        CScoreClient::getInstance().scoreAllDay = total;
        openAgenda();
        EXPECT_EQ(text("txt_score_num"), shown);
        agenda->dispose();
        plime::CLayerManager::getInstance().removeChild(*agenda);
    }
}

TEST_F(AgendaTest, ALoggedOutPlayerSeesAQuestionMarkAndTheConnectButtonUntilTheLogin) {
    openAgenda();
    EXPECT_EQ(rankText()->text(), "?");
    EXPECT_EQ(medalFrame(), 1);
    EXPECT_EQ(rankShadow(), CMenuDaysView::COLOR_NO_MEDAL);
    ASSERT_TRUE(player.waitFor("bt_fb_connect"));
    plime::CEventManager::getInstance().dispatchEventWith(EventClient::FACEBOOK_LOGIN);
    EXPECT_TRUE(player.waitGone("bt_fb_connect"));
}

TEST_F(AgendaTest, TheRankPlacesTheLocalTotalAmongTheFriends) {
    struct Case {
        const char* what;
        std::optional<nlohmann::json> answer;
        std::int32_t local;
        std::string text;
        int frame;
        std::uint32_t shadow;
    };
    // The rank is one more than the number of friends above the local total; the player's own
    // entry is passed over, even at 9999. Friends score 100, 200 and so on, so with 20 of them and
    // a total of 950, the eleven from 1000 to 2000 are ahead and the rank is 12. With 120 friends
    // and 2050, a hundred are ahead, which shows as "99+". In the last case only the entry of 900
    // is well formed, and it puts a total of 100 second.
    const std::vector<Case> cases = {
        {"alone", friends(0, 50), 50, "1", 4, CMenuDaysView::COLOR_GOLD},
        {"an empty list", friends(0), 0, "1", 4, CMenuDaysView::COLOR_GOLD},
        {"fourth", friends(5, 9999), 250, "4", 1, CMenuDaysView::COLOR_NO_MEDAL},
        {"remote score behind the local total", friends(5, 10), 450, "2", 3, CMenuDaysView::COLOR_SILVER},
        {"no own entry", friends(5), 350, "3", 2, CMenuDaysView::COLOR_BRONZE},
        {"twelfth", friends(20, 0), 950, "12", 1, CMenuDaysView::COLOR_NO_MEDAL},
        {"hundredth", friends(120, 0), 2050, "99+", 1, CMenuDaysView::COLOR_NO_MEDAL},
        {"a failed request", std::nullopt, 0, "?", 1, CMenuDaysView::COLOR_NO_MEDAL},
        {"entries of the wrong shape", nlohmann::json{{"data", {1, "x", {{"score", "high"}}, entry("f", 900)}}}, 100,
         "2", 3, CMenuDaysView::COLOR_SILVER},
    };
    logIn();
    openAgenda();
    EXPECT_FALSE(player.find("bt_fb_connect")) << "a logged-in player has no connect button";
    // Taken once, while the text is a single character. The cases share one agenda, so each drop
    // must be measured from here: "99+" after "12" sits 11 lower than at rest, not 17.
    const double restY = rankText()->y();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CScoreClient::getInstance().scoreAllDay = c.local;
        // Hands the answer straight to the view, so no request has to be awaited. An empty
        // optional stands for a request that failed.
        agenda->view()->getData(c.answer, "me");
        EXPECT_EQ(rankText()->text(), c.text);
        EXPECT_EQ(medalFrame(), c.frame);
        EXPECT_EQ(rankShadow(), c.shadow);
        const double drop = c.text.size() == 3 ? 11 : c.text.size() == 2 ? 6 : 0;
        EXPECT_DOUBLE_EQ(rankText()->y(), restY + drop);
        EXPECT_DOUBLE_EQ(rankText()->style().size, c.text.size() == 3 ? 30 : c.text.size() == 2 ? 40 : 50);
    }
}

TEST_F(AgendaTest, AnAnswerAfterTheAgendaIsGoneChangesNothing) {
    logIn();
    openAgenda();
    // This pointer keeps the view alive after the agenda is disposed of, as a request still
    // waiting for its answer could.
    const auto view = agenda->view();
    agenda->dispose();
    view->getData(friends(3, 0), "me");
    // The disposed agenda has no children left, and the late answer must not have put any back.
    EXPECT_EQ(agenda->numChildren(), 0);
}

} // namespace
} // namespace client

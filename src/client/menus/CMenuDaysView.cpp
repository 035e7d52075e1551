/*
 * Shows the agenda and works out two things for it: which days can be tapped, from a chain of
 * stars, and which rank the medal shows, from a list of scores. The clip is complete when init
 * returns, but the scores may come later through getData, requested at once for a logged-in player
 * or after a login event on the hub. Clip names carry the day numbers, so onClickDay reads back
 * from the name what dayClip put into it. The pointers that dispose resets tell late callbacks to
 * do nothing.
 */
#include "client/menus/CMenuDaysView.hpp"

#include <algorithm>
#include <charconv>

#include "client/config/CEventWithParam.hpp"
#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/menus/CMenuText.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "client/tools/CToolsClient.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* SOUND_ONE_SHOT = "sound/SON_ONE_SHOT_AGENDA.mp3";
// The sound is started by its path but stopped by this id, so the two constants have to change
// together.
constexpr const char* SOUND_ONE_SHOT_ID = "SON_ONE_SHOT_AGENDA";
constexpr const char* SOUND_BACK = "sound/BOUTON_AGENDA_Retour.mp3";
constexpr const char* MUSIC_AGENDA_ID = "MENU_AGENDA";
constexpr double ONE_SHOT_VOLUME = 0.8;
constexpr int ONE_SHOT_DELAY_FRAMES = 6;
constexpr double SCORE_CAPTION_SIZE = 30;
constexpr double SCORE_SIZE = 40;
constexpr double TITLE_SIZE = 57;
constexpr double CONNECT_LABEL_SIZE = 50;
constexpr int STAR_LIT = 2;
// Serves both as the start of the clip names and, with the day number, as the key for the stars in
// the save.
constexpr const char* DAY_PREFIX = "day_";
constexpr const char* DAY_OPEN = "_on";
constexpr const char* DAY_LOCKED = "_off";
constexpr std::int64_t MAX_SHOWN_RANK = 99;
constexpr std::int64_t ONE_DIGIT_RANKS = 9;

std::string starName(int star) {
    return "STAR_0" + std::to_string(star);
}

/// n of a day button's "day_<n>_on"; nothing for any other name.
std::optional<int> dayNumberOf(const std::string& name) {
    const std::string prefix = DAY_PREFIX;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (name.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Parsing stops at the first character that is not a digit, so "day_12_on" gives 12 with "_on"
    // left over. "day_12_off" fails on what is left, a number too large for int on the error code,
    // and "day_0_on" on the lower bound, as its index would be -1.
    if (error != std::errc{} || std::string(end, last) != DAY_OPEN || number < 1) {
        return std::nullopt;
    }
    return number;
}

/// The score of an entry, or nothing when the entry is not of the expected shape.
std::optional<std::int64_t> scoreOf(const nlohmann::json& entry) {
    // The order counts: reading a missing key from a const json object is undefined, so contains
    // has to come before the brackets.
    if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number()) {
        return std::nullopt;
    }
    return entry["score"].get<std::int64_t>();
}

bool isOwn(const nlohmann::json& entry, const std::string& myId) {
    // With no id for the player no entry is theirs, and each one is compared with the local total.
    if (myId.empty() || !entry.contains("user") || !entry["user"].is_object()) {
        return false;
    }
    const auto& id = entry["user"].value("id", nlohmann::json());
    return id.is_string() && id.get<std::string>() == myId;
}

} // namespace

void CMenuDaysView::init() {
    m_mc = CLibraryClip::make("MENU_LEVEL_SELECT");
    m_btBack = m_mc->child<runtime::SimpleButton>("bt_back");
    CMenuText::writeKey(*m_mc->child<runtime::TextField>("txt_score_text"), "SELECTION_SCREEN_BOX_SCORE",
                        SCORE_CAPTION_SIZE);
    CMenuText::write(*m_mc->child<runtime::TextField>("txt_score_num"),
                     CToolsClient::intFormatter(CScoreClient::getInstance().scoreAllDay), SCORE_SIZE);
    CMenuText::writeKey(*m_mc->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
                        "SELECTION_SCREEN_BOX_TEXT", TITLE_SIZE);
    initDays();
    initMedal();
    addChild(m_mc);
    // Sent last, because listeners run inside this call and may use anything built above.
    dispatchEventWith(plime::EventGame::INITIALISED);
}

// Takes an index from 0 while the names count from 1: index 0 with "_on" is "day_1_on".
std::shared_ptr<runtime::MovieClip> CMenuDaysView::dayClip(std::size_t index, const char* look) const {
    return m_mc->child<runtime::MovieClip>(DAY_PREFIX + std::to_string(index + 1) + look);
}

void CMenuDaysView::initDays() {
    if (const auto& rules = CGameRulesManager::getInstance().data()) {
        // The view keeps its own list, so dispose visits the same days that were set up here.
        m_daysData = rules->days;
    }
    // Carries the chain from day to day. With 2, 0 and 3 stars, days 1 and 2 are open and day 3 is
    // locked in spite of its stars, because day 2 has none.
    bool open = true;
    for (std::size_t index = 0; index < m_daysData.size(); ++index) {
        const auto on = dayClip(index, DAY_OPEN);
        const auto off = dayClip(index, DAY_LOCKED);
        const int frame = m_daysData[index]->organFrame;
        if (!open) {
            // A locked day shows its other clip and gets no listener, and since nothing sets the
            // flag again, the days after it are locked too.
            on->setVisible(false);
            off->gotoAndStop(frame);
            continue;
        }
        off->setVisible(false);
        on->gotoAndStop(frame);
        on->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onClickDay);
        // A save may claim more stars than a day has.
        const int stars = std::clamp(CCtrlMyData::getInstance().getStarsDay(DAY_PREFIX + std::to_string(index + 1)), 0,
                                     static_cast<int>(CDayData::STAR_COUNT));
        for (int star = 1; star <= stars; ++star) {
            on->child<runtime::MovieClip>(starName(star))->gotoAndStop(STAR_LIT);
        }
        open = stars > 0;
    }
}

void CMenuDaysView::initMedal() {
    m_medal = m_mc->child<runtime::MovieClip>("medal_cont");
    m_btConnect = m_medal->child<runtime::SimpleButton>("bt_fb_connect");
    // The resting height is read before any rank is written, since showUnknownRank and showRank
    // both place the text relative to it.
    m_rankTextY = rankField()->y();
    showUnknownRank();
    if (CFacebookManager::getInstance().checkLoggedInFacebook()) {
        m_btConnect->setVisible(false);
        requestScores();
        return;
    }
    CButtonLabel::write(*m_btConnect,
                        plime::CDictionaryManager::getInstance().getContentFromCommonDIco("PARAMETERS_FACEBOOK_LOGIN"),
                        CONNECT_LABEL_SIZE);
    m_btConnect->setVisible(true);
    // Listens on the hub, so a login started somewhere else updates the medal as well.
    plime::CEventManager::getInstance().addEventListener(EventClient::FACEBOOK_LOGIN, this,
                                                         &CMenuDaysView::updateMedal);
    m_btConnect->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onConnect);
}

void CMenuDaysView::requestScores() {
    CFacebookManager::getInstance().getHighScoresFacebook(
        whileAlive(*this, [this](const std::optional<nlohmann::json>& answer) {
            // The player's id is read when the answer arrives, not when the request is sent.
            getData(answer, CFacebookManager::getInstance().getMyId());
        }));
}

void CMenuDaysView::updateMedal(runtime::Event&) {
    // One login is enough, so the listener goes first; the request that follows is then sent once.
    plime::CEventManager::getInstance().removeEventListener(EventClient::FACEBOOK_LOGIN, this,
                                                            &CMenuDaysView::updateMedal);
    if (!m_btConnect) {
        return;
    }
    m_btConnect->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onConnect);
    m_btConnect->setVisible(false);
    requestScores();
}

void CMenuDaysView::onConnect(TouchEvent&) {
    // Its "facebook_login" on the hub fills the medal in.
    CFacebookManager::getInstance().loginFacebook();
}

void CMenuDaysView::getData(const std::optional<nlohmann::json>& answer, const std::string& myId) {
    // A null medal means the view has been disposed, and there is nothing left to draw on.
    if (!m_medal) {
        return;
    }
    if (!answer) {
        // An unknown rank is no reason for a medal.
        showUnknownRank();
        return;
    }
    const std::int64_t local = CScoreClient::getInstance().scoreAllDay;
    std::int64_t ahead = 0;
    // Accepts an object with a "data" array or the bare array itself. The conditional yields a
    // temporary, which the const reference keeps alive to the end of the function.
    const nlohmann::json& list = answer->is_object() ? answer->value("data", nlohmann::json::array()) : *answer;
    if (list.is_array()) {
        for (const auto& entry : list) {
            const auto score = scoreOf(entry);
            // The player's own place is held by the local total, which is never behind the remote one.
            if (score && !isOwn(entry, myId) && *score > local) {
                ++ahead;
            }
        }
    }
    // One more than the number of friends strictly ahead, so a tie does not cost a place. With 500
    // locally and friends at 700, 500 and 300, one is ahead and the rank is 2.
    showRank(ahead + 1);
}

std::shared_ptr<runtime::TextField> CMenuDaysView::rankField() const {
    return m_medal->child<runtime::DisplayObjectContainer>("txt_rank")->child<runtime::TextField>("txt");
}

void CMenuDaysView::showUnknownRank() {
    const auto field = rankField();
    CMenuText::write(*field, "?", RANK_SIZE_ONE_DIGIT);
    // An earlier rank may have moved the text down, so it goes back to its resting height.
    field->setY(m_rankTextY);
    m_medal->gotoAndStop(MEDAL_NONE);
    setColorFilter(COLOR_NO_MEDAL);
}

// Longer texts get a smaller size and a larger drop: 7 is written at 50 with no drop, 42 at 40 and
// 6 lower, and 100 becomes "99+" at 30 and 11 lower.
void CMenuDaysView::showRank(std::int64_t rank) {
    const auto field = rankField();
    if (rank > MAX_SHOWN_RANK) {
        CMenuText::write(*field, std::to_string(MAX_SHOWN_RANK) + "+", RANK_SIZE_MORE);
        field->setY(m_rankTextY + RANK_DROP_MORE);
    } else if (rank > ONE_DIGIT_RANKS) {
        CMenuText::write(*field, std::to_string(rank), RANK_SIZE_TWO_DIGITS);
        field->setY(m_rankTextY + RANK_DROP_TWO_DIGITS);
    } else {
        CMenuText::write(*field, std::to_string(rank), RANK_SIZE_ONE_DIGIT);
        field->setY(m_rankTextY);
    }
    static constexpr std::uint32_t PODIUM[] = {COLOR_GOLD, COLOR_SILVER, COLOR_BRONZE};
    if (rank >= 1 && rank <= 3) {
        // The frames run against the ranks: rank 1 gives 4 + 1 - 1 = 4, rank 2 gives 3 and rank 3
        // gives 2.
        m_medal->gotoAndStop(MEDAL_FIRST + 1 - static_cast<int>(rank));
        setColorFilter(PODIUM[rank - 1]);
    } else {
        m_medal->gotoAndStop(MEDAL_NONE);
        setColorFilter(COLOR_NO_MEDAL);
    }
}

void CMenuDaysView::setColorFilter(std::uint32_t color) {
    const auto rank = m_medal->child("txt_rank");
    const auto& filters = rank->filters();
    if (filters.empty()) {
        return;
    }
    if (const auto* bevel = std::get_if<runtime::BevelFilter>(&filters.front())) {
        // Works on a copy, so the bevel's other settings survive and just the shadow colour
        // changes. Text whose first filter is not a bevel keeps its look.
        runtime::BevelFilter lit = *bevel;
        lit.shadow = color;
        rank->setFilters({lit});
    }
}

void CMenuDaysView::addEventListenersButton() {
    plime::CWaiter::wait(
        whileAlive(*this, [] { CAudioManagerClient::playSFX(SOUND_ONE_SHOT, 1, "current_domain", ONE_SHOT_VOLUME); }),
        ONE_SHOT_DELAY_FRAMES);
    m_btBack->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onClickBack);
}

void CMenuDaysView::onClickDay(TouchEvent& event) {
    const auto* button = dynamic_cast<const runtime::DisplayObject*>(event.currentTarget());
    const auto number = button ? dayNumberOf(button->name()) : std::nullopt;
    if (!number) {
        return;
    }
    CAudioManagerClient::stopFx(MUSIC_AGENDA_ID);
    // Names count from 1 and listeners expect an index from 0, so "day_3_on" sends 2.
    CEventWithParam selected(EventClient::DAY_SELECTED, *number - 1);
    dispatchEvent(selected);
}

void CMenuDaysView::onClickBack(TouchEvent&) {
    CAudioManagerClient::stopFx(SOUND_ONE_SHOT_ID);
    CAudioManagerClient::playSFX(SOUND_BACK);
    // Has to come before the event, since a listener that disposes the view resets m_btBack.
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onClickBack);
    dispatchEventWith(plime::EventGame::BACK);
}

void CMenuDaysView::dispose() {
    plime::CEventManager::getInstance().removeEventListener(EventClient::FACEBOOK_LOGIN, this,
                                                            &CMenuDaysView::updateMedal);
    // The clip names are rebuilt from the day list, so this runs before the list and the clip are
    // dropped. Locked days are visited too, although they were not armed.
    for (std::size_t index = 0; m_mc && index < m_daysData.size(); ++index) {
        dayClip(index, DAY_OPEN)->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onClickDay);
    }
    // The null tests let dispose run before init or a second time.
    if (m_btBack) {
        m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onClickBack);
    }
    if (m_btConnect) {
        m_btConnect->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuDaysView::onConnect);
    }
    m_btBack.reset();
    m_btConnect.reset();
    m_medal.reset();
    m_daysData.clear();
    m_mc.reset();
}

} // namespace client

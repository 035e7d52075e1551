/*
 * Fills the leaderboard clip in two steps: a score answer is cleaned, sorted and written to the
 * top rows, then a second request fills the rows left over with friends to invite. Without the
 * friends permission, the first request waits for an event on the hub. m_ranked links the two
 * steps, since it tells both getDataInvitableFriends and inviteFriends where the invitation rows
 * begin. The clip sits on a layer of the layer manager, not under this sprite, and a null m_mc
 * marks the view as closed for answers that come late.
 */
#include "client/menus/CLeaderBoardView.hpp"

#include <algorithm>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/menus/CMenuText.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "platform/Platform.hpp"
#include "platform/Social.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using nlohmann::json;
using runtime::TouchEvent;

// Rows are named "top_1" to "top_5"; row() builds such a name and inviteFriends reads the number
// back from it.
constexpr const char* ROW_PREFIX = "top_";
constexpr const char* HIDDEN[] = {"bt_world_on", "bt_friends_on", "bt_world_off", "bt_friends_off"};

// Gives an empty string for a missing key, a value that is not a string, or a parent that is not
// an object. The object test comes first because json::value throws on other types.
std::string textOf(const json& object, const char* key) {
    const json value = object.is_object() ? object.value(key, json()) : json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// The entries of an answer's "data", or none.
json listOf(const std::optional<json>& answer) {
    const json list = answer && answer->is_object() ? answer->value("data", json()) : json();
    return list.is_array() ? list : json::array();
}

std::shared_ptr<runtime::TextField> field(runtime::MovieClip& slot, const char* name) {
    return slot.child<runtime::TextField>(name);
}

} // namespace

void CLeaderBoardView::init() {
    m_friendScore.clear();
    m_mc = CLibraryClip::make("MENU_LEADERBOARD");
    m_btBack = m_mc->child<runtime::SimpleButton>("bt_back");
    m_btBack->addEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::onClickBack);
    CMenuText::writeKey(*m_mc->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
                        "LEADERBOARD_TITLE", TITLE_SIZE);
    for (const char* name : HIDDEN) {
        m_mc->child(name)->setVisible(false);
    }
    // The rows stay hidden until an answer fills them, so a slow or refused request shows no
    // placeholder content.
    for (int number = 1; number <= ROWS; ++number) {
        row(number)->setVisible(false);
    }
    m_mc->child("player_rank")->setVisible(false);

    auto& facebook = CFacebookManager::getInstance();
    if (runtime::Runtime::current().platform().social().isPermissionGranted(CFacebookManager::PERM_USER_FRIENDS)) {
        askData();
    } else {
        plime::CEventManager::getInstance().addEventListener(EventClient::PERM_USER_FRIENDS_UPDATED, this,
                                                             &CLeaderBoardView::onPermission);
        facebook.setShowWarning(true);
        facebook.showPopupWarning(CFacebookManager::NO_PERM_USER_FRIENDS);
    }
    // Added to a layer rather than as a child, so dispose has to take the clip off that same
    // layer.
    plime::CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_PAUSE);
}

std::shared_ptr<runtime::MovieClip> CLeaderBoardView::row(int number) const {
    return m_mc->child<runtime::MovieClip>(ROW_PREFIX + std::to_string(number));
}

// The listener stays until dispose, so a further permission update asks again and the new answer
// replaces the old list.
void CLeaderBoardView::onPermission(runtime::Event&) {
    askData();
}

void CLeaderBoardView::askData() {
    CFacebookManager::getInstance().getHighScoresFacebook(
        whileAlive(*this, [this](const std::optional<json>& answer) { getData(answer); }));
}

void CLeaderBoardView::getData(const std::optional<json>& answer) {
    // After dispose there is no clip, and showLB would look up its rows through a null pointer.
    if (!m_mc) {
        return;
    }
    // A new answer replaces the list: appending to it showed every row twice.
    m_friendScore.clear();
    const std::string myId = CFacebookManager::getInstance().getMyId();
    for (const json& entry : listOf(answer)) {
        const json user = entry.is_object() ? entry.value("user", json()) : json();
        const json score = entry.is_object() ? entry.value("score", json()) : json();
        // An entry without a numeric score cannot be ranked and is left out, while a missing name
        // or id merely becomes empty.
        if (!score.is_number()) {
            continue;
        }
        ScoreEntry kept{textOf(user, "id"), textOf(user, "name"), score.get<std::int64_t>()};
        // The local total goes in before the sort, so it decides the player's place too. With 300
        // in the answer, 450 locally and a friend at 400, the player is listed ahead of that
        // friend.
        if (!myId.empty() && kept.id == myId) {
            kept.score = CScoreClient::getInstance().scoreAllDay;
        }
        m_friendScore.push_back(std::move(kept));
    }
    // Equal scores keep the order of the answer.
    std::stable_sort(m_friendScore.begin(), m_friendScore.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    showLB();
}

void CLeaderBoardView::showLB() {
    // An earlier answer may have filled more rows than this one will, so all are hidden before the
    // new ones are shown.
    for (int number = 1; number <= ROWS; ++number) {
        row(number)->setVisible(false);
    }
    const auto playerRow = m_mc->child<runtime::MovieClip>("player_rank");
    playerRow->setVisible(false);
    const std::string myId = CFacebookManager::getInstance().getMyId();
    auto& facebook = CFacebookManager::getInstance();
    const int count = static_cast<int>(m_friendScore.size());
    // Seven entries give 5 ranked rows and no invitations; three give 3 ranked rows and leave rows
    // 4 and 5 free.
    m_ranked = std::min(count, ROWS);
    for (int index = 0; index < m_ranked; ++index) {
        const ScoreEntry& entry = m_friendScore[static_cast<std::size_t>(index)];
        initSlot(*row(index + 1), std::to_string(index + 1), entry.name, entry.score, facebook.getUrlPicture(entry.id));
    }
    // The test for an empty id matters because entries without an id hold an empty string as well,
    // and would otherwise pass for the player.
    const auto own = std::find_if(m_friendScore.begin(), m_friendScore.end(),
                                  [&](const ScoreEntry& entry) { return !myId.empty() && entry.id == myId; });
    // With no entry of the player's, the player's row stays hidden.
    if (own != m_friendScore.end() && own - m_friendScore.begin() >= ROWS) {
        // The offset counts from 0, so a player at offset 6 is shown with rank 7.
        initSlot(*playerRow, std::to_string(own - m_friendScore.begin() + 1), own->name, own->score,
                 facebook.getUrlPicture(own->id));
    }
    // Emptied before the request, so that a tap cannot pick a friend from the previous list while
    // the new one is on its way.
    m_invitableFriends.clear();
    if (count < ROWS) {
        facebook.getInvitableFriends(
            ROWS - count, whileAlive(*this, [this](const json& answer) { getDataInvitableFriends(answer); }));
    }
}

void CLeaderBoardView::getDataInvitableFriends(const json& answer) {
    if (!m_mc) {
        return;
    }
    m_invitableFriends.clear();
    for (const json& entry : listOf(answer)) {
        // A missing step along the path yields null, which ends as an empty address, and initSlot
        // then keeps the default avatar.
        const json url = entry.is_object() ? entry.value("/picture/data/url"_json_pointer, json()) : json();
        m_invitableFriends.push_back(
            {textOf(entry, "id"), textOf(entry, "name"), url.is_string() ? url.get<std::string>() : std::string()});
    }
    // With 3 ranked rows, index 0 goes to row 4 and index 1 to row 5. The second condition stops
    // there even if the answer holds more friends than were asked for.
    for (int index = 0; index < static_cast<int>(m_invitableFriends.size()) && m_ranked + index < ROWS; ++index) {
        const InvitableFriend& invited = m_invitableFriends[static_cast<std::size_t>(index)];
        initSlot(*row(m_ranked + index + 1), "", invited.name, std::nullopt, invited.picture);
    }
}

// Writes one row of either kind. A score makes it a ranked row without a button; no score makes it
// an invitation, with the score left blank and the button armed.
void CLeaderBoardView::initSlot(runtime::MovieClip& slot, const std::string& rank, const std::string& name,
                                const std::optional<std::int64_t>& score, const std::string& picture) {
    slot.setVisible(true);
    for (const char* text : {"txt_score", "txt_rank", "txt_name"}) {
        field(slot, text)->setTouchable(false);
    }
    CMenuText::write(*field(slot, "txt_rank"), rank, ROW_SIZE);
    // Names come from other people: the field shows them as plain text, never as markup.
    CMenuText::write(*field(slot, "txt_name"), name, ROW_SIZE);
    const auto invite = slot.child<runtime::SimpleButton>("bt_invite");
    if (score) {
        CMenuText::write(*field(slot, "txt_score"), std::to_string(*score), ROW_SIZE);
        invite->setVisible(false);
        // The same row may have been an invitation for an earlier answer, so its listener is taken
        // off along with the button.
        invite->removeEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::inviteFriends);
    } else {
        CMenuText::write(*field(slot, "txt_score"), "", ROW_SIZE);
        invite->setVisible(true);
        invite->addEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::inviteFriends);
        CButtonLabel::write(*invite, plime::CDictionaryManager::getInstance().getContentFromCommonDIco("COMMON_INVITE"),
                            INVITE_SIZE);
    }
    if (!picture.empty()) {
        const auto avatar = slot.child<runtime::DisplayObjectContainer>("avatar_container");
        // The art's default stays until the picture has come; a bad picture leaves it.
        auto image = plime::CImageSwfFromUrl::fromFile(picture, "current_domain", false);
        // This list keeps the image alive while it loads and lets dispose reach it.
        m_pictures.push_back(image);
        // The listener holds the image weakly: a shared pointer stored in the image's own listener
        // would make it keep itself alive.
        image->addEventListener(plime::EventGame::LOADED, *avatar,
                                [holder = avatar.get(), shown = std::weak_ptr(image)](runtime::Event&) {
                                    if (const auto loaded = shown.lock()) {
                                        holder->removeChildren();
                                        holder->addChild(loaded);
                                    }
                                });
    }
}

void CLeaderBoardView::inviteFriends(TouchEvent& event) {
    CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_LEADERBOARDS, Constants::TRACKER_INVITE,
                                               Constants::TRACKER_CLICK);
    CAudioManagerClient::playSoundButton();
    // One handler serves all the invitation rows, so the row is found through the name of the
    // button's parent.
    const auto* button = dynamic_cast<const runtime::DisplayObject*>(event.currentTarget());
    const auto* slot = button ? button->parent() : nullptr;
    const std::string name = slot ? slot->name() : std::string();
    if (!name.starts_with(ROW_PREFIX)) {
        return;
    }
    const auto invite = m_mc->child<runtime::MovieClip>(name)->child<runtime::SimpleButton>("bt_invite");
    // The button goes away at the first tap, so the same row does not invite twice unless a new
    // answer fills it again.
    invite->removeEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::inviteFriends);
    invite->setVisible(false);
    const int number = std::stoi(name.substr(std::string_view(ROW_PREFIX).size()));
    // With 3 ranked rows, a tap in "top_5" gives 5 - 3 - 1 = 1, the second friend. For a ranked
    // row the result would be negative and wrap to a huge index, which the next test refuses.
    const auto index = static_cast<std::size_t>(number - m_ranked - 1);
    if (number > m_ranked && index < m_invitableFriends.size()) {
        CFacebookManager::getInstance().inviteFriend(m_invitableFriends[index].id);
    }
}

void CLeaderBoardView::onClickBack(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // Disarmed before the event goes out: a second tap sends nothing, and an owner that calls
    // dispose from its handler resets m_btBack.
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::onClickBack);
    dispatchEventWith(plime::EventGame::BACK);
}

void CLeaderBoardView::dispose() {
    // Done ahead of the null test, so the hub is left even when there is no clip.
    plime::CEventManager::getInstance().removeEventListener(EventClient::PERM_USER_FRIENDS_UPDATED, this,
                                                            &CLeaderBoardView::onPermission);
    if (!m_mc) {
        return;
    }
    plime::CLayerManager::getInstance().removeChild(*m_mc);
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CLeaderBoardView::onClickBack);
    for (const auto& picture : m_pictures) {
        picture->dispose();
    }
    m_pictures.clear();
    m_friendScore.clear();
    m_invitableFriends.clear();
    m_btBack.reset();
    // From here on the null clip turns away late answers and a second dispose.
    m_mc.reset();
}

} // namespace client

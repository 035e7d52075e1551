/*
 * Runs the game's Facebook side: login, profile, friends, scores, invitations and the page to
 * like. `init` must start the network first; until then the requests are not sent. Login, logout
 * and permission results come back through one listener to `onSocialEvent`, which updates the
 * buttons, fetches data and tells the rest of the game by events. A fetched profile leads on to
 * the picture request and to a score reset that deletes, then posts again. The other requests
 * answer through their own callbacks.
 */
#include "client/social/CFacebookManager.hpp"

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/social/CSocialManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using nlohmann::json;
using platform::GraphRequest;
using platform::SocialAnswer;
using runtime::TouchEvent;

// An id still equal to this text counts as no id, and `init` leaves the network off.
constexpr const char* PLACEHOLDER_APP_ID = "YOUR_FACEBOOK_APP_ID";
constexpr const char* PICTURE_FIELDS = "picture.height(100).width(100)";
constexpr const char* FRIEND_FIELDS = "picture.height(100).width(100),first_name,name";
constexpr const char* INVITABLE_FIELDS = "picture.width(100).height(100),first_name,name";

void log(const std::string& text) {
    CSocialManager::log(text);
}

void track(const char* category, const char* action, const char* label = "") {
    CGoogleAnalytics::getInstance().addTracker(category, action, label);
}

// May be null; the callers test it before reading a field.
std::shared_ptr<Settings> settings() {
    return plime::Factory::getSingleton<Settings>("Settings");
}

// Empty when there are no settings, which `init` treats like a forgotten id.
std::string appId() {
    const auto found = settings();
    return found ? found->FACEBOOK_APP_ID : std::string();
}

/// The decoded data of an answer that came, or nothing.
std::optional<json> decoded(const SocialAnswer& answer) {
    if (!answer.ok) {
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON need not be
    // an object, so callers still check the shape before reading keys.
    json data = json::parse(answer.data, nullptr, false);
    return data.is_discarded() ? std::nullopt : std::optional<json>(std::move(data));
}

// Follows the nested shape of a Graph picture answer, picture, then data, then url. The object
// test comes first because `value` throws on other types; a missing path or a url that is no
// string gives the empty text.
std::string pictureUrlOf(const json& entry) {
    if (!entry.is_object()) {
        return {};
    }
    const json url = entry.value("/picture/data/url"_json_pointer, json());
    return url.is_string() ? url.get<std::string>() : std::string();
}

} // namespace

CFacebookManager::CFacebookManager() {
    claim("CFacebookManager");
}

// Looked up on every call and not stored, so it belongs to the runtime that is current at that
// moment.
platform::Social& CFacebookManager::social() {
    return runtime::Runtime::current().platform().social();
}

// Tells about the device's connection, not the login; `checkLoggedInFacebook` answers for that.
bool CFacebookManager::connected() {
    return runtime::Runtime::current().platform().system().isConnected();
}

// Tests the id before the device's support, so a forgotten id is what gets logged when both are
// lacking. On either failure `m_started` is not set, and the methods that need the network return
// early.
void CFacebookManager::init() {
    const std::string id = appId();
    if (id == PLACEHOLDER_APP_ID || id.empty()) {
        log("You forgot to put in Facebook ID!");
    } else if (!social().isSupported()) {
        log("The social network is not supported on this device.");
    } else {
        social().start(id);
        m_started = true;
        log("The social network is ready.");
    }
    if (m_started) {
        // The lambda holds a bare `this`, so it must not run once the manager is gone;
        // `whileAlive` ties it to the manager's life. The request callbacks below are wrapped for
        // the same reason.
        social().setListener(whileAlive(*this, [this](const platform::SocialEvent& event) { onSocialEvent(event); }));
    }
}

// Takes over the three buttons of a screen; none may be null, since each is used at once. The
// earlier set is unhooked first, or the old buttons would go on calling this object.
void CFacebookManager::initBt(std::shared_ptr<runtime::SimpleButton> login, std::shared_ptr<runtime::SimpleButton> like,
                              std::shared_ptr<runtime::SimpleButton> invite) {
    removeBt();
    m_btConnect = std::move(login);
    m_btLike = std::move(like);
    m_btInvit = std::move(invite);
    m_btConnect->addEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onLoginTap);
    m_btLike->addEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onLike);
    m_btInvit->addEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onInvite);
    // With a session already open, the buttons and data are brought to the logged-in state here,
    // without the permission request, the login event or the popup of `onLoggedIn`.
    if (checkLoggedInFacebook()) {
        m_btConnect->setVisible(false);
        placeLike(true);
        fetchProfile();
        fetchFriends();
    }
}

// Unhooks the listeners but keeps the pointers. Testing the login button is enough, because the
// three are set together in `initBt` and reset together in `disposeBt`. Without buttons it does
// nothing.
void CFacebookManager::removeBt() {
    if (m_btConnect) {
        m_btConnect->removeEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onLoginTap);
        m_btLike->removeEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onLike);
        m_btInvit->removeEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onInvite);
    }
}

// The listeners must go before the pointers, which `removeBt` needs to reach the buttons.
void CFacebookManager::disposeBt() {
    removeBt();
    m_btConnect.reset();
    m_btLike.reset();
    m_btInvit.reset();
}

// The like button has one height beside a visible login button and another once that button is
// hidden, so this goes along with each change of the login button's visibility.
void CFacebookManager::placeLike(bool loggedIn) {
    if (m_btLike) {
        m_btLike->setY(loggedIn ? LIKE_Y_LOGGED_IN : LIKE_Y_LOGGED_OUT);
    }
}

void CFacebookManager::onLoginTap(TouchEvent&) {
    loginFacebook();
}

// Only sends the request; the outcome comes later as LoggedIn, LoginCancelled or LoginFailed in
// `onSocialEvent`. An open session ends the call first, even offline. A lost connection is shown
// to the player, while a network that was never started is passed over in silence.
void CFacebookManager::loginFacebook() {
    log("Login with facebook...");
    if (checkLoggedInFacebook()) {
        log("done (already authenticated)");
        return;
    }
    if (!connected()) {
        showBlocked(NO_CONNECT);
        return;
    }
    if (!m_started) {
        return;
    }
    // Opened before the request, because `onLoggedIn` reads this flag to decide whether to check
    // achievements at once.
    setShowWarning(true);
    social().login(PERMISSIONS);
    log("Waiting for login response...");
}

// The buttons do not change here but in `onLoggedOut`, when the network reports the end of the
// session.
void CFacebookManager::logoutFacebook() {
    setShowWarning(true);
    log("logout facebook.");
    if (m_started) {
        social().logout();
    }
}

// `m_started` is tested first, so the network is not asked about a login before it was started.
// Every negative answer is logged, so a frequent caller fills the log.
bool CFacebookManager::checkLoggedInFacebook() const {
    if (m_started && social().isLoggedIn()) {
        return true;
    }
    log("Not logged in!");
    return false;
}

void CFacebookManager::onSocialEvent(const platform::SocialEvent& event) {
    using Kind = platform::SocialEvent::Kind;
    switch (event.kind) {
        case Kind::LoggedIn:
            onLoggedIn();
            break;
        case Kind::LoggedOut:
            onLoggedOut();
            break;
        // A cancelled login and a failed one show the same popup; only the tracker and the log
        // tell them apart.
        case Kind::LoginCancelled:
            log("Canceled facebook login.");
            track(Constants::TRACKER_FB, Constants::TRACKER_CANCELED);
            showPopupWarning(CONNECTED_FB_BAD);
            break;
        case Kind::LoginFailed:
            track(Constants::TRACKER_FB, Constants::TRACKER_FAILED);
            log("Login failed:" + event.message + ",sn?" + (event.notifyUser ? "true" : "false") + ",cat?" +
                event.category);
            showPopupWarning(CONNECTED_FB_BAD);
            break;
        // A refused permission is only logged: the login stands and the player sees no popup.
        case Kind::ReadPermissionsFailed:
        case Kind::PublishPermissionsFailed:
            log("perms failed:" + event.message + ",sn?" + (event.notifyUser ? "true" : "false") + ",cat?" +
                event.category + "," + event.permissions +
                ", uf=" + (social().isPermissionGranted(event.permissions) ? "true" : "false"));
            break;
        case Kind::ReadPermissionsUpdated:
        case Kind::PublishPermissionsUpdated:
            onPermissionsUpdated(event);
            break;
    }
}

// Runs for every reported login, with or without buttons on screen. The profile and friends are
// asked for at once, without waiting for the publish permission, whose outcome arrives as an event
// of its own.
void CFacebookManager::onLoggedIn() {
    log("Logged in to facebook");
    // `onLoggedOut` does not clear this flag.
    CCtrlMyData::getInstance().connect_fb = true;
    if (!social().isPermissionGranted(PERM_PUBLISH_ACTIONS)) {
        log(std::string("Requesting new permission '") + PERM_PUBLISH_ACTIONS + "'...");
        social().requestPublishPermissions(PERM_PUBLISH_ACTIONS);
    }
    fetchProfile();
    fetchFriends();
    // A login can be reported while no screen has given its buttons, or after `disposeBt`.
    if (m_btConnect && m_btLike && m_btInvit) {
        m_btConnect->setVisible(false);
        m_btInvit->addEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onInvite);
        m_btLike->addEventListener(TouchEvent::TOUCH_TAP, this, &CFacebookManager::onLike);
        placeLike(true);
    }
    // Sent after the buttons are updated, but without waiting for the profile or the friends, so a
    // listener cannot count on either.
    plime::CEventManager::getInstance().dispatchEventWith(EventClient::FACEBOOK_LOGIN);
    // With the flag closed, this check is left out, and the next one comes with the friends'
    // answer in `fetchFriends`.
    if (showWarning()) {
        CAchievementManager::getInstance().checkNewAchievWin(true);
    }
    showPopupWarning(CONNECTED_FB_GOOD);
}

// Brings back the login button and the like button's logged-out place; the invite button stays as
// it is, and its tap then leads to the popup asking for a connection.
void CFacebookManager::onLoggedOut() {
    log("Logged out of facebook.");
    showPopupWarning(LOGGOUT_FB);
    if (m_btConnect && m_btLike) {
        m_btConnect->setVisible(true);
        placeLike(false);
    }
}

// The log line gives the state of the friends permission, whichever permission was updated.
void CFacebookManager::onPermissionsUpdated(const platform::SocialEvent& event) {
    log("Perms updated:" + event.permissions +
        ", uf=" + (social().isPermissionGranted(PERM_USER_FRIENDS) ? "true" : "false"));
    // Looks for the name anywhere in the text, so it is also found among several permissions.
    if (event.permissions.find(PERM_USER_FRIENDS) != std::string::npos) {
        fetchFriends();
        // Goes out without waiting for the friends' answer, so `m_friends` may still hold the old
        // list.
        plime::CEventManager::getInstance().dispatchEventWith(EventClient::PERM_USER_FRIENDS_UPDATED);
    }
}

void CFacebookManager::fetchProfile() {
    log("Getting profile...");
    social().requestProfile(whileAlive(*this, [this](const SocialAnswer& answer) {
        const std::optional<json> data = decoded(answer);
        // Calling `value` on anything but an object throws, hence the test; every wrong shape ends
        // as null and is caught by the check below.
        const json list = data && data->is_object() ? data->value("data", json()) : json();
        // The answer is a list of profiles, of which the first is taken. On failure the profile
        // fetched earlier stays, and neither the picture nor the score request is sent.
        if (!list.is_array() || list.empty() || !list.front().is_object()) {
            log("profile failed:" + (answer.ok ? std::string("no profile") : answer.error));
            return;
        }
        m_myProfile = list.front();
        social().graph(GraphRequest{"me", GraphRequest::Method::Get, {{"fields", PICTURE_FIELDS}}},
                       whileAlive(*this, [this](const SocialAnswer& picture) {
                           // When this request fails, the earlier picture stays.
                           if (const std::optional<json> me = decoded(picture)) {
                               m_myPicture = pictureUrlOf(*me);
                           }
                       }));
        // Does not wait for the picture. Each profile fetched therefore sends the score again,
        // also when `initBt` finds an open session.
        resetScore();
    }));
}

// Replaces the whole friends list on success. On failure the old list and the old count both stay,
// so the two keep matching.
void CFacebookManager::fetchFriends() {
    social().graph(GraphRequest{"me/friends", GraphRequest::Method::Get, {{"fields", FRIEND_FIELDS}}},
                   whileAlive(*this, [this](const SocialAnswer& answer) {
                       const std::optional<json> data = decoded(answer);
                       const json list = data && data->is_object() ? data->value("data", json()) : json();
                       if (!list.is_array()) {
                           log("The friends request failed:" + answer.error);
                           return;
                       }
                       m_friends = list;
                       // Counts the entries of this one answer: a list of three gives 3, and no
                       // further page is asked for.
                       CCtrlMyData::getInstance().nbFriends = static_cast<std::int32_t>(list.size());
                       // Comes after the count is stored, so that the check can see the new
                       // number.
                       CAchievementManager::getInstance().checkNewAchievWin(true);
                   }));
}

// Empty until a profile has been fetched, and also when its id is missing or is no string.
std::string CFacebookManager::getMyId() const {
    if (!m_myProfile || !m_myProfile->is_object()) {
        return {};
    }
    const json id = m_myProfile->value("id", json());
    return id.is_string() ? id.get<std::string>() : std::string();
}

// Searches the friends first, then the player. A friend who is found without a picture gives the
// empty text, and the search ends there.
std::string CFacebookManager::getUrlPicture(const std::string& id) const {
    for (const json& entry : m_friends) {
        if (entry.is_object() && entry.value("id", json()) == id) {
            return pictureUrlOf(entry);
        }
    }
    // The test for an empty id is needed: before the profile arrives `getMyId` is empty too, and
    // the two would match.
    return !id.empty() && id == getMyId() ? m_myPicture : std::string();
}

// Deletes the player's score, then posts the current total once the deletion has succeeded; if it
// fails, nothing is posted.
void CFacebookManager::resetScore() {
    if (!checkLoggedInFacebook()) {
        return;
    }
    social().graph(GraphRequest{"me/scores", GraphRequest::Method::Delete, {}},
                   whileAlive(*this, [this](const SocialAnswer& answer) {
                       if (answer.ok) {
                           // The total is read when the answer comes, not when the deletion was
                           // asked for, so points won in between are included.
                           submitScoreFacebook(CScoreClient::getInstance().scoreAllDay);
                       }
                   }));
}

// Without a login the score is dropped, not queued; the outcome of a post is only logged.
void CFacebookManager::submitScoreFacebook(std::int64_t score) {
    if (!checkLoggedInFacebook()) {
        return;
    }
    log("Submitting score...");
    social().postScore(score, whileAlive(*this, [](const SocialAnswer& answer) {
                           log(answer.ok ? std::string("Score submitted!") : "Score post failed: " + answer.error);
                       }));
}

// Needs a started network but does not test the login. If the network was not started, the
// callback is never called, so a caller must not wait for it without end.
void CFacebookManager::getHighScoresFacebook(ScoresCallback callback) {
    log("Getting high scores...");
    if (!m_started) {
        return;
    }
    social().graph(GraphRequest{appId() + "/scores", GraphRequest::Method::Get, {}},
                   whileAlive(*this, [callback = std::move(callback)](const SocialAnswer& answer) {
                       std::optional<json> data = decoded(answer);
                       if (!data) {
                           log("Error getting scores: " + answer.error);
                       }
                       // Called on failure too, with nothing in it, unlike the callback of
                       // `getInvitableFriends`.
                       callback(data);
                   }));
}

// The callback runs only for an answer that could be decoded; a failure is logged, and the caller
// hears nothing.
void CFacebookManager::getInvitableFriends(int limit, FriendsCallback callback) {
    if (!m_started) {
        return;
    }
    social().graph(GraphRequest{"me/invitable_friends",
                                GraphRequest::Method::Get,
                                {{"fields", INVITABLE_FIELDS}, {"limit", std::to_string(limit)}}},
                   whileAlive(*this, [callback = std::move(callback)](const SocialAnswer& answer) {
                       if (const std::optional<json> data = decoded(answer)) {
                           callback(*data);
                           return;
                       }
                       log("The friends request failed:" + answer.error);
                   }));
}

// Sets the flag before showing the popup, the order that `onInvite`, `onLike` and `checkLike` also
// follow.
void CFacebookManager::showBlocked(const char* state) {
    log("no connection internet");
    setShowWarning(true);
    showPopupWarning(state);
}

void CFacebookManager::onInvite(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // The connection is tested before the login, so that an offline player is told about the
    // network and not asked to log in.
    if (!connected()) {
        showBlocked(NO_CONNECT);
    } else if (checkLoggedInFacebook()) {
        log("inviting friends...");
        track(Constants::TRACKER_VIRAL, Constants::TRACKER_INVITE_FB, Constants::TRACKER_CLICK);
        // No recipient is named here, whereas `inviteFriend` passes one.
        openGameRequest(std::nullopt);
    } else {
        setShowWarning(true);
        showPopupWarning(NO_CONNECT_FB);
    }
}

// Without a login this does nothing and shows no popup, unlike `onInvite`. The click is not
// tracked either, only the way the dialog ends.
void CFacebookManager::inviteFriend(const std::string& id) {
    if (checkLoggedInFacebook()) {
        openGameRequest(id);
    }
}

// Shared by both ways of inviting. The title and message come from the common dictionary, so it
// must be loaded by then.
void CFacebookManager::openGameRequest(std::optional<std::string> recipient) {
    auto& dictionary = plime::CDictionaryManager::getInstance();
    social().gameRequest(
        platform::GameRequest{dictionary.getContentFromCommonDIco("TEXT_INVIT_FB_MESSAGE"),
                              dictionary.getContentFromCommonDIco("TEXT_INVIT_FB_TITLE"), std::move(recipient)},
        whileAlive(*this, [](const platform::GameRequestEnd& end) {
            using Kind = platform::GameRequestEnd::Kind;
            // Only Finished leaves the switch and goes on to the success part; the other ends
            // return from within it.
            switch (end.kind) {
                case Kind::Cancelled:
                    log("The Invite Dialog was canceled.");
                    track(Constants::TRACKER_VIRAL, Constants::TRACKER_INVITE_FB, Constants::TRACKER_CANCELED);
                    return;
                case Kind::Failed:
                    log("The Invite Dialog has failed:" + end.message);
                    track(Constants::TRACKER_VIRAL, Constants::TRACKER_INVITE_FB, Constants::TRACKER_FAILED);
                    return;
                case Kind::Saved:
                    // Handed to another program: nobody knows whether it went.
                    log("The Invite Dialog was handed off:" + end.result);
                    return;
                case Kind::Finished:
                    break;
            }
            log("Successfully invited friends dialog:" + end.result);
            track(Constants::TRACKER_VIRAL, Constants::TRACKER_INVITE_FB, Constants::TRACKER_SEND);
            const json result = json::parse(end.result, nullptr, false);
            // A result that is no valid JSON is discarded, so it is no object either; `to` is then
            // null and no ids are logged. The success has already been tracked by then.
            const json to = result.is_object() ? result.value("to", json()) : json();
            if (to.is_array()) {
                std::string ids;
                for (const json& id : to) {
                    // Joins the ids with commas: "12" and "34" give "12,34". An id that is no
                    // string is written as its JSON text.
                    ids += (ids.empty() ? "" : ",") + (id.is_string() ? id.get<std::string>() : id.dump());
                }
                log("Invited these people :" + ids);
            }
        }));
}

// Makes the same tests in the same order as `onInvite`, then opens the page outside this class.
void CFacebookManager::onLike(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    if (!connected()) {
        showBlocked(NO_CONNECT);
    } else if (checkLoggedInFacebook()) {
        track(Constants::TRACKER_LIKE, Constants::TRACKER_CLICK);
        // Records that the page was asked for, not that the player liked it.
        m_clickLike = true;
        log("Showing page...");
        const auto found = settings();
        // Without settings, the page address passed on is empty.
        runtime::Runtime::current().platform().system().openPage(found ? found->URL_SOCIAL_PAGE : std::string());
        log("Did show page.");
    } else {
        setShowWarning(true);
        showPopupWarning(NO_CONNECT_FB);
    }
}

// Asks the network nothing and does not read `m_clickLike`; when to call it is up to the caller.
void CFacebookManager::checkLike() {
    setShowWarning(true);
    showPopupWarning(LIKE_IS_GOOD);
}

// Without a popup the message is dropped, not kept for later.
void CFacebookManager::showPopupWarning(const std::string& state) {
    if (m_popup) {
        m_popup->show(state);
    }
}

// The popup's own gate counts while there is a popup; the stored flag is used only without one.
bool CFacebookManager::showWarning() const {
    return m_popup ? m_popup->gate() : m_showWarning;
}

// Writes both places, so the flag still holds the last value set here if the popup goes away.
void CFacebookManager::setShowWarning(bool open) {
    m_showWarning = open;
    if (m_popup) {
        m_popup->setGate(open);
    }
}

} // namespace client

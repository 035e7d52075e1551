#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/social/CWarningPopup.hpp"
#include "platform/Social.hpp"
#include "plime/Singletons.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The one place that talks to the social network: login and logout, the player's profile and friends, the player's
/// score on the shared list (always the local all-days total, also downward), the score list, invitable friends,
/// invitations and the like button, and the shared warning popup. Where the device has no social network, or
/// before the social manager started it, every call is harmless: the player is simply never logged in.
class CFacebookManager final : public runtime::Object, public plime::Singleton<CFacebookManager> {
public:
    static constexpr const char* PERMISSIONS = "public_profile,user_friends";
    static constexpr const char* PERM_PUBLISH_ACTIONS = "publish_actions";
    static constexpr const char* PERM_USER_FRIENDS = "user_friends";
    static constexpr const char* NO_CONNECT = "NO_CONNECT";
    static constexpr const char* NO_CONNECT_FB = "NO_CONNECT_FB";
    static constexpr const char* NO_PERM_USER_FRIENDS = "NO_PERM_USER_FRIENDS";
    static constexpr const char* LOGGOUT_FB = "LOGGOUT_FB";
    static constexpr const char* CONNECTED_FB_GOOD = "CONNECTED_FB_GOOD";
    static constexpr const char* CONNECTED_FB_BAD = "CONNECTED_FB_BAD";
    static constexpr const char* LIKE_IS_GOOD = "LIKE_IS_GOOD";
    static constexpr const char* NO_TWITTER = "NO_TWITTER";
    /// Where the like button stands with the login button hidden, and shown.
    static constexpr double LIKE_Y_LOGGED_IN = 0;
    static constexpr double LIKE_Y_LOGGED_OUT = 88;

    using ScoresCallback = std::function<void(const std::optional<nlohmann::json>&)>;
    using FriendsCallback = std::function<void(const nlohmann::json&)>;

    /// Throws on a second construction.
    CFacebookManager();

    /// Starts the network with the application id and listens to its events; the social manager calls it once.
    void init();
    /// The main menu's login, like and friends-invitation buttons, at each build of the menu.
    void initBt(std::shared_ptr<runtime::SimpleButton> login, std::shared_ptr<runtime::SimpleButton> like,
                std::shared_ptr<runtime::SimpleButton> invite);
    void disposeBt();
    void removeBt();

    void loginFacebook();
    void logoutFacebook();
    bool checkLoggedInFacebook() const;
    /// Empty before the profile is known.
    std::string getMyId() const;
    /// A friend's picture address, the player's own for the player's id, else empty.
    std::string getUrlPicture(const std::string& id) const;
    void submitScoreFacebook(std::int64_t score);
    /// Aligns the posted score with the local total: deletes it, then posts the total.
    void resetScore();
    /// The callback hears once: the answer, or nothing when the request failed.
    void getHighScoresFacebook(ScoresCallback callback);
    /// The callback hears only when the request succeeded.
    void getInvitableFriends(int limit, FriendsCallback callback);
    void inviteFriend(const std::string& id);
    void checkLike();

    /// Shows the popup in that state when the gate is open; nothing where the popup was never built.
    void showPopupWarning(const std::string& state);
    bool showWarning() const;
    void setShowWarning(bool open);
    bool clickLike() const { return m_clickLike; }
    void setClickLike(bool clicked) { m_clickLike = clicked; }
    /// The popup, once the social manager built it.
    void setPopup(std::shared_ptr<CWarningPopup> popup) { m_popup = std::move(popup); }
    const std::shared_ptr<CWarningPopup>& popup() const { return m_popup; }

    const std::optional<nlohmann::json>& myProfile() const { return m_myProfile; }
    const nlohmann::json& friends() const { return m_friends; }

private:
    static platform::Social& social();
    static bool connected();
    void onSocialEvent(const platform::SocialEvent& event);
    void onLoggedIn();
    void onLoggedOut();
    void onPermissionsUpdated(const platform::SocialEvent& event);
    void fetchProfile();
    void fetchFriends();
    void placeLike(bool loggedIn);
    void onLoginTap(runtime::TouchEvent& event);
    void onLike(runtime::TouchEvent& event);
    void onInvite(runtime::TouchEvent& event);
    void openGameRequest(std::optional<std::string> recipient);
    void showBlocked(const char* state);

    std::shared_ptr<runtime::SimpleButton> m_btConnect;
    std::shared_ptr<runtime::SimpleButton> m_btLike;
    std::shared_ptr<runtime::SimpleButton> m_btInvit;
    std::optional<nlohmann::json> m_myProfile;
    std::string m_myPicture;
    nlohmann::json m_friends = nlohmann::json::array();
    bool m_clickLike = false;
    bool m_showWarning = false;
    bool m_started = false;
    std::shared_ptr<CWarningPopup> m_popup;
};

} // namespace client

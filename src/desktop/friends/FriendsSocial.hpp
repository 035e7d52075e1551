#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "desktop/friends/FriendsFolder.hpp"
#include "platform/Files.hpp"
#include "platform/Input.hpp"
#include "platform/Sharing.hpp"
#include "platform/Social.hpp"

namespace desktop {

/// The social network as a friends folder. Logging in writes the player's own file, under a random id and the
/// account's name, and is remembered in the documents; everyone else in the folder is a friend. Those with a score
/// are on the score list, those without can be invited, by mail. Every answer is posted, never given at once.
class FriendsSocial final : public platform::Social {
public:
    static constexpr const char* LOGIN_PATH = "data/plim/mirtel/friends";
    /// The scheme of the picture addresses that this network hands out.
    static constexpr const char* PICTURE_SCHEME = "friends:";

    struct Services {
        platform::Files& documents;
        platform::Sharing& sharing;
        /// Runs a completion later, between frames.
        std::function<void(platform::Completion)> post;
        /// A new player id, letters and digits.
        std::function<std::string()> newId;
    };

    /// The services outlive it.
    FriendsSocial(std::string folder, std::string accountName, Services services);

    bool isSupported() const override { return true; }
    void start(std::string_view applicationId) override { m_applicationId = applicationId; }
    void setListener(std::function<void(const platform::SocialEvent&)> listener) override;

    bool isLoggedIn() const override { return m_loggedIn; }
    bool isPermissionGranted(std::string_view permission) const override;
    void login(std::string_view readPermissions) override;
    void requestReadPermissions(std::string_view permissions) override;
    void requestPublishPermissions(std::string_view permissions) override;
    void logout() override;

    void requestProfile(std::function<void(const platform::SocialAnswer&)> onAnswer) override;
    void graph(const platform::GraphRequest& request,
               std::function<void(const platform::SocialAnswer&)> onAnswer) override;
    void postScore(std::int64_t score, std::function<void(const platform::SocialAnswer&)> onAnswer) override;
    void gameRequest(const platform::GameRequest& request,
                     std::function<void(const platform::GameRequestEnd&)> onEnd) override;
    void readPicture(std::string_view address,
                     std::function<void(const std::optional<std::string>&)> onAnswer) override;

private:
    using Answer = std::function<platform::SocialAnswer()>;

    void answerLater(Answer answer, std::function<void(const platform::SocialAnswer&)> onAnswer);
    void emit(platform::SocialEvent event);
    void grant(std::string_view permissions);
    /// Every permission asked for is granted to a logged-in player.
    void requestPermissions(std::string_view permissions, platform::SocialEvent::Kind updated,
                            platform::SocialEvent::Kind failed);
    void loadLogin();
    void saveLogin();
    /// The player's own file with a new score, keeping what else it holds; throws when it cannot be written.
    void writeOwn(std::optional<std::int64_t> score);
    platform::SocialAnswer answerGet(const platform::GraphRequest& request) const;
    platform::SocialAnswer answerGraph(const platform::GraphRequest& request);

    FriendsFolder m_folder;
    std::string m_accountName;
    Services m_services;
    std::function<void(const platform::SocialEvent&)> m_listener;
    std::string m_applicationId;
    std::string m_id;
    bool m_loggedIn = false;
    std::set<std::string, std::less<>> m_permissions;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace desktop

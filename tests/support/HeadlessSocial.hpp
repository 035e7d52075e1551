#pragma once

#include <memory>
#include <string>

#include "desktop/ScratchFolder.hpp"
#include "desktop/friends/FriendsSocial.hpp"
#include "platform/Social.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// The desktop's friends folder, in a scratch folder of its own unless a test points it at one that several
/// platforms share; answers come after a delay on the virtual clock. Unsupported, every call does nothing.
class HeadlessSocial final : public platform::Social {
public:
    static constexpr platform::Milliseconds DELAY = 60;
    static constexpr const char* ACCOUNT_NAME = "Camille";

    /// The services outlive it.
    HeadlessSocial(const HeadlessClock& clock, Agenda& agenda, platform::Files& documents, platform::Sharing& sharing);

    bool isSupported() const override { return m_supported; }
    void start(std::string_view applicationId) override { m_network->start(applicationId); }
    void setListener(std::function<void(const platform::SocialEvent&)> listener) override;
    bool isLoggedIn() const override { return m_supported && m_network->isLoggedIn(); }
    bool isPermissionGranted(std::string_view permission) const override {
        return m_supported && m_network->isPermissionGranted(permission);
    }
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

    void setSupported(bool supported) { m_supported = supported; }
    /// Points the network at another folder, as `--friends` does; the login kept in the documents stays.
    void useFolder(std::string folder, std::string accountName = ACCOUNT_NAME);
    const std::string& folder() const { return m_folder; }

private:
    void build(std::string accountName);

    const HeadlessClock& m_clock;
    Agenda& m_agenda;
    platform::Files& m_documents;
    platform::Sharing& m_sharing;
    desktop::ScratchFolder m_scratch;
    std::string m_folder;
    bool m_supported = true;
    std::function<void(const platform::SocialEvent&)> m_listener;
    std::unique_ptr<desktop::FriendsSocial> m_network;
};

} // namespace headless

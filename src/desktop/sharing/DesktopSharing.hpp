#pragma once

#include <functional>
#include <string>

#include "desktop/system/Spawner.hpp"
#include "platform/Input.hpp"
#include "platform/Sharing.hpp"

namespace desktop {

/// Shares through the player's own programs: mail through xdg-email, Twitter in the browser, SMS through the sms:
/// handler where one is installed. Nothing knows what the player did next, so a share that started ends as saved;
/// one that could not start, as failed. The picture goes to mail only, as a file in the runtime folder.
class DesktopSharing final : public platform::Sharing {
public:
    /// `post` runs a completion later, between frames.
    explicit DesktopSharing(std::function<void(platform::Completion)> post);
    ~DesktopSharing() override;
    DesktopSharing(const DesktopSharing&) = delete;
    DesktopSharing& operator=(const DesktopSharing&) = delete;

    bool canMail() const override;
    bool canSms() const override;
    bool canTweet() const override;

    void mail(const platform::MailMessage& message, std::function<void(platform::ShareEnd)> onEnd) override;
    void sms(const std::string& text, std::function<void(platform::ShareEnd)> onEnd) override;
    void tweet(const std::string& text, const std::optional<platform::SharePicture>& picture,
               std::function<void(platform::ShareEnd)> onEnd) override;

    /// Whether a desktop entry in the XDG data folders handles sms: addresses.
    static bool hasSmsHandler();

private:
    void handOff(const std::vector<std::string>& command, std::function<void(platform::ShareEnd)> onEnd);
    /// An absolute path, or empty when it could not be written.
    std::string writePicture(const platform::SharePicture& picture);

    std::function<void(platform::Completion)> m_post;
    Spawner m_spawner;
    /// The mail program may read its attachment any time, so pictures stay in the runtime folder, which the
    /// session empties.
    int m_pictures = 0;
};

} // namespace desktop

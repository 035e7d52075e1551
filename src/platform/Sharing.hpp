#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Premultiplied 0xAARRGGBB pixels, row after row.
struct SharePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct MailMessage {
    std::string subject;
    /// Recipients separated by commas; empty lets the player choose.
    std::string recipients;
    std::string body;
    bool html = false;
    std::optional<SharePicture> picture;
};

/// Saved: handed to another program, which alone knows whether it was sent.
enum class ShareEnd { Sent, Saved, Cancelled, Failed };

/// Hand-offs to the player's own mail, SMS and Twitter programs. Each ends later, through Input::wait(), never from
/// inside the call; one that could not start ends as failed.
class Sharing {
public:
    virtual ~Sharing() = default;

    virtual bool canMail() const = 0;
    virtual bool canSms() const = 0;
    virtual bool canTweet() const = 0;

    virtual void mail(const MailMessage& message, std::function<void(ShareEnd)> onEnd) = 0;
    virtual void sms(const std::string& text, std::function<void(ShareEnd)> onEnd) = 0;
    virtual void tweet(const std::string& text, const std::optional<SharePicture>& picture,
                       std::function<void(ShareEnd)> onEnd) = 0;
};

} // namespace platform

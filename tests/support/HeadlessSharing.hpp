/*
 * Plays the sharing service for tests without sending anything. A share enters the list during the
 * call, while its callback waits on the agenda until DELAY has passed on the clock. A test sets
 * the availability and the end beforehand, then reads the list to see what was shared.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Sharing.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// Records every share and ends it after a delay, by default as the desktop does: saved, as handed off.
class HeadlessSharing final : public platform::Sharing {
public:
    enum class Kind { Mail, Sms, Tweet };
    struct Share {
        Kind kind = Kind::Mail;
        std::string subject;
        std::string text;
        bool hasPicture = false;
        // Both sizes stay 0 without a picture, so hasPicture is what tells.
        int pictureWidth = 0;
        int pictureHeight = 0;
    };

    static constexpr platform::Milliseconds DELAY = 100;

    // Both are kept by reference and must outlive this object.
    HeadlessSharing(const HeadlessClock& clock, Agenda& agenda) : m_clock(clock), m_agenda(agenda) {}

    bool canMail() const override { return m_canMail; }
    bool canSms() const override { return m_canSms; }
    bool canTweet() const override { return m_canTweet; }
    void mail(const platform::MailMessage& message, std::function<void(platform::ShareEnd)> onEnd) override;
    void sms(const std::string& text, std::function<void(platform::ShareEnd)> onEnd) override;
    void tweet(const std::string& text, const std::optional<platform::SharePicture>& picture,
               std::function<void(platform::ShareEnd)> onEnd) override;

    // Changes only the answers of the three queries: a share made while unavailable is still
    // recorded and ended.
    void setAvailable(bool mail, bool sms, bool tweet) {
        m_canMail = mail;
        m_canSms = sms;
        m_canTweet = tweet;
    }
    /// How the next shares end.
    void endWith(platform::ShareEnd end) { m_end = end; }
    // In call order, including shares whose callback has not run yet.
    const std::vector<Share>& shares() const { return m_shares; }

private:
    void record(Share share, const std::optional<platform::SharePicture>& picture,
                std::function<void(platform::ShareEnd)> onEnd);

    const HeadlessClock& m_clock;
    Agenda& m_agenda;
    bool m_canMail = true;
    bool m_canSms = true;
    bool m_canTweet = true;
    platform::ShareEnd m_end = platform::ShareEnd::Saved;
    std::vector<Share> m_shares;
};

} // namespace headless

/*
 * Turns mails, texts and tweets into entries of one list and answers them through the agenda. The
 * three public calls differ only in the kind, subject and picture they hand to record(), which
 * stores the share at once and schedules its end.
 */
#include "support/HeadlessSharing.hpp"

namespace headless {

void HeadlessSharing::mail(const platform::MailMessage& message, std::function<void(platform::ShareEnd)> onEnd) {
    record({Kind::Mail, message.subject, message.body}, message.picture, std::move(onEnd));
}

void HeadlessSharing::sms(const std::string& text, std::function<void(platform::ShareEnd)> onEnd) {
    record({Kind::Sms, {}, text}, std::nullopt, std::move(onEnd));
}

void HeadlessSharing::tweet(const std::string& text, const std::optional<platform::SharePicture>& picture,
                            std::function<void(platform::ShareEnd)> onEnd) {
    record({Kind::Tweet, {}, text}, picture, std::move(onEnd));
}

void HeadlessSharing::record(Share share, const std::optional<platform::SharePicture>& picture,
                             std::function<void(platform::ShareEnd)> onEnd) {
    if (picture) {
        share.hasPicture = true;
        share.pictureWidth = picture->width;
        share.pictureHeight = picture->height;
    }
    m_shares.push_back(std::move(share));
    // The end is copied here, so a later endWith() does not change shares already under way. An
    // empty callback still takes its place on the agenda.
    m_agenda.schedule(m_clock.now() + DELAY, platform::Completion([end = m_end, onEnd = std::move(onEnd)] {
                          if (onEnd) {
                              onEnd(end);
                          }
                      }));
}

} // namespace headless

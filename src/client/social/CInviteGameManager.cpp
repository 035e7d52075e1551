/*
 * Turns taps on the invitation buttons into composers opened on the device, and reports how each
 * one ended. initBt hooks up the three buttons; removeBt and disposeBt unhook them. A tap plays
 * the button sound, passes the checks its channel needs, counts a click and asks for the composer,
 * whose end comes back through a callback that logs it and, where it tells something, counts it. A
 * failed network or Twitter check brings up the warning popup held by CFacebookManager instead.
 */
#include "client/social/CInviteGameManager.hpp"

#include "client/config/Constants.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/social/CSocialManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CFilters.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/BitmapData.hpp"

namespace client {
namespace {

using platform::ShareEnd;
using runtime::TouchEvent;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

platform::Platform& device() {
    return runtime::Runtime::current().platform();
}

std::string text(const char* key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

void track(const char* action, const char* label) {
    CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_VIRAL, action, label);
}

void warn(const char* state) {
    auto& facebook = CFacebookManager::getInstance();
    // The gate has to be open first, since showPopupWarning shows nothing while it is closed.
    facebook.setShowWarning(true);
    facebook.showPopupWarning(state);
}

/// The SMS and Twitter composers end as finished or cancelled; a hand-off nobody can follow is neither.
void reportComposer(const char* action, const char* name, ShareEnd end) {
    const std::string who(name);
    if (end == ShareEnd::Sent) {
        track(action, Constants::TRACKER_SEND);
        CSocialManager::log(who + " composer finished!");
    } else if (end == ShareEnd::Saved) {
        CSocialManager::log(who + " composer handed off.");
    } else {
        // Failed lands here together with Cancelled, so SMS and Twitter count a failure as
        // cancelled, while mail has a separate count for it.
        track(action, Constants::TRACKER_CANCELED);
        CSocialManager::log(who + " composer canceled.");
    }
}

} // namespace

CInviteGameManager::CInviteGameManager() {
    claim("CInviteGameManager");
}

void CInviteGameManager::initBt(std::shared_ptr<runtime::SimpleButton> twitter,
                                std::shared_ptr<runtime::SimpleButton> mail,
                                std::shared_ptr<runtime::SimpleButton> sms) {
    // Unhooks the buttons of an earlier call while their pointers are still held; once
    // overwritten, they could not be reached to remove the listeners. The three new buttons must
    // not be null, as they are dereferenced below without a test.
    removeBt();
    m_btTwitter = std::move(twitter);
    m_btMail = std::move(mail);
    m_btSMS = std::move(sms);
    const platform::Sharing& sharing = device().sharing();
    m_btMail->addEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsMail);
    if (sharing.canSms()) {
        m_btSMS->addEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsSMS);
    } else {
        m_btSMS->setVisible(false);
    }
    // The listener is added even where the button gets greyed, because the tap is what brings up
    // the NO_TWITTER warning.
    m_btTwitter->addEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsTwitter);
    if (!sharing.canTweet()) {
        plime::CFilters::desaturateClip(*m_btTwitter);
    }
}

void CInviteGameManager::removeBt() {
    // The three buttons are set and released together, so testing one stands for all. The pointers
    // are kept here; after disposeBt has reset them, another call does nothing.
    if (m_btMail) {
        m_btMail->removeEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsMail);
        m_btSMS->removeEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsSMS);
        m_btTwitter->removeEventListener(TouchEvent::TOUCH_TAP, this, &CInviteGameManager::inviteFriendsTwitter);
    }
}

void CInviteGameManager::disposeBt() {
    removeBt();
    m_btTwitter.reset();
    m_btMail.reset();
    m_btSMS.reset();
}

platform::SharePicture CInviteGameManager::makePicture() {
    runtime::BitmapData bitmap(PICTURE_WIDTH, PICTURE_HEIGHT, false, WHITE);
    bitmap.draw(*CLibraryClip::make(SHARE_PIC));
    const runtime::Image& image = bitmap.image();
    // The pixels are copied because image belongs to bitmap, which is gone once this returns. For
    // 600 by 450 the range covers 270,000 values; the casts come before the multiplication, so the
    // product is worked out in std::size_t and not in int.
    return {image.width(), image.height(),
            std::vector<std::uint32_t>(image.data(), image.data() + static_cast<std::size_t>(image.width()) *
                                                                        static_cast<std::size_t>(image.height()))};
}

void CInviteGameManager::inviteFriendsMail(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // The network is checked before the mail program, so an offline player sees NO_CONNECT even on
    // a device that cannot mail.
    if (!device().system().isConnected()) {
        CSocialManager::log("no connection internet");
        warn(CFacebookManager::NO_CONNECT);
        return;
    }
    if (!device().sharing().canMail()) {
        return;
    }
    // Counted after both checks, so a click in the figures stands for a composer that was really
    // asked for.
    track(Constants::TRACKER_MAIL, Constants::TRACKER_CLICK);
    platform::MailMessage message{text("TEXT_INVIT_MAIL_SUBJECT"), "", text("TEXT_INVIT_MAIL"), false, makePicture()};
    CSocialManager::log("Email composer w/image...");
    device().sharing().mail(message, whileAlive(*this, [](ShareEnd end) {
                                switch (end) {
                                    case ShareEnd::Sent:
                                        CSocialManager::log("Mail sent!");
                                        track(Constants::TRACKER_MAIL, Constants::TRACKER_SEND);
                                        break;
                                    // A saved draft is neither sent nor given up, so it is logged
                                    // but stays out of the counts.
                                    case ShareEnd::Saved:
                                        CSocialManager::log("Mail saved.");
                                        break;
                                    case ShareEnd::Cancelled:
                                        CSocialManager::log("Mail canceled.");
                                        track(Constants::TRACKER_MAIL, Constants::TRACKER_CANCELED);
                                        break;
                                    case ShareEnd::Failed:
                                        CSocialManager::log("Failed sending mail.");
                                        track(Constants::TRACKER_MAIL, Constants::TRACKER_FAILED);
                                        break;
                                }
                            }));
    CSocialManager::log("Email Composer Opened.");
}

void CInviteGameManager::inviteFriendsSMS(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // There is no network check on this path: offline, addTracker queues the click where analytics
    // is supported, and the composer is asked for all the same.
    track(Constants::TRACKER_SMS, Constants::TRACKER_CLICK);
    device().sharing().sms(text("TEXT_INVIT_SMS"),
                           whileAlive(*this, [](ShareEnd end) { reportComposer(Constants::TRACKER_SMS, "SMS", end); }));
    CSocialManager::log("did show SMS composer.");
}

void CInviteGameManager::inviteFriendsTwitter(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // The reverse of the mail order: a player who is offline and has no Twitter reads NO_TWITTER,
    // since getting back online would not make the tweet possible.
    if (!device().sharing().canTweet()) {
        warn(CFacebookManager::NO_TWITTER);
        return;
    }
    if (!device().system().isConnected()) {
        CSocialManager::log("no connection internet");
        warn(CFacebookManager::NO_CONNECT);
        return;
    }
    track(Constants::TRACKER_TWITTER, Constants::TRACKER_CLICK);
    device().sharing().tweet(text("TEXT_INVIT_TWITTER"), makePicture(), whileAlive(*this, [](ShareEnd end) {
                                 reportComposer(Constants::TRACKER_TWITTER, "Twitter", end);
                             }));
    CSocialManager::log("did show Twitter composer.");
}

} // namespace client

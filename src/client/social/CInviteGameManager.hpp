#pragma once

#include <memory>
#include <optional>

#include "platform/Sharing.hpp"
#include "plime/Singletons.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The invitation panel's mail, SMS and Twitter buttons, each handed to the player's own program. Mail and Twitter
/// need the network and carry a picture of "SHARE_PIC"; SMS goes offline too. Outcomes go to analytics only.
class CInviteGameManager final : public runtime::Object, public plime::Singleton<CInviteGameManager> {
public:
    static constexpr const char* SHARE_PIC = "SHARE_PIC";
    static constexpr int PICTURE_WIDTH = 600;
    static constexpr int PICTURE_HEIGHT = 450;

    /// Throws on a second construction.
    CInviteGameManager();

    /// Without an SMS program the SMS button is hidden; without Twitter its button is greyed and says so.
    void initBt(std::shared_ptr<runtime::SimpleButton> twitter, std::shared_ptr<runtime::SimpleButton> mail,
                std::shared_ptr<runtime::SimpleButton> sms);
    void removeBt();
    void disposeBt();

    void inviteFriendsSMS(runtime::TouchEvent& event);
    void inviteFriendsTwitter(runtime::TouchEvent& event);

    /// "SHARE_PIC" drawn at its origin over opaque white.
    static platform::SharePicture makePicture();

private:
    void inviteFriendsMail(runtime::TouchEvent& event);

    std::shared_ptr<runtime::SimpleButton> m_btTwitter;
    std::shared_ptr<runtime::SimpleButton> m_btMail;
    std::shared_ptr<runtime::SimpleButton> m_btSMS;
};

} // namespace client

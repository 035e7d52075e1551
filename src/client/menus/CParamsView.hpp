#pragma once

#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The parameters overlay of the main menu: the sound and microphone options, saved at each tap; logging out of the
/// social network; the credits; and the deletion of all progress behind a confirmation popup. It sends "back" on
/// itself when the player leaves, as a CEventWithParam with the data "reset" after a deletion. While the popup is
/// up only its own buttons and the logout work.
class CParamsView final : public runtime::Sprite {
public:
    static constexpr double TEXT_SIZE = 50;
    static constexpr double POPUP_TEXT_SIZE = 52;
    /// How long the confirmation of a deletion stays before the popup closes.
    static constexpr int CONFIRMATION_FRAMES = 60;

    void init();
    void dispose();

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }
    const std::shared_ptr<runtime::MovieClip>& credits() const { return m_credits; }

private:
    void writeOption(runtime::SimpleButton& button, bool on, const char* nameKey);
    void activeBt(bool active);
    void onClickMicro(runtime::TouchEvent& event);
    void onClickSound(runtime::TouchEvent& event);
    void onClickLogOutFb(runtime::TouchEvent& event);
    void onClickCredits(runtime::TouchEvent& event);
    void hideCredits(runtime::TouchEvent& event);
    void onClickReset(runtime::TouchEvent& event);
    void initPopupReset();
    void activeBtDelete(runtime::Event& event);
    void armAnswers(bool armed);
    void onClickNoReset(runtime::TouchEvent& event);
    void onClickYesReset(runtime::TouchEvent& event);
    void hidePopup();
    void endAnimPopupDelete(runtime::Event& event);
    void onClickBack(runtime::TouchEvent& event);
    void leave(bool reset);
    bool showsYes(runtime::SimpleButton& button) const;

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::SimpleButton> m_btBack;
    std::shared_ptr<runtime::SimpleButton> m_bt_resetSave;
    std::shared_ptr<runtime::SimpleButton> m_bt_micro;
    std::shared_ptr<runtime::SimpleButton> m_bt_sound;
    std::shared_ptr<runtime::SimpleButton> m_bt_credits;
    std::shared_ptr<runtime::SimpleButton> m_bt_fb;
    std::shared_ptr<runtime::SimpleButton> m_btNote;
    std::shared_ptr<runtime::MovieClip> m_popupConfirmationDelete;
    std::shared_ptr<runtime::MovieClip> m_credits;
    bool m_delete = false;
    bool m_watching = false;
};

} // namespace client

#pragma once

#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The main menu: play, parameters, trophies, leaderboard and the product's web page, over a body figure that
/// shows the heart and the organ of every day finished in an unbroken run from day 1. It reports taps as plain
/// events on itself ("show_menu_day", "show_params", "show_achiev", "show_lb") and opens only the web page. Needs
/// the menu library, the game rules and the save to be loaded before it is built.
class CMenuView final : public runtime::Sprite {
public:
    /// Day records looked at for the body figure; fixed, whatever the rules hold.
    static constexpr int ORGAN_DAYS = 9;

    /// Builds the menu clip; a menu library without "MENU" throws.
    CMenuView();

    /// Arms the buttons, writes the play label, builds the body figure and sends "initialised" before returning.
    void init();
    /// Empties the figure and builds it again from the save as it is now, such as after a deletion of progress.
    void reInitOrgans();
    /// Disarms the buttons. The menu clip stays this view's child; the owner removes the view.
    void dispose();

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }

private:
    void initOrgans();
    void setPageButton(bool active);
    void onPlay(runtime::TouchEvent& event);
    void onParams(runtime::TouchEvent& event);
    void onAchiev(runtime::TouchEvent& event);
    void onLeaderBoard(runtime::TouchEvent& event);
    void onPage(runtime::TouchEvent& event);

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::SimpleButton> m_bt_play;
    std::shared_ptr<runtime::SimpleButton> m_bt_params;
    std::shared_ptr<runtime::SimpleButton> m_bt_achiev;
    std::shared_ptr<runtime::SimpleButton> m_bt_lb;
    std::shared_ptr<runtime::SimpleButton> m_bt_clip;
};

} // namespace client

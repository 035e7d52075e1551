#pragma once

#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The trophy gallery overlay: fifteen icons, won ones in their colours and the others dark, and a panel with the
/// title, description and picture of the trophy last tapped (trophy 1 at opening). It plays its own music until its
/// back button, and sends "back".
class CAchievementView final : public runtime::Sprite {
public:
    static constexpr int NB_ACHIEV = 15;

    void init();
    void dispose();

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }

private:
    void initAchievement();
    void touchAchiev(runtime::TouchEvent& event);
    void showAchievement(int number, bool sound);
    void onClickBack(runtime::TouchEvent& event);
    std::shared_ptr<runtime::MovieClip> icon(int number) const;

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::MovieClip> m_descAchiev;
    std::shared_ptr<runtime::SimpleButton> m_btBack;
};

} // namespace client

#pragma once

#include <memory>

#include "client/progress/CAchievementData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// The popup of one trophy: its library clip slides in at the top right, shows the trophy and its name, and slides
/// out. It sends "next_anim_achiev" once the clip has played to its end and left its layer.
class CAchievementAnim final : public runtime::Sprite {
public:
    static constexpr const char* LINKAGE = "POPUP_ACHIEVEMENT";
    static constexpr const char* SOUND = "sound/Trophee_SON.mp3";
    static constexpr double SOUND_VOLUME = 0.8;
    static constexpr double TEXT_SIZE = 30;
    /// From the right edge of the visible screen.
    static constexpr double RIGHT_MARGIN = 12;

    /// Throws, naming the clip or child, when the art lacks what the popup needs.
    void initAnim(const CAchievementData& trophy);
    /// Stops it and takes it off screen at once; removing it twice does nothing.
    void dispose();

private:
    void onFrame(runtime::Event& event);
    void unwatch();

    std::shared_ptr<runtime::MovieClip> m_clip;
};

} // namespace client

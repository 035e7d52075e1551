#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The recap after a mini-game, which adds the game's points into the day's three balances; after the mission it
/// goes on with the day's balance ending. Its next button sends "next_step".
class CGaugeScore final : public runtime::Sprite {
public:
    /// The day's maximum per axis, set by the day before each mini-game.
    static inline std::int32_t SCORE_MAX_BY_CAT = 0;
    static constexpr double SCALE_START = 0.25;
    static constexpr std::int32_t OFFSET_X = 310;

    void init(std::int32_t maxPoint, bool mission);
    void startAnim();
    void dispose();

private:
    void onNext(runtime::TouchEvent& event);

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::SimpleButton> m_btNext;
    std::int32_t m_maxPoint = 0;
    bool m_bonusEnd = false;
};

} // namespace client

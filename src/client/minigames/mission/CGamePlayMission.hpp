#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/config/CEventWithParam.hpp"
#include "client/minigames/common/CGamePlayMJView.hpp"
#include "client/minigames/mission/CCircleMission.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

class CMissionRulesData;

/// The mission: after a warning panel and the instructions, three to five circles cycle through items; the game
/// is won when `nbItemsTouch` circles are held at once, each touched while it showed `itemTouch`. A circle touched
/// on another item costs `timeMalus` seconds. A win scores `coefPoint` a second left, up to `pointMax`, on each of
/// the three axes; a loss scores 0.
///
/// Expects a `CMissionRulesData` whose variables and patterns the controller has checked.
class CGamePlayMission final : public CGamePlayMJView {
public:
    static constexpr const char* PATH_SOUND_MISSION = "MJ/mission/sound/";
    /// Frames between the winning hold and "end_game", so that the win is seen and heard.
    static constexpr int WIN_WAIT_FRAMES = 30;

    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void dispose() override;

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    void hideWarning(runtime::TouchEvent& event);
    void initCircle();
    void onTouchCircle(CEventWithParam& event);
    void addRemoveOneItemGood(bool add);
    void writeCounter();
    void endGame();
    void setScoreLose();
    void stopCircle(CCircleMission& circle);
    void removeCircles();
    void setAxes(std::int32_t points);

    std::shared_ptr<CMissionRulesData> m_missionRules;
    std::shared_ptr<runtime::MovieClip> m_warning;
    std::shared_ptr<runtime::TextField> m_counter;
    std::vector<std::shared_ptr<CCircleMission>> m_circles;
    std::string m_itemTouch;
    std::int32_t m_nbItemsTouch = 0;
    std::int32_t m_nbItemsSelectedGood = 0;
    bool m_setVolMusic = false;
};

} // namespace client

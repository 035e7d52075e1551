#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/minigames/common/CCtrlMJ.hpp"
#include "client/rules/CDayData.hpp"
#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/load/Loader.hpp"

namespace client {

class CFinalScreen;

/// Runs one day: the sunrise while the first mini-game prepares, the day's mini-games one after another, then the
/// stars, the day's save and the end-of-day screen. It sends "initialised" once the sunrise is over and the first
/// mini-game is ready, "replay_game" when the pause menu restarts the day (it then plays it again itself), and
/// "end_game" when the day is over: the player's choice is then in `retryDay` and `returnHome` of CCtrlMyData.
///
/// A day that cannot be played (no record, a kind the game lacks, a mini-game that cannot load) logs an error and
/// ends as a quit does, so that the player is never left waiting.
class CCtrlDay final : public runtime::Sprite {
public:
    /// The controller of a kind, or null for a kind that has none.
    using Kinds = std::function<std::shared_ptr<CCtrlMJ>(std::string_view kind)>;

    static constexpr const char* SUNRISE_LIBRARY = "MJ/soleil_lever";
    static constexpr const char* SUNRISE_CLIP = "SOLEIL_LEVER";
    static constexpr const char* SUNRISE_SOUND = "MJ/sound/CINE_jour_nuit.mp3";
    static constexpr const char* SUNRISE_SOUND_RESTART = "MJ/sound/CINE_jour_nuit_RESTART.mp3";

    /// Where days take their mini-games from; the game's own kinds until set, and again after a tear-down.
    static void setKinds(Kinds kinds);
    /// 0 to 3 stars for a day total against its three thresholds.
    static std::int32_t starsFor(std::int32_t total, const std::vector<std::int32_t>& thresholds);

    void init(std::int32_t numDay, bool replay = false);
    void showMJ();
    void playEnded(runtime::Event& event);
    void hideMJ();
    /// Lets the current controller go without disposing it; the caller does that.
    void dispose();

    const std::shared_ptr<CCtrlMJ>& currentMJ() const { return m_MJ; }

private:
    void loadedSunrise(const plime::CResourceObject& answer);
    void playSunrise();
    void onSunriseFrame(runtime::Event& event);
    void endSunrise();
    void loadMJ();
    void loadedMJ(runtime::Event& event);
    void listenToMJ(bool listen);
    void dropMJ();
    void nextGame(runtime::Event& event);
    void replayGame(runtime::Event& event);
    void quitGame(runtime::Event& event);
    /// Ends the day on the next frame, as a quit does.
    void abandon(const std::string& why);
    void showScreenFinal();
    void onClickBt(runtime::Event& event);
    void listenToScreen(bool listen);

    std::int32_t m_numDay = 0;
    std::shared_ptr<const CDayData> m_day;
    std::shared_ptr<CCtrlMJ> m_MJ;
    std::size_t m_currentMJ = 0;
    std::shared_ptr<runtime::MovieClip> m_intro;
    bool m_endIntro = false;
    bool m_loadedMJ = false;
    std::string m_loaderId;
    std::shared_ptr<CFinalScreen> m_finalScreen;
    /// The end-of-day screen's drawings, warmed again once the play of the day's last mini-game is over.
    runtime::Loader::Hold m_finalAhead;
    bool m_replay = false;
    /// Counts the runs of the day, so that an answer for an earlier run (before a restart) is ignored.
    std::uint32_t m_run = 0;
};

} // namespace client

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ProcessFigures.hpp"
#include "ScreenTimes.hpp"
#include "runtime/geom/Geometry.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

namespace client {
class CGame;
class Preloader;
} // namespace client

namespace runtime {
class Object;
}

namespace bench {

/// The whole game from its preloader on the headless platform, played through its screens by touches on the virtual
/// clock as a player would: the splash, the menu, the agenda, the first day (its alarm clock, its mission paused once
/// and won, their gauges, the end of the day) and back to the agenda. Given days, it opens them all by a save and
/// plays each of them instead, every mini-game of a kind it has no plan for by pokes: taps here and there, a tilt, a
/// breath, so that all of a game's screens show, won or not. Each painted frame is timed, with whatever the loop did
/// since the last one, and tagged with the screen it showed. The resident memory is read after each day, and at the
/// end the game is sent to the background for a while to see what it spends there.
class GameWalk final {
public:
    /// After a day: which pass through the days, which day, and the memory then.
    struct DayMemory {
        int pass = 0;
        int day = 0;
        Memory memory;
        /// What the painter's drawing cache held then, and how many sheets were parsed and kept.
        std::size_t cacheBytes = 0;
        std::size_t sheets = 0;
        /// The drawing cache's misses and evictions so far, to tell whether a smaller bound rasterises more.
        std::uint64_t cacheMisses = 0;
        std::uint64_t cacheEvictions = 0;
    };
    /// Where the peak resident memory was last raised: the screen painted then, and when.
    struct Peak {
        long kib = 0;
        std::string screen;
        double at = 0;
    };
    /// The game deactivated: the processor time of all threads over so much virtual time, and the frames painted.
    struct Background {
        double cpuMilliseconds = 0;
        double virtualMilliseconds = 0;
        int frames = 0;
    };

    /// `assetFolders` are searched first to last; the screen is `size` units drawn at `scale` pixels a unit. The
    /// days are played `passes` times over.
    GameWalk(std::vector<std::string> assetFolders, platform::Size size, double scale, std::vector<int> days = {},
             int passes = 1);
    ~GameWalk();

    /// Throws std::runtime_error naming the step that the game never let the player take.
    void play();
    /// Writes some frames of each screen into `folder` as PNG files named after the screen and the frame, so that
    /// two builds can be compared by what they showed.
    void snapshotInto(std::string folder) { m_snapshots = std::move(folder); }

    const ScreenTimes& times() const { return m_times; }
    /// Virtual milliseconds from the launch to the splash's first painted frame.
    std::optional<double> splashShownAfter() const { return m_splashShown; }
    const std::vector<DayMemory>& dayMemory() const { return m_dayMemory; }
    const Background& background() const { return m_background; }
    const Peak& peak() const { return m_peak; }
    /// The splash frame at which the game reported it had loaded; none when the splash had already gone.
    std::optional<int> loadedAtSplashFrame() const { return m_loadedAt; }
    /// Processor time of the other threads over the walk: the drawings warmed ahead, which no frame shows.
    double otherThreadsMilliseconds() const { return m_otherThreads; }
    /// The first error line the game logged, if any: the walk goes on, but its figures are suspect.
    const std::string& firstError() const { return m_firstError; }

private:
    void launch();
    /// Logs in over a folder of FRIENDS players and looks at the leaderboard.
    void visitFriends();
    /// Opens the options and their credits, then the trophies, and comes back to the menu from each.
    void visitMenus();
    /// Taps `button`, waits for `inside` to show, and goes back; `screen` names the overlay if it never comes.
    void visitOverlay(const std::string& screen, std::string_view button, std::string_view inside);
    void playDay(int day);
    void playAlarmClock();
    void playMission(const std::string& rule);
    /// Pokes at a mini-game until it has ended and another game or the end of the day shows.
    void pokeThrough();
    void poke(int turn);
    /// Holds `count` circles at once, each as soon as it shows `item` whole, then lets them go.
    void holdGoodItems(const std::string& circlePrefix, int circles, const std::string& item, int count);
    void leaveDay();
    /// Deactivates the game, lets it settle, and measures what it spends while in the background.
    void sendToBackground();

    /// One turn of the loop, timed; a frame closes the time gathered since the last one.
    void step();
    void runFor(platform::Milliseconds ms);
    void runUntil(const std::function<bool()>& done, std::string_view what,
                  platform::Milliseconds limit = headless::ScriptedPlayer::WAIT_LIMIT);
    std::shared_ptr<runtime::DisplayObject> waitFor(
        std::string_view path, platform::Milliseconds limit = headless::ScriptedPlayer::WAIT_LIMIT);
    void tap(std::string_view path, platform::Milliseconds limit = headless::ScriptedPlayer::WAIT_LIMIT);
    void tapAt(runtime::Point screen);
    struct Finger {
        int id;
        runtime::Point at;
    };
    Finger press(std::string_view path);
    void release(const Finger& finger);
    void watchLoading();
    /// Notes the screen whenever the peak resident memory rises.
    void watchPeak(const std::string& screen);
    void snapshot(const std::string& screen);
    bool shown(std::string_view path) const { return m_player.find(path) != nullptr; }
    std::shared_ptr<client::CGame> game() const;
    /// What the screen shows now, by what is on the display list and where the walk is.
    std::string screenNow();
    bool trophyShown() const;
    template <class T>
    bool shownOfType();
    runtime::Point middle();

    headless::Stepping m_world;
    headless::ScriptedPlayer m_player{m_world};
    std::shared_ptr<client::Preloader> m_preloader;
    std::shared_ptr<runtime::Object> m_owner;
    ScreenTimes m_times;
    /// What the loop did since the last frame.
    double m_between = 0;
    int m_frames = 0;
    std::uint64_t m_paintedBefore = 0;
    Peak m_peak;
    int m_nextFinger = 1;
    platform::Milliseconds m_launchedAt = 0;
    std::optional<double> m_splashShown;
    std::optional<int> m_loadedAt;
    bool m_loadSeen = false;
    std::string m_firstError;
    std::string m_lastError;
    double m_otherThreads = 0;
    /// The mini-game being played and how far into it, for the frames that no overlay names.
    std::string m_kind;
    std::string m_phase;
    /// The game that `m_phase` tells of.
    const void* m_phaseOf = nullptr;
    std::vector<int> m_days;
    int m_passes = 1;
    std::vector<DayMemory> m_dayMemory;
    Background m_background;
    std::string m_snapshots;
    std::map<std::string, int> m_screenFrames;
};

} // namespace bench

/*
 * Plays through the game on the headless platform and books the cost of each frame under the
 * screen it showed. The walk is written as taps and waits, and these advance the game through
 * step(), which turns the runtime's loop once, measures the turn and asks screenNow() for the
 * screen's name. The walk methods keep m_kind, m_phase and m_phaseOf up to date, since screenNow()
 * builds a mini-game's label from them. Waits count virtual time and throw when their limit
 * passes.
 */
#include "GameWalk.hpp"

#include <fmt/format.h>
#include <sys/resource.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include "client/config/Constants.hpp"
#include "client/day/CCtrlDay.hpp"
#include "client/minigames/common/CCtrlMJ.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/PlayedDays.hpp"
#include "client/startup/CGame.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace bench {
namespace {

/// A rule's kind as the figures name it: "alarm clock" for alarm_clock_3.
std::string kindOf(const std::string& rule) {
    // A rule without an underscore stays whole, since find_last_of then gives npos, which substr
    // takes as "to the end". playDay() chooses how to play a game by comparing this result with
    // "alarm clock" and "mission".
    std::string kind = rule.substr(0, rule.find_last_of('_'));
    std::replace(kind.begin(), kind.end(), '_', ' ');
    return kind;
}

/// Milliseconds of processor time this thread has used. On the virtual clock a load waits, blocked, for the drawings
/// that the warming thread rasterises for it, which on a device runs beside the frames; so the main thread's own
/// time is what a frame costs, and the warming shows in no frame.
double cpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}
double threadMilliseconds() {
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Every day the save opens, with one star each.
constexpr int OPEN_DAYS = 9;
/// How often a poke comes while a game runs, and how long a breath lasts.
constexpr platform::Milliseconds POKE_EVERY = 350;
constexpr platform::Milliseconds BREATH = 600;
/// A game poked at ends by its clock; the longest, its cinematics and gauge included, within this.
constexpr platform::Milliseconds GAME_LIMIT = 180000;
/// An instruction panel takes taps from its frame 20; a panel of buttons answers once it has come in.
constexpr platform::Milliseconds PANEL_SETTLES = 1000;
/// How long the agenda and the menu are looked at before the next tap.
constexpr platform::Milliseconds LOOK = 2000;
/// A large class sharing one friends folder.
constexpr int FRIENDS = 200;
/// A mission's circle shows its item whole on this frame of its zone.
constexpr int SHOWN_FRAME = 7;
/// The score gauge fills for a while before its button comes.
constexpr platform::Milliseconds GAUGE_LIMIT = 60000;
// A sixtieth of a second, about 16.7 ms, let pass after a touch begins or ends so that the loop
// can take it in before the next move.
constexpr platform::Milliseconds MOVE_STEP = 1000.0 / 60;
/// How long the game is left in the background, after a moment for its pause to settle.
constexpr platform::Milliseconds BACKGROUND = 10000;
constexpr platform::Milliseconds SETTLE = 1000;
/// The main menu's overlays, each known by a child that only it shows, the innermost first: a frame is the
/// overlay's once the overlay is on the display list, so the frame that builds it is the one that brings it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> OVERLAYS{{
    {"reset_confirm/popup/bt_1", "options: delete question"},
    {"credits_cont", "credits"},
    {"bt_credits", "options"},
    {"bt_valid", "leaderboard login"},
    {"bt_fb_connect", "leaderboard login"},
    {"top_5", "leaderboard"},
    {"achv_15", "trophies"},
}};

std::string missionVariable(const pugi::xml_node& rule, const char* name) {
    for (const pugi::xml_node variable : rule.child("variables").children("variable")) {
        if (const auto value = variable.attribute(name)) {
            return value.as_string();
        }
    }
    // Also reached when the rule itself was not found: a null pugixml node has no children, so the
    // loop above has nothing to go through.
    throw std::runtime_error(std::string("the mission's rule has no ") + name);
}

/// Whether anything on the display list below `from` is a T and shown.
template <class T>
bool anyShownBelow(const runtime::DisplayObject& from) {
    // Only what lies below `from` is tested, not `from` itself. The search goes on below a child
    // that is no T or is not shown.
    const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&from);
    if (container == nullptr) {
        return false;
    }
    return std::any_of(container->children().begin(), container->children().end(), [](const auto& child) {
        return (dynamic_cast<const T*>(child.get()) != nullptr && headless::ScriptedPlayer::isShown(*child)) ||
               anyShownBelow<T>(*child);
    });
}

} // namespace

bool GameWalk::trophyShown() const {
    // The popup puts its clip on the trophies' layer, above the screens.
    const auto layer = game() ? plime::CLayerManager::getInstance().getLayer(client::Constants::LAYER_ACHIEV) : nullptr;
    return layer && std::any_of(layer->children().begin(), layer->children().end(),
                                [](const auto& child) { return headless::ScriptedPlayer::isShown(*child); });
}

template <class T>
bool GameWalk::shownOfType() {
    return anyShownBelow<T>(m_world.runtime.stage());
}

GameWalk::GameWalk(std::vector<std::string> assetFolders, platform::Size size, double scale, std::vector<int> days,
                   int passes)
    : m_world(std::move(assetFolders)),
      m_owner(std::make_shared<runtime::Object>()),
      m_days(std::move(days)),
      m_passes(passes) {
    // An uncaught runtime error ends the walk at once. Lines from the debug watch below are only
    // remembered: the first goes into the message of runUntil(), the last into that of playDay().
    m_world.runtime.setErrorHandler([](std::string_view line) { throw std::runtime_error(std::string(line)); });
    plime::CDebug::setErrorWatch([this](std::string_view line) {
        if (m_firstError.empty()) {
            m_firstError = line;
        }
        m_lastError = line;
    });
    m_world.platform.system().setLaunchParameters({{"debug", "true"}});
    m_world.platform.screen().setSize(size);
    m_world.platform.screen().setScale(scale);
    // The count lets step() tell a turn of the loop that entered a frame from one that did not.
    m_world.runtime.stage().addEventListener(runtime::event::ENTER_FRAME, *m_owner,
                                             [this](runtime::Event&) { ++m_frames; });
}

GameWalk::~GameWalk() {
    // The watch captures `this`, so it is taken off before the teardown that follows can report
    // anything to it.
    plime::CDebug::setErrorWatch({});
    m_world.runtime.stage().removeChildren();
    m_preloader.reset();
    plime::Singletons::tearDown();
}

void GameWalk::play() {
    const double processBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadBefore = threadMilliseconds();
    // The save has to be written before launch(), so that the days tapped later in the agenda are
    // open.
    client::writePlayedDays(m_world.platform.files(), OPEN_DAYS);
    launch();
    runFor(LOOK);
    visitMenus();
    visitFriends();
    tap("lecture");
    runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); }, "the agenda");
    runFor(LOOK);
    for (int pass = 1; pass <= m_passes; ++pass) {
        for (const int day : m_days) {
            playDay(day);
            // Read after playDay() has returned to the agenda, so the figures of one day in
            // different passes are taken at the same point of the walk.
            const auto& cache = m_world.runtime.painter().cache().counters();
            m_dayMemory.push_back({pass, day, memoryNow(), cache.bytes, m_world.runtime.loader().sheets().size(),
                                   cache.misses, cache.evictions});
        }
    }
    // What the process used less what this thread used is the share of the other threads. If the
    // process grew by 9000 ms and this thread by 7000, they took 2000.
    m_otherThreads =
        (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) - (threadMilliseconds() - threadBefore);
    // Comes after the sum above, so the time spent in the background is not counted in it.
    sendToBackground();
}

void GameWalk::sendToBackground() {
    m_world.platform.input().activate(false);
    runFor(SETTLE);
    // The starting values are read only now, after the settling time, so the work of pausing stays
    // out of the background figures.
    const int frames = m_frames;
    const double cpu = processCpuMilliseconds();
    const platform::Milliseconds start = m_world.platform.clock().now();
    runFor(BACKGROUND);
    m_background = {processCpuMilliseconds() - cpu, m_world.platform.clock().now() - start, m_frames - frames};
    m_world.platform.input().activate(true);
    runFor(SETTLE);
}

void GameWalk::visitMenus() {
    tap("param");
    waitFor("bt_credits");
    runFor(LOOK);
    tap("bt_credits");
    waitFor("credits_cont");
    runFor(LOOK);
    tap("bt_back");
    // The options have a "bt_back" too. Waiting until the credits are gone keeps the next tap on
    // that name from landing on the credits' button.
    runUntil([&] { return !shown("credits_cont"); }, "the options after the credits");
    runFor(PANEL_SETTLES);
    // The question whether to delete the progress, answered no.
    tap("bt_reset");
    runFor(PANEL_SETTLES);
    tap("reset_confirm/popup/bt_1");
    runFor(PANEL_SETTLES);
    tap("bt_back");
    runUntil([&] { return !shown("bt_credits"); }, "the menu after the options");
    runFor(PANEL_SETTLES);
    visitOverlay("trophies", "achievments", "achv_15");
}

// `inside` is a child that shows only while the overlay is up, so one path tells both that the
// overlay has come and that it has gone. `screen` serves only the error message.
void GameWalk::visitOverlay(const std::string& screen, std::string_view button, std::string_view inside) {
    tap(button);
    waitFor(inside);
    runFor(LOOK);
    tap("bt_back");
    runUntil([&] { return !shown(inside); }, "the menu after " + screen);
    runFor(PANEL_SETTLES);
}

void GameWalk::visitFriends() {
    const std::filesystem::path folder = m_world.platform.social().folder();
    std::filesystem::create_directories(folder);
    for (int i = 0; i < FRIENDS; ++i) {
        // The stream is a temporary, so each file is flushed and closed at the end of its
        // statement, before the leaderboard is opened. As 37 and 5000 share no factor, the 200
        // scores all differ: friend 135 gets 4995 and friend 136 gets 5032 % 5000 = 32.
        std::ofstream(folder / fmt::format("friend{}.json", i))
            << fmt::format(R"({{"name": "Friend {}", "score": {}}})", i, i * 37 % 5000);
    }
    tap("leader");
    waitFor("bt_fb_connect");
    runFor(PANEL_SETTLES);
    tap("bt_fb_connect");
    waitFor("bt_valid");
    runFor(PANEL_SETTLES);
    tap("bt_valid");
    runFor(2 * PANEL_SETTLES);
    visitOverlay("leaderboard", "leader", "top_5");
}

void GameWalk::launch() {
    // The new size reaches the stage at the next turn of the loop.
    runFor(1);
    // The splash, the memory peak and the time noted with each frame are all counted from here, so
    // it is set before the preloader starts.
    m_launchedAt = m_world.platform.clock().now();
    m_preloader = client::Preloader::start(m_world.runtime);
    // Both conditions are needed: the menu can join the display list while the preloader still
    // holds its clip, and watchLoading() relies on that overlap.
    runUntil([&] { return game() && game()->menu() && game()->menu()->parent() && !m_preloader->mc(); },
             "the main menu after the splash");
}

void GameWalk::playDay(int day) {
    tap("day_" + std::to_string(day) + "_on");
    // Holding the last controller keeps it alive, so a new one cannot be created at the same
    // address and be taken for the game already played.
    std::shared_ptr<client::CCtrlMJ> played;
    while (true) {
        std::shared_ptr<client::CCtrlMJ> current;
        runUntil(
            [&] {
                current = game()->day() ? game()->day()->currentMJ() : nullptr;
                // A new controller counts only once it has a view. The wait also ends at the day's
                // ending buttons or when the day is gone, and the checks below tell these cases
                // apart.
                return (current && current != played && current->view()) || shown("ending_buttons") || !game()->day();
            },
            "the next mini-game or the end of the day", GAME_LIMIT);
        if (!game()->day()) {
            throw std::runtime_error("the day " + std::to_string(day) + " ended before its end: " + m_lastError);
        }
        // The day is still there and has no new controller, so it was the ending buttons that
        // ended the wait.
        if (!current || current == played) {
            break;
        }
        played = current;
        const std::string& rule = current->idMJ();
        m_kind = kindOf(rule);
        if (m_kind == "alarm clock") {
            playAlarmClock();
        } else if (m_kind == "mission") {
            playMission(rule);
        } else {
            pokeThrough();
        }
    }
    leaveDay();
}

void GameWalk::pokeThrough() {
    const auto controller = game()->day()->currentMJ();
    m_phase = "intro";
    int turn = 0;
    // The condition itself does the playing: each call looks at what is shown, makes one move and
    // returns false until the game is over. Most moves run the loop themselves, so time also
    // passes inside the condition, and the limit is checked only between two moves. The branches
    // are ordered so that a pause menu, a warning or an instruction panel is dealt with before any
    // poke.
    runUntil(
        [&] {
            const auto day = game()->day();
            if (!day || day->currentMJ() != controller || shown("ending_buttons")) {
                return true;
            }
            const auto view = controller->view();
            if (shown("continuer")) {
                // A poke that landed on the pause button.
                tap("continuer");
            } else if (shown("warning_anim")) {
                tap("warning_anim");
            } else if (shown("start_panel")) {
                runFor(PANEL_SETTLES);
                tapAt(middle());
                m_phase = "play";
                m_phaseOf = controller.get();
            } else if (view && view->isRunning()) {
                // `turn` grows only with a poke, so the sequence of points does not depend on how
                // many frames the panels took.
                poke(turn++);
            } else if (m_phase == "play") {
                // A view that no longer runs means the end only once play has begun; during the
                // intro it merely has not started, and the last branch waits.
                m_phase = "ending";
            } else if (m_phase == "ending" && shown("bt_next") && m_player.reachablePoint(*m_player.find("bt_next"))) {
                tap("bt_next");
            } else {
                step();
            }
            return false;
        },
        "the mini-game's end", GAME_LIMIT);
    // poke() switches the microphone on, and this takes it away again before the next game.
    m_world.platform.microphone().setAvailable(false);
}

void GameWalk::poke(int turn) {
    // Fixed pseudo-random points over the middle of the screen, so that runs compare.
    const platform::Size size = m_world.platform.screen().size();
    // Turn 0 gives 0.2 of the width and turn 1 gives 0.2 + 0.6 * 0.37 = 0.422. Both x and y stay
    // below 0.8 of the screen, and the points repeat after 100 turns.
    const double x = size.width * (0.2 + 0.6 * ((turn * 37) % 100) / 100.0);
    const double y = size.height * (0.25 + 0.55 * ((turn * 61) % 100) / 100.0);
    // Successive turns tilt by -0.6, -0.3, 0, 0.3 and 0.6, then start over.
    m_player.tilt(((turn % 5) - 2) * 0.3, 0);
    if (turn % 4 == 0) {
        auto& microphone = m_world.platform.microphone();
        const platform::Milliseconds now = m_world.platform.clock().now();
        microphone.setAvailable(true);
        // The level holds 60 for the length of BREATH and then drops to 0. Four pokes take at
        // least 4 * 350 = 1400 ms, so a breath of 600 ms is over before the next one begins.
        microphone.setLevels(headless::Timed<double>({{now, 60.0}, {now + BREATH, 0.0}}));
    }
    tapAt({x, y});
    runFor(POKE_EVERY);
}

void GameWalk::playAlarmClock() {
    m_kind = "alarm clock";
    m_phase = "intro";
    waitFor("start_panel");
    runFor(PANEL_SETTLES);
    tapAt(middle());
    runUntil([&] { return !shown("start_panel"); }, "the alarm clock's panel to go");
    m_phase = "play";
    m_phaseOf = game()->day()->currentMJ().get();
    const auto dial = std::dynamic_pointer_cast<runtime::MovieClip>(waitFor("alarm_clock_anime"));
    const Finger finger = press("alarm_clock_anime");
    // The finger stays down during this wait. The label is matched by its beginning, so any label
    // that starts with "zone_cool" will do, and it is looked at after each turn of the loop.
    runUntil([&] { return dial->currentLabel().starts_with("zone_cool"); }, "the needle in the best zone");
    release(finger);
    m_phase = "ending";
    // The alarm clock scores no axis, so no gauge follows its ending: the day goes on to the next game.
    const auto alarmClock = game()->day()->currentMJ();
    runUntil(
        [&] {
            // A day whose next game cannot be played ends here.
            const auto day = game()->day();
            // A day that has gone ends the wait quietly here; playDay() then finds no day on its
            // next round and throws with the last logged line. A day that is between two
            // controllers is waited through.
            return !day || (day->currentMJ() && day->currentMJ() != alarmClock);
        },
        "the next game after the alarm clock");
}

void GameWalk::playMission(const std::string& ruleId) {
    m_kind = "mission";
    m_phase = "intro";
    tap("warning_anim");
    waitFor("start_panel");
    runFor(PANEL_SETTLES);
    tapAt(middle());
    runUntil([&] { return !shown("start_panel"); }, "the mission's panel to go");
    m_phase = "play";
    m_phaseOf = game()->day()->currentMJ().get();

    pugi::xml_document rules;
    if (!rules.load_string(m_world.platform.files().readAsset("MJ/mission/rules.xml").c_str())) {
        throw std::runtime_error("the mission's rules do not parse");
    }
    // An id that is not in the file gives a null node, which missionVariable() turns into an
    // exception.
    const pugi::xml_node rule =
        rules.child("data").child("rules").find_child_by_attribute("rule", "id", ruleId.c_str());
    const std::string circles = missionVariable(rule, "nbCircle");
    runFor(LOOK);
    // Opens the pause menu and closes it again in the middle of play, so that its frames are
    // measured too, under their own name.
    tap("pause");
    tap("continuer");
    // The number of circles is part of their names as well as the upper bound of the search: with
    // 3, the circles looked at are "circle_3_1" to "circle_3_3".
    holdGoodItems("circle_" + circles + "_", std::stoi(circles), missionVariable(rule, "itemTouch"),
                  std::stoi(missionVariable(rule, "nbItemsTouch")));
    m_phase = "ending";
    tap("bt_next", GAUGE_LIMIT);
}

void GameWalk::holdGoodItems(const std::string& circlePrefix, int circles, const std::string& item, int count) {
    std::vector<Finger> fingers;
    std::set<int> held;
    // A circle that is not there, has no children or has something other than a movie clip as its
    // first child counts as not showing the item, so the search simply tries again on a later
    // turn.
    const auto showsItem = [&](int number) {
        const auto circle = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
            m_player.find(circlePrefix + std::to_string(number)));
        const auto zone = circle && circle->numChildren() > 0
                              ? std::dynamic_pointer_cast<runtime::MovieClip>(circle->getChildAt(0))
                              : nullptr;
        return zone && zone->currentFrame() == SHOWN_FRAME &&
               zone->child<runtime::MovieClip>("props_selector")->currentLabel() == item;
    };
    while (static_cast<int>(fingers.size()) < count) {
        int found = 0;
        runUntil(
            [&] {
                for (int number = 1; number <= circles && found == 0; ++number) {
                    // A held circle may go on showing the item, so it is passed over; otherwise
                    // one circle would be pressed twice. Among the free ones the lowest number
                    // wins.
                    if (!held.contains(number) && showsItem(number)) {
                        found = number;
                    }
                }
                return found != 0;
            },
            "a circle showing the good item");
        held.insert(found);
        fingers.push_back(press(circlePrefix + std::to_string(found)));
    }
    // Fingers are lifted only once `count` circles are held together. With a count of 0 nothing is
    // pressed or released.
    for (const Finger& finger : fingers) {
        release(finger);
    }
}

void GameWalk::leaveDay() {
    // With the kind empty, screenNow() stops labelling frames with the last mini-game, and with
    // m_phaseOf null it makes no comparison with a controller that may be gone.
    m_kind.clear();
    m_phaseOf = nullptr;
    // Mini-games have a "bt_next" as well, so the path names the parent to pick the day's own
    // button.
    waitFor("ending_buttons/bt_next");
    runFor(PANEL_SETTLES);
    tap("ending_buttons/bt_next");
    runUntil([&] { return game()->menuDays() && game()->menuDays()->parent() && !game()->day(); },
             "the agenda after the day");
    runFor(LOOK);
}

void GameWalk::step() {
    const int before = m_frames;
    const double start = threadMilliseconds();
    if (!m_world.runtime.step()) {
        throw std::runtime_error("the game quit");
    }
    const double spent = threadMilliseconds() - start;
    watchLoading();
    if (m_frames == before) {
        // The cost of a turn without a frame is carried over to the next frame. Turns of 2 and 3
        // ms followed by a frame turn of 10 are booked as one frame of 15 ms, 5 of them from in
        // between.
        m_between += spent;
        return;
    }
    // The name is asked for after the turn, so a frame that builds a new screen is booked under
    // that screen, and the lookup itself is not in the time measured.
    const std::string screen = screenNow();
    if (screen == "splash" && !m_splashShown) {
        m_splashShown = m_world.platform.clock().now() - m_launchedAt;
    }
    const auto painted = m_world.runtime.painter().counters().pixelsPainted;
    const platform::Canvas canvas = m_world.platform.screen().canvas();
    // The last figure is the painted area in canvases: 720000 pixels painted since the last frame
    // on an 800 x 600 canvas give 1.5. The width is made a double before the product, so large
    // canvases do not overflow an int.
    m_times.add(screen, {m_between + spent, m_between, m_world.platform.clock().now() - m_launchedAt,
                         double(painted - m_paintedBefore) / (double(canvas.size.width) * canvas.size.height)});
    m_paintedBefore = painted;
    m_between = 0;
    watchPeak(screen);
    snapshot(screen);
}

void GameWalk::watchPeak(const std::string& screen) {
    // Outside the frame's timing; a system call, cheap beside a frame.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The system reports the highest resident size so far, which does not fall again. A greater
    // value therefore means that memory peaked since the last frame, and the present screen is
    // noted for it.
    if (usage.ru_maxrss > m_peak.kib) {
        m_peak = {usage.ru_maxrss, screen, m_world.platform.clock().now() - m_launchedAt};
    }
}

void GameWalk::snapshot(const std::string& screen) {
    // Entries and fades are over by a screen's twentieth frame or so; later frames show it at rest.
    constexpr std::array<int, 5> SHOWN = {1, 4, 8, 16, 32};
    // The count runs over the whole walk and does not restart when a screen comes back, so one
    // screen gives at most five pictures.
    const int frame = ++m_screenFrames[screen];
    if (m_snapshots.empty() || std::find(SHOWN.begin(), SHOWN.end(), frame) == SHOWN.end()) {
        return;
    }
    std::string name = screen;
    // The name becomes part of a file name: the fourth frame of "mission: score gauge" is written
    // as "mission__score_gauge-4.png".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == ':'; }, '_');
    headless::writePng(m_world.platform.screen().snapshot(),
                       m_snapshots + "/" + name + "-" + std::to_string(frame) + ".png");
}

void GameWalk::watchLoading() {
    if (m_loadSeen) {
        return;
    }
    // The game reports it has loaded as its menu joins it, within the same turn of the loop.
    const auto current = game();
    if (!current || !current->menu() || !current->menu()->parent()) {
        return;
    }
    // Set even if the splash clip is already gone. The frame is then left unrecorded rather than
    // read from a later turn.
    m_loadSeen = true;
    const auto& splash = m_preloader->mc();
    if (const auto anim = splash ? splash->child<runtime::MovieClip>("anim") : nullptr) {
        m_loadedAt = anim->currentFrame();
    }
}

void GameWalk::runFor(platform::Milliseconds ms) {
    const platform::Milliseconds until = m_world.platform.clock().now() + ms;
    // Something due then, so that the loop wakes at that time even with nothing else to do.
    m_world.platform.input().at(until, platform::Completion([] {}));
    // Returns at `until` or later, not sooner, and with 0 ms it returns without turning the loop.
    // A game that quits meanwhile makes step() throw.
    while (m_world.platform.clock().now() < until) {
        step();
    }
}

void GameWalk::runUntil(const std::function<bool()>& done, std::string_view what, platform::Milliseconds limit) {
    const platform::Milliseconds until = m_world.platform.clock().now() + limit;
    // The condition is asked before the clock, so one that comes true on the last turn allowed
    // still counts.
    while (!done()) {
        if (m_world.platform.clock().now() >= until) {
            throw std::runtime_error("never came: " + std::string(what) + ", on the screen " + screenNow() + "; " +
                                     m_firstError);
        }
        step();
    }
}

std::shared_ptr<runtime::DisplayObject> GameWalk::waitFor(std::string_view path, platform::Milliseconds limit) {
    std::shared_ptr<runtime::DisplayObject> found;
    runUntil(
        [&] {
            found = m_player.find(path);
            // An object that is on the display list may still be covered or out of reach. tap()
            // and press() dereference the reachable point, so the wait lasts until there is one.
            return found && m_player.reachablePoint(*found);
        },
        path, limit);
    return found;
}

void GameWalk::tap(std::string_view path, platform::Milliseconds limit) {
    // The loop does not turn between the last check in waitFor() and this second lookup, so the
    // point found there still exists.
    tapAt(*m_player.reachablePoint(*waitFor(path, limit)));
}

void GameWalk::tapAt(runtime::Point screen) {
    // Each touch takes a new id, so a tap cannot be confused with a finger that press() is holding
    // down.
    const int finger = m_nextFinger++;
    auto& input = m_world.platform.input();
    input.after(0).touchBegin(finger, screen.x, screen.y);
    runFor(headless::ScriptedPlayer::TAP_HOLD);
    input.after(0).touchEnd(finger, screen.x, screen.y);
    runFor(MOVE_STEP);
}

GameWalk::Finger GameWalk::press(std::string_view path) {
    // The id and the point are kept together so that release() lifts the same finger where it went
    // down, even if the object has moved since.
    const Finger finger{m_nextFinger++, *m_player.reachablePoint(*waitFor(path))};
    m_world.platform.input().after(0).touchBegin(finger.id, finger.at.x, finger.at.y);
    runFor(MOVE_STEP);
    return finger;
}

void GameWalk::release(const Finger& finger) {
    m_world.platform.input().after(0).touchEnd(finger.id, finger.at.x, finger.at.y);
    runFor(MOVE_STEP);
}

// Null until the client's Main exists and has a game. Code that runs during the launch has to
// check for this; the walk past the main menu uses the result directly.
std::shared_ptr<client::CGame> GameWalk::game() const {
    const auto main = client::Main::g_main();
    return main ? main->game() : nullptr;
}

runtime::Point GameWalk::middle() {
    const platform::Size size = m_world.platform.screen().size();
    return {size.width / 2.0, size.height / 2.0};
}

std::string GameWalk::screenNow() {
    // The order of these checks decides the name, since several can hold at once. The splash comes
    // first because the menu may already be on the display list while the splash is still on the
    // stage.
    if (m_preloader && m_preloader->mc() && m_preloader->mc()->stage()) {
        return "splash";
    }
    if (shown("continuer")) {
        return "pause menu";
    }
    if (trophyShown()) {
        return "trophy popup";
    }
    if (shown("ending_buttons")) {
        return "end of day";
    }
    const auto current = game();
    if (current && current->day()) {
        if (shown("SOLEIL_LEVER")) {
            return "sunrise";
        }
        // Copies, so that relabelling one frame leaves the walk's own state alone. If the alarm
        // clock has been played and the day already holds a mission, the frame is named "mission:
        // intro" while m_kind still says "alarm clock".
        std::string kind = m_kind;
        std::string phase = m_phase;
        // The next game's first frames come before the walk turns to it.
        if (const auto next = current->day()->currentMJ(); next && m_phaseOf && next.get() != m_phaseOf) {
            kind = kindOf(next->idMJ());
            phase = "intro";
        }
        if (kind.empty()) {
            return "day";
        }
        if (shownOfType<client::CGaugeScore>()) {
            return kind + ": score gauge";
        }
        if (shown("start_panel")) {
            return kind + ": instruction panel";
        }
        if (shown("warning_anim")) {
            return kind + ": warning";
        }
        return kind + ": " + phase;
    }
    if (current && current->menuDays() && current->menuDays()->parent()) {
        return "agenda";
    }
    if (current && current->menu() && current->menu()->parent()) {
        // The first match wins, so the delete question gets its own name although the options it
        // belongs to may be shown as well.
        const auto overlay =
            std::find_if(OVERLAYS.begin(), OVERLAYS.end(), [&](const auto& each) { return shown(each.first); });
        return overlay == OVERLAYS.end() ? "main menu" : std::string(overlay->second);
    }
    return "loading";
}

} // namespace bench

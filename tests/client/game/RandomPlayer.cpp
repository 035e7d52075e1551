/*
 * Plays random input into a running game on virtual time. playFor repeats act, which draws one
 * weighted move; the move takes its points and lengths from the seeded generator, queues touches
 * or activations at delays from now, and runs the world until they have played out. Aimed moves
 * find their points by walking the display list from the stage, the others take any point on or
 * off the screen. Each move notes itself before the world runs, so the last note names the move
 * under way when something fails. Adding, removing or reordering a random draw changes what every
 * seed plays.
 */
#include "client/game/RandomPlayer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {
namespace {

using runtime::DisplayObject;
using runtime::TouchEvent;

// About 33.3 ms between two positions of a finger. It also serves as the margin run after a
// gesture's last event, so that the event is handled before the next move begins.
constexpr platform::Milliseconds MOVE_STEP = 1000.0 / 30;
constexpr platform::Milliseconds TAP_HOLD = headless::ScriptedPlayer::TAP_HOLD;
constexpr std::size_t RECENT_KEPT = 40;
constexpr int MAX_FINGERS = 5;
/// Finger ids of their own, clear of the scripted player's.
constexpr int FIRST_FINGER = 1000;
// The ids run from 1000 to 1063 and then come round again. This must stay at or above MAX_FINGERS,
// or two fingers of one chord would share an id.
constexpr int FINGER_IDS = 64;
/// How far past an edge a finger slides out, in pixels.
constexpr double OUTSIDE = 200;

/// The buttons that lead between screens, tried more often than their share of the screen would give them.
constexpr std::array NAMED = {"pause",    "continuer", "recommencer", "retour",  "bt_back", "bt_home",
                              "bt_close", "bt_next",   "bt_retry",    "lecture", "bt_valid"};
constexpr int DAYS = 9;

// A simple button counts even with no listener, so that one that does nothing is still tried and
// shows up in onScreen without its star. Something that listens for moves alone does not count.
bool takesTouches(const DisplayObject& object) {
    return dynamic_cast<const runtime::SimpleButton*>(&object) != nullptr ||
           object.hasEventListener(TouchEvent::TOUCH_TAP) || object.hasEventListener(TouchEvent::TOUCH_BEGIN) ||
           object.hasEventListener(TouchEvent::TOUCH_END);
}

} // namespace

// The world and the player are held by reference and must outlive this object.
RandomPlayer::RandomPlayer(headless::Stepping& world, headless::ScriptedPlayer& player, std::uint64_t seed,
                           Relaunch relaunch)
    : m_world(world), m_player(player), m_relaunch(std::move(relaunch)), m_random(seed) {}

// The time is checked between moves, never within one, so the last move can run past the end: a
// pause in the background begun just before it may add up to 20 seconds.
void RandomPlayer::playFor(platform::Milliseconds duration) {
    const platform::Milliseconds until = m_world.platform.clock().now() + duration;
    while (m_world.platform.clock().now() < until && !::testing::Test::HasFailure()) {
        act();
    }
}

std::string RandomPlayer::recent() const {
    std::string lines;
    for (const std::string& line : m_recent) {
        lines += line + "\n";
    }
    return lines;
}

std::string RandomPlayer::onScreen() const {
    std::string names;
    for (const auto& target : targets()) {
        // A star marks what listens for taps: a button without one is dead.
        names += fmt::format("{}/{}{} ", target->parent() ? target->parent()->name() : "", target->name(),
                             target->hasEventListener(TouchEvent::TOUCH_TAP) ? "*" : "");
    }
    return names;
}

void RandomPlayer::act() {
    using Move = std::pair<double, void (RandomPlayer::*)()>;
    // Weights: mostly aimed taps and pauses, now and then something rough.
    static constexpr std::array<Move, 13> MOVES = {{{30, &RandomPlayer::tapTarget},
                                                    {10, &RandomPlayer::tapNamed},
                                                    {8, &RandomPlayer::doubleTap},
                                                    {5, &RandomPlayer::chord},
                                                    {5, &RandomPlayer::dragAcross},
                                                    {5, &RandomPlayer::dragOff},
                                                    {5, &RandomPlayer::hold},
                                                    {4, &RandomPlayer::lean},
                                                    {4, &RandomPlayer::blow},
                                                    {3, &RandomPlayer::deactivate},
                                                    {0.3, &RandomPlayer::relaunch},
                                                    {12, &RandomPlayer::idle},
                                                    {6, &RandomPlayer::noise}}};
    // The weights are relative and need not add up to a round number: they total 97.3, so a
    // restart comes about once in 324 moves. They keep the order of MOVES, which lets the index
    // drawn choose the method.
    std::array<double, MOVES.size()> weights{};
    std::transform(MOVES.begin(), MOVES.end(), weights.begin(), [](const Move& move) { return move.first; });
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    (this->*MOVES[pick(m_random)].second)();
}

void RandomPlayer::tapTarget() {
    const Point at = aimAnywhere();
    note(fmt::format("tap {:.0f},{:.0f}", at.x, at.y));
    touch(finger(), at, at, TAP_HOLD);
}

// Shuffling first gives each button on screen the same chance, since the first one that can be
// reached is tapped. With none in reach it becomes an ordinary aimed tap, which writes its own
// note.
void RandomPlayer::tapNamed() {
    std::vector<std::string> names(NAMED.begin(), NAMED.end());
    for (int day = 1; day <= DAYS; ++day) {
        names.push_back(fmt::format("day_{}_on", day));
    }
    std::shuffle(names.begin(), names.end(), m_random);
    for (const std::string& name : names) {
        const auto object = m_player.find(name);
        const auto point = object ? m_player.reachablePoint(*object) : std::nullopt;
        if (point) {
            note("tap " + name);
            touch(finger(), *point, *point, TAP_HOLD);
            return;
        }
    }
    tapTarget();
}

void RandomPlayer::doubleTap() {
    const Point at = aimAnywhere();
    const platform::Milliseconds gap = uniform(40, 250);
    note(fmt::format("double tap {:.0f},{:.0f} {:.0f} ms apart", at.x, at.y, gap));
    touch(finger(), at, at, TAP_HOLD);
    // touch has already run one MOVE_STEP beyond the release, so a gap of 40 ms puts about 73 ms
    // between the first release and the second press.
    m_world.runFor(gap);
    touch(finger(), at, at, TAP_HOLD);
}

// Queues every finger before any time passes, so that their touches can overlap. All the starting
// points are therefore aimed at the screen as it stood before the first finger came down.
void RandomPlayer::chord() {
    const int count = std::uniform_int_distribution<int>(2, MAX_FINGERS)(m_random);
    auto& input = m_world.platform.input();
    platform::Milliseconds last = 0;
    for (int index = 0; index < count; ++index) {
        const int id = finger();
        const Point from = aimAnywhere();
        const Point to = uniform(0, 1) < 0.2 ? outside() : randomPoint();
        const platform::Milliseconds start = uniform(0, 300);
        const platform::Milliseconds length = uniform(30, 1500);
        input.after(start).touchBegin(id, from.x, from.y);
        // A length of 110 ms gives 3 steps. One under 33.3 ms would give none, hence the minimum
        // of 1, which still takes the finger to its end point.
        const int steps = std::max(1, static_cast<int>(length / MOVE_STEP));
        for (int step = 1; step <= steps; ++step) {
            const double done = static_cast<double>(step) / steps;
            input.after(start + step * MOVE_STEP)
                .touchMove(id, from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done);
        }
        // The extra step keeps the release after the last move: for a length of 30 ms the single
        // move comes at 33 ms, and the release at 63 ms instead of 30.
        input.after(start + length + MOVE_STEP).touchEnd(id, to.x, to.y);
        last = std::max(last, start + length + MOVE_STEP);
    }
    note(fmt::format("{} fingers for {:.0f} ms", count, last));
    m_world.runFor(last + MOVE_STEP);
}

void RandomPlayer::dragAcross() {
    drag(randomPoint());
}

void RandomPlayer::dragOff() {
    drag(outside());
}

void RandomPlayer::drag(Point to) {
    const Point from = aimAnywhere();
    const platform::Milliseconds length = uniform(100, 1500);
    note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    touch(finger(), from, to, length);
}

void RandomPlayer::hold() {
    const Point at = aimAnywhere();
    const platform::Milliseconds length = uniform(500, 5000);
    const int id = finger();
    auto& input = m_world.platform.input();
    input.after(0).touchBegin(id, at.x, at.y);
    // Now and then the application goes to the background under the finger.
    const bool away = uniform(0, 1) < 0.3;
    note(fmt::format("hold {:.0f},{:.0f} {:.0f} ms{}", at.x, at.y, length, away ? ", away meanwhile" : ""));
    if (away) {
        // Both changes fall before the release, so the application is active again when the finger
        // lifts: a hold of 3000 ms leaves at 1000 and returns at 2000.
        input.after(length / 3).activate(false);
        input.after(length * 2 / 3).activate(true);
    }
    input.after(length).touchEnd(id, at.x, at.y);
    m_world.runFor(length + MOVE_STEP);
}

void RandomPlayer::lean() {
    const double x = uniform(-1.2, 1.2);
    const double y = uniform(-1.2, 1.2);
    note(fmt::format("tilt {:.2f},{:.2f}", x, y));
    m_player.tilt(x, y);
    m_world.runFor(uniform(100, 1500));
}

void RandomPlayer::blow() {
    const double level = uniform(0, 100);
    const platform::Milliseconds length = uniform(100, 4000);
    note(fmt::format("breathe {:.0f} for {:.0f} ms", level, length));
    m_player.breathe(level, length);
}

void RandomPlayer::deactivate() {
    const platform::Milliseconds away = uniform(50, 20000);
    note(fmt::format("away {:.0f} ms", away));
    m_world.platform.input().after(0).activate(false);
    m_world.runFor(away);
    m_world.platform.input().after(0).activate(true);
    // Lets the return to the foreground arrive, so that the next move starts with the application
    // active.
    m_world.runFor(MOVE_STEP);
}

// The generator, the finger counter and the notes belong to this object and not to the program, so
// they carry on across the restart. The callback must not be empty, as calling an empty
// std::function throws.
void RandomPlayer::relaunch() {
    note("relaunch");
    m_relaunch();
}

void RandomPlayer::idle() {
    const platform::Milliseconds length = uniform(30, 3000);
    note(fmt::format("idle {:.0f} ms", length));
    m_world.runFor(length);
}

void RandomPlayer::noise() {
    const Point from = randomPoint();
    const Point to = uniform(0, 1) < 0.5 ? from : randomPoint();
    note(fmt::format("noise {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    touch(finger(), from, to, uniform(10, 600));
}

// Walks the tree depth first, taking from the back of the list. The order depends on the tree
// alone, which matters because aimAnywhere picks by index: another order would change what a seed
// plays.
std::vector<std::shared_ptr<DisplayObject>> RandomPlayer::targets() const {
    std::vector<std::shared_ptr<DisplayObject>> found;
    std::vector<std::shared_ptr<DisplayObject>> queue{m_world.runtime.stageShared()};
    while (!queue.empty()) {
        const auto next = queue.back();
        queue.pop_back();
        // Leaves out the whole branch, since nothing below a hidden, transparent or untouchable
        // object is visited.
        if (!next->visible() || next->alpha() <= 0 || !next->touchable()) {
            continue;
        }
        if (takesTouches(*next) && headless::ScriptedPlayer::isShown(*next)) {
            found.push_back(next);
        }
        // A container that keeps touches from its children can still be a target itself, but its
        // children are not looked at.
        if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(next.get());
            container != nullptr && container->touchChildren()) {
            queue.insert(queue.end(), container->children().begin(), container->children().end());
        }
    }
    return found;
}

runtime::Point RandomPlayer::aimAnywhere() {
    constexpr int TRIES = 4;
    auto candidates = targets();
    for (int attempt = 0; attempt < TRIES && !candidates.empty(); ++attempt) {
        const std::size_t index = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(m_random);
        if (const auto point = m_player.reachablePoint(*candidates[index])) {
            return *point;
        }
        // A target with no reachable point is dropped so that it is not drawn twice. With two such
        // targets the loop ends after two tries, and the point is then a random one.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return randomPoint();
}

runtime::Point RandomPlayer::randomPoint() {
    const platform::Size size = m_world.platform.screen().size();
    // Braces evaluate from left to right, so x is always drawn before y. As arguments of a
    // function call the two draws could come in either order, and a seed would depend on the
    // compiler.
    return {uniform(0, size.width), uniform(0, size.height)};
}

// Moves one coordinate 1 to 200 pixels beyond one edge and leaves the other within the screen. On
// a screen 128 wide, the right edge gives an x from 129 to 328.
runtime::Point RandomPlayer::outside() {
    const platform::Size size = m_world.platform.screen().size();
    Point point = randomPoint();
    switch (std::uniform_int_distribution<int>(0, 3)(m_random)) {
        case 0:
            point.x = -uniform(1, OUTSIDE);
            break;
        case 1:
            point.x = size.width + uniform(1, OUTSIDE);
            break;
        case 2:
            point.y = -uniform(1, OUTSIDE);
            break;
        default:
            point.y = size.height + uniform(1, OUTSIDE);
            break;
    }
    return point;
}

void RandomPlayer::touch(int id, Point from, Point to, platform::Milliseconds duration) {
    auto& input = m_world.platform.input();
    input.after(0).touchBegin(id, from.x, from.y);
    // A still finger gets no moves, just a press and a release. Otherwise the moves are spread
    // evenly over the duration: 250 ms gives 7 steps about 35.7 ms apart, the last at the end
    // point.
    const int steps = from.x == to.x && from.y == to.y ? 0 : std::max(1, static_cast<int>(duration / MOVE_STEP));
    for (int step = 1; step <= steps; ++step) {
        const double done = static_cast<double>(step) / steps;
        input.after(step * duration / steps)
            .touchMove(id, from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done);
    }
    input.after(duration).touchEnd(id, to.x, to.y);
    m_world.runFor(duration + MOVE_STEP);
}

int RandomPlayer::finger() {
    m_nextFinger = (m_nextFinger + 1) % FINGER_IDS;
    return FIRST_FINGER + m_nextFinger;
}

// The standard leaves the arithmetic of its distributions to each library, so a seed repeats its
// game with the same standard library and may play another with a different one.
double RandomPlayer::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
}

void RandomPlayer::note(std::string what) {
    m_recent.push_back(fmt::format("{:.0f} ms: {}", m_world.platform.clock().now(), what));
    // Trimmed after each addition, so the 41st note pushes out the first.
    if (m_recent.size() > RECENT_KEPT) {
        m_recent.pop_front();
    }
}

} // namespace client

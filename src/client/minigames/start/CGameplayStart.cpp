/*
 * Runs a reaction game: a light changes between red and green after random times, and a single
 * press on the start button decides the round by the colour shown. Once the instructions are
 * hidden, one timer keeps the light going, each change setting the next; the press stops it, and
 * the frozen colour later gives win or loss. Points shrink with the green time let pass. Vehicles
 * cross on two lanes with timers of their own and have no part in the result. Pausing turns the
 * running timers into remaining times, from which resuming sets them again.
 */
#include "client/minigames/start/CGameplayStart.hpp"

#include <algorithm>
#include <cmath>

#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/fx/CFXSlide.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

constexpr const char* SOUND_TOWN = "BOUCLE_fond_Mobilette_ville.mp3";
constexpr const char* SOUND_IDLE = "BOUCLE_Mobilette_attend.mp3";
constexpr const char* SOUND_GO = "MOBILETTE_Demarre.mp3";
constexpr const char* SOUND_GO_RED = "MOBILETTE_demarre_RED.mp3";
constexpr double IDLE_VOLUME = 0.5;
constexpr std::int32_t ENDLESS = 0;
constexpr std::int32_t ONCE = 1;

constexpr const char* TRUCK = "PROPS_TRUCK_SIDE";
constexpr const char* CAR = "PROPS_CAR_SIDE";
constexpr int KIND_TRUCK = 1;
constexpr double LANE_LENGTH = 1700;
// Tenths of a second, divided by 10 at the draw: 25 makes a crossing of 2.5 seconds.
constexpr double SLIDE_TENTHS_FAST = 10;
constexpr double SLIDE_TENTHS_SLOW = 30;
constexpr double NEXT_VEHICLE_SECONDS_MIN = 1;
constexpr double NEXT_VEHICLE_SECONDS_END = 4;
constexpr double VARIANT_FIRST = 1;
constexpr double VARIANT_END = 4;

constexpr int SCOOTER_DRIVES = 2;
constexpr std::int32_t GREEN_DRIVE_FRAMES = 15;
constexpr std::int32_t GREEN_END_FRAMES = 35;
constexpr std::int32_t RED_END_FRAMES = 20;
constexpr runtime::Point BUBBLE_PHYSIC{510, 540};
constexpr runtime::Point BUBBLE_MENTAL{570, 540};
constexpr double MS = 1000;

std::string sound(const char* file) {
    return std::string(CGameplayStart::SOUND_FOLDER) + file;
}

plime::CTimer& timer() {
    return plime::CTimer::getInstance();
}

/// Removes a tick entry and marks it gone.
void removeEntry(std::int64_t& id) {
    if (id >= 0) {
        timer().removeTimer(static_cast<std::uint32_t>(id));
        id = -1;
    }
}

/// What is left of a tick entry, then removes it; -1 for none.
double keepAndRemove(std::int64_t& id) {
    if (id < 0) {
        return -1;
    }
    // Read before the removal, while the timer still knows the entry.
    const double left = timer().timeRemaining(static_cast<std::uint32_t>(id));
    removeEntry(id);
    return left;
}

} // namespace

void CGameplayStart::init(std::shared_ptr<MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_light = m_mc->child<MovieClip>("traffic_lights");
    m_btStart = m_mc->child<runtime::SimpleButton>("bt_empty");
    m_contTrafficLeft = m_mc->child<DisplayObjectContainer>("vehicles_traffic_01");
    m_contTrafficRight = m_mc->child<DisplayObjectContainer>("vehicles_traffic_02");
    m_scooter = m_mc->child<MovieClip>("scooter");
    // The light stays red until hideInstructions sets its first timer.
    m_light->gotoAndStop(FRAME_RED);
}

// Traffic and sounds begin here, behind the instructions; the light and the button wait for
// hideInstructions.
void CGameplayStart::start() {
    m_timeToStart = 0;
    startTraffic();
    CAudioManagerClient::playSFX(sound(SOUND_TOWN), ENDLESS);
    CAudioManagerClient::playSFX(sound(SOUND_IDLE), ENDLESS, "current_domain", IDLE_VOLUME);
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    score.scorePhysic_ingame = 0;
    score.scoreMental_ingame = 0;
}

void CGameplayStart::startTraffic() {
    createVehicle(Side::Left);
    createVehicle(Side::Right);
}

// Sends one truck or car across a lane and sets the timer for the lane's next one, so each lane
// keeps itself going.
void CGameplayStart::createVehicle(Side side) {
    const bool truck = plime::CTools::getRandValue(3, 1) == KIND_TRUCK;
    const auto variant = static_cast<int>(plime::CTools::getRandValue(VARIANT_END, VARIANT_FIRST));
    if (auto vehicle = CLibraryClip::find(truck ? TRUCK : CAR)) {
        vehicle->gotoAndStop(variant);
        // Listed so that pause, resume and the clean-up can reach the vehicle's slide;
        // removeVehicle takes it off at the end of the lane.
        m_traffic.push_back(vehicle);
        const auto& lane = side == Side::Left ? m_contTrafficLeft : m_contTrafficRight;
        lane->addChild(vehicle);
        // The right lane runs further, so that its longer vehicles leave the widest screen too.
        const double width = vehicle->width();
        // For a vehicle 200 wide, the left lane ends at 1900 and the right at 2100.
        const double end = LANE_LENGTH + (side == Side::Left ? width : 2 * width);
        const double seconds = plime::CTools::getRandValue(SLIDE_TENTHS_FAST, SLIDE_TENTHS_SLOW) / 10;
        plime::CFXSlide::start(vehicle, {.xStart = 0, .xEnd = end, .yStart = vehicle->y(), .yEnd = vehicle->y()},
                               seconds, whileAlive(*this, [this, vehicle] { removeVehicle(vehicle); }),
                               runtime::easing::linear);
    }
    // Outside the test above: when no clip is found, one vehicle is left out but the lane goes on.
    scheduleVehicle(side, plime::CTools::getRandValue(NEXT_VEHICLE_SECONDS_END, NEXT_VEHICLE_SECONDS_MIN) * MS);
}

void CGameplayStart::scheduleVehicle(Side side, double ms) {
    auto& entry = laneTimer(side);
    // A lane has one pending entry at most; an older one is removed so that it can't start a
    // second chain of vehicles.
    removeEntry(entry);
    entry = timer().addTimer(ms, ONCE, whileAlive(*this, [this, side] {
                                 // Marked as gone before createVehicle, which stores the id of the
                                 // next entry in the same place.
                                 laneTimer(side) = -1;
                                 createVehicle(side);
                             }));
}

void CGameplayStart::removeVehicle(const std::shared_ptr<MovieClip>& vehicle) {
    if (const auto parent = vehicle->parent()) {
        parent->removeChild(vehicle.get());
    }
    std::erase(m_traffic, vehicle);
}

void CGameplayStart::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    scheduleLight(drawPhase("min_green", "max_green"));
    armTap();
}

// Draws a length between two of the rule's variables, given in seconds, and returns it in ms:
// bounds of 1.5 and 4 become 1500 and 4000. CCtrlStart has checked that low isn't above high.
double CGameplayStart::drawPhase(const char* low, const char* high) const {
    return plime::CTools::getRandValue(std::trunc(m_rules->numberVariable(high) * MS),
                                       std::trunc(m_rules->numberVariable(low) * MS));
}

void CGameplayStart::changeLight() {
    m_timerLight = -1;
    double phase = 0;
    if (m_light->currentFrame() == FRAME_GREEN) {
        phase = drawPhase("min_red", "max_red");
        m_light->gotoAndStop(FRAME_RED);
    } else {
        phase = drawPhase("min_green", "max_green");
        // Adds the whole green phase as it begins; onClickStart takes off the part not yet used.
        // Red phases add nothing, so waiting through them costs no points.
        m_timeToStart += phase;
        m_light->gotoAndStop(FRAME_GREEN);
    }
    scheduleLight(phase);
}

void CGameplayStart::scheduleLight(double ms) {
    removeEntry(m_timerLight);
    m_timerLight = timer().addTimer(ms, ONCE, whileAlive(*this, [this] { changeLight(); }));
}

// Decides the round on the first press. The colour is read once for the sounds and the drive, and
// the light's timer is removed so that it can't change before endGame reads it again.
void CGameplayStart::onClickStart(runtime::TouchEvent&) {
    if (!m_tapArmed || m_endGame) {
        return;
    }
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(sound(SOUND_IDLE)));
    const bool green = m_light->currentFrame() == FRAME_GREEN;
    if (green) {
        CAudioManagerClient::playSFX(sound(SOUND_GO), ONCE);
        playSfxJingle();
    } else {
        CAudioManagerClient::playSFX(sound(SOUND_GO_RED), ONCE);
    }
    // Must be read before the entry is removed below. After a missed green of 2000 ms and a second
    // of 3000 pressed with 1800 left, the green time is 5000 - 1800 = 3200. On red the result
    // isn't used, as a loss scores 0.
    const double left = m_timerLight >= 0 ? timer().timeRemaining(static_cast<std::uint32_t>(m_timerLight)) : 0;
    m_greenTime = m_timeToStart - left;
    m_endGame = true;
    disarmTap();
    removeEntry(m_timerLight);
    auto drive = whileAlive(*this, [this] {
        // The scooter may be gone by the time the wait ends, since dispose resets it.
        if (m_scooter) {
            m_scooter->gotoAndPlay(SCOOTER_DRIVES);
        }
    });
    auto end = whileAlive(*this, [this] { endGame(); });
    if (green) {
        showFeedBack("physic", BUBBLE_PHYSIC);
        showFeedBack("mental", BUBBLE_MENTAL);
        // Both waits count from the press: the scooter leaves after 15 frames and the round ends
        // after 35, which gives it 20 frames of driving, as many as on red.
        plime::CWaiter::wait(drive, GREEN_DRIVE_FRAMES);
        plime::CWaiter::wait(end, GREEN_END_FRAMES);
    } else {
        drive();
        plime::CWaiter::wait(end, RED_END_FRAMES);
    }
}

void CGameplayStart::endGame() {
    // Disposed meanwhile: a restart or a quit came first.
    if (!m_rules) {
        return;
    }
    // Set before calculateScore, which reads it to choose between points and none.
    CScoreClient::getInstance().win = m_light->currentFrame() == FRAME_GREEN;
    calculateScore();
    dispatchEventWith(plime::EventGame::END_GAME);
}

void CGameplayStart::calculateScore() {
    auto& score = CScoreClient::getInstance();
    if (!score.win) {
        score.scorePhysic_ingame = 0;
        score.scoreMental_ingame = 0;
        return;
    }
    // Steps may be fractions: 3200 ms with a timePenaltyMental of 2 make 1.6. With 10 points and a
    // penalty of 2 per step, 10 - 3.2 = 6.8 gives 6. A long wait stops at 0, and the physical
    // points don't depend on time.
    const double steps = m_greenTime / MS / m_rules->numberVariable("timePenaltyMental");
    const double mental =
        std::trunc(m_rules->numberVariable("pointMental") - m_rules->numberVariable("pointTimePenaltyMental") * steps);
    score.scorePhysic_ingame = m_rules->intVariable("pointPhysic");
    score.scoreMental_ingame = static_cast<std::int32_t>(std::max(mental, 0.0));
}

void CGameplayStart::endTimer(bool win) {
    m_cineEnd = false;
    CGamePlayMJView::endTimer(win);
}

// Takes the three timers down and keeps what was left of each, -1 where none ran. Whether the
// button was armed is kept as well, so that resume doesn't arm it while the instructions are still
// to be hidden.
void CGameplayStart::pause() {
    m_timeRemaining = keepAndRemove(m_timerLight);
    m_timeTrafficLeftRemaining = keepAndRemove(m_timerTrafficLeft);
    m_timeTrafficRightRemaining = keepAndRemove(m_timerTrafficRight);
    m_tapWasArmed = m_tapArmed;
    disarmTap();
    auto& tweener = runtime::Runtime::current().tweener();
    for (const auto& vehicle : m_traffic) {
        tweener.pauseTweens(vehicle.get());
    }
    CGamePlayMJView::pause();
}

void CGameplayStart::resume() {
    // After the press the round is decided, and neither light nor button may come back.
    if (m_endGame) {
        return;
    }
    auto& tweener = runtime::Runtime::current().tweener();
    for (const auto& vehicle : m_traffic) {
        tweener.resumeTweens(vehicle.get());
    }
    for (const Side side : {Side::Left, Side::Right}) {
        if (laneRemaining(side) >= 0) {
            // The exchange hands over the time left and puts -1 in its place, so it is used once.
            scheduleVehicle(side, std::exchange(laneRemaining(side), -1));
        }
    }
    // Both fail for a pause during the instructions; the light is then left for hideInstructions
    // to start.
    if (m_timeRemaining >= 0 && m_tapWasArmed) {
        scheduleLight(m_timeRemaining);
        armTap();
    }
    m_timeRemaining = -1;
    m_tapWasArmed = false;
    CGamePlayMJView::resume();
}

// Stops the slides, timers and button but leaves the vehicles in place; dispose takes them off the
// lanes.
void CGameplayStart::cleanGame() {
    CGamePlayMJView::cleanGame();
    auto& tweener = runtime::Runtime::current().tweener();
    for (const auto& vehicle : m_traffic) {
        tweener.removeTweens(vehicle.get());
    }
    removeTimers();
    disarmTap();
}

void CGameplayStart::removeTimers() {
    removeEntry(m_timerLight);
    removeEntry(m_timerTrafficLeft);
    removeEntry(m_timerTrafficRight);
    // Saved times are dropped too, or a later resume would set the timers again.
    m_timeRemaining = m_timeTrafficLeftRemaining = m_timeTrafficRightRemaining = -1;
}

void CGameplayStart::dispose() {
    auto& tweener = runtime::Runtime::current().tweener();
    for (const auto& vehicle : m_traffic) {
        tweener.removeTweens(vehicle.get());
        if (const auto parent = vehicle->parent()) {
            parent->removeChild(vehicle.get());
        }
    }
    m_traffic.clear();
    removeTimers();
    // Must come before m_btStart is reset, because disarmTap uses the button without a null test.
    disarmTap();
    m_light.reset();
    m_btStart.reset();
    m_contTrafficLeft.reset();
    m_contTrafficRight.reset();
    m_scooter.reset();
    CGamePlayMJView::dispose();
}

// Arms the button once, however often it is called, and does nothing when there is no button. A
// true m_tapArmed therefore means that m_btStart is set.
void CGameplayStart::armTap() {
    if (m_tapArmed || !m_btStart) {
        return;
    }
    m_tapArmed = true;
    // On the press: a reaction game answers the finger at once.
    m_btStart->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &CGameplayStart::onClickStart);
}

void CGameplayStart::disarmTap() {
    if (!m_tapArmed) {
        return;
    }
    m_tapArmed = false;
    m_btStart->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &CGameplayStart::onClickStart);
}

} // namespace client

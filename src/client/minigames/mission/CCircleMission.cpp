/*
 * Runs a circle as a loop: the clip plays in, its pause event starts a timer, the timer's end
 * plays the clip out, and the first frame of the next pass brings the next item and listens for
 * the pause event again. A touch breaks into that loop, either keeping the milliseconds left or
 * parking the clip on a fixed frame, and the release goes on from there. Touch and release are
 * both announced with the item on show. The timer id doubles as the state: -1 means that no shown
 * time is running.
 */
#include "client/minigames/mission/CCircleMission.hpp"

#include <cmath>
#include <map>

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/Singletons.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CTools.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* CLIP = "SHUFFLE_ZONE";
constexpr const char* PAUSE_ANIM = "PAUSE_ANIM";
constexpr const char* NAME_PREFIX = "circle_";
constexpr double MS_PER_SECOND = 1000;

// The twelve keys cover 3, 4 and 5 circles; layouts of 4 and 5 share their first two places.
// std::less<> lets find take a string_view without building a string.
const std::map<std::string, runtime::Point, std::less<>>& positions() {
    static const std::map<std::string, runtime::Point, std::less<>> table{
        {"3_1", {405, 360}},  {"3_2", {712, 564}}, {"3_3", {1018, 360}}, {"4_1", {315, 290}},
        {"4_2", {1080, 290}}, {"4_3", {500, 620}}, {"4_4", {900, 620}},  {"5_1", {315, 290}},
        {"5_2", {1080, 290}}, {"5_3", {425, 620}}, {"5_4", {975, 620}},  {"5_5", {704, 425}}};
    return table;
}

} // namespace

// The time is static and would outlive the running game, so the first call registers a tear-down
// that zeroes it. The flag is cleared there too, so that the next game's first call registers
// again.
void CCircleMission::setTimeSwitch(double seconds) {
    TIME_SWITCH = seconds;
    if (!s_resetRegistered) {
        s_resetRegistered = true;
        plime::Singletons::onTearDown([] {
            TIME_SWITCH = 0;
            s_resetRegistered = false;
        });
    }
}

CCircleMission::~CCircleMission() {
    removeTimer();
}

runtime::Point CCircleMission::getPosition(std::string_view index) {
    const auto found = positions().find(index);
    return found == positions().end() ? runtime::Point{} : found->second;
}

void CCircleMission::init(std::vector<std::vector<std::string>> patterns, const std::string& index) {
    m_patterns = std::move(patterns);
    m_index = index;
    setName(NAME_PREFIX + index);
    m_mc = CLibraryClip::make(CLIP);
    m_propsSelector = m_mc->child<runtime::MovieClip>("props_selector");
    m_fxGood = m_mc->child<runtime::MovieClip>("fx_good");
    m_fxBad = m_mc->child<runtime::MovieClip>("fx_bad");
    m_bg = m_mc->child<runtime::MovieClip>("fond");
    getPatternRandom();
    // Needs both the selector clip and a drawn list, so it comes after them.
    showItem();
    for (const auto& fx : {m_fxGood, m_fxBad}) {
        fx->gotoAndStop(1);
        fx->setTouchable(false);
    }
    const runtime::Point at = getPosition(m_index);
    setX(at.x);
    setY(at.y);
    addChild(m_mc);
    m_mc->addEventListener(PAUSE_ANIM, this, &CCircleMission::startTimer);
    addEventListener(TouchEvent::TOUCH_BEGIN, this, &CCircleMission::onTouchCircle);
    m_mc->gotoAndPlay(1);
}

void CCircleMission::getPatternRandom() {
    m_currentPattern = static_cast<std::size_t>(plime::CTools::getRandValue(static_cast<double>(m_patterns.size()), 0));
    m_indexPattern = 0;
}

// Item names are frame labels of the selector clip. An empty list makes at() throw instead of
// reading past its end.
void CCircleMission::showItem() {
    m_propsSelector->gotoAndStop(m_patterns.at(m_currentPattern).at(m_indexPattern));
}

// Reads the label on show rather than the list. Touch and release thus report the same item, as a
// frozen clip cannot reach frame 1, where the item changes.
std::string CCircleMission::currentItem() const {
    return m_propsSelector->currentLabel();
}

void CCircleMission::armTimer(double milliseconds) {
    m_timerShow = plime::CTimer::getInstance().addTimer(milliseconds, 1, whileAlive(*this, [this] { endTimer(); }));
}

// Also runs from the destructor, when the timer manager may no longer exist, hence the second
// test. With the id at -1 nothing is removed, so it can be called in any state.
void CCircleMission::removeTimer() {
    if (m_timerShow >= 0 && plime::CTimer::exists()) {
        plime::CTimer::getInstance().removeTimer(static_cast<std::uint32_t>(m_timerShow));
    }
    m_timerShow = -1;
}

void CCircleMission::startTimer(runtime::Event&) {
    m_mc->removeEventListener(PAUSE_ANIM, this, &CCircleMission::startTimer);
    removeEventListener(runtime::event::ENTER_FRAME, this, &CCircleMission::checkFrame);
    // Whole milliseconds, so that a time raised back by holds still takes the ticks it took before.
    armTimer(std::round(TIME_SWITCH * MS_PER_SECOND));
}

void CCircleMission::endTimer() {
    // This timer has run out, so only its id is forgotten. From here on a touch finds -1 and parks
    // the clip instead of keeping a time.
    m_timerShow = -1;
    addEventListener(runtime::event::ENTER_FRAME, this, &CCircleMission::checkFrame);
    m_mc->play();
}

void CCircleMission::checkFrame(runtime::Event&) {
    if (m_mc->currentFrame() != 1) {
        return;
    }
    // Once a pass: the clip may rest on frame 1 for more than one event.
    removeEventListener(runtime::event::ENTER_FRAME, this, &CCircleMission::checkFrame);
    m_mc->addEventListener(PAUSE_ANIM, this, &CCircleMission::startTimer);
    // Past the last item a list is drawn anew, and it may be the same one: with three items the
    // index runs 0, 1, 2, then 0 of the list just drawn.
    if (++m_indexPattern >= m_patterns.at(m_currentPattern).size()) {
        getPatternRandom();
    }
    showItem();
}

void CCircleMission::onTouchCircle(TouchEvent& event) {
    m_finger = event.touchPointID();
    removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CCircleMission::onTouchCircle);
    addEventListener(TouchEvent::TOUCH_END, this, &CCircleMission::onTouchEndCircle);
    // Roll-out, not touch-out: the latter also bubbles up when the finger only moves between the circle's parts.
    addEventListener(TouchEvent::TOUCH_ROLL_OUT, this, &CCircleMission::onTouchEndCircle);
    // An item shown whole keeps its time left: touched with 600 ms to go, its timer is armed with
    // 600 ms on release, even if the shared time has changed meanwhile.
    if (m_timerShow >= 0) {
        m_timeRemaining = static_cast<std::int64_t>(
            plime::CTimer::getInstance().timeRemaining(static_cast<std::uint32_t>(m_timerShow)));
        removeTimer();
    } else {
        m_timeRemaining = -1;
        // Caught in motion, the clip is parked beside the shown frame. Frame 3 goes to 6, so the
        // release plays into a full shown time; frame 7 or later goes to 8, so the release plays
        // out towards the next item.
        m_mc->gotoAndStop(m_mc->currentFrame() < FRAME_SHOWN ? FRAME_LAST_BEFORE_SHOWN : FRAME_LEAVING);
    }
    // Comes last, because the listener's answer may dispose of this circle.
    send(true);
}

void CCircleMission::onTouchEndCircle(TouchEvent& event) {
    if (event.touchPointID() != m_finger) {
        return;
    }
    m_finger.reset();
    removeEventListener(TouchEvent::TOUCH_END, this, &CCircleMission::onTouchEndCircle);
    removeEventListener(TouchEvent::TOUCH_ROLL_OUT, this, &CCircleMission::onTouchEndCircle);
    addEventListener(TouchEvent::TOUCH_BEGIN, this, &CCircleMission::onTouchCircle);
    if (m_timeRemaining == -1) {
        m_mc->play();
    } else {
        armTimer(static_cast<double>(m_timeRemaining));
    }
    resetFx();
    send(false);
}

void CCircleMission::resetFx() {
    for (const auto& fx : {m_fxGood, m_fxBad}) {
        fx->setVisible(false);
        fx->gotoAndStop(1);
    }
    m_bg->gotoAndStop(1);
}

void CCircleMission::activeFx(bool good) {
    const auto& fx = good ? m_fxGood : m_fxBad;
    fx->setVisible(true);
    fx->gotoAndPlay(1);
    // Only a good hold changes the background; resetFx puts it back on frame 1 at the release.
    if (good) {
        m_bg->gotoAndStop(2);
    }
}

void CCircleMission::send(bool touch) {
    CEventWithParam event(EventClient::CIRCLE_SELECTED, CircleSelection{touch, currentItem()});
    dispatchEvent(event);
}

// Clears the listeners of all phases, since a stop may come while the circle is held, shown or
// moving.
void CCircleMission::removeListeners() {
    removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CCircleMission::onTouchCircle);
    removeEventListener(TouchEvent::TOUCH_END, this, &CCircleMission::onTouchEndCircle);
    removeEventListener(TouchEvent::TOUCH_ROLL_OUT, this, &CCircleMission::onTouchEndCircle);
    removeEventListener(runtime::event::ENTER_FRAME, this, &CCircleMission::checkFrame);
    if (m_mc) {
        m_mc->removeEventListener(PAUSE_ANIM, this, &CCircleMission::startTimer);
    }
    removeTimer();
    m_finger.reset();
}

void CCircleMission::stopAnim() {
    removeListeners();
    if (m_mc) {
        m_mc->gotoAndStop(FRAME_LEAVING);
    }
}

void CCircleMission::dispose() {
    removeListeners();
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
}

} // namespace client

/*
 * Runs a game in which a circle grows while a finger or the microphone gives input, shrinks
 * without it, and earns points while its size stays within three bands. start asks about the
 * microphone if one can be used, then initVariables settles the mode and starts the base game.
 * Once hideInstructions has armed the input, checkActivity leads on each frame through checkCircle
 * to the malus, the tint and the points, and checkStateCalm ends the game when enough are earned.
 * m_modeMicro decides which listeners and sounds are used, so it must not change while the input
 * is armed.
 */
#include "client/minigames/calm/CGameplayCalm.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* POPUP_OPEN = "POPUP_OPEN";
/// What the question's art sends from its last frame, just before it rests hidden on frame 1 again.
constexpr const char* POPUP_CLOSED = "POPUP_CLOSED";
constexpr const char* SOUND_POPUP_OPEN = "sound/POPUP_OPEN.mp3";
constexpr const char* SOUND_POPUP_CLOSE = "sound/POPUP_CLOSE.mp3";
constexpr double POPUP_TEXT_SIZE = 52;
constexpr const char* MUSIC = "MUSIQUE_boucle_jeu_Zen";
constexpr double MUSIC_VOLUME = 0.7;
constexpr double CALM_LOOP_VOLUME = 0.8;
constexpr double LOUD_LOOP_VOLUME = 1;
constexpr int LAST_STATE = 3;
// The disco has loops of its own for every state but the last, the calm one.
constexpr int LAST_DISCO_LOOP = 2;
constexpr const char* DISCO_RULE = "calm_9";
constexpr const char* DISCO = "_disco";
constexpr double MIN_SCALE = 0.05;
constexpr double MAX_SCALE = 1;
/// Steps are rounded to this, so that a circle grown to a band's edge lies on it rather than a hair past it.
constexpr double SCALE_GRAIN = 1e6;
constexpr runtime::Point MENTAL_BUBBLE{950, 350};
constexpr runtime::Point PHYSIC_BUBBLE{750, 300};
constexpr int WIN_DELAY_FRAMES = 35;

std::shared_ptr<Settings> settings() {
    return plime::Factory::getSingleton<Settings>("Settings");
}

platform::Microphone& microphone() {
    return runtime::Runtime::current().platform().microphone();
}

std::string text(const std::string& key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

// Zero colour multipliers with an alpha multiplier of 1 let the offsets replace the art's colour:
// 0xFF8000 paints it flat with 255, 128 and 0, and its transparency stays.
runtime::ColorTransform tintOf(std::uint32_t colour) {
    return {0,
            0,
            0,
            1,
            static_cast<double>((colour >> 16) & 0xFF),
            static_cast<double>((colour >> 8) & 0xFF),
            static_cast<double>(colour & 0xFF),
            0};
}

std::uint32_t bandColour(int zone) {
    constexpr std::array<std::uint32_t, 3> colours{CGameplayCalm::COLOR_GOOD_MAX, CGameplayCalm::COLOR_GOOD_MED,
                                                   CGameplayCalm::COLOR_GOOD_MIN};
    return colours.at(static_cast<std::size_t>(zone - 1));
}

bool isBand(int zone) {
    return zone >= 1 && zone <= 3;
}

} // namespace

// Sorts a scale into 0 (too small), bands 1 to 3, or 4 (too large). A scale exactly on a band's
// upper edge still belongs to that band, and one on MIN_CIRCLE_1 to band 1.
int CGameplayCalm::getZone(double scale) {
    if (scale < MIN_CIRCLE_1) {
        return 0;
    }
    if (scale <= MAX_CIRCLE_1) {
        return 1;
    }
    if (scale <= MAX_CIRCLE_2) {
        return 2;
    }
    return scale <= MAX_CIRCLE_3 ? 3 : 4;
}

void CGameplayCalm::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_popupConfirmationMicro = m_mc->child<runtime::MovieClip>("mic_popup");
    const auto popup = m_popupConfirmationMicro->child<runtime::DisplayObjectContainer>("popup");
    m_btYes = popup->child<runtime::SimpleButton>("bt_2");
    m_btNo = popup->child<runtime::SimpleButton>("bt_1");
    m_btTouch = m_mc->child("bt_empty");
    m_character = m_mc->child<runtime::MovieClip>("character");
    m_circle = m_mc->child<runtime::MovieClip>("indicator_cont")->child<runtime::MovieClip>("indicator");
    m_fxGood = m_circle->child("fx_good");
    m_fxBad = m_circle->child("fx_bad");
    // Without a usable microphone the game plays by touch, whatever the setting says.
    m_modeMicro = settings()->MICROPHONE && microphone().isAvailable();
    // Picks the art by suffix: state 0 is "state_0" or, under the disco rule, "state_0_disco".
    // stateLoop tests the same string.
    m_disco = m_rules->id == DISCO_RULE ? DISCO : "";
    m_pointCalm = 0;
    m_stateCalm = 0;
    m_tint.reset();
    m_character->child("state_0" + m_disco)->setVisible(true);
    m_mc->child<runtime::MovieClip>("bg")->gotoAndStop(m_rules->intVariable("bg_frame"));
}

// The listeners come off before the pointers are reset, because removeEventListeners reaches
// through m_btTouch when the input is armed.
void CGameplayCalm::dispose() {
    removeEventListeners();
    stopPopupListeners();
    releaseMicrophone();
    m_popupConfirmationMicro.reset();
    m_btYes.reset();
    m_btNo.reset();
    m_btTouch.reset();
    m_character.reset();
    m_circle.reset();
    m_fxGood.reset();
    m_fxBad.reset();
    CGamePlayMJView::dispose();
}

// In microphone mode the base start is put off until the question is answered: showPopup,
// activeBt, a tap, the closing animation, then initVariables. In touch mode initVariables runs at
// once.
void CGameplayCalm::start() {
    if (m_modeMicro) {
        initPopupMicro();
        showPopup();
        return;
    }
    initVariables();
}

void CGameplayCalm::initPopupMicro() {
    CButtonLabel::write(*m_btYes, text("COMMON_YES"), POPUP_TEXT_SIZE);
    CButtonLabel::write(*m_btNo, text("COMMON_NO"), POPUP_TEXT_SIZE);
    const auto field =
        m_popupConfirmationMicro->child<runtime::DisplayObjectContainer>("popup")->child<runtime::TextField>("txt_1");
    plime::CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1, POPUP_TEXT_SIZE);
    field->setText(text("POPUP_MICROPHONE_ACTIVATE"));
}

void CGameplayCalm::showPopup() {
    m_popupListened = true;
    m_popupConfirmationMicro->addEventListener(POPUP_OPEN, this, &CGameplayCalm::activeBt);
    m_popupConfirmationMicro->setVisible(true);
    m_popupConfirmationMicro->play();
    CAudioManagerClient::playSFX(SOUND_POPUP_OPEN);
}

void CGameplayCalm::activeBt(runtime::Event&) {
    m_popupConfirmationMicro->removeEventListener(POPUP_OPEN, this, &CGameplayCalm::activeBt);
    m_popupListened = false;
    m_buttonsListened = true;
    m_btYes->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayCalm::onClickBtMicro);
    m_btNo->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayCalm::onClickBtMicro);
}

void CGameplayCalm::onClickBtMicro(TouchEvent& event) {
    CAudioManagerClient::playSoundButton();
    // This also removes the POPUP_CLOSED listener, so it has to run before that one is added
    // below. Taking the button listeners off here keeps a second tap from playing the popup again.
    stopPopupListeners();
    if (event.currentTarget() == m_btNo.get()) {
        // For this game only: the setting stays, and the next calm game asks again.
        m_modeMicro = false;
    }
    m_popupConfirmationMicro->addEventListener(POPUP_CLOSED, this, &CGameplayCalm::endAnimPopup);
    m_popupConfirmationMicro->play();
    CAudioManagerClient::playSFX(SOUND_POPUP_CLOSE);
}

void CGameplayCalm::endAnimPopup(runtime::Event&) {
    m_popupConfirmationMicro->removeEventListener(POPUP_CLOSED, this, &CGameplayCalm::endAnimPopup);
    initVariables();
}

void CGameplayCalm::stopPopupListeners() {
    if (m_popupListened && m_popupConfirmationMicro) {
        m_popupConfirmationMicro->removeEventListener(POPUP_OPEN, this, &CGameplayCalm::activeBt);
        m_popupListened = false;
    }
    if (m_buttonsListened) {
        m_btYes->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayCalm::onClickBtMicro);
        m_btNo->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayCalm::onClickBtMicro);
        m_buttonsListened = false;
    }
    if (m_popupConfirmationMicro) {
        m_popupConfirmationMicro->removeEventListener(POPUP_CLOSED, this, &CGameplayCalm::endAnimPopup);
    }
}

// Loads the step sizes and intervals for the mode really in use; m_modeMicro turns false here if
// the microphone cannot be opened. Touch play alone starts the music and the state loop. The
// circle begins by shrinking, and m_firstChangeZone is set so that its first change of zone costs
// nothing.
void CGameplayCalm::initVariables() {
    // A microphone that was there when the game began may be gone by now: the game then plays by touch.
    if (m_modeMicro && takeMicrophone()) {
        m_increaseCircle = m_rules->numberVariable("increaseCircleSize");
        m_increaseCircleFrame = m_rules->intVariable("increaseCircleFrame");
        m_decreaseCircle = m_rules->numberVariable("decreaseCircleSize");
        m_decreaseCircleFrame = m_rules->intVariable("decreaseCircleFrame");
        m_btTouch->setVisible(false);
        m_btTouch->setTouchable(false);
        m_minActivityMicro = m_rules->intVariable("activityMinMicro");
    } else {
        m_modeMicro = false;
        m_touchActivate = false;
        setTextInstructions(text(m_rules->requiredVariable("textInstructionTouch")));
        m_increaseCircle = m_rules->numberVariable("increaseTouchCircleSize");
        m_increaseCircleFrame = m_rules->intVariable("increaseTouchCircleFrame");
        m_decreaseCircle = m_rules->numberVariable("decreaseTouchCircleSize");
        m_decreaseCircleFrame = m_rules->intVariable("decreaseTouchCircleFrame");
        playSound(MUSIC, 0, MUSIC_VOLUME);
        playSound(stateLoop(0), 0, CALM_LOOP_VOLUME);
    }
    m_pointCalmTotal = m_rules->intVariable("pointCalmNeed");
    m_decrease = true;
    m_countFrame = 0;
    m_countFramePoint = 0;
    m_nbMalus = 0;
    m_firstChangeZone = true;
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    score.scoreMental_ingame = 0;
    score.scorePhysic_ingame = 0;
}

bool CGameplayCalm::takeMicrophone() {
    m_micro = microphone().open();
    if (!m_micro) {
        return false;
    }
    // The recording keeps its loop-back from howling; the platform offers no separate echo setting.
    m_micro->setLoopBack(true);
    return true;
}

// Can be called repeatedly: the win, the time-out, cleanGame and dispose all come through here.
// The loop-back is switched off while the handle still exists.
void CGameplayCalm::releaseMicrophone() {
    if (m_micro) {
        m_micro->setLoopBack(false);
        m_micro.reset();
    }
}

void CGameplayCalm::hideInstructions() {
    addEventListeners();
    CGamePlayMJView::hideInstructions();
}

// m_armed lets arming and disarming be repeated without effect, which matters because pause,
// resume, the win and the clean-up call them without knowing the current state.
void CGameplayCalm::addEventListeners() {
    if (m_armed) {
        return;
    }
    m_armed = true;
    if (!m_modeMicro) {
        m_btTouch->addEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayCalm::startTouch);
        // The stage hears every lift, wherever the finger has slid to, so that no finger stays down for ever.
        runtime::Runtime::current().stage().addEventListener(TouchEvent::TOUCH_END, this, &CGameplayCalm::endTouch);
    }
    addEventListener(runtime::event::ENTER_FRAME, this, &CGameplayCalm::checkActivity);
}

void CGameplayCalm::removeEventListeners() {
    if (!m_armed) {
        return;
    }
    m_armed = false;
    if (!m_modeMicro) {
        m_btTouch->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayCalm::startTouch);
        runtime::Runtime::current().stage().removeEventListener(TouchEvent::TOUCH_END, this, &CGameplayCalm::endTouch);
        // A finger lifted while the input was off would never be heard: the circle starts shrinking again.
        m_touchActivate = false;
        stopSounds({"GREEN_TOUCH", "RED_FIRST_TOUCH", "RED_END_TOUCH"});
    }
    removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplayCalm::checkActivity);
}

// Until the circle first changes size m_tint is empty, and that counts as outside the bands.
bool CGameplayCalm::inBand() const {
    return m_tint && *m_tint != COLOR_BAD;
}

void CGameplayCalm::startTouch(TouchEvent&) {
    m_touchActivate = true;
    stopSounds({"RED_FIRST_TOUCH", "RED_END_TOUCH", "GREEN_TOUCH"});
    playSound(circleSound("_TOUCH"), 0);
}

// Names the sound by where the circle is: with "_TOUCH", a circle tinted for a band gives
// "GREEN_TOUCH", one below the bands "RED_FIRST_TOUCH" and one above them "RED_END_TOUCH".
std::string CGameplayCalm::circleSound(const char* ending) const {
    const char* head = inBand() ? "GREEN" : m_circle->scaleX() < MIN_CIRCLE_1 ? "RED_FIRST" : "RED_END";
    return head + std::string(ending);
}

void CGameplayCalm::endTouch(TouchEvent&) {
    // Lifts of fingers that never pressed the surface, such as a tap on the pause button, change nothing.
    if (!m_touchActivate) {
        return;
    }
    m_touchActivate = false;
    stopSounds({"GREEN_STOP", "RED_FIRST_STOP", "RED_END_STOP", "GREEN_TOUCH", "RED_FIRST_TOUCH", "RED_END_TOUCH"});
    playSound(circleSound("_STOP"), 1);
}

// m_decrease is the opposite of growing, so the two being equal means that the direction has
// turned. The step counter then starts afresh, and the first step the new way takes a full
// interval. m_countFramePoint runs on through a turn, since points depend on the zone and not on
// the direction.
void CGameplayCalm::checkActivity(runtime::Event&) {
    const bool growing = m_modeMicro ? m_micro && m_micro->activityLevel() >= m_minActivityMicro : m_touchActivate;
    if (growing == m_decrease) {
        m_decrease = !growing;
        m_countFrame = 0;
    }
    ++m_countFrame;
    ++m_countFramePoint;
    checkCircle();
}

// Moves the circle one step when the interval of its direction is up; with an interval of 3 it
// moves on every third frame. The scale is held between MIN_SCALE and MAX_SCALE, and a circle
// already resting at a limit causes no malus and no new tint.
void CGameplayCalm::checkCircle() {
    const double current = m_circle->scaleX();
    double scale = current;
    if (m_decrease && m_countFrame == m_decreaseCircleFrame) {
        scale = std::max(current - m_decreaseCircle, MIN_SCALE);
        m_countFrame = 0;
    } else if (!m_decrease && m_countFrame == m_increaseCircleFrame) {
        scale = std::min(current + m_increaseCircle, MAX_SCALE);
        m_countFrame = 0;
    }
    scale = std::round(scale * SCALE_GRAIN) / SCALE_GRAIN;
    if (scale != current) {
        // checkMalus compares the new scale with the one the circle still has, so it must run
        // before setScaleX.
        checkMalus(scale);
        m_circle->setScaleX(scale);
        m_circle->setScaleY(scale);
        tint(scale);
    }
    checkAddPointCalm();
}

// Recolours the circle and, in touch play, swaps its sound when it crosses between the bands and
// the outside. A move from one band to another changes the colour but leaves the sound alone. The
// sound follows the direction: a growing circle gets a looping "_TOUCH" sound, a shrinking one a
// "_STOP" sound played once.
void CGameplayCalm::tint(double scale) {
    const int zone = getZone(scale);
    if (isBand(zone)) {
        if (!inBand() && !m_modeMicro) {
            if (m_decrease) {
                stopSounds({"RED_FIRST_STOP", "RED_END_STOP"});
                playSound("GREEN_STOP", 1);
            } else {
                stopSounds({"RED_FIRST_TOUCH", "RED_END_TOUCH"});
                playSound("GREEN_TOUCH", 0);
            }
        }
        m_tint = bandColour(zone);
        m_fxGood->setVisible(true);
        m_fxBad->setVisible(false);
        m_circle->setColorTransform(tintOf(*m_tint));
        return;
    }
    // An empty m_tint does not equal COLOR_BAD, so the first step outside the bands still gets its
    // colour.
    if (m_tint == COLOR_BAD) {
        return;
    }
    if (!m_modeMicro) {
        const bool below = scale < MIN_CIRCLE_1;
        if (m_decrease) {
            stopSounds({"GREEN_STOP", "RED_FIRST_STOP", "RED_END_STOP"});
            playSound(below ? "RED_FIRST_STOP" : "RED_END_STOP", 1);
        } else {
            stopSounds({"GREEN_TOUCH", "RED_FIRST_TOUCH", "RED_END_TOUCH"});
            playSound(below ? "RED_FIRST_TOUCH" : "RED_END_TOUCH", 0);
        }
    }
    m_tint = COLOR_BAD;
    m_fxBad->setVisible(true);
    m_fxGood->setVisible(false);
    m_circle->setColorTransform(tintOf(COLOR_BAD));
}

// Each change of zone after the first adds a malus, moves between two bands included. Growing from
// zone 0 through 1 into 2 and shrinking back to 1 makes three changes and costs two. A change also
// restarts the point interval, so points need a whole interval spent in one zone.
void CGameplayCalm::checkMalus(double scale) {
    if (getZone(scale) == getZone(m_circle->scaleX())) {
        return;
    }
    m_countFramePoint = 0;
    if (!m_firstChangeZone) {
        ++m_nbMalus;
        return;
    }
    m_firstChangeZone = false;
    if (!m_showFeedBackMental) {
        m_showFeedBackMental = true;
        showFeedBack("mental", MENTAL_BUBBLE);
    }
}

// With pointCalm_Frame at 30, a circle that changes zone on frame 29 must stay 30 more frames
// before it scores. The counter starts again outside the bands too, where an interval earns
// nothing.
void CGameplayCalm::checkAddPointCalm() {
    if (m_countFramePoint != m_rules->intVariable("pointCalm_Frame")) {
        return;
    }
    m_countFramePoint = 0;
    const int zone = getZone(m_circle->scaleX());
    if (!isBand(zone)) {
        return;
    }
    m_pointCalm += m_rules->intVariable("circle" + std::to_string(zone) + "_PointCalm");
    checkStateCalm();
}

// Looks for the highest step reached, from the top down: with steps at 10, 20 and 30, 25 points
// give state 2, and a large gain can skip a state. The maximum keeps the state from falling.
// Reaching pointCalmNeed then ends the game, whatever the state.
void CGameplayCalm::checkStateCalm() {
    int state = m_stateCalm;
    for (int step = LAST_STATE; step >= 1; --step) {
        if (m_pointCalm >= m_rules->intVariable("stepCalm" + std::to_string(step))) {
            state = std::max(step, m_stateCalm);
            break;
        }
    }
    if (state != m_stateCalm) {
        showState(state);
    }
    if (m_pointCalm < m_pointCalmTotal) {
        return;
    }
    removeEventListeners();
    if (!m_showFeedBackPhysic) {
        m_showFeedBackPhysic = true;
        showFeedBack("physic", PHYSIC_BUBBLE);
    }
    // The gauge stops at its next tick, so the seconds left are those of this interval.
    m_endGame = true;
    plime::CWaiter::wait(whileAlive(*this, [this] { endGame(); }), WIN_DELAY_FRAMES);
}

void CGameplayCalm::showState(int state) {
    for (int shown = 0; shown <= LAST_STATE; ++shown) {
        m_character->child("state_" + std::to_string(shown) + m_disco)->setVisible(shown == state);
    }
    if (!m_modeMicro) {
        // m_stateCalm still holds the old state here, so the right loop is stopped; it is updated
        // last for that reason.
        CAudioManagerClient::stopFx(stateLoop(m_stateCalm));
        playSound(stateLoop(state), 0, state <= 1 ? CALM_LOOP_VOLUME : LOUD_LOOP_VOLUME);
    }
    m_stateCalm = state;
}

// Under the disco rule state 2 gives "ANIM_2_DISCO" but state 3 gives "ANIM_3"; under the other
// rules no state gets the suffix.
std::string CGameplayCalm::stateLoop(int state) const {
    const bool disco = !m_disco.empty() && state <= LAST_DISCO_LOOP;
    return "ANIM_" + std::to_string(state) + (disco ? "_DISCO" : "");
}

// Settles a win after the wait, provided the game clip is still there. The base endTimer is named
// outright, because the override in this class would wipe the scores and report a loss.
void CGameplayCalm::endGame() {
    if (!m_mc) {
        return;
    }
    calculateScore();
    releaseMicrophone();
    CGamePlayMJView::endTimer(true);
}

// With a maximum of 1000 and a malus of 100, 3 counted zone changes leave 700 mental points and 12
// leave 0 instead of -200. Physic points grow with the time left up to their cap, and the casts
// drop any fraction.
void CGameplayCalm::calculateScore() {
    auto& score = CScoreClient::getInstance();
    const double mental =
        m_rules->numberVariable("pointMaxPMental") - m_nbMalus * m_rules->numberVariable("pointMalusMental");
    const double physic = std::min(m_rules->numberVariable("pointBySecondPhysic") * getTimeRemainingGauge(),
                                   m_rules->numberVariable("pointMaxPhysic"));
    score.scoreMental_ingame = static_cast<std::int32_t>(std::max(mental, 0.0));
    score.scorePhysic_ingame = static_cast<std::int32_t>(std::max(physic, 0.0));
}

void CGameplayCalm::endTimer(bool) {
    auto& score = CScoreClient::getInstance();
    score.scorePhysic_ingame = 0;
    score.scoreMental_ingame = 0;
    removeEventListeners();
    releaseMicrophone();
    CGamePlayMJView::endTimer(false);
}

// With the frame listener off the point counter stands still and goes on from the same frame after
// resume. In touch play the finger has to press again before the circle grows.
void CGameplayCalm::pause() {
    removeEventListeners();
    // The speaker stays quiet while the game is paused.
    if (m_micro) {
        m_micro->setLoopBack(false);
    }
    CGamePlayMJView::pause();
}

void CGameplayCalm::resume() {
    addEventListeners();
    if (m_micro) {
        m_micro->setLoopBack(true);
    }
    CGamePlayMJView::resume();
}

void CGameplayCalm::cleanGame() {
    CGamePlayMJView::cleanGame();
    releaseMicrophone();
    removeEventListeners();
    stopPopupListeners();
}

void CGameplayCalm::playSound(const std::string& name, std::int32_t loops, double volume) {
    CAudioManagerClient::playSFX(PATH_SOUND + name + ".mp3", loops, "current_domain", volume);
}

void CGameplayCalm::stopSounds(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        CAudioManagerClient::stopFx(name);
    }
}

} // namespace client

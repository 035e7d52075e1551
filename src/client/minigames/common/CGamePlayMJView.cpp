/*
 * Gives a mini-game what surrounds its own play: intro and extro clips, the countdown and its
 * gauge, the pause menu, feedback bubbles and the score gauge. The controller calls init,
 * playIntro, playGame and start; the clock begins only when the instructions are hidden. Play ends
 * in endTimer, which stores the result and sends END_GAME, after which removeGame, playExtro and
 * showGaugeScore follow. Kinds override hooks such as pause, resume, hideInstructions, endTimer
 * and cleanGame. Delayed callbacks go through whileAlive, and m_timerGauge is -1 whenever no
 * countdown runs.
 */
#include "client/minigames/common/CGamePlayMJView.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CMissionRulesData.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CRandom.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace client {
namespace {

constexpr double GAUGE_PERIOD = 1000;
constexpr double INSTRUCTION_SIZE = 100;
constexpr unsigned INSTRUCTION_COLOUR = 0xF2F1D9;
constexpr double BUBBLE_VOLUME = 0.85;
constexpr double JINGLE_VOLUME = 0.5;
constexpr int JINGLE_FIRST = 1;
constexpr int JINGLE_END = 8;
constexpr double QUIET_CUES_VOLUME = 0.9;
constexpr const char* QUIET_CUES_INTRO = "EQUILIBRE_HARD_INTRO";
constexpr const char* ALARM_EXTRO_PREFIX = "REVEIL_OUT_";

/// Intros whose sound outlasts the clip, and the sound cut at the clip's end.
struct LongIntro {
    const char* intro;
    const char* sound;
};
constexpr LongIntro LONG_INTROS[] = {{"MISSION_EASY_REIN_INTRO", "CINE_mission_rein_intro"},
                                     {"CALME_HARD_INTRO", "CINE_calme_hard_intro"}};

void postOnHub(const char* type) {
    plime::CEventManager::getInstance().dispatchEventWith(type);
}

// The parameter is unsigned char because std::toupper is undefined for negative values, which a
// plain char may hold.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

CGamePlayMJView::~CGamePlayMJView() = default;

// The type of the record decides, not a flag. A null record counts as not being an alarm clock.
bool CGamePlayMJView::isAlarmClock() const {
    return dynamic_cast<const CAlarmClockRulesData*>(m_rules.get()) != nullptr;
}

// The state is reset here, before the menu listeners are attached. The rule must have a
// "textInstruction" variable, which is the key of the text in the common dictionary.
void CGamePlayMJView::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    m_mc = std::move(gameClip);
    m_rules = std::move(rules);
    m_endGame = false;
    m_cineEnd = true;
    m_showFeedBackPhysic = m_showFeedBackSocial = m_showFeedBackMental = false;
    // Marks that no timer runs; startGauge would refuse to start on a value of zero or more.
    m_timerGauge = -1;
    m_textInstructions =
        plime::CDictionaryManager::getInstance().getContentFromCommonDIco(m_rules->requiredVariable("textInstruction"));
    m_gui = std::make_shared<CGuiGame>();
    m_gui->addEventListener(plime::EventGame::PAUSE_GAME, this, &CGamePlayMJView::pauseInGame);
    m_gui->addEventListener(plime::EventGame::RESUME_GAME, this, &CGamePlayMJView::resumeInGame);
    m_gui->addEventListener(plime::EventGame::REPLAY_GAME, this, &CGamePlayMJView::replayGame);
    m_gui->addEventListener(plime::EventGame::CLOSE_GAME, this, &CGamePlayMJView::closeGame);
    m_gui->init();
}

// Sets m_disposed first, so that a countdown tick arriving during the teardown does nothing. The
// frame listeners are removed before the clips are released, since a clip held elsewhere would go
// on calling them. The rule record is shared with the controller and is disposed here, so its
// content must not be needed afterwards.
void CGamePlayMJView::dispose() {
    m_disposed = true;
    if (m_gaugeScore) {
        m_gaugeScore->removeEventListener(EventClient::NEXT_STEP, this, &CGamePlayMJView::onGaugeNext);
        removeChild(m_gaugeScore.get());
        m_gaugeScore->dispose();
    }
    for (const auto& shown : {m_intro, m_extro, m_mc}) {
        if (shown) {
            removeChild(shown.get());
        }
    }
    if (m_intro) {
        m_intro->removeEventListener(runtime::event::ENTER_FRAME, this, &CGamePlayMJView::endIntro);
    }
    if (m_extro) {
        m_extro->removeEventListener(runtime::event::ENTER_FRAME, this, &CGamePlayMJView::endExtro);
    }
    stopClock();
    m_extro.reset();
    m_intro.reset();
    m_gaugeScore.reset();
    if (m_gui) {
        m_gui->dispose();
        m_gui.reset();
    }
    if (m_rules) {
        m_rules->dispose();
    }
    m_rules.reset();
    m_mc.reset();
}

// The intro stays on its last frame until now, so the game clip replaces it without an empty
// screen between them.
void CGamePlayMJView::playGame() {
    if (m_intro) {
        removeChild(m_intro.get());
        m_intro.reset();
    }
    addChild(m_mc);
}

// Returns null when the library has no such clip, and then changes neither the frame rate nor the
// display; the caller must send the finished event itself. Otherwise the frame rate event posted
// here is matched by the one in endCinematic.
std::shared_ptr<runtime::MovieClip> CGamePlayMJView::startCinematic(const std::string& name,
                                                                    void (CGamePlayMJView::*watch)(runtime::Event&)) {
    auto clip = CLibraryClip::find(name, cinematicArguments());
    if (!clip) {
        return nullptr;
    }
    postOnHub(EventClient::CHANGE_FRAMERATE);
    clip->gotoAndStop(1);
    clip->addEventListener(runtime::event::ENTER_FRAME, this, watch);
    addChild(clip);
    clip->play();
    return clip;
}

// Removing the frame listener first means the finished event is sent once. The dispatch must stay
// last: `clip` refers to the member itself, and a listener may move on to a step that resets it.
// The clip is stopped but left on screen for the next step to remove.
void CGamePlayMJView::endCinematic(std::shared_ptr<runtime::MovieClip>& clip,
                                   void (CGamePlayMJView::*watch)(runtime::Event&), const char* finished) {
    postOnHub(EventClient::FRAMERATE_DEFAULT);
    clip->removeEventListener(runtime::event::ENTER_FRAME, this, watch);
    clip->stop();
    dispatchEventWith(finished);
}

void CGamePlayMJView::playIntro() {
    m_intro = startCinematic(m_rules->cine_intro, &CGamePlayMJView::endIntro);
    if (!m_intro) {
        // A missing cinematic is skipped rather than waited for.
        plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(EventClient::INTRO_FINISHED); }));
        return;
    }
    // Reached only when the clip was found, so a skipped intro makes no sound.
    playSound("cineIntro");
}

// Called on each frame; does nothing until the clip stands on its last one.
void CGamePlayMJView::endIntro(runtime::Event&) {
    if (m_intro->currentFrame() != m_intro->totalFrames()) {
        return;
    }
    for (const LongIntro& intro : LONG_INTROS) {
        if (m_rules->cine_intro == intro.intro) {
            CAudioManagerClient::stopFx(intro.sound);
        }
    }
    endCinematic(m_intro, &CGamePlayMJView::endIntro, EventClient::INTRO_FINISHED);
}

// Picks the clip from the win flag that endTimer stored in the score.
void CGamePlayMJView::playExtro() {
    const bool won = CScoreClient::getInstance().win;
    m_extro = startCinematic(won ? m_rules->cine_win : m_rules->cine_lose, &CGamePlayMJView::endExtro);
    if (!m_extro) {
        plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(EventClient::EXTRO_FINISHED); }));
        return;
    }
    playSound(won ? "cineWin" : "cineLose");
}

void CGamePlayMJView::endExtro(runtime::Event&) {
    if (m_extro->currentFrame() == m_extro->totalFrames()) {
        endCinematic(m_extro, &CGamePlayMJView::endExtro, EventClient::EXTRO_FINISHED);
    }
}

// Alarm clocks have no cue lists: their intro is silent and the sound of their extro is derived
// from the clip's name. Other kinds look the set up in the rule's soundCine, and a set that is not
// there plays nothing.
void CGamePlayMJView::playSound(const std::string& cueSet) {
    if (isAlarmClock()) {
        if (cueSet == "cineIntro") {
            return;
        }
        const std::string& name = cueSet == "cineWin" ? m_rules->cine_win : m_rules->cine_lose;
        // With the prefix removed, "REVEIL_OUT_3" leaves "3" and plays "CINE_reveil_out3.mp3". A
        // name without the prefix is used whole.
        const std::string digit =
            name.starts_with(ALARM_EXTRO_PREFIX) ? name.substr(std::string_view(ALARM_EXTRO_PREFIX).size()) : name;
        const std::string path = PATH_SOUND + "CINE_reveil_out" + digit + ".mp3";
        plime::CWaiter::wait(whileAlive(*this, [path] { CAudioManagerClient::playSFX(path); }));
        return;
    }
    const auto cues = m_rules->soundCine.find(cueSet);
    if (cues == m_rules->soundCine.end()) {
        return;
    }
    // The lower volume applies only to cues of type "fx" in this one rule. Other cues play at full
    // volume with a loop value of 0, whatever their own loop says.
    const double volume = m_rules->cine_intro == QUIET_CUES_INTRO ? QUIET_CUES_VOLUME : 1;
    for (const CSoundData& cue : cues->second) {
        const std::string path = PATH_SOUND + cue.name;
        const bool effect = cue.type == "fx";
        const std::int32_t loops = effect ? cue.loop : 0;
        const double cueVolume = effect ? volume : 1;
        plime::CWaiter::wait(
            whileAlive(*this, [path, loops,
                               cueVolume] { CAudioManagerClient::playSFX(path, loops, "current_domain", cueVolume); }),
            cue.waiterFrame);
    }
}

// Prepares the time budget but leaves the clock stopped: it starts when the instructions end and
// hideInstructions runs.
void CGamePlayMJView::start() {
    auto& score = CScoreClient::getInstance();
    m_gui->addGui();
    score.start();
    m_time = m_rules->intVariable("time");
    if (isAlarmClock()) {
        m_gui->changeBGGauge(true);
        m_time_remaining = m_time;
        m_standardGauge = true;
    } else {
        m_gui->changeBGGauge(false, m_rules->firstGame);
        m_gui->changeGaugeValue(1);
        // Without a day's alarm clock there is no bonus.
        const double bonus = std::isfinite(score.coefTime) ? score.coefTime : 0;
        // Cuts the fraction off: 45 seconds with a bonus of 0.1 make 49.5, so 49. m_time takes the
        // same value, so that the gauge starts full and getTime counts from the extended budget.
        m_time_remaining = static_cast<std::int32_t>(std::trunc((1 + bonus) * m_time));
        m_time = m_time_remaining;
    }
    initInstructions();
    m_gui->startInstructions(m_textInstructions, whileAlive(*this, [this] { hideInstructions(); }));
}

// Readies the text field inside the game clip and hides it; showFxTextInstruction makes it
// visible. It takes no touches, so that it does not catch a finger meant for the game below.
void CGamePlayMJView::initInstructions() {
    m_textFieldInstructions = m_mc->child<runtime::TextField>("indication");
    auto& field = *m_textFieldInstructions;
    field.setTouchable(false);
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, INSTRUCTION_SIZE);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(m_textInstructions);
    field.setTextColor(INSTRUCTION_COLOUR);
    field.setVisible(false);
}

// The hold is in milliseconds and the fade in seconds: a hold of 1500 becomes a delay of 1.5.
// Without a text field it returns at once and the callback is not called.
void CGamePlayMJView::showFxTextInstruction(double holdMs, double fadeSeconds, std::function<void()> callback) {
    auto field = m_textFieldInstructions;
    if (!field) {
        return;
    }
    auto& tweener = runtime::Runtime::current().tweener();
    // A fade still running from an earlier call would go on lowering the alpha that is set back to
    // 1 below.
    tweener.removeTweens(field.get());
    field->setText(m_textInstructions);
    field->setAlpha(1);
    field->setVisible(true);
    runtime::TweenOptions fade{.time = fadeSeconds,
                               .delay = holdMs / 1000,
                               .transition = runtime::easing::linear,
                               .onComplete = std::move(callback),
                               .owner = life()};
    tweener.addTween(field.get(), {*runtime::displayProperty(*field, "alpha", 0)}, std::move(fade));
}

// Starts the clock, so an override must call this version or start the gauge itself.
void CGamePlayMJView::hideInstructions() {
    m_instructionsDone = true;
    startGauge();
}

void CGamePlayMJView::showFeedBack(const std::string& axis, runtime::Point point) {
    auto bubble = CLibraryClip::make("POINTS_FEEDBACK");
    // Any axis other than "physic" and "mental" shows frame 3. The axis also names the sound:
    // "mental" plays "BULLE_MENTAL.mp3".
    const int frame = axis == "physic" ? 1 : axis == "mental" ? 2 : 3;
    bubble->child<runtime::MovieClip>("points_cont")->gotoAndStop(frame);
    bubble->setX(point.x);
    bubble->setY(point.y);
    // The bubble takes itself away, so that it never outlives its animation, whatever becomes of the view.
    bubble->addEventListener(runtime::event::ENTER_FRAME, *bubble, [weak = std::weak_ptr(bubble)](runtime::Event&) {
        // The bubble holds this listener, so a shared pointer in the capture would keep it alive
        // through itself. The locked pointer keeps it alive while it removes its listeners and
        // leaves the layer.
        const auto shown = weak.lock();
        if (shown && shown->currentFrame() == shown->totalFrames()) {
            shown->stop();
            shown->removeAllListeners();
            plime::CLayerManager::getInstance().removeChild(*shown);
        }
    });
    // A bubble only shows points: a finger that passes over it still plays the game below.
    bubble->setTouchable(false);
    bubble->setTouchChildren(false);
    plime::CLayerManager::getInstance().addChild(bubble, Constants::LAYER_GUI);
    CAudioManagerClient::playSFX(std::string(PATH_SOUND_COMMUN) + "BULLE_" + upper(axis) + ".mp3", 1, "current_domain",
                                 BUBBLE_VOLUME);
}

// Does nothing while a countdown runs; a second timer would take two seconds off at each period.
void CGamePlayMJView::startGauge() {
    if (m_timerGauge >= 0) {
        return;
    }
    m_timerGauge =
        plime::CTimer::getInstance().addTimer(GAUGE_PERIOD, -1, whileAlive(*this, [this] { decreaseGauge(); }));
}

// Putting the id back to -1 lets startGauge start again. The new timer begins a full period, so
// the part of a second already spent is not counted.
void CGamePlayMJView::stopClock() {
    if (m_timerGauge >= 0) {
        plime::CTimer::getInstance().removeTimer(static_cast<std::uint32_t>(m_timerGauge));
        m_timerGauge = -1;
    }
}

// Takes one second off and shows the share left: 48 of 49 gives about 0.98. The cast avoids
// integer division, and a budget of zero shows an empty gauge instead of dividing by zero.
void CGamePlayMJView::decreaseGauge() {
    if (m_disposed) {
        return;
    }
    if (m_endGame) {
        stopClock();
        return;
    }
    --m_time_remaining;
    if (m_gui) {
        m_gui->changeGaugeValue(m_time > 0 ? static_cast<double>(m_time_remaining) / m_time : 0, m_standardGauge);
    }
    // At or below zero, so that a budget under a second times out at the first tick.
    if (m_time_remaining <= 0) {
        stopClock();
        endTimer();
    }
}

// With a budget of 49 and 40 left, 9 seconds were used. A penalty that takes the remaining time
// below zero gives more than the budget: 49 with -3 left gives 52.
std::int32_t CGamePlayMJView::getTime() const {
    return std::max(m_time - m_time_remaining, 0);
}

// Takes a penalty off the clock and begins a new period: 12 left minus 5 leaves 7, while 12 minus
// 12 leaves 0 and ends the game with the clock stopped. If time is left the clock is started even
// if it stood still before, so a call during a pause would set it going.
void CGamePlayMJView::removeTimeGauge(std::int32_t seconds) {
    stopClock();
    m_time_remaining -= seconds;
    if (m_time_remaining < 1) {
        endTimer();
        return;
    }
    if (m_gui) {
        m_gui->changeGaugeValue(m_time > 0 ? static_cast<double>(m_time_remaining) / m_time : 0, m_standardGauge);
    }
    startGauge();
}

// The win flag and m_endGame must be set before the dispatch: the controller reads the flag to
// choose the extro, and m_endGame keeps a later resume from restarting the clock.
void CGamePlayMJView::endTimer(bool win) {
    pause();
    CScoreClient::getInstance().win = win;
    m_endGame = true;
    dispatchEventWith(plime::EventGame::END_GAME);
}

// The last frame of the extro stays on screen until the gauge is ready to replace it. The type of
// the rule record tells the gauge whether this is a mission.
void CGamePlayMJView::showGaugeScore() {
    m_gaugeScore = std::make_shared<CGaugeScore>();
    m_gaugeScore->addEventListener(EventClient::NEXT_STEP, this, &CGamePlayMJView::onGaugeNext);
    m_gaugeScore->init(m_rules->maxPointGauge, dynamic_cast<const CMissionRulesData*>(m_rules.get()) != nullptr);
    if (m_extro) {
        removeChild(m_extro.get());
    }
    addChild(m_gaugeScore);
    m_gaugeScore->startAnim();
}

// Passes the event on, because the controller listens to the view and not to the gauge.
void CGamePlayMJView::onGaugeNext(runtime::Event&) {
    dispatchEventWith(EventClient::NEXT_STEP);
}

void CGamePlayMJView::pause() {
    stopClock();
}

// The sound stops even when no play is running, as in a cinematic, but m_pauseInGame is set only
// when the menu really opens. The controller's resume relies on that difference.
void CGamePlayMJView::pauseInGame() {
    if (m_pauseInGame) {
        return;
    }
    CAudioManagerClient::pause();
    if (isRunning() && m_gui) {
        m_pauseInGame = true;
        pause();
        m_gui->showMenuPause();
    }
}

void CGamePlayMJView::resume() {
    startGauge();
}

// Once the game has ended only the sound comes back; the clock and the pause flag are left alone.
void CGamePlayMJView::resumeInGame(runtime::Event&) {
    CAudioManagerClient::resume();
    if (!m_endGame) {
        m_pauseInGame = false;
        resume();
        m_gui->hideMenuPause();
    }
}

// cleanGame runs first, while an override can still reach the menu and the game clip. The rules
// are kept, since the extro and the score gauge still read them.
void CGamePlayMJView::removeGame() {
    cleanGame();
    stopClock();
    if (m_gui) {
        m_gui->removeListenersOf(this);
        m_gui->dispose();
        m_gui.reset();
    }
    if (m_mc) {
        removeChild(m_mc.get());
    }
}

// The menu is hidden before the dispatch, because the controller answers by calling removeGame,
// which drops m_gui. Nothing of the view may be used after the dispatch; replayGame follows the
// same order.
void CGamePlayMJView::closeGame(runtime::Event&) {
    m_gui->hideMenuPause();
    m_pauseInGame = false;
    dispatchEventWith(plime::EventGame::CLOSE_GAME);
}

void CGamePlayMJView::replayGame(runtime::Event&) {
    m_gui->hideMenuPause();
    m_pauseInGame = false;
    dispatchEventWith(plime::EventGame::REPLAY_GAME);
}

// The menu is gone after removeGame, so a late call does nothing.
void CGamePlayMJView::disableGui() {
    if (m_gui) {
        m_gui->disableGui();
    }
}

// Stops all sounds, not just those of the game, so sounds meant for the extro must start after
// removeGame.
void CGamePlayMJView::cleanGame() {
    CAudioManagerClient::stopAll();
}

// The file name has a fixed 0 before the number, so 3 plays "JINGLE_DEF_03.mp3"; the bounds must
// stay below 10 for the two digits to hold.
void CGamePlayMJView::playSfxJingle() {
    const int n = static_cast<int>(plime::CTools::randomInt(JINGLE_FIRST, JINGLE_END));
    CAudioManagerClient::playSFX(std::string(PATH_SOUND_COMMUN) + "JINGLE_DEF_0" + std::to_string(n) + ".mp3", 1,
                                 "current_domain", JINGLE_VOLUME);
}

} // namespace client

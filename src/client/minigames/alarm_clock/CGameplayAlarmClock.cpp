/*
 * Plays the alarm clock game: a needle sweeps over five zones and one tap stops it, the zone
 * deciding the reward and the ending. A frame listener moves two clips in step, the clock and the
 * dial inside it, by the rule's speed. start sets the needle going, but the tap is armed only once
 * the instructions are hidden. The tap freezes the needle, reads the frame label under it, sets
 * the score and the cinematic from that label, and sends END_GAME after a delay. Two flags, for
 * the needle and the tap, let the start and stop methods be called repeatedly.
 */
#include "client/minigames/alarm_clock/CGameplayAlarmClock.hpp"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "client/config/Constants.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace client {
namespace {

constexpr int ZONE_COUNT = 5;
constexpr std::string_view DAY_PREFIX = "day_";
constexpr const char* LOOP_PREFIX = "REVEIL_";
constexpr const char* CINE_LOSE = "REVEIL_OUT_2";
constexpr int ENDING_COUNT = 3;
constexpr const char* ENDING_CUE = "CINE_reveil_out";
constexpr const char* ORGAN_ARGUMENT = "organ";
// No underscore here, unlike DAY_PREFIX: the saved day "day_3" becomes the cinematic's "day3".
constexpr const char* ORGAN_RECORD_PREFIX = "day";

/// The needle's cue frames, in the order they are tested: at most one sounds a step.
struct Cue {
    int frame;
    const char* sound;
};
// Named because onChangeFrame also tests for it, to keep the wrap sound from playing on top of
// this cue.
constexpr int LEFT_CUE_FRAME = 2;
constexpr std::array<Cue, 4> CUES{{{LEFT_CUE_FRAME, "AIGUILLE_REVEIL_gauche_seq01.mp3"},
                                   {81, "AIGUILLE_REVEIL_droite_seq01.mp3"},
                                   {39, "AIGUILLE_REVEIL_milieu_seq01.mp3"},
                                   {120, "AIGUILLE_REVEIL_milieu_seq02.mp3"}}};
constexpr const char* WRAP_CUE = "AIGUILLE_REVEIL_gauche_seq02.mp3";

/// What a stop under one class of label gives.
struct StopClass {
    const char* labelPart;
    const char* cineWin;
    double scaleGaugeTime;
    const char* coefVariable;
};
constexpr StopClass BEST{"zone_cool", "REVEIL_OUT_3", 1.2, "coefZone3"};
constexpr StopClass MIDDLE{"zone_bof", "REVEIL_OUT_1", 1.13, "coefZone2"};
// The fallback of classOf, which does not look at this labelPart. Its ending is the same as
// CINE_LOSE, so the worst stop and a loss show the same cinematic.
constexpr StopClass WORST{"", "REVEIL_OUT_2", 1.05, "coefZone1"};

/// The exact labels, with the zone (and feedback) clip they light and the sound they play.
struct ZoneLabel {
    const char* label;
    int zone;
    const char* sound;
};
constexpr const char* SOUND_WORST = "REVEIL_BOF.mp3";
constexpr const char* SOUND_MIDDLE = "REVEIL_PAS_MAL.mp3";
constexpr const char* SOUND_BEST = "REVEIL_PARFAIT.mp3";
// Matched on the full label, while classOf searches for a part of it. A label that is not listed
// lights no zone and plays no sound, but is still scored.
constexpr std::array<ZoneLabel, 9> ZONE_LABELS{{{"zone_nulle01", 1, SOUND_WORST},
                                                {"zone_nulle04", 1, SOUND_WORST},
                                                {"zone_bof01", 2, SOUND_MIDDLE},
                                                {"zone_bof04", 2, SOUND_MIDDLE},
                                                {"zone_cool01", 3, SOUND_BEST},
                                                {"zone_cool03", 3, SOUND_BEST},
                                                {"zone_bof02", 4, SOUND_MIDDLE},
                                                {"zone_bof03", 4, SOUND_MIDDLE},
                                                {"zone_nulle02", 5, SOUND_WORST}}};

// The word on each zone, from left to right: the dial pays alike either side of the middle.
constexpr std::array<const char*, ZONE_COUNT> ZONE_WORDS{
    "MJ_REVEIL_ZONE_NULLE", "MJ_REVEIL_ZONE_BOF", "MJ_REVEIL_ZONE_COOL", "MJ_REVEIL_ZONE_BOF", "MJ_REVEIL_ZONE_NULLE"};

// The squash of the clock under the finger: a quick press, then a springy return, feet kept on the floor.
constexpr double SQUASH_X = 1.1;
constexpr double SQUASH_Y = 0.86;
constexpr double SQUASH_PRESS_SECONDS = 0.07;
constexpr double SQUASH_RETURN_SECONDS = 0.5;

// Picks the reward by the part of the label it contains: "zone_cool03" gives BEST, "zone_bof02"
// gives MIDDLE and the rest WORST.
const StopClass& classOf(const std::string& label) {
    if (label.find(BEST.labelPart) != std::string::npos) {
        return BEST;
    }
    return label.find(MIDDLE.labelPart) != std::string::npos ? MIDDLE : WORST;
}

std::string zoneName(const char* prefix, int zone) {
    return prefix + std::to_string(zone);
}

void playOnce(const std::string& path) {
    CAudioManagerClient::playSFX(path);
}

} // namespace

void CGameplayAlarmClock::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    // Both arguments are moved away here; from now on the clip and the rules are reached through
    // m_mc and m_rules, so the lookups must follow this call.
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_btAlarmClock = m_mc->child<runtime::MovieClip>("alarm_clock_anime");
    m_reveil = m_btAlarmClock->child<runtime::MovieClip>("reveil");
    // The needle rests until start sets it going.
    m_btAlarmClock->gotoAndStop(1);
    m_reveil->gotoAndStop(1);
    auto& dictionary = plime::CDictionaryManager::getInstance();
    for (int zone = 1; zone <= ZONE_COUNT; ++zone) {
        const auto clip = m_reveil->child<runtime::MovieClip>(zoneName("zone_", zone));
        // Held on the first frame, so that a zone does not play its animation before showAnimZone
        // starts it.
        clip->gotoAndStop(1);
        auto& word = *clip->child<runtime::TextField>("txt");
        plime::CTextFormatManager::applyFontToTextField(word, Constants::FONT_1);
        word.setText(dictionary.getContentFromCommonDIco(ZONE_WORDS[static_cast<std::size_t>(zone - 1)]));
    }
    // The losing ending is fixed, whereas cine_win depends on the stop and is set in
    // checkCoefTime.
    m_rules->cine_lose = CINE_LOSE;
    // The number of frames that the needle advances at each step.
    m_speed = m_rules->intVariable("speed");
}

void CGameplayAlarmClock::dispose() {
    // Both use the clips, so they come before the resets below; their flags turn them into no-ops
    // if the game has already stopped.
    disarmTap();
    stopNeedle();
    // An ending's cue may ring past its picture when the cinematic runs fast; it ends with the game.
    for (int ending = 1; ending <= ENDING_COUNT; ++ending) {
        CAudioManagerClient::stopFx(ENDING_CUE + std::to_string(ending));
    }
    if (m_btAlarmClock) {
        runtime::Runtime::current().tweener().removeTweens(m_btAlarmClock.get());
    }
    m_btAlarmClock.reset();
    m_reveil.reset();
    CGamePlayMJView::dispose();
}

void CGameplayAlarmClock::start() {
    // The needle already sweeps while the instructions are up; a tap counts only after
    // hideInstructions.
    startNeedle();
    CGamePlayMJView::start();
    // Fills m_day, whose prefix picks the tune below. Without a known day no tune is started.
    lookUpDay();
    if (!m_day.prefixOrganAnim.empty()) {
        // The file behind loopSoundId: the id is its name without folder and extension, and
        // onClickAlarmClock stops the tune by that id.
        CAudioManagerClient::playSFX(PATH_SOUND + LOOP_PREFIX + m_day.prefixOrganAnim + ".mp3", 0);
    }
}

// Takes the day's number from its name and fetches the rules of that day. "day_12" gives 12, hence
// entry 11, as the rules count from 0. If the day is not found, m_day and m_dayNumber are left as
// they were.
void CGameplayAlarmClock::lookUpDay() {
    const std::string& current = CCtrlMyData::getInstance().currentDay();
    int number = 0;
    if (current.starts_with(DAY_PREFIX)) {
        const char* first = current.data() + DAY_PREFIX.size();
        const char* last = current.data() + current.size();
        const auto [end, error] = std::from_chars(first, last, number);
        // The whole rest of the name must be a number: "day_3x" stops before the end and "day_"
        // has no digits, so both count as 0, no day.
        if (error != std::errc() || end != last) {
            number = 0;
        }
    }
    const auto day =
        number > 0 ? CGameRulesManager::getInstance().getDayData(static_cast<std::size_t>(number - 1)) : nullptr;
    if (!day) {
        // The game still plays: only the organ's wake-up tune and its place in the endings are lost.
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "the alarm clock finds no day named \"{}\"", current);
        return;
    }
    m_day = *day;
    m_dayNumber = number;
}

std::string CGameplayAlarmClock::loopSoundId() const {
    return LOOP_PREFIX + m_day.prefixOrganAnim;
}

runtime::library::Arguments CGameplayAlarmClock::cinematicArguments() const {
    // 0 stands for no day found, and the cinematic then gets no organ.
    if (m_dayNumber == 0) {
        return {};
    }
    return {{ORGAN_ARGUMENT, ORGAN_RECORD_PREFIX + std::to_string(m_dayNumber)}};
}

void CGameplayAlarmClock::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    armTap();
}

void CGameplayAlarmClock::pause() {
    stopNeedle();
    disarmTap();
    CGamePlayMJView::pause();
}

void CGameplayAlarmClock::resume() {
    // After the winning tap m_endGame is set, and a pause and resume during the ending must not
    // set the needle going again.
    if (!m_endGame) {
        startNeedle();
        // The needle can run without the tap, as it does during the instructions, so the tap comes
        // back only if the game itself is running.
        if (isRunning()) {
            armTap();
        }
    }
    CGamePlayMJView::resume();
}

void CGameplayAlarmClock::cleanGame() {
    CGamePlayMJView::cleanGame();
    disarmTap();
    stopNeedle();
}

// Starts the frame listener and both clips. A second call is ignored, and so is one before init or
// after dispose, when there is no dial.
void CGameplayAlarmClock::startNeedle() {
    if (m_needleRunning || !m_reveil) {
        return;
    }
    m_needleRunning = true;
    m_reveil->addEventListener(runtime::event::ENTER_FRAME, this, &CGameplayAlarmClock::onChangeFrame);
    m_btAlarmClock->play();
    m_reveil->play();
}

void CGameplayAlarmClock::stopNeedle() {
    if (!m_needleRunning) {
        return;
    }
    m_needleRunning = false;
    m_reveil->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplayAlarmClock::onChangeFrame);
    m_btAlarmClock->stop();
    m_reveil->stop();
}

void CGameplayAlarmClock::armTap() {
    if (m_tapArmed || !m_btAlarmClock) {
        return;
    }
    m_tapArmed = true;
    m_btAlarmClock->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGameplayAlarmClock::onClickAlarmClock);
}

void CGameplayAlarmClock::disarmTap() {
    if (!m_tapArmed) {
        return;
    }
    m_tapArmed = false;
    m_btAlarmClock->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGameplayAlarmClock::onClickAlarmClock);
}

// Moves the needle m_speed frames on from where it is, instead of the one frame that the timeline
// would play, and sounds what it passes.
void CGameplayAlarmClock::onChangeFrame(runtime::Event&) {
    const int current = m_btAlarmClock->currentFrame();
    const int total = m_btAlarmClock->totalFrames();
    int target = current + m_speed;
    const Cue* cue = nullptr;
    for (const Cue& candidate : CUES) {
        // The step covers the frames after current up to and including target, so a jump cannot
        // skip a cue: from 37 at speed 3 the target is 40, and the cue at 39 sounds.
        if (current < candidate.frame && candidate.frame <= target) {
            cue = &candidate;
            break;
        }
    }
    if (cue) {
        playOnce(PATH_SOUND + cue->sound);
    }
    // Past the last frame the needle starts over: with 160 frames, 158 plus 5 is 163, which
    // becomes 3. One subtraction is enough as long as m_speed does not exceed the frame count.
    if (target > total) {
        if (!cue || cue->frame != LEFT_CUE_FRAME) {
            playOnce(PATH_SOUND + WRAP_CUE);
        }
        target -= total;
    }
    // Both clips go to the same frame, so the label read from the clock fits the zone seen on the
    // dial.
    m_btAlarmClock->gotoAndPlay(target);
    m_reveil->gotoAndPlay(target);
}

void CGameplayAlarmClock::onClickAlarmClock(runtime::TouchEvent&) {
    if (m_endGame || m_pauseInGame) {
        return;
    }
    CAudioManagerClient::stopFx(loopSoundId());
    // Stopped before the label is read, so the frame that was tapped is the one judged.
    stopNeedle();
    m_endGame = true;
    // The base version is called on purpose, as the needle and the tap are handled here one by
    // one.
    CGamePlayMJView::pause();
    disableGui();
    disarmTap();
    squash();
    // A stop in any zone is a win; the zone only changes the coefficients and the ending. Not
    // stopping at all is what leaves this unset here.
    CScoreClient::getInstance().win = true;
    const std::string label = m_btAlarmClock->currentLabel();
    checkCoefTime(label);
    showAnimZone(label);
}

// Writes the reward of the stop: "zone_bof02" gives the ending "REVEIL_OUT_1", a gauge scale of
// 1.13 and the rule's own "coefZone2".
void CGameplayAlarmClock::checkCoefTime(const std::string& label) {
    const StopClass& stop = classOf(label);
    auto& score = CScoreClient::getInstance();
    m_rules->cine_win = stop.cineWin;
    score.scaleGaugeTime = stop.scaleGaugeTime;
    // The very number the save compares with the rule's zones, so that the zone is counted.
    score.coefTime = m_rules->numberVariable(stop.coefVariable);
}

void CGameplayAlarmClock::showAnimZone(const std::string& label) {
    for (const ZoneLabel& zone : ZONE_LABELS) {
        if (label == zone.label) {
            // "zone_cool03" plays the clips "zone_3" and "feedback_3" and the sound for the best
            // stop.
            m_reveil->child<runtime::MovieClip>(zoneName("zone_", zone.zone))->gotoAndPlay(1);
            m_reveil->child<runtime::MovieClip>(zoneName("feedback_", zone.zone))->gotoAndPlay(1);
            playOnce(PATH_SOUND + zone.sound);
            break;
        }
    }
    // Outside the loop, so the game ends even when the label matched no entry. The delay leaves
    // time for the zone's animation and the squash.
    plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(plime::EventGame::END_GAME); }),
                         END_DELAY_FRAMES);
}

void CGameplayAlarmClock::squash() {
    auto& tweener = runtime::Runtime::current().tweener();
    // Cleared first, so that no earlier tween goes on changing the scale and position taken as
    // rest below.
    tweener.removeTweens(m_btAlarmClock.get());
    const double restX = m_btAlarmClock->scaleX();
    const double restY = m_btAlarmClock->scaleY();
    const double restTop = m_btAlarmClock->y();
    // The feet stay put: y moves by what the squash takes off below the pivot.
    const double foot = m_btAlarmClock->getBounds(m_btAlarmClock.get()).bottom();
    // Gives the targets for a squash relative to rest; to(1, 1) is rest itself. With foot 100,
    // restY 1 and sy 0.86 the feet would rise by 14, so y goes down by 14. The values are captured
    // by copy because springBack uses them after squash has returned.
    const auto to = [dial = m_btAlarmClock, restX, restY, restTop, foot](double sx, double sy) {
        return std::vector<runtime::TweenProperty>{
            *runtime::displayProperty(*dial, "scaleX", restX * sx),
            *runtime::displayProperty(*dial, "scaleY", restY * sy),
            *runtime::displayProperty(*dial, "y", restTop + foot * restY * (1 - sy))};
    };
    runtime::TweenOptions back{
        .time = SQUASH_RETURN_SECONDS, .transition = runtime::easing::outElastic, .owner = life()};
    // Run when the press is complete, not alongside it, since both tweens drive the same three
    // properties.
    const auto springBack = [dial = m_btAlarmClock, to, back] {
        runtime::Runtime::current().tweener().addTween(dial.get(), to(1, 1), back);
    };
    runtime::TweenOptions press{.time = SQUASH_PRESS_SECONDS,
                                .transition = runtime::easing::outQuad,
                                .onComplete = springBack,
                                .owner = life()};
    tweener.addTween(m_btAlarmClock.get(), to(SQUASH_X, SQUASH_Y), std::move(press));
}

} // namespace client

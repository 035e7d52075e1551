/*
 * Plays the ending of a day step by step. init builds the clip, takes the mood from the score
 * client and the day's save, starts the sounds and the character and writes the texts, then runs
 * winSequence or goes straight to showButtons. On a win, countScore sets up a count that onFrame
 * advances, and control passes on by callbacks, waits and watch flags: first star, bubble, second
 * count, buttons. Taps count only once the button panel has played through, and the first tap
 * removes the listeners before its event goes out.
 */
#include "client/day/CFinalScreen.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "client/tools/CToolsClient.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CRandom.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/tween/Easing.hpp"

namespace client {
namespace {

using plime::EventGame;

constexpr double TITLE_SIZE = 50;
constexpr double SCORE_SIZE = 70;
constexpr double BUBBLE_SIZE = 50;
constexpr int BUBBLE_SIZE_MIN = 30;
constexpr double BADGE_SIZE = 26;
// The bubble text is drawn from BUBBLE_NEW_HIGHSCORE_1 to BUBBLE_NEW_HIGHSCORE_4, so raising this
// needs a dictionary text for each new number.
constexpr int HIGHSCORE_BUBBLES = 4;
constexpr int MONTEE_1_DELAY = 25;
constexpr int MONTEE_2_DELAY = 5;
constexpr const char* DAY_PREFIX = "day_";

std::string word(const std::string& key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

// Callers pass 0 loops for the dance and sad loops, and 1 for sounds heard once.
void play(const std::string& path, std::int32_t loops, double volume) {
    CAudioManagerClient::playSFX(path, loops, "current_domain", volume);
}

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char can hold.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// The text field `txt` of a named child.
std::shared_ptr<runtime::TextField> textOf(const runtime::DisplayObjectContainer& parent, std::string_view name) {
    return parent.child<runtime::DisplayObjectContainer>(name)->child<runtime::TextField>("txt");
}

void writeText(runtime::TextField& field, const std::string& text, double size) {
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, size);
    field.setText(text);
}

/// Several lines, keeping the art's own alignment and colour.
void wrapLines(runtime::TextField& field) {
    runtime::TextStyle style = field.style();
    style.wrap = true;
    field.setStyle(style);
}

double danceVolume(const std::string& prefix) {
    static const std::map<std::string, double, std::less<>> volumes{
        {"CERVEAU", 0.5}, {"ESTOMAC", 0.5}, {"POUMONS", 0.5}, {"HYPOPHYSE", 0.6}};
    const auto found = volumes.find(prefix);
    return found == volumes.end() ? 0.7 : found->second;
}

/// The organs whose sad ending starts with a one-shot lament.
bool hasSadOneShot(const std::string& prefix) {
    // THYMUS and POUMONS follow the lament with a loop held back by sadLoopFrame, OVAIRES_PROSTATE
    // starts its loop together with it, and CERVEAU has no loop.
    static const std::set<std::string, std::less<>> organs{"CERVEAU", "THYMUS", "POUMONS", "OVAIRES_PROSTATE"};
    return organs.contains(prefix);
}

/// The frame of the character's inner clip at which the sad loop starts, for the organs whose loop waits; 0 for
/// the others.
int sadLoopFrame(const std::string& prefix) {
    if (prefix == "POUMONS") {
        return 85;
    }
    return prefix == "THYMUS" ? 32 : 0;
}

// None of these organs has a frame in sadLoopFrame, so a loop starts by one route or the other,
// not both.
bool sadLoopAtOnce(const std::string& prefix) {
    static const std::set<std::string, std::less<>> organs{"ESTOMAC",  "HYPOPHYSE",     "REINS",
                                                           "INTESTIN", "INTESTIN_LOVE", "OVAIRES_PROSTATE"};
    return organs.contains(prefix);
}

// Applies to loops started at once; the delayed ones play at a fixed 0.8 in onFrame.
double sadLoopVolume(const std::string& prefix) {
    return prefix == "HYPOPHYSE" || prefix == "REINS" ? 1 : 0.8;
}

/// The day record of "day_N"; null for any other id.
std::shared_ptr<const CDayData> dayOf(const std::string& dayId) {
    if (dayId.rfind(DAY_PREFIX, 0) != 0) {
        return nullptr;
    }
    try {
        // Days count from 1 and their records from 0: "day_3" asks for record 2, and "day_0" gives
        // null.
        const int number = std::stoi(dayId.substr(std::string_view(DAY_PREFIX).size()));
        return number < 1 ? nullptr : CGameRulesManager::getInstance().getDayData(std::size_t(number - 1));
    } catch (const std::exception&) {
        // stoi throws when no number follows the prefix, as in "day_x", or when it does not fit an
        // int; both end as an unknown day.
        return nullptr;
    }
}

} // namespace

// The order matters: findParts needs the clip, chooseMood needs m_day, playMoodSounds sets the
// m_sadLoopFrame that showCharacter tests, and writeTexts reads the bubble key chosen by
// chooseMood.
void CFinalScreen::init() {
    m_mc = CLibraryClip::make(SCREEN_CLIP);
    m_win = CScoreClient::getInstance().win;
    findParts();
    auto& data = CCtrlMyData::getInstance();
    const CSaveDayData& saved = data.getCurrentDaySave();
    m_highscore = saved.highscore;
    m_day = dayOf(data.currentDay());
    if (!m_day) {
        throw std::out_of_range("no game rules for the day \"" + data.currentDay() + "\"");
    }
    // Indexes 0 to 2 are read during the count, so a day needs at least three thresholds.
    m_stars = m_day->stars;
    chooseMood();
    playMoodSounds(m_mood);
    showCharacter(m_mood);
    m_scoreFinal = CScoreClient::getInstance().scoreTotal;
    writeTexts();
    m_mc->child("new_highscore_anim")->setVisible(false);
    addChild(m_mc);
    CGoogleAnalytics::getInstance().addTracker(
        Constants::TRACKER_PLAY, m_win ? Constants::TRACKER_WIN : Constants::TRACKER_LOSE, upper(data.currentDay()));
    if (m_win) {
        winSequence();
    } else {
        // No count runs after a loss, so the score field keeps the "0" from writeTexts.
        showButtons();
    }
    // The day's save may have won trophies: they pop up over the screen.
    CAchievementManager::getInstance().showAnimAchievement();
}

void CFinalScreen::findParts() {
    m_animBt = m_mc->child<runtime::MovieClip>("ending_buttons");
    m_btHome = m_animBt->child<runtime::SimpleButton>("bt_home");
    m_btNext = m_animBt->child<runtime::SimpleButton>("bt_next");
    m_btRetry = m_animBt->child<runtime::SimpleButton>("bt_retry");
    m_btClipEnd = m_animBt->child<runtime::SimpleButton>("bt_clip_end");
    m_btClipEnd->setVisible(false);
    // Shown once the sequence reaches its buttons, so that none is tapped before.
    m_animBt->setVisible(false);
    m_Clip = m_mc->child<runtime::MovieClip>("dial_anim");
    m_Clip->setVisible(false);
    m_Clip->setTouchable(false);
    m_Clip->setTouchChildren(false);
    m_contCharacter = m_mc->child<runtime::DisplayObjectContainer>("ending_character");
}

void CFinalScreen::chooseMood() {
    const std::string& prefix = m_day->prefixOrganAnim;
    const CSaveDayData* saved = CCtrlMyData::getInstance().getDaySave(CCtrlMyData::getInstance().currentDay());
    // An unlock is celebrated once: setOrganShown records it, so a later win falls to the branch
    // below. As this case is tested first, a win that is also a highscore dances with the unlock
    // bubble, and showButtons still adds the badge.
    if (m_win && saved->organUnlock && !saved->organShow) {
        CSaveManager::getInstance().setOrganShown(saved->id);
        m_bubbleKey = "BUBBLE_UNLOCK_" + prefix;
        m_mood = DANSE;
        m_playClip = true;
    } else if (m_win) {
        // Without a highscore the bubble key stays empty and m_playClip false, so lightFirstStar
        // skips the bubble.
        m_mood = IDLE;
        if (m_highscore) {
            const auto random = plime::Factory::getSingleton<plime::CRandom>("tools.Random");
            // randInt includes its upper bound.
            const int n = random ? random->randInt(1, HIGHSCORE_BUBBLES) : 1;
            m_bubbleKey = "BUBBLE_NEW_HIGHSCORE_" + std::to_string(n);
            m_playClip = true;
        }
    } else {
        if (prefix == "HYPOPHYSE") {
            play("sound/DAY_LOSE_HYPO.mp3", 1, 0.9);
        } else {
            play("sound/DAY_LOSE.mp3", 1, 1);
        }
        m_mood = BAD;
    }
}

void CFinalScreen::playMoodSounds(const std::string& mood) {
    const std::string& prefix = m_day->prefixOrganAnim;
    if (mood == DANSE) {
        play("sound/" + prefix + "_DANSE", 0, danceVolume(prefix));
    } else if (mood == BAD) {
        if (hasSadOneShot(prefix)) {
            play("sound/" + prefix + "_TRISTE_ONE_SHOT.mp3", 1, 0.8);
        }
        if (sadLoopAtOnce(prefix)) {
            play("sound/" + prefix + "_TRISTE", 0, sadLoopVolume(prefix));
        }
        m_sadLoopFrame = sadLoopFrame(prefix);
    }
}

void CFinalScreen::showCharacter(const std::string& mood) {
    m_organCharacter = CLibraryClip::make(m_day->prefixOrganAnim);
    // The mood strings serve as frame labels of the organ's clip, so a changed string needs the
    // same label in the art.
    m_organCharacter->gotoAndStop(mood);
    m_contCharacter->addChild(m_organCharacter);
    // Only a delayed loop needs frame events this early; THYMUS, for one, waits for frame 32.
    if (m_sadLoopFrame > 0) {
        addEventListener(runtime::event::ENTER_FRAME, this, &CFinalScreen::onFrame);
    }
}

void CFinalScreen::writeTexts() {
    writeText(*textOf(*m_mc, "text_title"), word(m_win ? "ENDING_SCREEN_TITLE_WIN" : "ENDING_SCREEN_TITLE_LOOSE"),
              TITLE_SIZE);
    writeText(*m_mc->child<runtime::TextField>("score_total"), "0", SCORE_SIZE);
    auto bubble = textOf(*m_Clip, "text_clip");
    wrapLines(*bubble);
    writeText(*bubble, m_bubbleKey.empty() ? std::string() : word(m_bubbleKey), BUBBLE_SIZE);
    // An organ's lesson is longer in some languages than the bubble holds at its size: it is drawn smaller rather
    // than cut.
    plime::CTextFormatManager::adjustTextSizeToTextField(*bubble, false, BUBBLE_SIZE_MIN,
                                                         static_cast<int>(BUBBLE_SIZE));
    // Done after the size is settled, since the height of the text depends on it.
    plime::CTextFormatManager::centerTextVertically(*bubble);
    std::string badge = word("ENDING_SCREEN_NEW_HIGHSCORE");
    // Only the first space becomes a line break: "NEW HIGH SCORE" turns into "NEW", a break, then
    // "HIGH SCORE".
    if (const auto space = badge.find(' '); space != std::string::npos) {
        badge[space] = '\n';
    }
    auto badgeField = textOf(*m_mc->child<runtime::DisplayObjectContainer>("new_highscore_anim"), "new_highscore");
    wrapLines(*badgeField);
    writeText(*badgeField, badge, BADGE_SIZE);
}

void CFinalScreen::winSequence() {
    play("sound/DAY_WIN.mp3", 1, 0.75);
    plime::CWaiter::wait(whileAlive(*this, [] { play("sound/MONTEE_SCORE_1.mp3", 1, 0.8); }), MONTEE_1_DELAY);
    // The first count ends at the first threshold so that its star lights before the rest is
    // counted. With thresholds 100, 200 and 300 and a score of 250, it runs from 0 to 100, then
    // afterFirstStar counts from 100 to 250. A win with 80 counts to 80 and gets the buttons
    // without a star.
    if (m_scoreFinal >= m_stars[0]) {
        countScore(0, m_stars[0], [this] { lightFirstStar(); });
    } else {
        countScore(0, m_scoreFinal, [this] { showButtons(); });
    }
}

// Replaces a count still running, together with its pending follow-up; onFrame does the counting.
void CFinalScreen::countScore(std::int32_t from, std::int32_t to, std::function<void()> then) {
    m_count = Count{from, to, 0, std::move(then)};
    addEventListener(runtime::event::ENTER_FRAME, this, &CFinalScreen::onFrame);
}

void CFinalScreen::onFrame(runtime::Event&) {
    if (m_count) {
        Count& count = m_count.value();
        ++count.frame;
        if (count.frame >= COUNT_START) {
            // t runs from 0 at frame 5 to 1 at frame 35, so frame 20 gives 0.5, and earlier frames
            // leave the text alone.
            const double t = std::min(1.0, double(count.frame - COUNT_START) / (COUNT_END - COUNT_START));
            showValue(count.from + std::int32_t(std::floor((count.to - count.from) * runtime::easing::outExpo(t))));
        }
        // The follow-up comes four frames before the end, so the next step overlaps the last slow
        // digits. A count that is not replaced goes on to frame 35.
        if (count.frame == COUNT_FOLLOW_UP && count.then) {
            // The follow-up may start the next count, which takes this one's place.
            auto then = std::exchange(count.then, nullptr);
            // Called from the local variable, because a new count assigned to m_count would
            // otherwise destroy the function while it runs. The count reference is not used after
            // this call.
            then();
        } else if (count.frame >= COUNT_END) {
            m_count.reset();
        }
    }
    // The flag is cleared before the call, so the end of the bubble is acted on once even if the
    // clip rests on its last frame.
    if (m_watchingBubble && m_Clip->currentFrame() >= m_Clip->totalFrames()) {
        m_watchingBubble = false;
        afterFirstStar();
    }
    if (m_watchingPanel && m_animBt->currentFrame() >= m_animBt->totalFrames()) {
        m_watchingPanel = false;
        armButtons();
    }
    // The frame tested is that of the organ clip's first child, not of the organ clip itself,
    // which is stopped on its mood. Setting m_sadLoopFrame back to 0 keeps the loop from starting
    // again on the next frame.
    if (m_sadLoopFrame > 0 && m_organCharacter->numChildren() > 0) {
        const auto inner = std::dynamic_pointer_cast<runtime::MovieClip>(m_organCharacter->getChildAt(0));
        if (inner && inner->currentFrame() >= m_sadLoopFrame) {
            m_sadLoopFrame = 0;
            play("sound/" + m_day->prefixOrganAnim + "_TRISTE", 0, 0.8);
        }
    }
}

void CFinalScreen::showValue(std::int32_t value) {
    m_mc->child<runtime::TextField>("score_total")->setText(CToolsClient::intFormatter(value));
    auto second = m_mc->child<runtime::MovieClip>("star_02");
    auto third = m_mc->child<runtime::MovieClip>("star_03");
    // Frame 1 marks a star not yet lit, so no separate flag is kept. At most one star lights per
    // call: if a value passes both thresholds at once, the second star goes first and the third
    // waits for a later frame.
    if (value >= m_stars[1] && second->currentFrame() == 1) {
        lightStar(*second);
    } else if (value >= m_stars[2] && third->currentFrame() == 1) {
        lightStar(*third);
    }
}

void CFinalScreen::lightStar(runtime::MovieClip& star) {
    play("sound/SCORE_BIG_STAR.mp3", 1, 1);
    star.play();
}

void CFinalScreen::lightFirstStar() {
    lightStar(*m_mc->child<runtime::MovieClip>("star_01"));
    // The bubble starts only from here, so a win below the first threshold shows none, whatever
    // m_playClip says.
    if (m_playClip) {
        m_Clip->setVisible(true);
        m_Clip->gotoAndPlay(1);
        m_watchingBubble = true;
    } else {
        afterFirstStar();
    }
}

void CFinalScreen::afterFirstStar() {
    // A score equal to the first threshold leaves nothing more to count.
    if (m_scoreFinal <= m_stars[0]) {
        showButtons();
        return;
    }
    plime::CWaiter::wait(whileAlive(*this,
                                    [this] {
                                        play("sound/MONTEE_SCORE_2.mp3", 1, 0.8);
                                        countScore(m_stars[0], m_scoreFinal, [this] { showButtons(); });
                                    }),
                         MONTEE_2_DELAY);
}

void CFinalScreen::showButtons() {
    if (m_win && m_highscore) {
        play("sound/TABLEAU_BIEN_JOUE_HIGHSCORE.mp3", 1, 1);
        auto badge = m_mc->child<runtime::MovieClip>("new_highscore_anim");
        badge->setVisible(true);
        badge->gotoAndPlay(1);
    }
    m_btRetry->setVisible(!m_win);
    m_btNext->setVisible(m_win);
    m_animBt->setVisible(true);
    m_animBt->gotoAndPlay(2);
    m_watchingPanel = true;
    addEventListener(runtime::event::ENTER_FRAME, this, &CFinalScreen::onFrame);
}

// Called by onFrame at the panel's last frame. Of next and retry, only the one showButtons made
// visible gets a listener.
void CFinalScreen::armButtons() {
    (m_win ? m_btNext : m_btRetry)->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CFinalScreen::onClickBt);
    m_btHome->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CFinalScreen::onClickBt);
}

void CFinalScreen::stopButtons() {
    for (const auto& button : {m_btHome, m_btNext, m_btRetry}) {
        if (button) {
            button->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CFinalScreen::onClickBt);
        }
    }
}

void CFinalScreen::onClickBt(runtime::Event& event) {
    const auto* target = event.currentTarget();
    // Done before the event goes out, so a second tap sends nothing and the owner may dispose the
    // screen while handling the first.
    stopButtons();
    if (target == m_btRetry.get()) {
        dispatchEventWith(EventGame::REPLAY_GAME);
        return;
    }
    CAudioManagerClient::playSoundButton();
    dispatchEventWith(target == m_btNext.get() ? EventClient::NEXT_GAME : EventGame::CLOSE);
}

void CFinalScreen::dispose() {
    CAudioManagerClient::stopAll();
    CAchievementManager::getInstance().stopAnim();
    stopButtons();
    removeEventListener(runtime::event::ENTER_FRAME, this, &CFinalScreen::onFrame);
    // Clearing the count, the flags and the loop frame leaves onFrame nothing to do with the clips
    // released below.
    m_count.reset();
    m_watchingBubble = false;
    m_watchingPanel = false;
    m_sadLoopFrame = 0;
    if (m_mc) {
        removeChild(m_mc.get());
    }
    m_mc.reset();
    m_organCharacter.reset();
}

} // namespace client

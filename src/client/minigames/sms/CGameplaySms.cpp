/*
 * Runs the text-message round from the first tap to the score. Set-up fills the phone and deals
 * the answer's words to the bubbles; taps then add to or shorten m_arrayWords, the list from which
 * the message is rewritten. Sending freezes that list and starts a chain of timed steps, each
 * judging one word and arranging the next, until the score is written and the end of the game is
 * announced. Armed flags keep every listener added and removed once, and m_judging lets the
 * clean-up stop the chain at any step.
 */
#include "client/minigames/sms/CGameplaySms.hpp"

#include <algorithm>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CSmsRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CRandomVector.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/text/Markup.hpp"
#include "runtime/text/Utf8.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* MUSIC = "MUSIQUE_TEXTO_Boucle.mp3";
constexpr const char* TAP_PREFIX = "TEXTO_mot_DEF_0";
constexpr int TAP_VARIANTS = 3;
constexpr double TAP_VOLUME = 0.9;
constexpr const char* SOUND_UNDO = "TEXTO_reset.mp3";
constexpr double UNDO_VOLUME = 0.7;
constexpr const char* SOUND_SEND = "TEXTO_ENVOIE_def.mp3";
constexpr const char* RIGHT_PREFIX = "TEXTO_bon_mot_0";
constexpr const char* WRONG_PREFIX = "TEXTO_mauvais_mot_0";
constexpr int JUDGED_VARIANTS = 6;

// Labels on the timeline of sms_gui: LABEL_IN plays when a word is tapped and the clip is not
// there already, LABEL_OUT when undo leaves the message empty, LABEL_SEND at sending.
constexpr const char* LABEL_IN = "bt_apparition";
constexpr const char* LABEL_OUT = "bt_disparition";
constexpr const char* LABEL_SEND = "envoi_msg";
constexpr int GUI_BEFORE_WORDS = 10;
// Counted in frames, while TIME_ANIM, the step between two judged words, is in ms.
constexpr int FRAMES_BEFORE_JUDGING = 15;
constexpr const char* SENDING_KEY = "MJ_SMS_SENDING";
constexpr const char* DOTS_THREE = " ...";
constexpr const char* DOTS_ONE = " .";
constexpr const char* DOTS_TWO = " ..";

constexpr double SIZE_MESSAGE = 20;
constexpr double SIZE_CONTACT = 30;
constexpr double SIZE_FRIEND = 25;
constexpr double SIZE_SENDING = 30;
constexpr double SIZE_WORD = 35;
constexpr const char* COLOUR_RIGHT = "#009900";
constexpr const char* COLOUR_WRONG = "#990000";
constexpr const char* COLOUR_WAITING = "#333333";

constexpr runtime::Point SOCIAL_BUBBLE{430, 675};
constexpr runtime::Point MENTAL_BUBBLE{406, 450};

/// The bubble's frame for a word: four widths, by characters (not bytes).
int bubbleFrame(const std::string& word) {
    // A three-letter word with accents, such as "été", counts 3 and gets frame 2, although it
    // takes 5 bytes in UTF-8.
    const int length = runtime::charCount(word);
    return length < 3 ? 1 : length <= 4 ? 2 : length <= 8 ? 3 : 4;
}

// Joins the prefix, a drawn number and the extension: 2 after TAP_PREFIX gives
// "TEXTO_mot_DEF_02.mp3". The prefixes already end in 0, so the files are numbered with two
// digits.
std::string variant(const char* prefix, int variants) {
    return prefix + std::to_string(static_cast<int>(plime::CTools::randomInt(1, variants + 1))) + ".mp3";
}

// Wraps a piece of the message in its own colour for setHtmlText. The text is escaped, so a word
// holding "<" or "&" shows as written and can't break the markup around it.
std::string run(const std::string& colour, const std::string& text) {
    return "<font face=\"" + std::string(Constants::FONT_1) + "\" size=\"" +
           std::to_string(static_cast<int>(SIZE_MESSAGE)) + "\" color=\"" + colour + "\">" +
           runtime::escapeMarkup(text) + "</font>";
}

// Valid only for a record made by CCtrlSms::makeRecord; the cast is not checked at run time.
const CSmsRulesData& smsRules(const CCommonRulesData& rules) {
    return static_cast<const CSmsRulesData&>(rules);
}

} // namespace

void CGameplaySms::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_timerAnimCheck = -1;
    m_count = m_nbMistake = m_nbGoodWord = 0;
    m_textResponse.clear();
    m_arrayWords.clear();
    m_judging = false;
    initPhone();
    // Must come before showWords, which deals out the shuffled list made here.
    initWords();
    showWords();
}

void CGameplaySms::initPhone() {
    m_phone = m_mc->child<runtime::MovieClip>("phone");
    m_textSMS = m_phone->child<runtime::TextField>("msg_player");
    plime::CTextFormatManager::applyFontToTextField(*m_textSMS, Constants::FONT_1, SIZE_MESSAGE);
    m_textSMS->setText({});
    const auto contact = m_phone->child<runtime::TextField>("contact_txt");
    plime::CTextFormatManager::applyFontToTextField(*contact, Constants::FONT_1, SIZE_CONTACT);
    contact->setText(m_rules->requiredVariable("contact"));
    const auto friendText = m_phone->child<runtime::TextField>("msg_friend");
    plime::CTextFormatManager::applyFontToTextField(*friendText, Constants::FONT_1, SIZE_FRIEND);
    // The rule's msgContact is a key into the common dictionary, whereas contact above is shown as
    // the rule writes it.
    friendText->setText(
        plime::CDictionaryManager::getInstance().getContentFromCommonDIco(m_rules->requiredVariable("msgContact")));
    m_guiPhone = m_phone->child<runtime::MovieClip>("sms_gui");
    m_guiPhone->gotoAndStop(GUI_BEFORE_WORDS);
    m_btUndo = m_guiPhone->child("bt_undo");
    m_btSend = m_guiPhone->child("bt_send");
    m_textSending = m_guiPhone->child<runtime::DisplayObjectContainer>("sending")->child<runtime::TextField>("txt");
    plime::CTextFormatManager::applyFontToTextField(*m_textSending, Constants::FONT_1, SIZE_SENDING);
    // Kept without its dots, because cycleSendingLabel compares the label with the stem plus dots
    // and rebuilds it from there.
    m_sendingStem = plime::CDictionaryManager::getInstance().getContentFromCommonDIco(SENDING_KEY);
    m_textSending->setText(m_sendingStem + DOTS_THREE);
    m_phone->child<runtime::MovieClip>("avatar_friend")->gotoAndStop(m_rules->intVariable("frameFriend"));
}

// Fills m_arrayPosWords with the pattern's words in random order. The drawing ends when rand gives
// -1, and empty entries are passed over, so no bubble is blank.
void CGameplaySms::initWords() {
    const auto& pattern = smsRules(*m_rules).pattern;
    m_arrayPosWords.clear();
    plime::CRandomVector order(static_cast<std::int32_t>(pattern.size()));
    for (std::int32_t index = order.rand(); index != -1; index = order.rand()) {
        if (!pattern[static_cast<std::size_t>(index)].empty()) {
            m_arrayPosWords.push_back(pattern[static_cast<std::size_t>(index)]);
        }
    }
}

void CGameplaySms::showWords() {
    m_wordsPos = m_mc->child<runtime::MovieClip>("words_pos");
    // One slot more than there are bubbles, so that indices from 1 can be used as they are; slot 0
    // stays unused. All start as false, or armWord below would take the bubble as armed and add no
    // listener.
    m_wordArmed.assign(NB_BUBBLES + 1, false);
    for (int index = 1; index <= NB_BUBBLES; ++index) {
        const auto shown = bubble(index);
        // With 6 words, bubbles 1 to 6 are shown and 7 to 10 hidden. Bubble 1 holds the word at
        // position 0, hence the index - 1 below.
        const bool hasWord = static_cast<std::size_t>(index) <= m_arrayPosWords.size();
        shown->setVisible(hasWord);
        if (!hasWord) {
            continue;
        }
        const std::string& word = m_arrayPosWords[static_cast<std::size_t>(index - 1)];
        const auto field = shown->child<runtime::TextField>("txt");
        plime::CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1, SIZE_WORD);
        field->setText(word);
        shown->gotoAndStop(bubbleFrame(word));
        shown->setTouchChildren(false);
        armWord(index, true);
    }
}

// Finds a bubble by name, "word_3" for index 3. Needs m_wordsPos, so it can't be called before
// showWords or after dispose.
std::shared_ptr<runtime::MovieClip> CGameplaySms::bubble(int index) const {
    return m_wordsPos->child<runtime::MovieClip>(WORD + std::to_string(index));
}

void CGameplaySms::armWord(int index, bool armed) {
    // The flag makes a repeated call harmless: a second listener would add the same word twice on
    // one tap.
    if (m_wordArmed[static_cast<std::size_t>(index)] == armed) {
        return;
    }
    m_wordArmed[static_cast<std::size_t>(index)] = armed;
    const auto shown = bubble(index);
    shown->setTouchable(armed);
    if (armed) {
        shown->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickWord);
    } else {
        shown->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickWord);
    }
}

void CGameplaySms::armButtons(bool armed) {
    if (m_buttonsArmed == armed) {
        return;
    }
    m_buttonsArmed = armed;
    if (armed) {
        m_btUndo->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickUndo);
        m_btSend->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickSend);
    } else {
        m_btUndo->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickUndo);
        m_btSend->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySms::onClickSend);
    }
}

void CGameplaySms::disarmAll() {
    // Without the bubbles' container there is nothing to disarm, and bubble() would go through a
    // null pointer. This is the case before init and after dispose.
    if (!m_wordsPos) {
        return;
    }
    armButtons(false);
    for (int index = 1; index <= NB_BUBBLES; ++index) {
        armWord(index, false);
    }
}

void CGameplaySms::start() {
    m_arrayWords.clear();
    armButtons(true);
    // A count of 0 repeats the music until stopFx is called, on sending or at time-out.
    CAudioManagerClient::playSFX(PATH_SOUND + MUSIC, 0);
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    // Cleared here so that a round ending before calculateScore runs keeps no points from an
    // earlier one.
    score.scoreMental_ingame = 0;
    score.scoreSocial_ingame = 0;
}

void CGameplaySms::pause() {
    CGamePlayMJView::pause();
}

void CGameplaySms::resume() {
    CGamePlayMJView::resume();
}

// Finds which bubble was tapped by comparing the event's target with each of them, since all share
// this handler. The index found leads to the word as well.
void CGameplaySms::onClickWord(TouchEvent& event) {
    if (m_endGame) {
        return;
    }
    for (int index = 1; index <= NB_BUBBLES; ++index) {
        const auto shown = bubble(index);
        if (event.currentTarget() != shown.get()) {
            continue;
        }
        CAudioManagerClient::playSFX(PATH_SOUND + variant(TAP_PREFIX, TAP_VARIANTS), 1, "current_domain", TAP_VOLUME);
        shown->setVisible(false);
        armWord(index, false);
        // Only the first word brings this label in; later ones leave the clip where it is. Once
        // undo has emptied the message the label differs again, so the next word plays it anew.
        if (m_guiPhone->currentLabel() != LABEL_IN) {
            m_guiPhone->gotoAndPlay(LABEL_IN);
        }
        // The bubble's index travels with the word, so that undo knows which bubble to show again
        // even when two bubbles hold the same text.
        m_arrayWords.push_back({m_arrayPosWords[static_cast<std::size_t>(index - 1)], index});
        writeMessage();
        return;
    }
}

void CGameplaySms::onClickUndo(TouchEvent&) {
    if (m_endGame) {
        return;
    }
    if (!m_arrayWords.empty()) {
        CAudioManagerClient::playSFX(PATH_SOUND + SOUND_UNDO, 1, "current_domain", UNDO_VOLUME);
        const int index = m_arrayWords.back().bubble;
        m_arrayWords.pop_back();
        bubble(index)->setVisible(true);
        armWord(index, true);
        writeMessage();
    }
    // Tested after the removal, so taking back the only word also plays LABEL_OUT.
    if (m_arrayWords.empty()) {
        m_guiPhone->gotoAndPlay(LABEL_OUT);
    }
}

// Rebuilds the whole line from m_arrayWords, so it can't drift from the list after an undo. A
// space goes before each word but the first: "see" and "you" give "see you".
void CGameplaySms::writeMessage() {
    std::string text;
    for (const auto& word : m_arrayWords) {
        text += (text.empty() ? "" : " ") + word.text;
    }
    m_textSMS->setText(std::move(text));
}

void CGameplaySms::onClickSend(TouchEvent&) {
    // An empty message is not sent; checkResponse relies on this when it reads the first word.
    if (m_endGame || m_arrayWords.empty()) {
        return;
    }
    showFeedBack("social", SOCIAL_BUBBLE);
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(PATH_SOUND + MUSIC));
    CAudioManagerClient::playSFX(PATH_SOUND + SOUND_SEND);
    m_endGame = true;
    CGamePlayMJView::pause();
    // Kept now because calculateScore, which turns it into social points, runs only after the last
    // word is judged.
    m_secondsAtSend = getTimeRemainingGauge();
    disableGui();
    disarmAll();
    m_guiPhone->gotoAndPlay(LABEL_SEND);
    m_textSMS->setText({});
    m_judging = true;
    // removeJudgement can't take this wait back, so the flag is looked at when it ends: a clean-up
    // in the meantime has set it to false.
    plime::CWaiter::wait(whileAlive(*this,
                                    [this] {
                                        if (m_judging) {
                                            checkResponse();
                                        }
                                    }),
                         FRAMES_BEFORE_JUDGING);
}

// Judges the word at m_count, shows the result and sets a timer for the next step. Words are
// compared position by position: against "see you", the message "you see" has two mistakes. The
// text decides, not the bubble, so two bubbles with the same word are interchangeable. A word
// beyond the pattern's end is wrong.
void CGameplaySms::checkResponse() {
    m_timerAnimCheck = -1;
    const auto& pattern = smsRules(*m_rules).pattern;
    const auto k = static_cast<std::size_t>(m_count);
    const std::string& word = m_arrayWords[k].text;
    const bool right = k < pattern.size() && pattern[k] == word;
    if (right) {
        // The mental bubble appears at the first right word only, not at each.
        if (!m_showFeedBackMental) {
            m_showFeedBackMental = true;
            showFeedBack("mental", MENTAL_BUBBLE);
        }
        ++m_nbGoodWord;
        CAudioManagerClient::playSFX(PATH_SOUND + variant(RIGHT_PREFIX, JUDGED_VARIANTS));
    } else {
        ++m_nbMistake;
        CAudioManagerClient::playSFX(PATH_SOUND + variant(WRONG_PREFIX, JUDGED_VARIANTS));
    }
    m_textResponse += run(right ? COLOUR_RIGHT : COLOUR_WRONG, (k == 0 ? "" : " ") + word);
    // Raised before addOtherWords, which starts at m_count, so the word just judged isn't shown a
    // second time in the waiting colour.
    ++m_count;
    addOtherWords();
    // With 3 words it is true at positions 0 and 1 and false at 2. The last word still gets its
    // full TIME_ANIM on screen before endGame.
    const bool more = k + 1 < m_arrayWords.size();
    m_timerAnimCheck = plime::CTimer::getInstance().addTimer(TIME_ANIM, 1, whileAlive(*this, [this, more] {
                                                                 // The entry has fired, so its id is dropped first;
                                                                 // removeJudgement then won't try to remove it.
                                                                 m_timerAnimCheck = -1;
                                                                 if (!m_judging) {
                                                                     return;
                                                                 }
                                                                 if (more) {
                                                                     checkResponse();
                                                                 } else {
                                                                     endGame();
                                                                 }
                                                             }));
    cycleSendingLabel();
}

// Puts the words not yet judged, in grey, after the coloured ones. Each brings its own leading
// space, which fits because at least one judged word stands before them. After the last word
// nothing waits and no empty run is added.
void CGameplaySms::addOtherWords() {
    std::string waiting;
    for (auto word = m_arrayWords.begin() + m_count; word != m_arrayWords.end(); ++word) {
        waiting += " " + word->text;
    }
    m_textSMS->setHtmlText(m_textResponse + (waiting.empty() ? "" : run(COLOUR_WAITING, waiting)));
}

void CGameplaySms::cycleSendingLabel() {
    const std::string& now = m_textSending->text();
    // Goes from three dots to one, to two and back to three. One dot matches neither test and so
    // falls to the last case, two.
    const char* dots = now == m_sendingStem + DOTS_THREE ? DOTS_ONE
                       : now == m_sendingStem + DOTS_TWO ? DOTS_THREE
                                                         : DOTS_TWO;
    m_textSending->setText(m_sendingStem + dots);
}

void CGameplaySms::endGame() {
    m_judging = false;
    // The result must be in CScoreClient before END_GAME goes out, so that whoever handles the
    // event can read it.
    calculateScore();
    dispatchEventWith(plime::EventGame::END_GAME);
}

void CGameplaySms::calculateScore() {
    auto& score = CScoreClient::getInstance();
    const auto words = static_cast<std::int32_t>(m_arrayWords.size());
    // Whole-number division rounds down: 1 mistake in 3 words gives 33, so a percentMistake of 33
    // still wins. The share is taken of the words sent, and no words give 0 instead of a division
    // by zero.
    const std::int32_t share = words > 0 ? m_nbMistake * 100 / words : 0;
    score.win = share <= m_rules->numberVariable("percentMistake");
    // Drops the fraction, then applies the cap: 2.5 points for 7 words make 17.5, hence 17, or 10
    // under a cap of 10.
    const auto capped = [&](double points, const char* cap) {
        return static_cast<std::int32_t>(std::min(std::trunc(points), m_rules->numberVariable(cap)));
    };
    score.scoreMental_ingame =
        capped(m_rules->numberVariable("pointByWordGoodMental") * m_nbGoodWord, "pointMaxMental");
    score.scoreSocial_ingame =
        capped(m_rules->numberVariable("pointBySecondSocial") * m_secondsAtSend, "pointMaxSocial");
}

void CGameplaySms::endTimer(bool win) {
    // The time is up while the message is being written: it is not sent.
    disarmAll();
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(PATH_SOUND + MUSIC));
    CGamePlayMJView::endTimer(win);
}

// Stops the judging at either stage: the flag for the wait after sending, the timer for the step
// between two words. Calling it again does nothing.
void CGameplaySms::removeJudgement() {
    m_judging = false;
    if (m_timerAnimCheck >= 0) {
        plime::CTimer::getInstance().removeTimer(static_cast<std::uint32_t>(m_timerAnimCheck));
        m_timerAnimCheck = -1;
    }
}

void CGameplaySms::cleanGame() {
    CGamePlayMJView::cleanGame();
    removeJudgement();
    disarmAll();
}

void CGameplaySms::dispose() {
    removeJudgement();
    // Must come before the resets, as the listeners are removed through these pointers.
    disarmAll();
    m_phone.reset();
    m_textSMS.reset();
    m_guiPhone.reset();
    m_btUndo.reset();
    m_btSend.reset();
    m_textSending.reset();
    m_wordsPos.reset();
    CGamePlayMJView::dispose();
}

} // namespace client

/*
 * Runs two activities side by side: taps write a sheet by advancing an animation, and finished
 * sheets are dragged one at a time from the stock to the friend. A finished sheet lands in the
 * stock when the clip sends its stock event, which also starts the next sheet. A grab creates a
 * separate sheet clip that is tested against the drop zone on each frame and at the lift, then is
 * either passed or slides back. Flags record which listeners are on, so that the bell, the
 * clean-up and disposal can switch them off in any state. The bell turns the counts into the
 * score.
 */
#include "client/minigames/note/CGameplayNote.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/fx/CFXSlide.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* STOCK_UP = "STOCK_UP";
constexpr const char* FINISH_LABEL = "finish";
constexpr const char* SHEET_CLIP = "SHEET_WRITTEN";
constexpr const char* LOOP_PREFIX = "FOND_STEREO_BOUCLE_PROF_";
constexpr double LOOP_VOLUME = 0.6;
constexpr const char* PENCIL_PREFIX = "CRAYON_0";
constexpr int PENCIL_FIRST = 1;
// One past the last variant: the pencil sounds are numbered 1 to 5.
constexpr int PENCIL_END = 6;
constexpr const char* SOUND_LAID = "FEUILLE_pose_a_cote.mp3";
constexpr const char* SOUND_TAKEN = "FEUILLE_joueur_prend.mp3";
constexpr int FRAMES_PER_SHEET = 100;
constexpr int FRIEND_PLAY_FRAME = 2;
constexpr int HINT_PLAY_FRAME = 2;
// The stock draws at most five sheets, on frames 1 to 6.
constexpr int STOCK_SHOWN = 5;
// Where a grabbed sheet appears, and where it slides back to when it misses the friend.
constexpr runtime::Point SHEET_START{906, 718};
constexpr double SLIDE_BACK_SECONDS = 0.3;
constexpr runtime::Point MENTAL_BUBBLE{775, 500};
constexpr runtime::Point SOCIAL_BUBBLE{1100, 225};
constexpr int MENTAL_BUBBLE_DELAY = 5;

/// The friend's voice for each teacher, the last being for any other.
struct FriendVoice {
    const char* teacher;
    const char* prefix;
    int variants;
    double volume;
};
// The last entry is the fallback, so its place matters: voiceOf searches only the entries before
// it.
constexpr std::array<FriendVoice, 3> FRIEND_VOICES{
    {{"histoire", "ESTOMAC", 3, 0.9}, {"maths", "INTESTIN", 3, 0.9}, {"", "CERVEAU", 4, 1}}};
constexpr const char* FRIEND_SUFFIX = "_recoit_note0";

const FriendVoice& voiceOf(const std::string& teacher) {
    // When no name matches, the search returns the end of its range, which here is the last entry
    // and can be read. "maths" gives the second entry, while "svt" gives the third.
    const auto found = std::find_if(FRIEND_VOICES.begin(), FRIEND_VOICES.end() - 1,
                                    [&](const FriendVoice& voice) { return teacher == voice.teacher; });
    return *found;
}

std::string upper(std::string text) {
    // Taking unsigned char matters, as toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The end is one past the last number wanted, so a voice with 3 variants asks for 1 and 4.
int randomVariant(int first, int end) {
    return static_cast<int>(plime::CTools::randomInt(first, end));
}

runtime::Stage& theStage() {
    return runtime::Runtime::current().stage();
}

} // namespace

void CGameplayNote::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    const std::string teacher = m_rules->requiredVariable("teacher");
    m_teacher = m_mc->child<runtime::MovieClip>("teacher");
    m_whiteboard = m_mc->child<runtime::MovieClip>("whiteboard");
    m_teacher->gotoAndStop(teacher);
    m_whiteboard->gotoAndStop(teacher);
    // A name the art lacks leaves the desk empty; the game plays on.
    m_friend =
        m_mc->child<runtime::MovieClip>("friend")->child<runtime::MovieClip>(m_rules->requiredVariable("friend"));
    if (m_friend) {
        m_friend->gotoAndStop(1);
        m_friend->setVisible(true);
    }
    m_touchPaper = m_mc->child("bt_tap");
    m_touchSlide = m_mc->child("bt_slide");
    m_dropZone = m_mc->child("drop_zone");
    m_notes = m_mc->child<runtime::MovieClip>("notes");
    m_notes->setTouchable(false);
    m_stock = m_notes->child<runtime::MovieClip>("sheets_stock");
    m_hintAnim = m_stock->child<runtime::MovieClip>("hint_anim");
    // Frames that each tap adds. With nbTouchWriting at 8, 12.5 is cut to 12; at 150 the quotient
    // is cut to 0, and the lower bound of 1 keeps taps moving the clip.
    NB_FRAMES_ADD = std::max(1, static_cast<int>(FRAMES_PER_SHEET / m_rules->numberVariable("nbTouchWriting")));
    // The three counts are sheets in stock, sheets written and sheets passed. A sheet in the
    // finger still counts as in stock until the friend has it.
    m_nbNotes = m_nbNoteCreated = m_nbNoteSlide = 0;
    m_playHint = true;
    m_currentSoundCrayon.clear();
    m_currentSoundHappyFriend.clear();
}

void CGameplayNote::dispose() {
    removeListeners();
    disarmGrab();
    stopDropTest();
    removePaperSlide();
    m_teacher.reset();
    m_whiteboard.reset();
    m_friend.reset();
    m_touchPaper.reset();
    m_touchSlide.reset();
    m_dropZone.reset();
    m_notes.reset();
    m_stock.reset();
    m_hintAnim.reset();
    CGamePlayMJView::dispose();
}

void CGameplayNote::start() {
    CGamePlayMJView::start();
    CAudioManagerClient::playSFX(PATH_SOUND + LOOP_PREFIX + upper(m_rules->requiredVariable("teacher")) + ".mp3", 0,
                                 "current_domain", LOOP_VOLUME);
    auto& score = CScoreClient::getInstance();
    score.scoreMental_ingame = 0;
    score.scoreSocial_ingame = 0;
}

void CGameplayNote::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    startNote();
}

void CGameplayNote::pause() {
    CGamePlayMJView::pause();
}

void CGameplayNote::resume() {
    CGamePlayMJView::resume();
}

// The argument is ignored: a win depends on the sheets passed, so the score is worked out first
// and its verdict handed to the base.
void CGameplayNote::endTimer(bool) {
    removeListeners();
    m_endGame = true;
    // A sheet still in the finger at the bell is not passed.
    stopDropTest();
    disarmGrab();
    calculateScore();
    CGamePlayMJView::endTimer(CScoreClient::getInstance().win);
}

void CGameplayNote::cleanGame() {
    CGamePlayMJView::cleanGame();
    removeListeners();
    // The stock event may still be awaited if the game stops while a finished sheet is on its way
    // to the stock.
    if (m_stockListened && m_notes) {
        m_notes->removeEventListener(STOCK_UP, this, &CGameplayNote::newNote);
        m_stockListened = false;
    }
    disarmGrab();
    stopDropTest();
    removePaperSlide();
}

// Begins each sheet, the first as well as those that follow a stock event, with the clip rewound
// and no stop pending.
void CGameplayNote::startNote() {
    m_frameStop = FIRST_FRAME;
    m_checkFrame = false;
    m_notes->gotoAndStop(FIRST_FRAME);
    addListeners();
}

// The flag keeps a second call from adding the same listeners twice.
void CGameplayNote::addListeners() {
    if (m_writingArmed) {
        return;
    }
    m_writingArmed = true;
    m_touchPaper->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayNote::onTouchPaper);
    m_notes->addEventListener(runtime::event::ENTER_FRAME, this, &CGameplayNote::playAnim);
}

void CGameplayNote::removeListeners() {
    if (!m_writingArmed) {
        return;
    }
    m_writingArmed = false;
    m_touchPaper->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplayNote::onTouchPaper);
    m_notes->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplayNote::playAnim);
}

void CGameplayNote::onTouchPaper(TouchEvent&) {
    m_checkFrame = true;
    // Taps add up even while the clip is still moving: with a step of 12, two quick taps put the
    // stop 24 frames further on. The cap lets the last tap end exactly on the final frame, where
    // playAnim looks for it.
    m_frameStop = std::min(m_frameStop + NB_FRAMES_ADD, END_FRAME);
    m_notes->play();
    if (!m_currentSoundCrayon.empty()) {
        CAudioManagerClient::stopFx(m_currentSoundCrayon);
    }
    const std::string path =
        PATH_SOUND + PENCIL_PREFIX + std::to_string(randomVariant(PENCIL_FIRST, PENCIL_END)) + ".mp3";
    m_currentSoundCrayon = CAudioManagerClient::soundId(path);
    CAudioManagerClient::playSFX(path, 1, "current_domain", VOLUME);
}

// Lets the clip run until it stands on the stop frame. Before the final frame it just halts there
// until another tap; on the final frame the sheet is done and goes to the stock.
void CGameplayNote::playAnim(runtime::Event&) {
    if (!m_checkFrame || m_notes->currentFrame() != m_frameStop) {
        return;
    }
    m_checkFrame = false;
    m_notes->stop();
    if (m_frameStop < END_FRAME) {
        return;
    }
    // Taps made while the finished sheet is put away must not count towards the next one.
    removeListeners();
    CAudioManagerClient::stopFx(m_currentSoundCrayon);
    CAudioManagerClient::playSFX(PATH_SOUND + SOUND_LAID, 1, "current_domain", VOLUME);
    m_stockListened = true;
    m_notes->addEventListener(STOCK_UP, this, &CGameplayNote::newNote);
    m_notes->gotoAndPlay(FINISH_LABEL);
    // The mental bubble appears once, for the first finished sheet.
    if (!m_showFeedBackMental) {
        m_showFeedBackMental = true;
        plime::CWaiter::wait(whileAlive(*this,
                                        [this] {
                                            // The bell may ring during the delay, and then no
                                            // bubble is shown.
                                            if (!m_endGame) {
                                                showFeedBack("mental", MENTAL_BUBBLE);
                                            }
                                        }),
                             MENTAL_BUBBLE_DELAY);
    }
}

void CGameplayNote::newNote(runtime::Event&) {
    m_notes->removeEventListener(STOCK_UP, this, &CGameplayNote::newNote);
    m_stockListened = false;
    // A sheet that reaches the stock after the bell is not counted.
    if (m_endGame) {
        return;
    }
    ++m_nbNoteCreated;
    ++m_nbNotes;
    // Only the step from no sheet to one needs this. With more, the grab is either on already or
    // comes back when the sheet in the finger is passed or has slid home.
    if (m_nbNotes == 1) {
        armGrab();
    }
    if (m_playHint) {
        m_playHint = false;
        m_hintAnim->setTouchable(false);
        m_hintAnim->gotoAndPlay(HINT_PLAY_FRAME);
    }
    showStock(m_nbNotes + 1);
    startNote();
}

void CGameplayNote::armGrab() {
    if (m_grabArmed) {
        return;
    }
    m_grabArmed = true;
    m_touchSlide->addEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayNote::mouseDown);
}

void CGameplayNote::disarmGrab() {
    if (!m_grabArmed) {
        return;
    }
    m_grabArmed = false;
    m_touchSlide->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayNote::mouseDown);
}

// Frame 1 is the empty stock and frame n + 1 shows n sheets. With six sheets, frame 7 is refused
// and the picture stays as it was.
void CGameplayNote::showStock(int frame) {
    if (frame <= STOCK_SHOWN + 1) {
        m_stock->gotoAndStop(frame);
    }
}

void CGameplayNote::mouseDown(TouchEvent& event) {
    // One sheet at a time: a sheet still sliding back also blocks a new grab.
    if (m_endGame || m_paperSlide) {
        return;
    }
    disarmGrab();
    m_paperSlide = CLibraryClip::make(SHEET_CLIP);
    m_paperSlide->setX(SHEET_START.x);
    m_paperSlide->setY(SHEET_START.y);
    m_dragTouch = event.touchPointID();
    CAudioManagerClient::playSFX(PATH_SOUND + SOUND_TAKEN, 1, "current_domain", VOLUME);
    // The count itself has not changed, so using it without the added 1 shows one sheet fewer:
    // with 3 in stock, frame 3 replaces frame 4.
    showStock(m_nbNotes);
    // The stage hears every lift, wherever the finger ends.
    theStage().addEventListener(TouchEvent::TOUCH_END, this, &CGameplayNote::touchEndPaper);
    m_dropTesting = true;
    addEventListener(runtime::event::ENTER_FRAME, this, &CGameplayNote::checkCollision);
    addChild(m_paperSlide);
    m_paperSlide->startTouchDrag(m_dragTouch);
}

// Ends the drag and both ways of testing it, but leaves the sheet on show, so the caller decides
// whether to remove it or slide it back.
void CGameplayNote::stopDropTest() {
    if (!m_dropTesting) {
        return;
    }
    m_dropTesting = false;
    theStage().removeEventListener(TouchEvent::TOUCH_END, this, &CGameplayNote::touchEndPaper);
    removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplayNote::checkCollision);
    if (m_paperSlide && m_dragTouch >= 0) {
        m_paperSlide->stopTouchDrag(m_dragTouch);
    }
    // Also tells removePaperSlide that the drag has already been stopped.
    m_dragTouch = -1;
}

void CGameplayNote::checkCollision(runtime::Event&) {
    passIfOnFriend();
}

// Passes the sheet if it touches the drop zone, and returns whether it did. As it runs on every
// frame, the sheet is passed on contact, without waiting for the finger to lift.
bool CGameplayNote::passIfOnFriend() {
    if (m_endGame || !m_paperSlide) {
        return false;
    }
    // Both boxes are measured in the stage's coordinates, since the sheet and the zone have
    // different parents.
    const auto box = m_paperSlide->child("collision_box")->getBounds(&theStage());
    if (!box.intersects(m_dropZone->getBounds(&theStage()))) {
        return false;
    }
    // The test is switched off before the sheet goes, so one sheet cannot be passed twice.
    stopDropTest();
    removePaperSlide();
    if (m_friend) {
        m_friend->gotoAndPlay(FRIEND_PLAY_FRAME);
    }
    playFriendVoice();
    if (!m_showFeedBackSocial) {
        m_showFeedBackSocial = true;
        showFeedBack("social", SOCIAL_BUBBLE);
    }
    playSfxJingle();
    // Only here does a sheet leave the stock. The picture already shows one fewer since the grab,
    // so it needs no change.
    --m_nbNotes;
    ++m_nbNoteSlide;
    if (m_nbNotes > 0) {
        armGrab();
    }
    return true;
}

void CGameplayNote::playFriendVoice() {
    const FriendVoice& voice = voiceOf(m_rules->requiredVariable("teacher"));
    // A quick second pass cuts off the voice of the first instead of overlapping it.
    if (!m_currentSoundHappyFriend.empty()) {
        CAudioManagerClient::stopFx(m_currentSoundHappyFriend);
    }
    const std::string path =
        PATH_SOUND + voice.prefix + FRIEND_SUFFIX + std::to_string(randomVariant(1, voice.variants + 1)) + ".mp3";
    m_currentSoundHappyFriend = CAudioManagerClient::soundId(path);
    CAudioManagerClient::playSFX(path, 1, "current_domain", voice.volume);
}

void CGameplayNote::touchEndPaper(TouchEvent& event) {
    // Lifts of other fingers are ignored. For the right finger the drop zone is tested once more,
    // as the sheet may have moved since the last frame.
    if (event.touchPointID() != m_dragTouch || passIfOnFriend()) {
        return;
    }
    stopDropTest();
    if (!m_paperSlide) {
        return;
    }
    m_paperSlide->setTouchable(false);
    const plime::CFXSlideObject back{
        .xStart = m_paperSlide->x(), .xEnd = SHEET_START.x, .yStart = m_paperSlide->y(), .yEnd = SHEET_START.y};
    // Only the sheet that left ends its own slide: one removed by the clean-up is forgotten.
    plime::CFXSlide::start(m_paperSlide, back, SLIDE_BACK_SECONDS,
                           whileAlive(*this, [this, sheet = std::weak_ptr(m_paperSlide)] {
                               // The weak pointer does not keep the sheet alive, and the
                               // comparison shows whether it is still the current one. After the
                               // bell nothing is put back.
                               if (m_endGame || sheet.expired() || sheet.lock() != m_paperSlide) {
                                   return;
                               }
                               removePaperSlide();
                               // The missed sheet was still in the count, so the picture alone is
                               // restored: with 3 in stock, frame 3 goes back to 4.
                               showStock(m_nbNotes + 1);
                               armGrab();
                           }));
}

// Serves a pass, a finished slide and the clean-up alike, so it stops a drag or a slide that may
// still be moving the clip before letting it go.
void CGameplayNote::removePaperSlide() {
    if (!m_paperSlide) {
        return;
    }
    if (m_dragTouch >= 0) {
        m_paperSlide->stopTouchDrag(m_dragTouch);
    }
    runtime::Runtime::current().tweener().removeTweens(m_paperSlide.get());
    removeChild(m_paperSlide.get());
    m_paperSlide.reset();
}

void CGameplayNote::calculateScore() {
    auto& score = CScoreClient::getInstance();
    const auto capped = [&](std::int32_t count, const char* points, const char* cap) {
        // At 1.5 points a sheet, 7 sheets give 10.5, cut to 10; a cap of 8 then leaves 8.
        const double value = std::trunc(count * m_rules->numberVariable(points));
        return static_cast<std::int32_t>(std::min(value, m_rules->numberVariable(cap)));
    };
    // Winning depends on sheets passed alone; sheets written but kept add only to the mental
    // score.
    score.win = m_nbNoteSlide >= m_rules->intVariable("nbPaper");
    score.scoreMental_ingame = capped(m_nbNoteCreated, "ptsMental", "maxMental");
    score.noteSlide = m_nbNoteSlide;
    score.scoreSocial_ingame = capped(m_nbNoteSlide, "ptsSocial", "maxSocial");
}

} // namespace client

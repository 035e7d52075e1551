/*
 * Scrolls a road past a runner who jumps over obstacles and greets friends until a bus ends the
 * game as a win. One ENTER_FRAME handler moves the strip and the single current item, then tests
 * for a hit; m_stripMoving and m_itemsMoving switch these parts on and off. Each pose is a frame
 * label whose closing event leads back to the run, and m_pose remembers the one under way so that
 * a pause can take it up again. The last item of the pattern starts the timer that calls endGame.
 */
#include "client/minigames/runner/CGameplayRunner.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "client/progress/CScoreClient.hpp"
#include "client/rules/CRunnerRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/fx/CTweenerAnimator.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CTools.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

constexpr const char* RUN_1 = "RUN_1";
constexpr const char* END_JUMP = "END_JUMP";
constexpr const char* END_FALL = "END_FALL";
constexpr const char* END_HELLO = "END_HELLO";
constexpr const char* LABEL_START = "start";
constexpr const char* LABEL_JUMP = "jump";
constexpr const char* LABEL_FALL = "fall";
constexpr const char* LABEL_WAVE = "wave";
constexpr const char* LABEL_IDLE = "idle";
constexpr const char* RUN_PREFIX = "run";
constexpr const char* JUMP_POSE = "character_jump";
constexpr const char* RUN_POSE_PREFIX = "character_run_0";
constexpr const char* BOX = "collision_box";

constexpr const char* SOUND_MUSIC = "MUSIQUE_RUNNER_pas_de_boucle.mp3";
// Also the mark by which resumeRun and changeSpeed recognise a run loop in m_idCurrentFxSound, so
// no other character sound may contain it.
constexpr const char* SOUND_RUN_PREFIX = "COEUR_RUN_0";
constexpr const char* SOUND_RUN_SHORT = "_Correspond_a_4_fois_la_boucle.mp3";
constexpr const char* SOUND_RUN_LONG = "_Correspond_a_7_fois_la_boucle.mp3";
constexpr const char* SOUND_JUMP = "COEUR_saut_0";
constexpr int JUMP_SOUNDS = 5;
constexpr const char* SOUND_FRIEND_HELLO = "ORGANE_dis_bonjour0";
constexpr const char* SOUND_HEART_HELLO = "COEUR_dis_bonjour0";
constexpr int HELLO_SOUNDS = 3;
constexpr double FRIEND_VOLUME = 0.9;
constexpr double HEART_VOLUME = 0.8;
constexpr const char* SOUND_BUS = "BUS_RUNNER_FIN.mp3";

// The strip step is 5, 7 and 9 for levels 1 to 3, taken on every second frame.
constexpr std::int32_t STRIP_STEP_FIRST = 5;
constexpr std::int32_t STRIP_STEP_RISE = 2;
constexpr int LEVELS = 3;
constexpr double BUBBLE_DX = 100;
constexpr double BUBBLE_DY = -250;
constexpr double GAME_FPS = plime::CTweenerAnimator::FPS;
constexpr std::int32_t ONCE = 1;
constexpr std::int32_t ENDLESS = 0;

// activeCollision dereferences the lookup without a test, so each item that is no friend must have
// an entry.
const std::map<std::string, std::string, std::less<>>& crashSounds() {
    static const std::map<std::string, std::string, std::less<>> sounds{
        {"PROPS_PLOT", "CHOC_coeur_plot.mp3"},
        {"PROPS_SEWERS", "CHOC_coeur_bouche_degout.mp3"},
        {"PROPS_TRASHCAN", "CHOC_coeur_poubelle.mp3"}};
    return sounds;
}

std::string sound(const std::string& file) {
    return std::string(CGameplayRunner::SOUND_FOLDER) + file;
}

/// One of `count` numbered variants, "01" to "0count".
std::string variant(const char* prefix, int count) {
    return sound(prefix + std::to_string(static_cast<int>(plime::CTools::randomInt(1, count + 1))) + ".mp3");
}

using Pose = CGameplayRunner::Pose;

const char* poseLabel(Pose pose) {
    switch (pose) {
        case Pose::Start:
            return LABEL_START;
        case Pose::Jump:
            return LABEL_JUMP;
        case Pose::Fall:
            return LABEL_FALL;
        case Pose::Wave:
            return LABEL_WAVE;
        case Pose::None:
            break;
    }
    return nullptr;
}

// Must stay in step with poseLabel: finishInterruptedPose goes to the label and then looks for
// this child there.
const char* poseChild(Pose pose) {
    switch (pose) {
        case Pose::Start:
            return "character_start";
        case Pose::Jump:
            return JUMP_POSE;
        case Pose::Fall:
            return "character_fall";
        case Pose::Wave:
            return "character_wave";
        case Pose::None:
            break;
    }
    return nullptr;
}

// Reads the last character, so "run3" gives 3 and levels must stay single digits. An empty run, as
// before startRun, gives 0.
int levelOf(const std::string& run) {
    return run.empty() ? 0 : run.back() - '0';
}

std::string runLabel(int level) {
    return RUN_PREFIX + std::to_string(level);
}

} // namespace

void CGameplayRunner::init(std::shared_ptr<MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_timerSoundBus = -1;
    m_busMsLeft = -1;
    m_contBG = m_mc->child<DisplayObjectContainer>("spawn_houses");
    m_contProps = m_mc->child<DisplayObjectContainer>("spawn_props");
    m_contNPC = m_mc->child<DisplayObjectContainer>("spawn_npc");
    m_contBus = m_mc->child<DisplayObjectContainer>("spawn_bus");
    m_btJump = m_mc->child<runtime::SimpleButton>("bt_empty");
    m_character = m_mc->child<MovieClip>("character_container");
    // Off its first pose, so that "start" plays from its beginning when the game starts.
    m_character->gotoAndStop(LABEL_IDLE);
    m_currentIndexProps = 0;
    m_arrayProps.clear();
    m_animActived = false;
    m_friendGood = 0;
    m_pattern = std::dynamic_pointer_cast<CRunnerRulesData>(m_rules)->pattern;
    SPEED_PROPS = m_rules->intVariable("speed_1");
    SPEED_BG = STRIP_STEP_FIRST;
    m_mc->addEventListener(runtime::event::ENTER_FRAME, this, &CGameplayRunner::onEnterFrame);
    initBG();
}

// Lays two copies side by side, so that the second fills the gap as the first slides out. The
// strip scrolls from here on, while items wait for hideInstructions.
void CGameplayRunner::initBG() {
    const auto first = CLibraryClip::make("BG_HOUSES");
    const auto second = CLibraryClip::make("BG_HOUSES");
    second->setX(first->width());
    m_contBG->addChild(first);
    m_contBG->addChild(second);
    // The strip wraps by one stretch as its parent sees it, counted from where the art put it, so that the
    // widest screen stays covered.
    m_stretch = first->width() * m_contBG->scaleX();
    m_limitExt = m_contBG->x() - m_stretch;
    m_stripMoving = true;
}

// Steps on every second call. If the step would pass m_limitExt, the strip first jumps right by
// one stretch, which shows the same picture: with a stretch of 1000, a limit of -1000 and a step
// of 5, x = -998 becomes 2 and then -3.
void CGameplayRunner::moveBG() {
    m_moveBG = !m_moveBG;
    if (!m_moveBG) {
        return;
    }
    if (m_contBG->x() - SPEED_BG < m_limitExt) {
        m_contBG->setX(m_contBG->x() + m_stretch);
    }
    m_contBG->setX(m_contBG->x() - SPEED_BG);
}

// Moving comes first, so that the hit test sees the item where this frame shows it. moveProps may
// replace or clear the current item, so checkCollision fetches it anew.
void CGameplayRunner::onEnterFrame(runtime::Event&) {
    if (m_stripMoving) {
        moveBG();
    }
    if (m_itemsMoving) {
        moveProps();
        checkCollision();
    }
}

void CGameplayRunner::start() {
    CGamePlayMJView::start();
    m_character->addEventListener(RUN_1, this, &CGameplayRunner::startRun);
    m_pose = Pose::Start;
    playPose(LABEL_START);
    CAudioManagerClient::playSFX(sound(SOUND_MUSIC), ONCE);
    auto& score = CScoreClient::getInstance();
    score.scoreSocial_ingame = 0;
    score.scorePhysic_ingame = 0;
}

// The listener is removed so that a later RUN_1 cannot throw a faster runner back to level 1.
void CGameplayRunner::startRun() {
    m_character->removeEventListener(RUN_1, this, &CGameplayRunner::startRun);
    m_pose = Pose::None;
    m_currentRun = runLabel(1);
    playPose(m_currentRun);
    // The first run loop plays once; the next run, after a jump, a fall or a greeting, loops.
    playCharacterSound(runLoop(), ONCE);
    m_soundRunPlay = true;
}

void CGameplayRunner::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    armJump();
    startSpawnProp();
}

// Each call pushes one item for the current index, which keeps m_arrayProps in step with the
// pattern. Past the end of the pattern the bus comes instead.
void CGameplayRunner::startSpawnProp() {
    if (m_currentIndexProps >= m_pattern.size()) {
        showBus();
        return;
    }
    auto item = CRunnerProps::make(m_pattern[m_currentIndexProps]);
    m_currentProps = item;
    m_arrayProps.push_back(item);
    (item->isFriend() ? m_contNPC : m_contProps)->addChild(item);
    m_itemsMoving = true;
    // The last item starts the countdown to endGame; showBus later fits the drive into what is
    // left of it.
    if (m_currentIndexProps + 1 == m_pattern.size()) {
        CAudioManagerClient::playSFX(sound(SOUND_BUS), ONCE);
        startBusEntry(BUS_ENTRY_MS);
    }
}

// Moves the current item left and judges it once, at JUDGEMENT_LINE. An item about to pass
// LIMIT_SCREEN is removed before the next is spawned, so the road holds one at a time.
void CGameplayRunner::moveProps() {
    const auto item = m_currentProps;
    if (!item) {
        return;
    }
    if (item->x() - SPEED_PROPS < LIMIT_SCREEN) {
        if (const auto parent = item->parent()) {
            parent->removeChild(item.get());
        }
        // Emptied, not erased, so that the indices still match those of the pattern.
        m_arrayProps[m_currentIndexProps].reset();
        m_currentProps.reset();
        ++m_currentIndexProps;
        startSpawnProp();
        return;
    }
    item->setX(item->x() - SPEED_PROPS);
    if (item->checkState || item->x() > JUDGEMENT_LINE) {
        return;
    }
    item->checkState = true;
    if (item->collision) {
        return;
    }
    if (item->isFriend()) {
        item->mc->gotoAndStop("angry");
        return;
    }
    if (!m_showFeedBackPhysic) {
        m_showFeedBackPhysic = true;
        showFeedBack("physic", {m_character->x() + BUBBLE_DX, m_character->y() + BUBBLE_DY});
    }
    // Clearing an obstacle raises the level by one and arms the jump again, even in mid-air.
    changeSpeed(true, false);
}

// Picks the box of the jump while m_animActived is set, else that of the run level, such as
// "character_run_02" for "run2". Null, when the clip or its box is not there, counts as no
// contact.
std::shared_ptr<runtime::DisplayObject> CGameplayRunner::runnerBox() const {
    const std::string pose = m_animActived ? JUMP_POSE : RUN_POSE_PREFIX + std::to_string(levelOf(m_currentRun));
    const auto shown = std::dynamic_pointer_cast<DisplayObjectContainer>(m_character->getChildByName(pose));
    return shown ? shown->getChildByName(BOX) : nullptr;
}

// Both boxes are measured in the coordinates of m_mc, since they sit in different containers. An
// item already hit is skipped, so overlap over several frames counts as one contact.
void CGameplayRunner::checkCollision() {
    const auto item = m_currentProps;
    if (!item || item->collision) {
        return;
    }
    const auto mine = runnerBox();
    const auto its = item->collisionBox();
    if (mine && its && mine->getBounds(m_mc.get()).intersects(its->getBounds(m_mc.get()))) {
        activeCollision(*item);
    }
}

// An obstacle stops the road until endCollision; a friend leaves it moving, and endHello closes
// the greeting.
void CGameplayRunner::activeCollision(CRunnerProps& item) {
    item.collision = true;
    disarmJump();
    m_soundRunPlay = false;
    stopCurrentSound();
    if (!item.isFriend()) {
        CAudioManagerClient::playSFX(sound(crashSounds().find(item.name())->second), ONCE);
        // Must come before the fall pose, because it puts the character on "idle".
        removeListener();
        m_pose = Pose::Fall;
        m_character->addEventListener(END_FALL, this, &CGameplayRunner::endCollision);
        playPose(LABEL_FALL);
        item.mc->gotoAndPlay(2);
        return;
    }
    if (!m_showFeedBackSocial) {
        m_showFeedBackSocial = true;
        showFeedBack("social", {m_character->x() + BUBBLE_DX, m_character->y() + BUBBLE_DY});
    }
    playSfxJingle();
    item.mc->gotoAndStop("happy");
    m_pose = Pose::Wave;
    m_character->addEventListener(END_HELLO, this, &CGameplayRunner::endHello);
    playPose(LABEL_WAVE);
    CAudioManagerClient::playSFX(variant(SOUND_FRIEND_HELLO, HELLO_SOUNDS), ONCE, "current_domain", FRIEND_VOLUME);
    CAudioManagerClient::playSFX(variant(SOUND_HEART_HELLO, HELLO_SOUNDS), ONCE, "current_domain", HEART_VOLUME);
    ++m_friendGood;
}

void CGameplayRunner::onClickJump(runtime::TouchEvent&) {
    m_soundRunPlay = false;
    stopCurrentSound();
    disarmJump();
    m_animActived = true;
    m_pose = Pose::Jump;
    // A press in mid-air finds this listener still in place; removing it first keeps it registered
    // once.
    m_character->removeEventListener(END_JUMP, this, &CGameplayRunner::resumeRun);
    m_character->addEventListener(END_JUMP, this, &CGameplayRunner::resumeRun);
    playPose(LABEL_JUMP);
    playCharacterSound(variant(SOUND_JUMP, JUMP_SOUNDS), ONCE);
}

// Returns to the run after a jump, a fall or a greeting. A run loop that changeSpeed has already
// started is kept; another sound is stopped, and the loop of the current level starts if
// m_soundRunPlay is false.
void CGameplayRunner::resumeRun() {
    if (m_idCurrentFxSound.find(SOUND_RUN_PREFIX) == std::string::npos) {
        stopCurrentSound();
    }
    m_animActived = false;
    m_pose = Pose::None;
    m_character->removeEventListener(END_JUMP, this, &CGameplayRunner::resumeRun);
    m_character->removeEventListener(END_FALL, this, &CGameplayRunner::endCollision);
    armJump();
    playPose(m_currentRun);
    if (!m_soundRunPlay) {
        playCharacterSound(runLoop(), ENDLESS);
        m_soundRunPlay = true;
    }
}

// Sets the level and the speeds that go with it. From "run2", up gives level 3, the item speed of
// speed_3 and a strip step of 5 + 2 * 2 = 9; a further up is clamped and leaves the speeds alone.
// A reset goes to level 1 from wherever the runner was.
void CGameplayRunner::changeSpeed(bool up, bool reset) {
    const int before = levelOf(m_currentRun);
    int after = before;
    if (reset) {
        after = 1;
    } else if (before > 0) {
        after = std::clamp(before + (up ? 1 : -1), 1, LEVELS);
    }
    if (after != before || reset) {
        SPEED_PROPS = m_rules->intVariable("speed_" + std::to_string(after));
        SPEED_BG = STRIP_STEP_FIRST + STRIP_STEP_RISE * (after - 1);
    }
    m_currentRun = runLabel(after);
    // In mid-air the jump keeps its pose and sound, and resumeRun brings in those of the new level
    // on landing.
    if (after != before && !m_animActived) {
        // One run loop at a time.
        if (m_idCurrentFxSound.find(SOUND_RUN_PREFIX) != std::string::npos) {
            stopCurrentSound();
        }
        playCharacterSound(runLoop(), ENDLESS);
        m_soundRunPlay = true;
        playPose(m_currentRun);
    }
    armJump();
}

// A fall costs all the speed gained. Either changeSpeed or resumeRun starts the run loop,
// depending on m_soundRunPlay, so two never overlap.
void CGameplayRunner::endCollision() {
    m_character->removeEventListener(END_FALL, this, &CGameplayRunner::endCollision);
    m_pose = Pose::None;
    changeSpeed(false, true);
    addListener(true);
    resumeRun();
}

// A greeting slows the runner by one level, so "run3" goes on as "run2". After a contact in
// mid-jump m_animActived is still set, and resumeRun restores pose and sound instead of
// changeSpeed.
void CGameplayRunner::endHello() {
    m_character->removeEventListener(END_HELLO, this, &CGameplayRunner::endHello);
    m_pose = Pose::None;
    changeSpeed(false, false);
    addListener(true);
    resumeRun();
}

void CGameplayRunner::showBus() {
    m_stripMoving = false;
    disarmJump();
    const double msLeft = m_timerSoundBus >= 0
                              ? plime::CTimer::getInstance().timeRemaining(static_cast<std::uint32_t>(m_timerSoundBus))
                              : 0;
    // The bus arrives as the end timer runs out: 500 ms left make half of GAME_FPS frames. The
    // minimum of one frame covers a timer that is spent or not set.
    const auto frames = std::max<std::int32_t>(1, static_cast<std::int32_t>(msLeft / 1000 * GAME_FPS));
    m_endGame = true;
    // The base pause, not this class's own, which would remove the timer that still has to call
    // endGame.
    CGamePlayMJView::pause();
    disableGui();
    m_bus = CLibraryClip::make("PROPS_BUS");
    m_contBus->addChild(m_bus);
    plime::CTweenerAnimator drive(m_bus);
    drive.addKeys("x", {{0, m_bus->x()}, {frames, BUS_END_X}});
    drive.process();
}

// Called by the bus timer. That timer runs once, so its id is dropped before anything else could
// try to remove it.
void CGameplayRunner::endGame() {
    m_timerSoundBus = -1;
    if (!m_rules) {
        return;
    }
    m_endGame = true;
    removeListener();
    playPose(LABEL_IDLE);
    CScoreClient::getInstance().win = true;
    calculateScore();
    // Sent last, so that listeners find the win flag and the scores in place.
    dispatchEventWith(plime::EventGame::END_GAME);
}

// Each product is truncated, then capped: 2.5 points for each of 3 friends make 7.5, so 7, unless
// pointMaxSocial is lower. The cap works on the double, so a large product is cut before the
// conversion to 32 bits.
void CGameplayRunner::calculateScore() {
    auto& score = CScoreClient::getInstance();
    const double social = std::trunc(m_rules->numberVariable("pointByFriendSocial") * m_friendGood);
    const double physic = std::trunc(m_rules->numberVariable("pointBySecondPhysic") * getTimeRemainingGauge());
    score.scoreSocial_ingame = static_cast<std::int32_t>(std::min(social, m_rules->numberVariable("pointMaxSocial")));
    score.scorePhysic_ingame = static_cast<std::int32_t>(std::min(physic, m_rules->numberVariable("pointMaxPhysic")));
}

void CGameplayRunner::pause() {
    CGamePlayMJView::pause();
    // Must come before removeListener, which switches to "idle" and so takes the pose clip off the
    // stage.
    keepPoseFrame();
    removeListener();
    suspendBusEntry();
}

// Does nothing once showBus or endGame has set m_endGame. The interrupted pose is restored last,
// because addListener puts the character on its run or idle frame.
void CGameplayRunner::resume() {
    if (m_endGame) {
        return;
    }
    CGamePlayMJView::resume();
    addListener(isRunning());
    if (m_busMsLeft >= 0) {
        startBusEntry(m_busMsLeft);
        m_busMsLeft = -1;
    }
    finishInterruptedPose();
}

void CGameplayRunner::finishInterruptedPose() {
    // The pause showed "idle"; the cut pose plays on from where it stood, so that its closing event still comes.
    const char* label = poseLabel(m_pose);
    if (label == nullptr || !m_character) {
        return;
    }
    m_character->gotoAndStop(label);
    if (const auto pose = std::dynamic_pointer_cast<MovieClip>(m_character->getChildByName(poseChild(m_pose)))) {
        pose->gotoAndPlay(m_poseFrame);
    }
}

// Falls back to frame 1 when no pose is under way or its clip is not found.
void CGameplayRunner::keepPoseFrame() {
    const char* name = poseChild(m_pose);
    const auto pose = name != nullptr && m_character
                          ? std::dynamic_pointer_cast<MovieClip>(m_character->getChildByName(name))
                          : nullptr;
    m_poseFrame = pose ? pose->currentFrame() : 1;
}

// Freezes the road and stands the character on "idle". onEnterFrame stays registered and finds
// both flags down.
void CGameplayRunner::removeListener() {
    m_stripMoving = false;
    disarmJump();
    playPose(LABEL_IDLE);
    m_itemsMoving = false;
}

void CGameplayRunner::addListener(bool withJump) {
    m_stripMoving = true;
    if (withJump) {
        armJump();
    }
    playPose(m_currentRun.empty() ? LABEL_IDLE : m_currentRun);
    // Without a current item, as before the first spawn, the flag stays down until startSpawnProp
    // raises it.
    m_itemsMoving = m_currentProps != nullptr;
}

void CGameplayRunner::cleanGame() {
    CGamePlayMJView::cleanGame();
    removeListener();
    removeBusEntry();
}

// The timer and the listeners go first, while the clips they hang on are still held; the base
// dispose runs last. The null tests cover parts that init never fetched.
void CGameplayRunner::dispose() {
    removeBusEntry();
    if (m_mc) {
        m_mc->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplayRunner::onEnterFrame);
    }
    disarmJump();
    if (m_character) {
        m_character->removeListenersOf(this);
    }
    for (const auto& item : m_arrayProps) {
        if (item && item->parent()) {
            item->parent()->removeChild(item.get());
        }
    }
    m_arrayProps.clear();
    m_currentProps.reset();
    // The drive may still be under way and would go on moving the bus.
    if (m_bus) {
        runtime::Runtime::current().tweener().removeTweens(m_bus.get());
    }
    for (const auto& container : {m_contBG, m_contBus}) {
        if (container) {
            container->removeChildren();
        }
    }
    m_bus.reset();
    m_contBG.reset();
    m_contProps.reset();
    m_contNPC.reset();
    m_contBus.reset();
    m_btJump.reset();
    m_character.reset();
    m_stripMoving = m_itemsMoving = false;
    CGamePlayMJView::dispose();
}

// May be called repeatedly, as endCollision does through changeSpeed, addListener and resumeRun;
// the flag keeps it to one listener.
void CGameplayRunner::armJump() {
    if (m_jumpArmed || !m_btJump) {
        return;
    }
    m_jumpArmed = true;
    // On the press, not the release: a jump must answer at once.
    m_btJump->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &CGameplayRunner::onClickJump);
}

// The flag is set only when the button exists, so no null test is needed, provided this runs
// before m_btJump is reset.
void CGameplayRunner::disarmJump() {
    if (!m_jumpArmed) {
        return;
    }
    m_jumpArmed = false;
    m_btJump->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &CGameplayRunner::onClickJump);
}

void CGameplayRunner::playPose(const std::string& label) {
    if (!m_character || label.empty()) {
        return;
    }
    if (label == LABEL_JUMP && m_character->currentLabel() == LABEL_JUMP) {
        // A jump under way starts again from its beginning.
        m_character->child<MovieClip>(JUMP_POSE)->gotoAndPlay(1);
        return;
    }
    m_character->gotoAndStop(label);
}

// Does not stop the sound before it, whose id is overwritten here, so callers stop that one first.
void CGameplayRunner::playCharacterSound(const std::string& path, std::int32_t loops) {
    CAudioManagerClient::playSFX(path, loops);
    m_idCurrentFxSound = CAudioManagerClient::soundId(path);
}

void CGameplayRunner::stopCurrentSound() {
    if (!m_idCurrentFxSound.empty()) {
        CAudioManagerClient::stopFx(m_idCurrentFxSound);
        m_idCurrentFxSound.clear();
    }
}

// Level 0 borrows the loop of level 1; the top level has the file with the longer loop.
std::string CGameplayRunner::runLoop() const {
    const int level = std::max(1, levelOf(m_currentRun));
    return sound(SOUND_RUN_PREFIX + std::to_string(level) + (level == LEVELS ? SOUND_RUN_LONG : SOUND_RUN_SHORT));
}

void CGameplayRunner::startBusEntry(double ms) {
    m_timerSoundBus = plime::CTimer::getInstance().addTimer(ms, ONCE, whileAlive(*this, [this] { endGame(); }));
}

// Turns the running timer into a remaining time, read before the timer is removed. Without a timer
// m_busMsLeft is left alone, so a second pause does not lose the time kept by the first.
void CGameplayRunner::suspendBusEntry() {
    if (m_timerSoundBus < 0) {
        return;
    }
    auto& timer = plime::CTimer::getInstance();
    m_busMsLeft = timer.timeRemaining(static_cast<std::uint32_t>(m_timerSoundBus));
    timer.removeTimer(static_cast<std::uint32_t>(m_timerSoundBus));
    m_timerSoundBus = -1;
}

// Clearing m_busMsLeft as well keeps a later resume from starting the timer again.
void CGameplayRunner::removeBusEntry() {
    if (m_timerSoundBus >= 0) {
        plime::CTimer::getInstance().removeTimer(static_cast<std::uint32_t>(m_timerSoundBus));
        m_timerSoundBus = -1;
    }
    m_busMsLeft = -1;
}

} // namespace client

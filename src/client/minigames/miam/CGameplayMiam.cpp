/*
 * Lets a finger drag a line from the character to the target and counts how many of its moves fall
 * on the drawn path. Touching the character swaps its listener for the drag's; a release elsewhere
 * swaps them back, while reaching the target ends the game. Moves are judged against a bitmap
 * taken of the path at init. The two counts grow over all the tries, and with the time left they
 * decide the win and both scores.
 */
#include "client/minigames/miam/CGameplayMiam.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* PLAYGROUND_LOOP = "BOUCLE_cours_de_recree.mp3";
constexpr const char* WALK_LOOP = "RECREE_marche_coeur_boucle.mp3";
constexpr std::int32_t UNTIL_STOPPED = 0;
// Where the mental bubble shows, from the character.
constexpr runtime::Point MENTAL_BUBBLE_OFFSET{50, -50};
constexpr const char* LABEL_WALK = "walk";
constexpr const char* LABEL_IDLE = "idle";

} // namespace

void CGameplayMiam::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_contShapes = std::make_shared<runtime::Sprite>();
    m_contShapes->setTouchable(false);
    m_contShapes->setTouchChildren(false);
    const std::int32_t layout = m_rules->intVariable("framePath");
    const std::string suffix = std::to_string(layout);
    // The layout picks the frame and the names alike: layout 2 shows frame 2 and uses "path_2",
    // "character_02" and "target_02". The jump comes first, as the children are looked up on that
    // frame.
    m_mc->gotoAndStop(layout);
    m_path = m_mc->child("path_" + suffix);
    m_path->setVisible(true);
    m_character = m_mc->child<runtime::MovieClip>("character_0" + suffix);
    m_character->setVisible(true);
    m_character->child<runtime::MovieClip>("character_idle")->play();
    // At the character's place, so that the line lies over the path and under the character.
    m_mc->addChildAt(m_contShapes, m_mc->getChildIndex(m_character.get()));
    m_target = m_mc->child<runtime::DisplayObjectContainer>("target_0" + suffix);
    m_target->setVisible(true);
    // Touches then report the target itself, not one of its parts.
    m_target->setTouchChildren(false);
    takeSnapshot();
    m_touchGood = m_touchBad = 0;
}

// Filled with opaque white first, so that pixels the path does not cover read as white. Sizes are
// cut to whole pixels: a width of 640.7 gives 640 columns.
void CGameplayMiam::takeSnapshot() {
    const auto width = static_cast<int>(m_path->width());
    const auto height = static_cast<int>(m_path->height());
    m_bmpData = std::make_shared<runtime::BitmapData>(width, height, true, 0xFFFFFFFF);
    // In the path's own coordinates and at one pixel a unit, whatever the screen's size.
    m_bmpData->draw(*m_path);
}

void CGameplayMiam::start() {
    CGamePlayMJView::start();
    CAudioManagerClient::playSFX(PATH_SOUND + PLAYGROUND_LOOP, UNTIL_STOPPED);
    auto& score = CScoreClient::getInstance();
    score.scorePhysic_ingame = 0;
    score.scoreMental_ingame = 0;
}

// The character cannot be grabbed while the instructions are up, as this is where it is first
// armed.
void CGameplayMiam::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    armCharacter();
}

void CGameplayMiam::cleanGame() {
    CGamePlayMJView::cleanGame();
    disarmCharacter();
    disarmDrag();
}

// The listeners go first, while the clips they sit on are still held; the base class is disposed
// last.
void CGameplayMiam::dispose() {
    disarmCharacter();
    disarmDrag();
    if (m_shape && m_shape->parent()) {
        m_shape->parent()->removeChild(m_shape.get());
    }
    if (m_contShapes && m_contShapes->parent()) {
        m_contShapes->parent()->removeChild(m_contShapes.get());
    }
    m_shape.reset();
    m_contShapes.reset();
    m_bmpData.reset();
    CGamePlayMJView::dispose();
}

// The flag keeps the listener from being added twice and makes repeated calls harmless. It is set
// only with a character present, which is why disarmCharacter needs no null test.
void CGameplayMiam::armCharacter() {
    if (m_characterArmed || !m_character) {
        return;
    }
    m_characterArmed = true;
    m_character->addEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayMiam::startMove);
}

void CGameplayMiam::disarmCharacter() {
    if (!m_characterArmed) {
        return;
    }
    m_characterArmed = false;
    m_character->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayMiam::startMove);
}

// Moves and releases are heard on the whole game clip, so the drag goes on when the finger leaves
// the character. Rolling over the target ends it without a release.
void CGameplayMiam::armDrag() {
    if (m_dragArmed) {
        return;
    }
    m_dragArmed = true;
    m_mc->addEventListener(TouchEvent::TOUCH_MOVE, this, &CGameplayMiam::move);
    m_mc->addEventListener(TouchEvent::TOUCH_END, this, &CGameplayMiam::onTouchEnd);
    m_target->addEventListener(TouchEvent::TOUCH_ROLL_OVER, this, &CGameplayMiam::onTarget);
}

void CGameplayMiam::disarmDrag() {
    if (!m_dragArmed) {
        return;
    }
    m_dragArmed = false;
    m_mc->removeEventListener(TouchEvent::TOUCH_MOVE, this, &CGameplayMiam::move);
    m_mc->removeEventListener(TouchEvent::TOUCH_END, this, &CGameplayMiam::onTouchEnd);
    m_target->removeEventListener(TouchEvent::TOUCH_ROLL_OVER, this, &CGameplayMiam::onTarget);
}

runtime::Point CGameplayMiam::localPoint(const TouchEvent& event) const {
    return globalToLocal(event.stagePoint());
}

void CGameplayMiam::startMove(TouchEvent& event) {
    if (m_endGame) {
        return;
    }
    m_character->gotoAndPlay(LABEL_WALK);
    CAudioManagerClient::playSFX(PATH_SOUND + WALK_LOOP, UNTIL_STOPPED);
    m_shape = std::make_shared<runtime::Shape>();
    m_shape->setTouchable(false);
    // Our strokes always have round caps and joins and scale with their shape.
    m_shape->graphics().lineStyle(m_rules->numberVariable("sizeLine"), LINE_COLOUR, 1);
    m_contShapes->addChild(m_shape);
    // The line begins at the first move, not where the finger went down.
    m_firstMove = true;
    m_dragFinger = event.touchPointID();
    // Forgets the point of an earlier drag. Only a primary touch sets it again.
    m_primaryPoint.reset();
    if (event.isPrimaryTouchPoint()) {
        m_primaryPoint = localPoint(event);
    }
    // A second finger on the character would otherwise start another drag over this one.
    disarmCharacter();
    armDrag();
    // The bubble shows on the first drag only, not on later tries.
    if (!m_showFeedBackMental) {
        m_showFeedBackMental = true;
        showFeedBack("mental", {m_character->x() + MENTAL_BUBBLE_OFFSET.x, m_character->y() + MENTAL_BUBBLE_OFFSET.y});
    }
}

void CGameplayMiam::move(TouchEvent& event) {
    if (m_endGame || !m_shape) {
        return;
    }
    if (event.isPrimaryTouchPoint()) {
        m_primaryPoint = localPoint(event);
    }
    // Without a primary finger on the game, the moving one stands in for it.
    const runtime::Point point = m_primaryPoint.value_or(localPoint(event));
    auto& graphics = m_shape->graphics();
    if (m_firstMove) {
        graphics.moveTo(point.x, point.y);
        m_firstMove = false;
    } else {
        graphics.lineTo(point.x, point.y);
    }
    // Each move event adds one to a count, so the counts measure events and not the length of the
    // line.
    if (testDrawLine(point)) {
        ++m_touchGood;
    } else {
        ++m_touchBad;
    }
}

// Tests the path's box first, then one pixel. With the path at x 100 and 300 wide, a point at 250
// reads column 150, and one at 90 is refused at once. The colour must match exactly, so blended
// pixels along the path's edge count as off it.
bool CGameplayMiam::testDrawLine(runtime::Point point) const {
    const double left = m_path->x();
    const double top = m_path->y();
    if (point.x < left || point.y < top || point.x > left + m_path->width() || point.y > top + m_path->height()) {
        return false;
    }
    // On the right or bottom edge this reads past the snapshot, which is not the path.
    const auto x = static_cast<int>(point.x - left);
    const auto y = static_cast<int>(point.y - top);
    return m_bmpData->getPixel(x, y) == PATH_COLOUR;
}

bool CGameplayMiam::isOnTarget(const TouchEvent& event) const {
    const auto* object = dynamic_cast<const runtime::DisplayObject*>(event.target());
    // A touch whose target is not a display object counts as a miss.
    return object && (object == m_target.get() || m_target->contains(object));
}

void CGameplayMiam::onTouchEnd(TouchEvent& event) {
    // Other fingers may lift without ending the drag; only the one that started it counts.
    if (m_endGame || event.touchPointID() != m_dragFinger) {
        return;
    }
    endMove(isOnTarget(event));
}

void CGameplayMiam::onTarget(TouchEvent& event) {
    if (m_endGame || event.touchPointID() != m_dragFinger) {
        return;
    }
    endMove(true);
}

// Shared by release and roll-over. The drag is disarmed before anything else is decided, so that
// one drag ends once. On the target the line stays in view; elsewhere it is removed and the
// character can be grabbed again.
void CGameplayMiam::endMove(bool onTheTarget) {
    m_character->gotoAndPlay(LABEL_IDLE);
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(PATH_SOUND + WALK_LOOP));
    disarmDrag();
    m_dragFinger = -1;
    if (onTheTarget) {
        touchValidPath();
        return;
    }
    // An abandoned drag leaves no line; its moves stay counted.
    m_contShapes->removeChild(m_shape.get());
    m_shape.reset();
    armCharacter();
}

// Blocks all further input, then leaves a pause in which the finished line is seen before the
// scores are worked out.
void CGameplayMiam::touchValidPath() {
    disarmCharacter();
    disarmDrag();
    if (!m_showFeedBackPhysic) {
        m_showFeedBackPhysic = true;
        showFeedBack("physic", {m_target->x(), m_target->y()});
    }
    // The gauge stops at its next tick without counting down, so the seconds left are those of this moment.
    m_endGame = true;
    plime::CWaiter::wait(whileAlive(*this, [this] { endGame(); }), END_DELAY_FRAMES);
}

void CGameplayMiam::endGame() {
    if (!m_rules) {
        return;
    }
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(PATH_SOUND + WALK_LOOP));
    // The goal must be passed, not just met: with objTouchGood at 40, 40 good moves lose and 41
    // win. Set before calculateScore, which reads it, and both come before the event so that its
    // listeners find the final scores.
    CScoreClient::getInstance().win = m_touchGood > m_rules->intVariable("objTouchGood");
    calculateScore();
    dispatchEventWith(plime::EventGame::END_GAME);
}

// A loss scores nothing on either axis, whatever the time left.
void CGameplayMiam::calculateScore() {
    auto& score = CScoreClient::getInstance();
    if (!score.win) {
        score.scorePhysic_ingame = score.scoreMental_ingame = 0;
        return;
    }
    // Time left earns the physical points: 5 a second with 12 seconds left gives 60, cut to 50 if
    // that is the maximum.
    const double physic = m_rules->numberVariable("pointBySecondPhysic") * getTimeRemainingGauge();
    const double net = m_touchGood - m_touchBad;
    // Bad moves cancel good ones: 90 good and 30 bad leave 60, and with touchPerfect 80 and a
    // coefficient of 25 that gives 18.75, cut to 18. More bad than good gives a negative number,
    // which the clamp raises to 0.
    const double mental =
        std::trunc(net / m_rules->numberVariable("touchPerfect") * m_rules->numberVariable("coefPointMental"));
    score.scoreMental_ingame =
        static_cast<std::int32_t>(std::clamp(mental, 0.0, m_rules->numberVariable("pointMaxMental")));
    score.scorePhysic_ingame = static_cast<std::int32_t>(std::min(physic, m_rules->numberVariable("pointMaxPhysic")));
}

} // namespace client

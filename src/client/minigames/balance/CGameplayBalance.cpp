/*
 * Turns accelerometer readings into a balancing game. Each usable reading after the first runs one
 * step in a fixed order: maybe creak, turn the plank and slide the heart, pick an item, swap the
 * heart's face, then test for a fall. The plank's angle lives in its clip, not in a field, so the
 * creak sees it before the turn and the face after it. A fall and the time-out both pause the game
 * and lead to endGame, which writes the outcome and scores before it dispatches the end event.
 */
#include "client/minigames/balance/CGameplayBalance.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/display/fx/CTweenerAnimator.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CTools.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::MovieClip;

constexpr const char* SOUND_MUSIC = "MUSIQUE_boucle_jeu_equilibre.mp3";
constexpr double MUSIC_VOLUME = 0.7;
constexpr const char* SOUND_CREAK = "Jeu_equilibre_grincement_planche_0";
constexpr int CREAKS = 6;
constexpr double CREAK_VOLUME = 0.2;
constexpr double CREAK_CHANGE = 1.2;
/// A creak, then this many silent readings at least.
constexpr int CREAK_PAUSE = 10;
// These two have no extension because the bare name stops the loop, while ".mp3" is added to play
// it.
constexpr const char* HEART_1 = "COEUR_ANIM_1";
constexpr const char* HEART_2 = "COEUR_ANIM_2";
constexpr const char* HEART_FALL = "COEUR_ANIM_3.mp3";
constexpr const char* HEARTS[] = {"coeur_0", "coeur_1", "coeur_2", "coeur_3"};
constexpr double LEVEL_LIMIT = 10;
constexpr double STEEP_LIMIT = 20;
// Both marks lie inside the plank's ends at -440 and 440, so an item can be reached without
// falling.
constexpr double PICK_LEFT = -350;
constexpr double PICK_RIGHT = 360;
constexpr runtime::Point PHYSIC_BUBBLE{225, 300};
constexpr runtime::Point SOCIAL_BUBBLE{670, 175};
constexpr double FALL_SLIDE = 500;
constexpr std::int32_t FALL_HALF_FRAME = 15;
constexpr std::int32_t FALL_END_FRAME = 30;
constexpr std::int32_t ONCE = 1;
constexpr std::int32_t ENDLESS = 0;

std::string sound(const std::string& file) {
    return std::string(CGameplayBalance::SOUND_FOLDER) + file;
}

void playGameSound(const std::string& file, std::int32_t loops, double volume = 1) {
    CAudioManagerClient::playSFX(sound(file), loops, "current_domain", volume);
}

bool between(double value, double low, double high) {
    return value > low && value < high;
}

} // namespace

void CGameplayBalance::init(std::shared_ptr<MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    // Must precede the rest, which reads m_mc and m_rules; the rules argument is moved away here.
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_balance = m_mc->child<MovieClip>("balance");
    m_character = m_balance->child<MovieClip>("player");
    m_item1 = m_balance->child<MovieClip>("props_1");
    m_item2 = m_balance->child<MovieClip>("props_2");
    for (const char* heart : {"coeur_3", "coeur_2", "coeur_1"}) {
        m_character->child(heart)->setVisible(false);
    }
    m_item1->child<MovieClip>("props_cont")->gotoAndStop(m_rules->intVariable("frame_item1"));
    m_item2->child<MovieClip>("props_cont")->gotoAndStop(m_rules->intVariable("frame_item2"));
    m_item2->gotoAndStop(1);
    // Exactly one item shows at a time, the left one first. Picks therefore alternate, which the
    // win test in endTimer counts on.
    m_item2->setVisible(false);
    m_nbItemsTouch = 0;
    m_cpt = 0;
    m_firstDegree = true;
}

void CGameplayBalance::start() {
    playGameSound(SOUND_MUSIC, ENDLESS, MUSIC_VOLUME);
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    score.scorePhysic_ingame = 0;
    score.scoreSocial_ingame = 0;
}

void CGameplayBalance::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    // Created only now, so its presence also tells resume that the instructions are over.
    m_accelerometer = std::make_shared<CAccelerometer>();
    m_accelerometer->setRequestedUpdateInterval(READING_INTERVAL);
    listen();
}

void CGameplayBalance::listen() {
    if (m_accelerometer) {
        m_accelerometer->listen(
            whileAlive(*this, [this](const platform::Acceleration& reading) { onAccUpdate(reading); }));
    }
}

void CGameplayBalance::stopListening() {
    if (m_accelerometer) {
        m_accelerometer->stopListening();
    }
}

void CGameplayBalance::onAccUpdate(const platform::Acceleration& reading) {
    const double m = std::hypot(reading.x, reading.y);
    // No direction, or a sensor fault: nothing to follow.
    if (!std::isfinite(reading.x) || !std::isfinite(reading.y) || !std::isfinite(m) || m == 0) {
        return;
    }
    // The clamp keeps a rounding error from leaving the range of acos, which would give NaN.
    // Readings x 3 and y 4 have length 5 and direction 0.6.
    const double direction = std::clamp(reading.x / m, -1.0, 1.0);
    // Between 0 and 180 degrees: direction 0 gives 90, direction 0.5 gives 60.
    m_directionDegNew = std::acos(direction) * 180 / std::numbers::pi;
    // Half the game's time, rounded up at a half: 45 gives 23, 30 gives 15. Several readings can
    // fall within the same second, so the flag lets the bubble show once.
    if (!m_showFeedBackSocial && getTimeRemainingGauge() == static_cast<std::int32_t>(std::floor(m_time / 2.0 + 0.5))) {
        m_showFeedBackSocial = true;
        showFeedBack("social", SOCIAL_BUBBLE);
    }
    // The first reading has nothing to be compared with; it only sets the starting direction, and
    // the plank stays still whatever way the device is held.
    if (m_firstDegree) {
        m_firstDegree = false;
    } else {
        const double change = m_directionDegNew - m_directionDeg;
        creak(change);
        tilt(change, direction);
        checkCollision();
        checkPosCharacter();
        if (m_character->x() > MAX_X || m_character->x() < MIN_X) {
            gameOver();
        }
    }
    m_directionDeg = m_directionDegNew;
}

// Plays a creak when the plank turns fast enough. m_cpt is 0 when a creak may sound and otherwise
// counts the readings since the last one. A plank resting at its limit is silent and clears the
// count.
void CGameplayBalance::creak(double change) {
    if (std::abs(plankAngle()) == ROTATION_MAX) {
        m_cpt = 0;
        return;
    }
    if (m_cpt == 0 && std::abs(change) <= CREAK_CHANGE) {
        return;
    }
    if (m_cpt == 0) {
        const int k = static_cast<int>(plime::CTools::randomInt(1, CREAKS + 1));
        playGameSound(SOUND_CREAK + std::to_string(k) + ".mp3", ONCE, CREAK_VOLUME);
    }
    // Runs from 1 to 9 and back to 0, so the tenth reading after a creak can creak again.
    m_cpt = (m_cpt + 1) % CREAK_PAUSE;
}

// Turns the plank by the change but slides the heart by the direction itself, so a device held
// still at a slant keeps it sliding. From direction 0 to 0.5 the angle falls from 90 to 60: the
// plank turns by -30, held at -28, and at speed 8 the heart moves 4 to the left.
void CGameplayBalance::tilt(double change, double direction) {
    const double angle = plankAngle() + change;
    m_balance->setRotation(angle);
    if (angle < 0) {
        m_character->setScaleX(-1);
    } else if (angle > 0) {
        m_character->setScaleX(1);
    }
    m_character->setX(m_character->x() - direction * m_rules->numberVariable("speed"));
    // What exceeds the limit is dropped, not remembered: 25 plus 6 stops at 28, and a following
    // change of -6 gives 22, not 25.
    m_balance->setRotation(std::clamp(angle, -ROTATION_MAX, ROTATION_MAX));
}

void CGameplayBalance::checkCollision() {
    if (m_item1->visible() && m_character->x() < PICK_LEFT) {
        pick(m_item1, m_item2);
        // Just the first pick of the game brings the bubble.
        if (m_nbItemsTouch == 1) {
            m_showFeedBackPhysic = true;
            showFeedBack("physic", PHYSIC_BUBBLE);
        }
    } else if (m_item2->visible() && m_character->x() > PICK_RIGHT) {
        pick(m_item2, m_item1);
    }
}

void CGameplayBalance::pick(const std::shared_ptr<MovieClip>& taken, const std::shared_ptr<MovieClip>& next) {
    ++m_nbItemsTouch;
    taken->setVisible(false);
    next->setVisible(true);
    next->gotoAndPlay(1);
    // The item's inner clip still stands on the frame the rule gave it in init, and that frame
    // selects the sounds.
    for (const ItemSound& item : getSoundItem(taken->child<MovieClip>("props_cont")->currentFrame())) {
        playGameSound(item.file, ONCE, item.volume);
    }
}

std::vector<CGameplayBalance::ItemSound> CGameplayBalance::getSoundItem(int frame) {
    switch (frame) {
        case 1:
            return {{"Jeu_equilibre_Manette_jeuVideo.mp3", 1}};
        case 2:
            return {{"Jeu_equilibre_BALLON.mp3", 0.8}, {"BANC_joueur_donne_objet_a_poubelle_ou_organe_02.mp3", 1}};
        case 3:
            return {{"Jeu_equilibre_Nourriture_saine.mp3", 0.8}};
        case 4:
            return {{"Jeu_equilibre_Junk_Food.mp3", 0.8}};
        case 5:
            return {{"Jeu_equilibre_Bouteille_Eau.mp3", 0.95}};
        case 6:
            return {{"Jeu_equilibre_Bouteille_Alcool.mp3", 0.95}};
        default:
            return {};
    }
}

// Picks the face from the plank's steepness: under 10 degrees either way coeur_0, from 10 to 20
// coeur_1, from 20 to 28 coeur_2. The bounds are open, so at exactly 10, 20 or 28 the current face
// stays. Testing that a face is not yet shown starts its endless sound once per change instead of
// at each reading.
void CGameplayBalance::checkPosCharacter() {
    const double r = plankAngle();
    const auto shown = [this](const char* heart) { return m_character->child(heart)->visible(); };
    if (!shown("coeur_1") && (between(r, LEVEL_LIMIT, STEEP_LIMIT) || between(r, -STEEP_LIMIT, -LEVEL_LIMIT))) {
        showHeart("coeur_1");
        playGameSound(std::string(HEART_1) + ".mp3", ENDLESS);
    } else if (!shown("coeur_2") &&
               (between(r, STEEP_LIMIT, ROTATION_MAX) || between(r, -ROTATION_MAX, -STEEP_LIMIT))) {
        showHeart("coeur_2");
        playGameSound(std::string(HEART_2) + ".mp3", ENDLESS);
    } else if (!shown("coeur_0") && between(r, -LEVEL_LIMIT, LEVEL_LIMIT)) {
        showHeart("coeur_0");
    }
}

void CGameplayBalance::showHeart(const char* shown) {
    // Both loops stop whichever face comes next, so a heartbeat never outlasts its face.
    CAudioManagerClient::stopFx(HEART_1);
    CAudioManagerClient::stopFx(HEART_2);
    for (const char* heart : HEARTS) {
        // The string_view compares the text; comparing two char pointers would compare addresses.
        m_character->child(heart)->setVisible(std::string_view(heart) == shown);
    }
}

void CGameplayBalance::gameOver() {
    // The outcome is decided: no pause menu opens during the slide.
    m_endGame = true;
    // Stops the readings and the clock, so no further step moves the heart during the slide and
    // the seconds left stay as they were for the score.
    pause();
    showHeart("coeur_3");
    playGameSound(HEART_FALL, ONCE);
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(SOUND_MUSIC));
    const double side = m_character->x() < 0 ? -1 : 1;
    m_balance->setRotation(side * ROTATION_MAX);
    const double from = m_character->x();
    // Carries the heart 500 further out on the side it fell from: from 445 it passes 695 at frame
    // 15 and reaches 945 at frame 30. The game ends when the slide does.
    plime::CTweenerAnimator slide(m_character);
    slide.addKeys("x", {{0, from},
                        {FALL_HALF_FRAME, from + side * FALL_SLIDE / 2},
                        {FALL_END_FRAME, from + side * FALL_SLIDE, {}, runtime::easing::outQuart}});
    slide.process(whileAlive(*this, [this] { endGame(false); }));
}

void CGameplayBalance::endTimer(bool) {
    pause();
    // The argument is ignored; the picks decide. As they alternate from the left, an even count
    // means every left item was followed by a right one: 0 and 1 lose, 2 wins, 3 loses.
    endGame(m_nbItemsTouch > 0 && m_nbItemsTouch % 2 == 0);
}

void CGameplayBalance::endGame(bool win) {
    if (!m_rules) {
        return;
    }
    m_endGame = true;
    // Outcome and scores are stored before the event, so its listeners find them ready.
    CScoreClient::getInstance().win = win;
    calculateScore();
    dispatchEventWith(plime::EventGame::END_GAME);
}

void CGameplayBalance::calculateScore() {
    auto& score = CScoreClient::getInstance();
    const double physic = static_cast<double>(m_nbItemsTouch) * m_rules->numberVariable("item_point");
    // A negative gauge counts as 0, or it would add social points.
    const double secondsLeft = std::max(getTimeRemainingGauge(), 0);
    // After a time-out no seconds are left and the maximum stays whole. With a maximum of 50 and a
    // malus of 2, a fall 20 seconds early leaves 10, and one 30 seconds early gives -10, stored as
    // 0.
    const double social = m_rules->numberVariable("maxSocial") - secondsLeft * m_rules->numberVariable("malusTime");
    score.scorePhysic_ingame = static_cast<std::int32_t>(std::min(physic, m_rules->numberVariable("maxPhysic")));
    score.scoreSocial_ingame = static_cast<std::int32_t>(std::max(social, 0.0));
}

void CGameplayBalance::pause() {
    stopListening();
    CGamePlayMJView::pause();
}

void CGameplayBalance::resume() {
    // Before the instructions end or once the outcome is decided, nothing reads and no clock runs.
    if (!m_accelerometer || !isRunning()) {
        return;
    }
    listen();
    CGamePlayMJView::resume();
}

void CGameplayBalance::cleanGame() {
    stopListening();
    if (m_character) {
        // A fall's slide may still be moving the heart when the game is cleaned.
        runtime::Runtime::current().tweener().removeTweens(m_character.get());
    }
    CGamePlayMJView::cleanGame();
}

void CGameplayBalance::dispose() {
    stopListening();
    m_accelerometer.reset();
    m_balance.reset();
    m_character.reset();
    m_item1.reset();
    m_item2.reset();
    CGamePlayMJView::dispose();
}

} // namespace client

/*
 * Leads the mission from the warning panel through the instructions to the circles, then turns
 * their touch and release events into a count of good holds. Each hold also shortens the shown
 * time that the circles share, and its release gives the time back. Reaching the wanted count
 * freezes the circles and, after a short wait, writes the score and sends the end event; a
 * time-out writes zeros instead. Circles exist only between the hiding of the instructions and the
 * clean-up, which can come from either cleanGame or dispose.
 */
#include "client/minigames/mission/CGamePlayMission.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CMissionRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* SOUND_WARNING = "MUSIQUE_APPARITION_PANNEAU_ATTENTION.mp3";
constexpr const char* SOUND_MUSIC = "MUSIQUE_boucle_OBJET_TOUCHE.mp3";
constexpr const char* SOUND_GOOD_LAYER = "OBJET_joueur_clic_BON_boucle_Sequence0";
constexpr const char* SOUND_BAD = "OBJET_joueur_clic_MAUVAIS_boucle.mp3";
constexpr std::int32_t GOOD_LAYERS = 4;
// Read at the count minus one, so it needs one entry for each layer.
constexpr double GOOD_LAYER_VOLUMES[GOOD_LAYERS] = {0.8, 0.9, 1, 1};
constexpr double MUSIC_LOWERED = 0.6;
constexpr double TITLE_SIZE = 74;
constexpr double TEXT_SIZE = 51;
constexpr double COUNTER_SIZE = 60;

std::string path(const char* file) {
    return std::string(CGamePlayMission::PATH_SOUND_MISSION) + file;
}

std::string goodLayer(std::int32_t count) {
    return path(SOUND_GOOD_LAYER) + std::to_string(count) + ".mp3";
}

void writeText(runtime::TextField& field, const char* key, double size) {
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, size);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key));
}

} // namespace

void CGamePlayMission::init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = PATH_SOUND_MISSION;
    // The cast comes before the line below, which moves the pointer away.
    m_missionRules = std::dynamic_pointer_cast<CMissionRulesData>(rules);
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_nbItemsTouch = m_rules->intVariable("nbItemsTouch");
    m_itemTouch = m_rules->requiredVariable("itemTouch");
    m_nbItemsSelectedGood = 0;
    m_counter = m_mc->child<runtime::TextField>("target_counter");
    plime::CTextFormatManager::applyFontToTextField(*m_counter, Constants::FONT_1, COUNTER_SIZE);
    writeCounter();
    m_mc->child<runtime::MovieClip>("target_icon")->gotoAndStop(m_itemTouch);
    m_setVolMusic = false;
    // Starts from the rule's value again, whatever the holds of an earlier game left in the shared
    // time.
    CCircleMission::setTimeSwitch(m_rules->numberVariable("timeSwitch"));
    m_warning = m_mc->child<runtime::MovieClip>("warning_anim");
}

// Only the panel is started here; the base's start waits for the tap that hideWarning hears.
void CGamePlayMission::start() {
    const auto panel = m_warning->child<runtime::DisplayObjectContainer>("warning");
    writeText(*panel->child<runtime::TextField>("txt1"), "MJ_MISSION_WARNING_TITLE", TITLE_SIZE);
    writeText(*panel->child<runtime::TextField>("txt2"), "MJ_MISSION_WARNING_TEXT", TEXT_SIZE);
    m_warning->setVisible(true);
    m_warning->play();
    m_mc->addEventListener(TouchEvent::TOUCH_TAP, this, &CGamePlayMission::hideWarning);
    CAudioManagerClient::playSFX(path(SOUND_WARNING), 1);
}

void CGamePlayMission::hideWarning(TouchEvent&) {
    CAudioManagerClient::stopFx(CAudioManagerClient::soundId(SOUND_WARNING));
    m_mc->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGamePlayMission::hideWarning);
    m_warning->setVisible(false);
    m_warning->stop();
    // An empty pointer tells dispose that the panel is gone and its sound already stopped.
    m_warning.reset();
    CGamePlayMJView::start();
    CAudioManagerClient::playSFX(path(SOUND_MUSIC), 0);
    setAxes(0);
}

void CGamePlayMission::hideInstructions() {
    // The circles are made this late because each begins to cycle as soon as it is set up.
    initCircle();
    CGamePlayMJView::hideInstructions();
}

void CGamePlayMission::initCircle() {
    const std::int32_t count = m_rules->intVariable("nbCircle");
    for (std::int32_t number = 1; number <= count; ++number) {
        auto circle = std::make_shared<CCircleMission>();
        // Listens before the circle is set up, so that no selection can go unheard.
        circle->addEventListener(EventClient::CIRCLE_SELECTED, this, &CGamePlayMission::onTouchCircle);
        // The second of four circles gets the index "4_2", while its lists are found under 2. A
        // number without lists would make at() throw, which the controller's check rules out.
        circle->init(m_missionRules->items.at(number), std::to_string(count) + "_" + std::to_string(number));
        m_circles.push_back(circle);
        m_mc->addChild(circle);
    }
}

void CGamePlayMission::onTouchCircle(CEventWithParam& event) {
    auto* circle = dynamic_cast<CCircleMission*>(event.target());
    const auto selection = std::any_cast<CircleSelection>(event.data());
    // A held circle is frozen, so its release is judged as its touch was and undoes what that
    // touch did.
    const bool good = selection.item == m_itemTouch;
    const double accelerate = m_rules->numberVariable("timeAccelerate");
    if (!selection.touch) {
        // With a timeSwitch of 2 and a timeAccelerate of 0.25, two holds bring the time to 1.5
        // seconds and their releases bring it back to 2. A shown time already running keeps its
        // length.
        CCircleMission::setTimeSwitch(CCircleMission::timeSwitch() + accelerate);
        if (good) {
            addRemoveOneItemGood(false);
        } else {
            CAudioManagerClient::stopFx(CAudioManagerClient::soundId(SOUND_BAD));
        }
        return;
    }
    circle->activeFx(good);
    CCircleMission::setTimeSwitch(CCircleMission::timeSwitch() - accelerate);
    if (good) {
        addRemoveOneItemGood(true);
        return;
    }
    CAudioManagerClient::playSFX(path(SOUND_BAD), 0);
    // Last: a penalty that ends the game removes it, circles and all, before it returns.
    removeTimeGauge(m_rules->intVariable("timeMalus"));
}

// Layers are stacked by count. The third hold raises the count to 3 and starts layer 3; a release
// then stops layer 3 before lowering the count to 2, whichever circle was let go. That is why the
// count changes first when adding and last when removing. A fifth hold has no layer, but still
// counts.
void CGamePlayMission::addRemoveOneItemGood(bool add) {
    if (add) {
        ++m_nbItemsSelectedGood;
        if (m_nbItemsSelectedGood <= GOOD_LAYERS) {
            CAudioManagerClient::playSFX(goodLayer(m_nbItemsSelectedGood), 0, "current_domain",
                                         GOOD_LAYER_VOLUMES[m_nbItemsSelectedGood - 1]);
        }
        if (!m_setVolMusic) {
            CAudioManagerClient::setVolumeFx(MUSIC_LOWERED, CAudioManagerClient::soundId(SOUND_MUSIC));
            m_setVolMusic = true;
        }
    } else {
        if (m_nbItemsSelectedGood <= GOOD_LAYERS) {
            CAudioManagerClient::stopFx(CAudioManagerClient::soundId(goodLayer(m_nbItemsSelectedGood)));
        }
        --m_nbItemsSelectedGood;
        // The music returns to full volume only when no good hold is left.
        if (m_nbItemsSelectedGood == 0 && m_setVolMusic) {
            CAudioManagerClient::setVolumeFx(1, CAudioManagerClient::soundId(SOUND_MUSIC));
            m_setVolMusic = false;
        }
    }
    writeCounter();
    // The count moves by one at a time, so an equality test cannot miss the goal.
    if (m_nbItemsSelectedGood != m_nbItemsTouch) {
        return;
    }
    m_endGame = true;
    pause();
    disableGui();
    // Stopped circles no longer report releases, so a finger lifted during the wait cannot lower
    // the winning count or raise the shared time.
    for (const auto& circle : m_circles) {
        stopCircle(*circle);
    }
    plime::CWaiter::wait(whileAlive(*this, [this] { endGame(); }), WIN_WAIT_FRAMES);
}

void CGamePlayMission::writeCounter() {
    m_counter->setText(std::to_string(m_nbItemsSelectedGood) + "/" + std::to_string(m_nbItemsTouch));
}

void CGamePlayMission::stopCircle(CCircleMission& circle) {
    circle.removeEventListener(EventClient::CIRCLE_SELECTED, this, &CGamePlayMission::onTouchCircle);
    circle.stopAnim();
}

void CGamePlayMission::endGame() {
    // Once the rules are released there is nothing to score, so neither a win nor an end is
    // reported.
    if (!m_rules) {
        return;
    }
    CScoreClient::getInstance().win = true;
    pause();
    // With a coefPoint of 2.5 and 13 seconds left, 32.5 becomes 32, and a pointMax of 30 then
    // brings it to 30. The cap is applied before the conversion to a whole number.
    const double points = std::trunc(m_rules->numberVariable("coefPoint") * getTimeRemainingGauge());
    setAxes(static_cast<std::int32_t>(std::min(points, static_cast<double>(m_rules->intVariable("pointMax")))));
    // Sent after the score is written, so that its listeners find the final values.
    dispatchEventWith(plime::EventGame::END_GAME);
}

void CGamePlayMission::setAxes(std::int32_t points) {
    auto& score = CScoreClient::getInstance();
    score.scorePhysic_ingame = score.scoreMental_ingame = score.scoreSocial_ingame = points;
}

// The axes are zeroed before the base ends the game, so that a loss cannot carry points along.
void CGamePlayMission::endTimer(bool win) {
    m_endGame = true;
    setScoreLose();
    CGamePlayMJView::endTimer(win);
}

void CGamePlayMission::setScoreLose() {
    setAxes(0);
}

// Runs from both cleanGame and dispose; the emptied list leaves a second call nothing to do.
// Stopping comes before disposal, so a circle being taken apart no longer reports to the game.
void CGamePlayMission::removeCircles() {
    for (const auto& circle : m_circles) {
        stopCircle(*circle);
        circle->dispose();
        if (m_mc) {
            m_mc->removeChild(circle.get());
        }
    }
    m_circles.clear();
}

void CGamePlayMission::cleanGame() {
    CGamePlayMJView::cleanGame();
    removeCircles();
}

void CGamePlayMission::dispose() {
    if (m_mc) {
        m_mc->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGamePlayMission::hideWarning);
    }
    // Still set only if the game is left before the panel was tapped away, when its sound may
    // still be playing.
    if (m_warning) {
        CAudioManagerClient::stopFx(CAudioManagerClient::soundId(SOUND_WARNING));
        m_warning.reset();
    }
    removeCircles();
    CGamePlayMJView::dispose();
    m_missionRules.reset();
}

} // namespace client

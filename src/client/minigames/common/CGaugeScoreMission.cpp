// The score gauge's ending after the mission: the balance bonus after a win, the day's scores emptied after a loss.
#include <algorithm>

#include "client/config/Constants.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "client/tools/CToolsClient.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {
namespace {

using runtime::MovieClip;

// Wait before the three balances empty. animFail hands the same number to the count of the total.
constexpr int LOST_RESET_DELAY = 15;
// Longer than the reset it follows: 15 frames of wait and 45 of tween make 60, so the next button
// comes 5 frames after the balances have settled.
constexpr int LOST_NEXT_DELAY = 65;
constexpr int RESET_FRAMES = 45;
constexpr double RESET_TOP_Y = 56;
constexpr int METER_CLIMB_FRAMES = 30;
// Shorter than the climb of 30 frames, so the container starts its fall while the bar is still
// growing.
constexpr int METER_FALL_DELAY = 19;
// A frame of m_equilibrometer, not a duration. Both a lost mission and the last balance zone jump
// to it.
constexpr int CONTAINER_FALL = 30;
constexpr int SHAKE_FROM = 5;
constexpr int JACKPOT_WATCH = 60;
constexpr int JACKPOT_HOLD = 35;
constexpr int MULTIPLIER_END = 119;
constexpr int SHINE_FROM = 45;
constexpr int NEXT_AFTER_BONUS = 45;
constexpr double END_PANEL_X = 714;
constexpr double END_PANEL_Y = 396;

// Takes the bare name of a sound: play("JACKpot") asks for "sound/JACKpot.mp3", once and at full
// volume. Zero loops keeps a sound repeating, as for the smoke.
void play(const std::string& name, std::int32_t loops = 1, double volume = 1) {
    CAudioManagerClient::playSFX("sound/" + name + ".mp3", loops, "current_domain", volume);
}

} // namespace

// The meter and the total start at once, the balances 15 frames later. Nothing here waits for
// another animation to end: the steps are kept in order by their delays alone, so changing one
// length means checking the others.
void CGaugeScore::lostMission() {
    later(LOST_RESET_DELAY, [this] {
        for (int axis = 0; axis < 3; ++axis) {
            showAnimBalanceReset(axis);
        }
    });
    animEquilibrometerFail();
    animFail();
    later(LOST_NEXT_DELAY, [this] { showBtNext(); });
}

void CGaugeScore::showAnimBalanceReset(int axis) {
    Balance& balance = m_balances[static_cast<std::size_t>(axis)];
    tween(*balance.icon, {{"scaleX", 0}, {"scaleY", 0}}, RESET_FRAMES);
    tween(*balance.arrow, {{"rotation", -50}}, RESET_FRAMES);
    // Starts 5 frames late and runs 5 frames less, so that it ends with the icon and the arrow: 5
    // + 40 = 45.
    tween(*balance.top, {{"y", RESET_TOP_Y}}, RESET_FRAMES - 5, 5);
    // The three axes are reset in the same call, so only the first one plays the sounds; otherwise
    // each would sound three times over.
    if (axis == 0) {
        play("TABLEAU_ECHEC_balance_remonte_seq01", 1, 0.7);
        play("TABLEAU_ECHEC_symbole_sur_balance_degonfle03");
    }
}

void CGaugeScore::animEquilibrometerFail() {
    play("TABLEAU_ECHEC_equilibribrometre_grimpe", 1, 0.8);
    // The smoke waits for the full bar, at frame 30, by which time the fall begun at frame 19 is
    // already under way.
    tween(*m_gaugeEquil, {{"scaleX", 1}}, METER_CLIMB_FRAMES, 0, runtime::easing::linear, [this] {
        m_equilibrometer->child<MovieClip>("smoke_1")->gotoAndPlay(1);
        m_equilibrometer->child<MovieClip>("smoke_2")->gotoAndPlay(1);
        play("TABLEAU_ECHEC_Boucle_FUMEE", 0, 0.6);
    });
    later(METER_FALL_DELAY, [this] {
        m_equilibrometer->gotoAndPlay(CONTAINER_FALL);
        play("TABLEAU_ECHEC_equilibrometre_se_leve_puis_retombe_a_plat");
    });
}

void CGaugeScore::animFail() {
    play("TABLEAU_ECHEC_score_bleu_degringole_a_zero");
    // The total shows 0 once its count is over, so that the count never writes over it.
    count(*m_textScoreTotal, m_scoreTotal, 0, LOST_RESET_DELAY, false, [this] {
        m_scoreTotal = 0;
        showTotal();
    });
}

// Empties the day in the shared score client, both the three axes and the totals. The number on
// screen comes from m_scoreTotal, which is left alone here and is zeroed by animFail.
void CGaugeScore::zeroDay() {
    auto& score = CScoreClient::getInstance();
    score.scorePhysic = score.scoreMental = score.scoreSocial = 0;
    score.scoreTotal = 0;
    score.scoreAllDay = 0;
    m_bonusEnd = false;
    activeBtNext();
}

// First step of a chain in which each step starts the next: end panel, trembling meter, then
// either the multiplier and its bonus or the smoke, and last the next button.
void CGaugeScore::showTextEndGame() {
    m_instructions = CLibraryClip::make("START_PANEL");
    m_instructions->setX(END_PANEL_X);
    m_instructions->setY(END_PANEL_Y);
    plime::CLayerManager::getInstance().addChild(m_instructions, Constants::LAYER_POPUP);
    // The clip stays in m_instructions because the callback needs it to take the panel off its
    // layer, and must do so before the pointer is reset.
    m_endPanel.play(m_instructions, plime::CDictionaryManager::getInstance().getContentFromCommonDIco("END_GAME"),
                    whileAlive(*this, [this] {
                        plime::CLayerManager::getInstance().removeChild(*m_instructions);
                        m_instructions.reset();
                        showAnimFinalEquilibrometer();
                    }));
}

void CGaugeScore::showAnimFinalEquilibrometer() {
    m_outerMeter->addEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::nextAnimEquilibrometer);
    m_outerMeter->gotoAndPlay(SHAKE_FROM);
    play("Equilibribrometre_TREMBLE");
}

// Called on each frame while the outer meter trembles, and does nothing until its last frame. It
// then removes itself before rewinding the clip, so that the zone is judged once.
void CGaugeScore::nextAnimEquilibrometer(runtime::Event&) {
    if (m_outerMeter->currentFrame() != m_outerMeter->totalFrames()) {
        return;
    }
    m_outerMeter->removeEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::nextAnimEquilibrometer);
    m_outerMeter->gotoAndStop(1);
    const auto zone = CScoreClient::getInstance().getZoneBalance();
    // The last zone earns no multiplier: the chain skips addBonus, and the end of smoke_1 brings
    // the next button instead. With a length of 5, zone 4 comes here and zones 0 to 3 go on.
    if (zone.zone >= zone.length - 1) {
        auto smoke = m_equilibrometer->child<MovieClip>("smoke_1");
        smoke->addEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::endAnimEquilSmoke);
        m_equilibrometer->gotoAndPlay(CONTAINER_FALL);
        return;
    }
    // Zone 0 is the best result, the only one with the jackpot lights and sound.
    if (zone.zone == 0) {
        // The wobble is frames 1 to 20 of the container, which rests on its frame 1.
        m_equilibrometer->play();
        m_jackpotLight->play();
        m_jackpotSpots->play();
        play("JACKpot");
    } else {
        play("NUMERO_brillant_sort_de_lequilibrometre");
    }
    // The better the zone, the higher the frame: zone 0 shows frame 5, zone 1 frame 4, zone 3
    // frame 2. The pulse is a second clip and must show the same frame.
    const int frame = 5 - zone.zone;
    m_multiplicator->child<MovieClip>("multiplicator")->gotoAndStop(frame);
    m_multiplicator->child<MovieClip>("multiplicator_pulse")->gotoAndStop(frame);
    m_multiplicator->addEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::checkFrame);
    m_multiplicator->play();
}

// Compares frames for equality, so both watched numbers must be frames that the multiplier clip
// plays through.
void CGaugeScore::checkFrame(runtime::Event&) {
    const int frame = m_multiplicator->currentFrame();
    if (frame == JACKPOT_WATCH && CScoreClient::getInstance().getZoneBalance().zone == 0) {
        // The jackpot clips are watched only from here on; before this frame, reaching their last
        // frame does not stop them.
        m_jackpotSpots->addEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::endAnim);
        m_jackpotLight->addEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::endAnim);
    } else if (frame == MULTIPLIER_END) {
        m_multiplicator->removeEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::checkFrame);
        addBonus();
    }
}

// Serves both jackpot clips, telling them apart by the event's current target. Each is rewound and
// released on its own, at its own last frame.
void CGaugeScore::endAnim(runtime::Event& event) {
    auto* clip = dynamic_cast<MovieClip*>(event.currentTarget());
    if (clip == nullptr) {
        return;
    }
    if (clip == m_jackpotLight.get() && clip->currentFrame() == JACKPOT_HOLD) {
        // Pushes the light past frame 35, so that it can run on to its last frame and be stopped
        // there.
        clip->gotoAndPlay(JACKPOT_HOLD + 1);
    } else if (clip->currentFrame() == clip->totalFrames()) {
        clip->gotoAndStop(1);
        clip->removeEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::endAnim);
    }
}

// Keeps the bonus in m_bonus, so that the count and the sum made after it use the same value. With
// a total of 300 and a bonus of 60, the text counts from 300 to 360 and m_scoreTotal becomes 360
// only when the count is over.
void CGaugeScore::addBonus() {
    m_bonus = CScoreClient::getInstance().bonusBalance();
    play("CHIFFRE_BLEU_Calcul_tout_seul_apres_les_balances");
    count(*m_textScoreTotal, m_scoreTotal, m_scoreTotal + m_bonus, 1, false, [this] {
        m_scoreTotal += m_bonus;
        m_bonusEnd = false;
        showTotal();
        play("CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere_BOUCLE_rayon_de_lumiere", 0, 1);
        play("CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere");
        m_animScoreTotal->gotoAndPlay(SHINE_FROM);
        later(NEXT_AFTER_BONUS, [this] { activeBtNext(); });
    });
}

// Ends the branch without a bonus: the total stays as it was, and the next button is armed once
// the smoke has played to its end.
void CGaugeScore::endAnimEquilSmoke(runtime::Event& event) {
    auto* smoke = dynamic_cast<MovieClip*>(event.currentTarget());
    if (smoke != nullptr && smoke->currentFrame() == smoke->totalFrames()) {
        smoke->removeEventListener(runtime::event::ENTER_FRAME, this, &CGaugeScore::endAnimEquilSmoke);
        m_bonusEnd = false;
        activeBtNext();
    }
}

} // namespace client

/*
 * Plays a sequence-repeating game as a cycle of demonstration and player's turn. Once the
 * instructions are hidden, a demonstration queues its steps and the coming turn as frame waits;
 * the turn starts the clock and arms the buttons, and each tap is compared with the step at the
 * current position. A wrong tap queues a new demonstration, while the last correct one queues the
 * win animation, the scoring and the end event. Waits go on during a pause, so flags shared by the
 * turn, pause and resume code decide whether the clock and buttons may run.
 */
#include "client/minigames/simon/CGameplaySimon.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/progress/CScoreClient.hpp"
#include "client/rules/CSimonRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

using runtime::MovieClip;
using runtime::TouchEvent;

constexpr const char* FOOT = "Foot";
constexpr const char* VOLLEY = "Volley";
constexpr const char* DISCO = "Disco";
constexpr const char* BUTTON_PREFIX = "bt_";
constexpr int PLAY_FRAME = 2;
constexpr double TEXT_HOLD_MS = 1000;
constexpr double TEXT_FADE_SECONDS = 0.5;
constexpr double MUSIC_LOWERED = 0.4;
constexpr std::int32_t ONCE = 1;
constexpr std::int32_t ENDLESS = 0;

/// What a sound group plays and how loud.
struct Group {
    const char* name;
    double music;
    /// The music at the start of each demonstration; below 0 leaves it as it is.
    double musicReset;
    double error;
    double voice;
    bool lowersMusic;
    /// The voices of characters 1 to 6; an empty name is no voice.
    std::array<const char*, 6> voices;
};

// Foot does not lower its music on a mistake, so it needs no reset and holds -1. The other two are
// lowered and get their normal volume back at the next demonstration.
constexpr std::array<Group, 3> GROUPS{{
    {FOOT, 0.9, -1, 0.8, 0.8, false, {"REIN_MEC", "ESTOMAC", "REIN_FILLE", "HYPO", "", ""}},
    {VOLLEY, 0.7, 0.7, 0.9, 0.7, true, {"ESTOMAC", "REINS", "HYPO", "INTESTIN", "POUMONS", ""}},
    {DISCO, 0.8, 0.8, 0.9, 0.6, true, {"INTESTIN", "ESTOMAC", "THYMUS", "PROSTATE", "UTERUS", "HYPO"}},
}};

const Group& groupOf(const std::string& name) {
    const auto found =
        std::find_if(GROUPS.begin(), GROUPS.end(), [&](const Group& group) { return name == group.name; });
    // An unknown name gets the last entry, so Disco must stay last to match the fallback of
    // groupForScene().
    return found == GROUPS.end() ? GROUPS.back() : *found;
}

std::string groupForScene(const std::string& bg) {
    return bg == "GAME_1" ? FOOT : bg == "GAME_2" ? VOLLEY : DISCO;
}

std::string sound(const std::string& file) {
    return std::string(CGameplaySimon::SOUND_FOLDER) + file + ".mp3";
}

/// Puts a good or bad clip back to its rest and plays it from its first moving frame.
void replay(MovieClip& clip) {
    if (clip.currentFrame() != 1) {
        clip.gotoAndStop(1);
    }
    clip.setVisible(true);
    clip.gotoAndPlay(PLAY_FRAME);
}

} // namespace

void CGameplaySimon::init(std::shared_ptr<MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    const auto& simon = static_cast<const CSimonRulesData&>(*m_rules);
    const std::string bg = m_rules->requiredVariable("bg");
    m_game = CLibraryClip::make(bg);
    m_nbBt = m_rules->intVariable("nbPersosActive");
    const auto drawn =
        static_cast<std::size_t>(plime::CTools::randomInt(0, static_cast<double>(simon.patterns.size())));
    // The upper bound of the draw is the size itself, so the index is clamped: with 3 sequences, a
    // draw of 3 becomes 2. An empty list would make size() - 1 wrap around, which the controller's
    // check rules out.
    m_sequence = simon.patterns[std::min(drawn, simon.patterns.size() - 1)];
    m_nbMistake = 0;
    m_currentPosSequence = 0;
    m_pair.reset();
    if (simon.pair) {
        m_pair = std::pair(std::stoi(simon.pair->at(0)), std::stoi(simon.pair->at(1)));
    }
    const auto clipsOf = [&](const std::string& name) {
        return Character{m_game->child<MovieClip>(name), m_game->child<MovieClip>(name + "_good"),
                         m_game->child<MovieClip>(name + "_bad")};
    };
    m_characters.clear();
    m_buttons.clear();
    for (int n = 1; n <= m_nbBt; ++n) {
        m_characters[n] = clipsOf("character_" + std::to_string(n));
        m_buttons.push_back(m_game->child(BUTTON_PREFIX + std::to_string(n)));
    }
    if (m_pair) {
        // A mirror beyond the armed characters gets clips but no button. With 3 buttons and the
        // pair 1 and 5, the map holds 1, 2, 3 and 5. A mirror that already takes part just gets
        // the same clips again.
        m_characters[m_pair->second] = clipsOf("character_" + std::to_string(m_pair->second));
    }
    m_player = clipsOf("player");
    for (int n = 1; n <= m_nbBt; ++n) {
        playCharacter(n, State::Idle);
    }
    playPlayer(State::Idle);
    m_mc->addChildAt(m_game, 0);
    m_groupSound = groupForScene(bg);
    m_cleaned = m_paused = m_playerTurn = m_turnDue = m_buttonsArmed = false;
    m_demonstration = 0;
}

void CGameplaySimon::dispose() {
    // Listeners come off while the buttons and clips are still held; once the lists below are
    // cleared, there would be nothing left to remove them from.
    disableBt();
    stopWatching();
    if (m_game && m_mc) {
        m_mc->removeChild(m_game.get());
    }
    m_game.reset();
    m_sequence.clear();
    m_characters.clear();
    m_player = {};
    m_buttons.clear();
    CGamePlayMJView::dispose();
}

void CGameplaySimon::start() {
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    score.scoreMental_ingame = 0;
    score.scoreSocial_ingame = 0;
    CAudioManagerClient::playSFX(sound("MUSIQUE_boucle_SIMON_" + m_groupSound), ENDLESS, "current_domain",
                                 groupOf(m_groupSound).music);
}

void CGameplaySimon::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    // The clock waits for the player's turn.
    CGamePlayMJView::pause();
    playSequence();
}

std::string CGameplaySimon::musicId() const {
    return "MUSIQUE_boucle_SIMON_" + m_groupSound;
}

void CGameplaySimon::later(std::int32_t frames, std::function<void()> call) {
    // The demonstration number is copied when the wait is queued and compared when it ends. A wait
    // queued in demonstration 2 is dropped once m_demonstration is 3.
    plime::CWaiter::wait(whileAlive(*this,
                                    [this, demonstration = m_demonstration, call = std::move(call)] {
                                        if (!m_cleaned && demonstration == m_demonstration) {
                                            call();
                                        }
                                    }),
                         frames);
}

void CGameplaySimon::playSequence() {
    // This must come before the waits are queued, so that they carry the new number and those of
    // the previous demonstration lapse.
    ++m_demonstration;
    if (const double reset = groupOf(m_groupSound).musicReset; reset >= 0) {
        CAudioManagerClient::setVolumeFx(reset, musicId());
    }
    m_currentPosSequence = 0;
    const std::int32_t speed = m_rules->intVariable("speedSequence");
    // The steps are queued together, not one from another. With speedSequence 30 and 4 steps, they
    // play at 0, 30, 60 and 90 frames, and the turn falls due at 90 + 20 = 110. The sequence must
    // not be empty, or size() - 1 below would wrap around.
    for (std::size_t step = 0; step < m_sequence.size(); ++step) {
        const int n = std::stoi(m_sequence[step]);
        later(speed * static_cast<std::int32_t>(step), [this, n] { playCharacter(n, State::Good); });
    }
    later(speed * static_cast<std::int32_t>(m_sequence.size() - 1) + TURN_DELAY, [this] { startPlayer(); });
}

void CGameplaySimon::startPlayer() {
    if (m_endGame) {
        return;
    }
    // The wait can end under the pause menu. The turn is then only noted, and resume() calls this
    // method again.
    if (m_paused) {
        m_turnDue = true;
        return;
    }
    m_turnDue = false;
    m_playerTurn = true;
    showText("textPlay");
    CGamePlayMJView::resume();
    activeBt();
}

void CGameplaySimon::showText(const char* variable) {
    // The rule's variable holds a dictionary key, not the text to show.
    setTextInstructions(
        plime::CDictionaryManager::getInstance().getContentFromCommonDIco(m_rules->requiredVariable(variable)));
    showFxTextInstruction(TEXT_HOLD_MS, TEXT_FADE_SECONDS);
}

void CGameplaySimon::activeBt() {
    // Keeps a second call from adding the tap listeners twice.
    if (m_buttonsArmed) {
        return;
    }
    m_buttonsArmed = true;
    for (const auto& button : m_buttons) {
        button->addEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySimon::onTouchCharacter);
    }
}

void CGameplaySimon::disableBt() {
    if (m_buttonsArmed) {
        m_buttonsArmed = false;
        for (const auto& button : m_buttons) {
            button->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGameplaySimon::onTouchCharacter);
        }
    }
    // The clock stops even when the buttons were not armed, so callers use this method for both
    // and need no pause of their own.
    CGamePlayMJView::pause();
}

void CGameplaySimon::onTouchCharacter(TouchEvent& event) {
    const auto* button = dynamic_cast<const runtime::DisplayObject*>(event.currentTarget());
    if (!m_buttonsArmed || !button) {
        return;
    }
    const std::string tapped = button->name().substr(std::string_view(BUTTON_PREFIX).size());
    // The button's name without its prefix is compared as text: "bt_4" gives "4", which must equal
    // the current step. The position stays within the sequence because the last correct tap
    // disarms the buttons.
    if (tapped != m_sequence[m_currentPosSequence]) {
        const Group& group = groupOf(m_groupSound);
        CAudioManagerClient::playSFX(sound("SIMON_" + m_groupSound + "_ERREUR"), ONCE, "current_domain", group.error);
        if (group.lowersMusic) {
            CAudioManagerClient::setVolumeFx(MUSIC_LOWERED, musicId());
        }
        ++m_nbMistake;
        // With the turn closed, a pause and resume during the replay wait cannot arm the buttons
        // again. The position is left as it is here, since playSequence() sets it back to 0.
        m_playerTurn = false;
        disableBt();
        showText("textLose");
        for (int n = 1; n <= m_nbBt; ++n) {
            playCharacter(n, State::Bad);
        }
        playPlayer(State::Bad);
        later(REPLAY_DELAY, [this] { playSequence(); });
        return;
    }
    ++m_currentPosSequence;
    // The mental score uses this time, so the wait and animation after the last tap cost no
    // points.
    m_secondsAtLastTap = getTimeRemainingGauge();
    // This runs before m_endGame is set below, because playCharacter() gives no voice once the
    // game has ended and the last tap would be silent.
    playCharacter(std::stoi(tapped), State::Good);
    playPlayer(State::Good);
    if (!m_showFeedBackSocial) {
        m_showFeedBackSocial = true;
        showFeedBack("social", BUBBLE);
    }
    if (m_currentPosSequence == m_sequence.size()) {
        m_endGame = true;
        m_playerTurn = false;
        disableBt();
        later(WIN_DELAY, [this] { endGameAnim(); });
    }
}

void CGameplaySimon::playCharacter(int n, State state) {
    const auto found = m_characters.find(n);
    if (found == m_characters.end()) {
        return;
    }
    play(found->second, state, &CGameplaySimon::endAnim);
    if (state == State::Good && !m_endGame) {
        playSoundCharacter(n);
    }
    // The mirror follows its partner in every state, but not the reverse: tapping the second
    // character leaves the first alone. It also goes idle when the partner's clip ends, even if
    // its own is still playing.
    if (m_pair && n == m_pair->first) {
        playCharacter(m_pair->second, state);
    }
}

void CGameplaySimon::playPlayer(State state) {
    play(m_player, state, &CGameplaySimon::endAnimPlayer);
}

// Switches one character or the player to a state. `watch` must be the same method for every call
// on the same clips, since it is both the listener removed from the old state and the one added
// for the new.
void CGameplaySimon::play(Character& clips, State state, void (CGameplaySimon::*watch)(runtime::Event&)) {
    clips.idle->setVisible(false);
    // A state cuts the one before it short, whose end must not come in the middle of this one.
    for (const auto& clip : {clips.good, clips.bad}) {
        clip->removeEventListener(runtime::event::ENTER_FRAME, this, watch);
        clip->stop();
        clip->setVisible(false);
    }
    if (state == State::Idle) {
        for (const auto& clip : {clips.idle, clips.good, clips.bad}) {
            // Taps are listened for on the buttons, so the clips themselves take no touches.
            clip->setTouchable(false);
        }
        clips.idle->setVisible(true);
        return;
    }
    auto& clip = state == State::Good ? *clips.good : *clips.bad;
    clip.addEventListener(runtime::event::ENTER_FRAME, this, watch);
    replay(clip);
}

void CGameplaySimon::endAnim(runtime::Event& event) {
    const auto* clip = dynamic_cast<MovieClip*>(event.currentTarget());
    if (!clip) {
        return;
    }
    // The event gives only the clip, so its owner is found by comparing pointers. Nothing happens
    // until the clip reaches its last frame; then the character goes back to idle, and a mirror
    // with it.
    for (auto& [n, clips] : m_characters) {
        if (clip == clips.good.get() || clip == clips.bad.get()) {
            if (clip->currentFrame() == clip->totalFrames()) {
                clips.good->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnim);
                clips.bad->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnim);
                playCharacter(n, State::Idle);
            }
            return;
        }
    }
}

void CGameplaySimon::endAnimPlayer(runtime::Event& event) {
    const auto* clip = dynamic_cast<MovieClip*>(event.currentTarget());
    if (clip && clip->currentFrame() == clip->totalFrames()) {
        m_player.good->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnimPlayer);
        m_player.bad->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnimPlayer);
        playPlayer(State::Idle);
    }
}

void CGameplaySimon::stopWatching() {
    for (auto& [n, clips] : m_characters) {
        clips.good->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnim);
        clips.bad->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnim);
    }
    // The player has no clips before init() or after dispose(), so this may be called at either
    // time.
    if (m_player.good) {
        m_player.good->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnimPlayer);
        m_player.bad->removeEventListener(runtime::event::ENTER_FRAME, this, &CGameplaySimon::endAnimPlayer);
    }
}

void CGameplaySimon::playSoundCharacter(int n) {
    const Group& group = groupOf(m_groupSound);
    // Sounds are held under the pause menu, and one started there would be held at the resume instead.
    if (m_paused || n < 1 || n > static_cast<int>(group.voices.size()) || *group.voices[n - 1] == '\0') {
        return;
    }
    CAudioManagerClient::playSFX(sound("SIMON_" + m_groupSound + "_" + group.voices[n - 1]), ONCE, "current_domain",
                                 group.voice);
}

void CGameplaySimon::endGameAnim() {
    CAudioManagerClient::playSFX(sound("SIMON_" + m_groupSound + "_Victoire"), ONCE);
    CAudioManagerClient::stopFx(musicId());
    for (int n = 1; n <= m_nbBt; ++n) {
        // m_endGame is already set, so the characters move together without their voices over the
        // victory sound.
        playCharacter(n, State::Good);
    }
    playPlayer(State::Good);
    if (!m_showFeedBackMental) {
        m_showFeedBackMental = true;
        showFeedBack("mental", BUBBLE);
    }
    later(END_DELAY, [this] { endGame(); });
}

void CGameplaySimon::endGame() {
    CScoreClient::getInstance().win = true;
    // The win and the scores are stored before the event goes out, so that its listeners can read
    // them.
    calculateScore();
    dispatchEventWith(plime::EventGame::END_GAME);
}

void CGameplaySimon::calculateScore() {
    auto& score = CScoreClient::getInstance();
    // At 2.5 points a second and 13 seconds left, 32.5 is cut to 32, and a maximum of 30 then
    // makes it 30.
    const double mental = std::trunc(m_rules->numberVariable("pointBySecondMental") * m_secondsAtLastTap);
    score.scoreMental_ingame = static_cast<std::int32_t>(std::min(mental, m_rules->numberVariable("pointMaxMental")));
    // With a maximum of 20 and a malus of 5, 3 mistakes leave 5 points; 5 mistakes would give -5,
    // which is raised to 0.
    const double social =
        std::trunc(m_rules->numberVariable("maxSocial") - m_rules->numberVariable("malusSocial") * m_nbMistake);
    score.scoreSocial_ingame = static_cast<std::int32_t>(std::max(social, 0.0));
}

// The argument is ignored: running out of time is passed on as a loss in any case.
void CGameplaySimon::endTimer(bool) {
    disableBt();
    m_playerTurn = false;
    auto& score = CScoreClient::getInstance();
    score.scoreMental_ingame = 0;
    score.scoreSocial_ingame = 0;
    CGamePlayMJView::endTimer(false);
}

void CGameplaySimon::pause() {
    m_paused = true;
    // m_playerTurn is left as it is, which is how resume() knows that a turn was under way.
    disableBt();
}

void CGameplaySimon::resume() {
    m_paused = false;
    if (m_endGame) {
        return;
    }
    // A turn that fell due starts in full, with its text; one that was interrupted just gets its
    // clock and buttons back. When neither applies, a demonstration or a replay wait is running
    // and the clock must stay stopped.
    if (m_turnDue) {
        startPlayer();
    } else if (m_playerTurn) {
        CGamePlayMJView::resume();
        activeBt();
    }
}

void CGameplaySimon::cleanGame() {
    CGamePlayMJView::cleanGame();
    // From here on, waits still queued by later() end without calling anything, so no step, turn
    // or end event follows the cleanup.
    m_cleaned = true;
    disableBt();
    stopWatching();
}

} // namespace client

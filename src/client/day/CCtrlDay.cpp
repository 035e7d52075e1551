/*
 * Carries one day from its record to its end. The answer to the sunrise library's load starts the
 * first mini-game's preparation and then the clip; while the clip plays, m_endIntro and m_loadedMJ
 * tell which of the two is still awaited. After "initialised" the first mini-game waits for an
 * outside call to showMJ, whereas later ones are shown as soon as they are ready. When the list is
 * used up, the day is saved and the end screen takes over. Delayed callbacks compare m_run with
 * the number they captured, so a restart or dispose silences them.
 */
#include "client/day/CCtrlDay.hpp"

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/day/CFinalScreen.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/Singletons.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

using plime::EventGame;

// An empty function here means that makeKind uses the game's own kinds.
CCtrlDay::Kinds& kinds() {
    static CCtrlDay::Kinds made;
    return made;
}

std::shared_ptr<CCtrlMJ> makeKind(std::string_view kind) {
    return kinds() ? kinds()(kind) : CMiniGameKinds::make(kind);
}

void postOnHub(const char* type) {
    plime::CEventManager::getInstance().dispatchEventWith(type);
}

} // namespace

void CCtrlDay::setKinds(Kinds made) {
    // The tear-down hook is registered once, however often the kinds change; it clears this flag
    // too, so that setKinds can register again afterwards.
    static bool registered = false;
    if (!registered) {
        registered = true;
        plime::Singletons::onTearDown([] {
            kinds() = nullptr;
            registered = false;
        });
    }
    kinds() = std::move(made);
}

// Counts the thresholds reached, in whatever order they come; equality is enough. A total of 200
// against 100, 200 and 300 gives 2, and an empty list gives 0.
std::int32_t CCtrlDay::starsFor(std::int32_t total, const std::vector<std::int32_t>& thresholds) {
    std::int32_t stars = 0;
    for (const std::int32_t threshold : thresholds) {
        if (total >= threshold) {
            ++stars;
        }
    }
    return stars;
}

void CCtrlDay::init(std::int32_t numDay, bool replay) {
    // Raised before any other step, so answers still pending from an earlier run no longer match.
    ++m_run;
    m_finalAhead.reset();
    m_replay = replay;
    m_numDay = numDay;
    m_endIntro = false;
    m_loadedMJ = false;
    m_currentMJ = 0;
    CScoreClient::getInstance().resetScoreDay();
    // The sign is checked before the cast, since -1 as a std::size_t would be a huge index.
    m_day = numDay < 0 ? nullptr : CGameRulesManager::getInstance().getDayData(static_cast<std::size_t>(numDay));
    if (!m_day || m_day->list_mj.empty()) {
        abandon("the game rules have no mini-games for day index " + std::to_string(numDay));
        return;
    }
    const std::string url = SUNRISE_LIBRARY + plime::Factory::getSingleton<Settings>("Settings")->getVersion();
    m_loaderId = plime::CResourceManager::getInstance().load(
        url, plime::CResourceManager::CURRENT_DOMAIN,
        whileAlive(*this, [this, run = m_run](const plime::CResourceObject& answer) {
            // If run 1 asked for the library and a restart made m_run 2, the late answer is
            // dropped here.
            if (run == m_run) {
                loadedSunrise(answer);
            }
        }));
}

void CCtrlDay::loadedSunrise(const plime::CResourceObject& answer) {
    if (answer.success) {
        plime::CDebug::log("succefully load " + answer.url);
    } else {
        plime::CDebug::log("error loading file : " + answer.url + " (" + answer.error + ")",
                           plime::CDebug::TRACE_ERROR);
    }
    // Both steps run after a failed load as well: the day can go on without its sunrise, and
    // playSunrise handles a missing clip.
    loadMJ();
    playSunrise();
}

void CCtrlDay::playSunrise() {
    m_intro = std::dynamic_pointer_cast<runtime::MovieClip>(
        plime::CResourceManager::getInstance().getInstanceOf(SUNRISE_CLIP));
    if (!m_intro) {
        // Skipped rather than waited for: the day goes on at the normal frame rate.
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "no clip {}: the sunrise is skipped", SUNRISE_CLIP);
        plime::CResourceManager::getInstance().unload(m_loaderId);
        m_endIntro = true;
        return;
    }
    // Paired with FRAMERATE_DEFAULT in endSunrise; a sunrise that starts must end there, or the
    // cinematic's frame rate stays in force.
    postOnHub(EventClient::CHANGE_FRAMERATE);
    m_intro->gotoAndStop(1);
    m_intro->addEventListener(runtime::event::ENTER_FRAME, this, &CCtrlDay::onSunriseFrame);
    plime::CLayerManager::getInstance().addChild(m_intro, Constants::LAYER_GAME);
    m_intro->play();
    CAudioManagerClient::playSFX(m_replay ? SUNRISE_SOUND_RESTART : SUNRISE_SOUND, 1);
}

void CCtrlDay::onSunriseFrame(runtime::Event&) {
    // Frames count from 1, so the clip is on its last frame once currentFrame equals totalFrames.
    if (m_intro && m_intro->currentFrame() >= m_intro->totalFrames()) {
        endSunrise();
        // If the mini-game is not ready yet, loadedMJ sends the event later, since m_endIntro is
        // now set.
        if (m_loadedMJ) {
            dispatchEventWith(EventGame::INITIALISED);
        }
    }
}

void CCtrlDay::endSunrise() {
    // A null m_intro means no sunrise is running, which lets quitGame, abandon and dispose call
    // this without checking.
    if (!m_intro) {
        return;
    }
    postOnHub(EventClient::FRAMERATE_DEFAULT);
    m_intro->removeEventListener(runtime::event::ENTER_FRAME, this, &CCtrlDay::onSunriseFrame);
    m_intro->stop();
    plime::CLayerManager::getInstance().removeChild(*m_intro);
    m_intro.reset();
    plime::CResourceManager::getInstance().unload(m_loaderId);
    m_endIntro = true;
}

// Needs m_day set and m_currentMJ within the list: init refuses an empty list, and nextGame checks
// the index before calling.
void CCtrlDay::loadMJ() {
    const CDayMJData& entry = m_day->list_mj[m_currentMJ];
    m_MJ = makeKind(entry.gameplay);
    if (!m_MJ) {
        abandon("no mini-game of kind \"" + entry.gameplay + "\" for " + entry.id);
        return;
    }
    // Listeners go on before init, so an event sent from within init is still heard.
    m_MJ->addEventListener(EventGame::INITIALISED, this, &CCtrlDay::loadedMJ);
    // A controller that cannot load leaves as a quit does, even before it is started.
    m_MJ->addEventListener(EventGame::CLOSE_GAME, this, &CCtrlDay::quitGame);
    m_MJ->init(entry.gameplay, entry.id);
}

void CCtrlDay::loadedMJ(runtime::Event&) {
    m_MJ->removeEventListener(EventGame::INITIALISED, this, &CCtrlDay::loadedMJ);
    m_loadedMJ = true;
    // The sunrise is still playing; onSunriseFrame will find m_loadedMJ set and send the event at
    // the clip's end.
    if (!m_endIntro) {
        return;
    }
    if (m_currentMJ == 0) {
        dispatchEventWith(EventGame::INITIALISED);
    } else {
        showMJ();
    }
}

void CCtrlDay::showMJ() {
    if (!m_MJ || !m_day) {
        return;
    }
    // The day's balance values and gauge maximum are put in place before start, so the mini-game
    // begins with this day's numbers.
    CScoreClient::getInstance().variablesBalance = m_day->variablesBalance;
    CGaugeScore::SCORE_MAX_BY_CAT = m_day->pointGauge;
    listenToMJ(true);
    addChild(m_MJ);
    m_MJ->start();
}

void CCtrlDay::playEnded(runtime::Event&) {
    // True for the last entry only: with three mini-games, at index 2. Adding 1 on the left avoids
    // size() - 1, which would wrap around on an empty list.
    if (m_day && m_currentMJ + 1 == m_day->list_mj.size()) {
        // The end-of-day screen's drawings were warmed at start-up and have been evicted since by the play's own:
        // its first frame would rasterise them all.
        m_finalAhead =
            plime::CResourceManager::getInstance().warmAhead({CFinalScreen::SCREEN_CLIP, m_day->prefixOrganAnim});
    }
}

void CCtrlDay::hideMJ() {
    if (m_MJ) {
        removeChild(m_MJ.get());
    }
}

void CCtrlDay::listenToMJ(bool listen) {
    if (!m_MJ) {
        return;
    }
    if (listen) {
        m_MJ->addEventListener(EventClient::NEXT_GAME, this, &CCtrlDay::nextGame);
        m_MJ->addEventListener(EventClient::PLAY_ENDED, this, &CCtrlDay::playEnded);
        m_MJ->addEventListener(EventGame::REPLAY_GAME, this, &CCtrlDay::replayGame);
        m_MJ->addEventListener(EventGame::CLOSE_GAME, this, &CCtrlDay::quitGame);
        return;
    }
    // Added by loadMJ and not by this method; removed here as well for a controller that is
    // dropped before it became ready.
    m_MJ->removeEventListener(EventGame::INITIALISED, this, &CCtrlDay::loadedMJ);
    m_MJ->removeEventListener(EventClient::NEXT_GAME, this, &CCtrlDay::nextGame);
    m_MJ->removeEventListener(EventClient::PLAY_ENDED, this, &CCtrlDay::playEnded);
    m_MJ->removeEventListener(EventGame::REPLAY_GAME, this, &CCtrlDay::replayGame);
    m_MJ->removeEventListener(EventGame::CLOSE_GAME, this, &CCtrlDay::quitGame);
}

void CCtrlDay::dropMJ() {
    // Listeners come off first, so nothing the controller sends while it is removed and disposed
    // can re-enter this class. Each step accepts a null controller.
    listenToMJ(false);
    hideMJ();
    if (m_MJ) {
        m_MJ->dispose();
    }
    m_MJ.reset();
}

void CCtrlDay::nextGame(runtime::Event&) {
    dropMJ();
    ++m_currentMJ;
    // With three mini-games, indices 0 to 2 load and 3 leads to the end-of-day screen.
    if (m_currentMJ < m_day->list_mj.size()) {
        loadMJ();
    } else {
        showScreenFinal();
    }
}

void CCtrlDay::replayGame(runtime::Event&) {
    dropMJ();
    // Sent before init, so listeners learn of the restart before the new run resets the day's
    // score and state; the true passed to init selects the restart sound.
    dispatchEventWith(EventGame::REPLAY_GAME);
    init(m_numDay, true);
}

void CCtrlDay::quitGame(runtime::Event&) {
    dropMJ();
    endSunrise();
    dispatchEventWith(EventGame::END_GAME);
}

void CCtrlDay::abandon(const std::string& why) {
    plime::CDebug::log("the day cannot be played: " + why, plime::CDebug::TRACE_ERROR);
    dropMJ();
    // init can call abandon directly, so the end event is put off rather than sent from inside
    // init. By then a sunrise may have started, as playSunrise runs even after loadMJ gives up,
    // hence endSunrise here.
    plime::CWaiter::wait(whileAlive(*this, [this, run = m_run] {
        if (run == m_run) {
            endSunrise();
            dispatchEventWith(EventGame::END_GAME);
        }
    }));
}

void CCtrlDay::showScreenFinal() {
    auto& score = CScoreClient::getInstance();
    auto& save = CSaveManager::getInstance();
    // The day is saved before the total over all days is read, so that the total can include it.
    save.saveDay(score.scoreTotal, starsFor(score.scoreTotal, m_day->stars));
    const std::int32_t allDays = save.getScoreAllDay();
    // Only a higher total is submitted: going from 900 to 950 is, staying at 900 is not.
    if (allDays > score.scoreAllDay) {
        score.scoreAllDay = allDays;
        CFacebookManager::getInstance().submitScoreFacebook(allDays);
    }
    m_finalScreen = std::make_shared<CFinalScreen>();
    plime::CLayerManager::getInstance().addChild(m_finalScreen, Constants::LAYER_GAME);
    // Connected before the screen's init, so nothing it sends while being built is missed.
    listenToScreen(true);
    m_finalScreen->init();
    // Built: the screen holds its sheets now.
    m_finalAhead.reset();
}

void CCtrlDay::listenToScreen(bool listen) {
    // All three ways out of the screen share onClickBt, which tells them apart by type.
    // m_finalScreen must not be null here.
    for (const char* type : {EventGame::REPLAY_GAME, EventClient::NEXT_GAME, EventGame::CLOSE}) {
        if (listen) {
            m_finalScreen->addEventListener(type, this, &CCtrlDay::onClickBt);
        } else {
            m_finalScreen->removeEventListener(type, this, &CCtrlDay::onClickBt);
        }
    }
}

void CCtrlDay::onClickBt(runtime::Event& event) {
    listenToScreen(false);
    auto& data = CCtrlMyData::getInstance();
    // NEXT_GAME leaves both flags false. They are written before END_GAME is sent, so its
    // listeners can already read the player's choice.
    data.setRetryDay(event.type() == EventGame::REPLAY_GAME);
    data.setReturnHome(event.type() == EventGame::CLOSE);
    plime::CLayerManager::getInstance().removeChild(*m_finalScreen);
    m_finalScreen->dispose();
    m_finalScreen.reset();
    dispatchEventWith(EventGame::END_GAME);
}

void CCtrlDay::dispose() {
    m_finalAhead.reset();
    listenToMJ(false);
    m_MJ.reset();
    endSunrise();
    m_currentMJ = 0;
    m_day.reset();
    // Makes callbacks that are still pending stale, just as a new init would.
    ++m_run;
}

} // namespace client

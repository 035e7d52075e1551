/*
 * Runs the top-level flow of the game. gameInit prepares settings, layers and the loader; after
 * LAUNCH_MENU the main menu, the day menu and a day take turns, each visit with a new controller.
 * They are started alike: create, add the listeners, call init, and join the display list only
 * when INITIALISED arrives. On leaving, the listeners come off, the controller is disposed and the
 * reference is dropped. m_numDay carries the chosen day from the day menu to the day and to a
 * retry of it.
 */
#include "client/startup/CGame.hpp"

#include <any>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/startup/MainPackageClient.hpp"
#include "platform/Platform.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CFinalEvent.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/tools/CRandom.hpp"
#include "plime/tools/CWaiter.hpp"
#include "plime/tools/DebugConsole.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using plime::EventGame;

constexpr const char* MENU_MUSIC = "sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3";
// Must equal what CAudioManagerClient::soundId makes of the path above, because stopFx finds the
// music by it. The same holds for the agenda pair.
constexpr const char* MENU_MUSIC_ID = "MIRTEL_GLIMBA_MUSIQUE_MENU";
constexpr const char* AGENDA_MUSIC = "sound/MENU_AGENDA.mp3";
constexpr const char* AGENDA_MUSIC_ID = "MENU_AGENDA";
constexpr double MUSIC_VOLUME = 0.8;

// A loop count of 0 keeps the music going until stopFx is called with its id.
void playMusic(const char* path) {
    CAudioManagerClient::playSFX(path, 0, "current_domain", MUSIC_VOLUME);
}

} // namespace

CGame::CGame(runtime::Runtime& runtime) : m_runtime(runtime) {
    gameInit();
}

void CGame::gameInit() {
    const auto stage = m_runtime.stageShared();
    plime::Factory::registerPackage(MainPackageClient{});
    auto settings = plime::Factory::getSingleton<Settings>("Settings");
    // Parsed before anything else is read from the settings, since CHECK_POLICY and DEBUG below
    // steer the rest of the start.
    settings->parseLaunchVars(&m_runtime.platform().system().launchParameters());
    if (settings->CHECK_POLICY) {
        auto& resources = plime::CResourceManager::getInstance();
        resources.setSecurityDomain(settings->SECURITY_DOMAIN);
        resources.setCheckPolicyFile(true);
    }
    if (auto random = plime::Factory::getSingleton<plime::CRandom>("tools.Random")) {
        // The date, not the time since start, which is much the same at every launch.
        random->setSeed(static_cast<double>(static_cast<std::uint32_t>(m_runtime.platform().clock().date())));
    }
    setUpConsoleAndLayers(settings->DEBUG);
    plime::CWaiter::setScope(stage);
    m_loading = std::make_shared<CLoadingManager>();
    // Added before start(), so that a loader that finishes at once is still heard.
    m_loading->addEventListener(EventClient::LAUNCH_MENU, this, &CGame::onLaunchMenu);
    m_loading->start();
}

void CGame::setUpConsoleAndLayers(bool debug) {
    const auto stage = m_runtime.stageShared();
    auto& layers = plime::CLayerManager::getInstance();
    layers.setStage(stage);
    auto console = plime::Factory::getSingleton<plime::DebugConsole>("Console");
    if (console) {
        console->init(stage, Constants::LAYER_CONSOLE);
    }
    // Listed from bottom to top. The console is the last of seven, so the position given to it at
    // the end is 7 - 1 = 6.
    const std::vector<std::string> order{Constants::LAYER_BASE,   Constants::LAYER_GAME,   Constants::LAYER_GUI,
                                         Constants::LAYER_PAUSE,  Constants::LAYER_ACHIEV, Constants::LAYER_POPUP,
                                         Constants::LAYER_CONSOLE};
    layers.addLayers(order);
    if (console) {
        console->init(stage, Constants::LAYER_CONSOLE);
    }
    if (!debug) {
        plime::CDebug::setLogMode(plime::CDebug::LOG_OFF);
        plime::DebugConsole::ENABLE = false;
    }
    // The console layer was made first; it belongs on top.
    layers.changerLayerPosition(Constants::LAYER_CONSOLE, static_cast<int>(order.size()) - 1);
}

void CGame::onLaunchMenu(runtime::Event&) {
    m_loading->removeEventListener(EventClient::LAUNCH_MENU, this, &CGame::onLaunchMenu);
    plime::CDebug::log("Launch Menu");
    showMenu();
}

// Overwrites m_menu, so an earlier menu must be gone by now. At launch there is none, and later
// the way back leads through the day menu, which showMenuDays opens only after leaveMenu.
void CGame::showMenu() {
    plime::CDebug::log("showMenu");
    m_menu = std::make_shared<CCtrlMenu>();
    m_menu->addEventListener(EventGame::INITIALISED, this, &CGame::onMenuShowed);
    m_menu->addEventListener(EventClient::SHOW_MENU_DAY, this, &CGame::showMenuDays);
    m_menu->init();
}

void CGame::onMenuShowed(runtime::Event&) {
    plime::CDebug::log("onMenuShowed");
    m_menu->removeEventListener(EventGame::INITIALISED, this, &CGame::onMenuShowed);
    addChild(m_menu);
    // Goes out each time the main menu is shown, not just after loading.
    dispatchEventWith(EventGame::LOADED);
}

void CGame::leaveMenu() {
    if (!m_menu) {
        return;
    }
    // Still registered only when the menu is left before it reported INITIALISED; otherwise
    // onMenuShowed has removed it.
    m_menu->removeEventListener(EventGame::INITIALISED, this, &CGame::onMenuShowed);
    m_menu->removeEventListener(EventClient::SHOW_MENU_DAY, this, &CGame::showMenuDays);
    m_menu->dispose();
    removeChild(m_menu.get());
    m_menu.reset();
}

void CGame::showMenuDays(runtime::Event&) {
    leaveMenu();
    openMenuDays();
}

// Reached from the main menu and from the end of a day. In both cases the previous day menu has
// been released, the second time by playGame.
void CGame::openMenuDays() {
    plime::CDebug::log("showMenuDays");
    m_menuDays = std::make_shared<CCtrlMenuDays>();
    m_menuDays->addEventListener(EventGame::INITIALISED, this, &CGame::onMenuDaysShowed);
    m_menuDays->addEventListener(EventGame::BACK, this, &CGame::returnMenu);
    m_menuDays->addEventListener(EventGame::PLAY_GAME, this, &CGame::playGame);
    m_menuDays->init();
}

void CGame::onMenuDaysShowed(runtime::Event&) {
    plime::CDebug::log("onMenuDaysShowed");
    m_menuDays->removeEventListener(EventGame::INITIALISED, this, &CGame::onMenuDaysShowed);
    addChild(m_menuDays);
    // The music changes only now that the day menu is on display, so the menu music covers its
    // preparation.
    CAudioManagerClient::stopFx(MENU_MUSIC_ID);
    playMusic(AGENDA_MUSIC);
}

void CGame::leaveMenuDays() {
    if (!m_menuDays) {
        return;
    }
    m_menuDays->removeEventListener(EventGame::INITIALISED, this, &CGame::onMenuDaysShowed);
    m_menuDays->removeEventListener(EventGame::BACK, this, &CGame::returnMenu);
    m_menuDays->removeEventListener(EventGame::PLAY_GAME, this, &CGame::playGame);
    m_menuDays->dispose();
    removeChild(m_menuDays.get());
    m_menuDays.reset();
}

void CGame::returnMenu(runtime::Event&) {
    // On the way back the music changes at once, before the main menu is built.
    CAudioManagerClient::stopFx(AGENDA_MUSIC_ID);
    playMusic(MENU_MUSIC);
    leaveMenuDays();
    showMenu();
}

void CGame::playGame(runtime::Event& event) {
    // Stays at -1 when the event carries no int. The cast accepts exactly int, so the sender must
    // not pack another integer type.
    std::int32_t index = -1;
    if (const auto* withData = dynamic_cast<const plime::CDataEvent*>(&event)) {
        const std::any data = withData->data();
        if (const int* value = std::any_cast<int>(&data)) {
            index = *value;
        }
    }
    leaveMenuDays();
    m_numDay = index;
    // m_numDay counts from 0 but the stored name counts from 1: index 4 gives "day_5". The tracker
    // label in playDay adds 1 in the same way.
    CCtrlMyData::getInstance().setCurrentDay("day_" + std::to_string(index + 1));
    playDay(false);
}

// Uses m_numDay, which playGame must have set; a retry starts the same day again with `replay`
// true. The start is tracked for retries as well.
void CGame::playDay(bool replay) {
    m_game = std::make_shared<CCtrlDay>();
    m_game->addEventListener(EventGame::INITIALISED, this, &CGame::onGameInitialised);
    m_game->addEventListener(EventGame::END_GAME, this, &CGame::endGame);
    m_game->addEventListener(EventGame::REPLAY_GAME, this, &CGame::replayGame);
    m_game->init(m_numDay, replay);
    CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_PLAY, Constants::TRACKER_START,
                                               Constants::TRACKER_DAY + std::to_string(m_numDay + 1));
}

void CGame::onGameInitialised(runtime::Event&) {
    m_game->removeEventListener(EventGame::INITIALISED, this, &CGame::onGameInitialised);
    addChild(m_game);
    m_game->showMJ();
}

// The day controller stays the same here. onGameInitialised took its own listener off the first
// time, so it is added again for the next INITIALISED, which leads to showMJ once more.
void CGame::replayGame(runtime::Event&) {
    m_game->addEventListener(EventGame::INITIALISED, this, &CGame::onGameInitialised);
}

void CGame::endGame(runtime::Event&) {
    // Taken out of m_game first, so that playDay can put a new day there. The local keeps the old
    // one alive to the end of this handler.
    const auto day = std::exchange(m_game, nullptr);
    day->removeEventListener(EventGame::INITIALISED, this, &CGame::onGameInitialised);
    day->removeEventListener(EventGame::REPLAY_GAME, this, &CGame::replayGame);
    day->removeEventListener(EventGame::END_GAME, this, &CGame::endGame);
    removeChild(day.get());
    day->dispose();
    auto& data = CCtrlMyData::getInstance();
    // A retry wins over the return home. Its flag is cleared before the day starts, or the end of
    // the retried day would start it yet again.
    if (data.retryDay()) {
        data.setRetryDay(false);
        playDay(true);
    } else if (data.returnHome()) {
        playMusic(MENU_MUSIC);
        showMenu();
    } else {
        // No music is started on this path, because onMenuDaysShowed does it once the day menu is
        // ready.
        openMenuDays();
    }
}

} // namespace client

/*
 * Ties the game to the stage: once on it, the object maps the screen, builds the game and listens
 * for frame rate events on the hub. m_currentFrameRate holds the rate wanted and m_active tells
 * whether it may be applied now; changeFrameRate and handleActivation share the two. Set-up does
 * not show the game: that is left to addView, which the preloader calls when its splash is done.
 */
#include "client/startup/Main.hpp"

#include <cmath>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using plime::EventGame;

// A weak pointer, so that this global access does not keep the application object alive.
std::weak_ptr<Main>& current() {
    static std::weak_ptr<Main> main;
    return main;
}

} // namespace

// Set-up cannot run in the constructor: setUp calls shared_from_this, which needs a shared_ptr
// that already owns the object.
Main::Main(runtime::Runtime& runtime) : m_runtime(runtime) {
    addEventListener(runtime::event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
}

std::shared_ptr<Main> Main::g_main() {
    return current().lock();
}

void Main::onAddedToStage(runtime::Event&) {
    plime::CDebug::log("main ready");
    removeEventListener(runtime::event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
    // The cast drops a fraction, so 29.97 becomes 29. Activation restores this rate until the
    // first frame rate event replaces it.
    m_currentFrameRate = static_cast<std::int32_t>(m_runtime.stage().frameRate());
    try {
        setUp();
    } catch (const std::exception& error) {
        // The rest of the set-up is skipped; what was built stays.
        plime::CDebug::logError(error);
    }
}

void Main::setUp() {
    // Set before the game is built, so g_main() already answers while CGame's constructor runs.
    // The screen edges are published before that point too.
    current() = std::static_pointer_cast<Main>(shared_from_this());
    plime::Singletons::onTearDown([] { current().reset(); });
    auto& stage = m_runtime.stage();
    stage.addEventListener(runtime::event::ACTIVATE, this, &Main::handleActivation);
    stage.addEventListener(runtime::event::DEACTIVATE, this, &Main::handleActivation);
    mapScreen();
    m_game = std::make_shared<CGame>(m_runtime);
    m_game->addEventListener(EventGame::LOADED, this, &Main::loadedGame);
    auto& hub = plime::CEventManager::getInstance();
    hub.addEventListener(EventClient::CHANGE_FRAMERATE, this, &Main::changeFrameRate);
    hub.addEventListener(EventClient::FRAMERATE_DEFAULT, this, &Main::changeFrameRate);
}

void Main::mapScreen() {
    const auto size = m_runtime.stage().size();
    m_screenWidth = size.width;
    m_screenHeight = size.height;
    // On a 1920 x 1080 screen the scale is 1080 / 768 = 1.40625 and the design is 1968.75 wide, so
    // the offset is -48.75 / 2 = -24.375, cut to -24. The visible edges in design units are then
    // 24 / 1.40625, about 17.07, and 1944 / 1.40625 = 1382.4.
    m_scale = m_screenHeight / DESIGN_HEIGHT;
    m_offsetX = static_cast<std::int32_t>(std::trunc((m_screenWidth - DESIGN_WIDTH * m_scale) / 2));
    Constants::setScreenEdges(-m_offsetX / m_scale, (m_screenWidth - m_offsetX) / m_scale);
}

void Main::loadedGame(runtime::Event&) {
    m_game->removeEventListener(EventGame::LOADED, this, &Main::loadedGame);
    dispatchEventWith(EventGame::LOADED);
}

void Main::addView() {
    auto& layers = plime::CLayerManager::getInstance();
    layers.addChild(m_game, Constants::LAYER_BASE);
    layers.resize({double(m_offsetX), 0}, m_scale);
    CAudioManagerClient::playSFX("sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3", 0, "current_domain", 0.8);
}

void Main::setFrameRate(double rate) {
    m_runtime.stage().setFrameRate(rate);
}

void Main::changeFrameRate(runtime::Event& event) {
    // The default is the fixed 30, whatever rate the stage had at the start.
    m_currentFrameRate = event.type() == EventClient::CHANGE_FRAMERATE ? CINEMATIC_FRAME_RATE : FRAME_RATE;
    if (m_active) {
        setFrameRate(m_currentFrameRate);
    }
}

void Main::handleActivation(runtime::Event& event) {
    const bool active = event.type() == runtime::event::ACTIVATE;
    // Stored before the event goes out, so a listener that changes the frame rate on pause only
    // records it. The rate is read after the dispatch, so a change made on resume counts at once.
    m_active = active;
    plime::CDebug::log(active ? "handleActivate MOBILE" : "handleDeactivate MOBILE");
    plime::CEventManager::getInstance().dispatchEventWith(active ? EventGame::RESUME_GAME : EventGame::PAUSE_GAME);
    setFrameRate(active ? m_currentFrameRate : 0);
    if (active && CFacebookManager::getInstance().clickLike()) {
        CFacebookManager::getInstance().checkLike();
    }
    // While `ingame` is set the audio is left alone here; the pause and resume events above go out
    // in either case.
    if (!CCtrlMyData::getInstance().ingame) {
        if (active) {
            CAudioManagerClient::resume();
        } else {
            CAudioManagerClient::pause();
        }
    }
}

} // namespace client

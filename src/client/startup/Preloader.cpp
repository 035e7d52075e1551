/*
 * Runs the splash and the game's start side by side and joins them at WAIT_FRAME. loadedSplash
 * shows the clip if it can and builds Main in either case; endAnim then follows the clip frame by
 * frame while hideSplashscreen waits for Main's "loaded". m_ready and m_introFinished record which
 * side has arrived, and the later one sets the clip going again. A null m_anim stands for no
 * splash.
 */
#include "client/startup/Preloader.hpp"

#include <cmath>
#include <string>

#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

constexpr const char* SPLASH_SOUND = "sound/CINE_INTRO_DU_JEU.mp3";
constexpr const char* SPLASH_NAME = "splashscreen";

} // namespace

// The preloader joins the stage before init, so that Main, added later as its child, reaches the
// stage too: its set-up waits for that.
std::shared_ptr<Preloader> Preloader::start(runtime::Runtime& runtime) {
    auto preloader = std::make_shared<Preloader>(runtime);
    runtime.stage().addChild(preloader);
    preloader->init();
    return preloader;
}

Preloader::Preloader(runtime::Runtime& runtime) : m_runtime(runtime) {}

void Preloader::init() {
    m_ready = false;
    m_introFinished = false;
    m_playSound = true;
    plime::CResourceManager::getInstance().load(
        SPLASH_LIBRARY, plime::CResourceManager::CURRENT_DOMAIN,
        whileAlive(*this, [this](const plime::CResourceObject& answer) { loadedSplash(answer); }));
}

void Preloader::loadedSplash(const plime::CResourceObject& answer) {
    if (answer.success) {
        showSplash();
    } else {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "error loading file : {}: no splash ({})", SPLASH_LIBRARY,
                            answer.error);
    }
    checkFrame();
}

void Preloader::showSplash() {
    m_mc = std::dynamic_pointer_cast<runtime::MovieClip>(
        plime::CResourceManager::getInstance().getInstanceOf(SPLASH_CLIP));
    m_anim = m_mc ? std::dynamic_pointer_cast<runtime::MovieClip>(m_mc->getChildByName("anim")) : nullptr;
    if (!m_anim) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "no clip {} with its anim: no splash", SPLASH_CLIP);
        m_mc.reset();
        return;
    }
    const auto size = m_runtime.stage().size();
    // The same mapping as Main::mapScreen, so splash and game line up: 1024 x 768 gives scale 1
    // and x = (1024 - 1400) / 2 = -188.
    const double scale = size.height / Main::DESIGN_HEIGHT;
    m_mc->setScale(scale);
    m_mc->setX(std::trunc((size.width - Main::DESIGN_WIDTH * scale) / 2));
    m_mc->setName(SPLASH_NAME);
    m_runtime.stage().addChild(m_mc);
    // The outer clip is held on its frame; only the inner anim runs.
    m_mc->stop();
    m_anim->addEventListener(runtime::event::ENTER_FRAME, this, &Preloader::endAnim);
    m_anim->play();
}

void Preloader::checkFrame() {
    plime::CDebug::log("preloader finished");
    m_app = std::make_shared<Main>(m_runtime);
    // Listens before addChild, because joining the stage sets off Main's set-up and with it the
    // loading.
    m_app->addEventListener(plime::EventGame::LOADED, this, &Preloader::hideSplashscreen);
    addChild(m_app);
}

void Preloader::endAnim(runtime::Event&) {
    const int frame = m_anim->currentFrame();
    plime::CDebug::log("current frame : " + std::to_string(frame));
    if (frame == WAIT_FRAME) {
        m_introFinished = true;
        if (m_ready) {
            m_anim->play();
            // The exchange yields true once and leaves false behind, so another frame event at 85
            // cannot start the sound again.
            if (std::exchange(m_playSound, false)) {
                CAudioManagerClient::playSFX(SPLASH_SOUND, 1);
            }
        }
    }
    if (frame >= m_anim->totalFrames()) {
        endSplash();
    }
}

// m_app is set by now, since loadedSplash builds it in the same call that starts the clip.
void Preloader::endSplash() {
    m_anim->removeEventListener(runtime::event::ENTER_FRAME, this, &Preloader::endAnim);
    m_anim->stop();
    if (m_mc->parent() != nullptr) {
        m_runtime.stage().removeChild(m_mc.get());
    }
    m_mc.reset();
    m_anim.reset();
    m_app->addView();
}

void Preloader::hideSplashscreen(runtime::Event&) {
    m_app->removeEventListener(plime::EventGame::LOADED, this, &Preloader::hideSplashscreen);
    m_ready = true;
    // If the clip has not reached frame 85 yet, neither branch runs: endAnim finds m_ready set
    // when it gets there and plays on.
    if (!m_anim) {
        // No splash to wait for.
        m_app->addView();
    } else if (m_introFinished) {
        m_anim->play();
    }
}

} // namespace client

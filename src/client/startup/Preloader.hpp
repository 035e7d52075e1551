#pragma once

#include <memory>

#include "client/startup/Main.hpp"
#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime {
class Runtime;
}

namespace client {

/// The first thing on the stage: it loads and shows the splash "INTRO_MENU_CINE" scaled to the screen, then
/// builds the application object. The splash's `anim` stops itself at frame 85 and plays on once the game has
/// reported "loaded"; the splash sound plays only when the game was ready by frame 85. At `anim`'s last frame the
/// splash goes and the game shows.
/// A splash library that cannot be loaded is skipped: the game shows as soon as it is ready.
class Preloader final : public runtime::Sprite {
public:
    static constexpr const char* SPLASH_LIBRARY = "art/splash";
    static constexpr const char* SPLASH_CLIP = "INTRO_MENU_CINE";
    static constexpr int WAIT_FRAME = 85;

    /// Puts a new preloader on the stage and starts it.
    static std::shared_ptr<Preloader> start(runtime::Runtime& runtime);
    explicit Preloader(runtime::Runtime& runtime);

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }
    void setMc(std::shared_ptr<runtime::MovieClip> clip) { m_mc = std::move(clip); }
    const std::shared_ptr<Main>& app() const { return m_app; }

private:
    void init();
    void loadedSplash(const plime::CResourceObject& answer);
    void showSplash();
    void checkFrame();
    void endAnim(runtime::Event& event);
    void endSplash();
    void hideSplashscreen(runtime::Event& event);

    runtime::Runtime& m_runtime;
    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::MovieClip> m_anim;
    bool m_ready = false;
    bool m_introFinished = false;
    std::shared_ptr<Main> m_app;
    bool m_playSound = true;
};

} // namespace client

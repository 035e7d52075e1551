#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"

namespace plime {
class CStepManager;
}
namespace runtime {
class Runtime;
}

namespace showcase {

/// A street with a character, buttons, a speech panel and stars to drag: what the runtime and the framework can do,
/// on one screen. Its libraries and the dictionary of the settings' language load in steps; the world goes on the
/// layer LAYER_BASE, the design screen of 1400 by 768 units scaled to the window's height and centred. The menu
/// music loops and a round button pauses and resumes every sound. Under the launch parameter "debug" logging stays
/// on and key 45 opens the debug console on LAYER_CONSOLE; otherwise logging is off and the console never opens.
///
/// The scene owns the run's shared objects of the framework: they are torn down with it, so a process can start
/// it again on a new runtime.
class TestScene final : public runtime::Object {
public:
    static constexpr int DESIGN_WIDTH = 1400;
    static constexpr int DESIGN_HEIGHT = 768;
    static constexpr const char* LAYER_BASE = "LAYER_BASE";
    static constexpr const char* LAYER_CONSOLE = "LAYER_CONSOLE";
    static constexpr const char* MUSIC = "sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3";

    /// Reads the launch parameters, sets up the framework and starts loading; the scene shows once all has loaded.
    static std::shared_ptr<TestScene> start(runtime::Runtime& runtime);
    ~TestScene() override;

    /// Whether everything it needs has loaded and is on the stage.
    bool ready() const { return m_ready; }
    /// Null until ready.
    const std::shared_ptr<runtime::Sprite>& world() const { return m_world; }

private:
    explicit TestScene(runtime::Runtime& runtime);

    void setUp();
    void load();
    void loaded(const std::vector<std::string>& files, const std::vector<std::string>& ids);
    void build();
    void fit();
    /// The hero in a pose; a star stands in when the cast is missing.
    std::shared_ptr<runtime::MovieClip> hero(const std::string& pose);
    void showHero(const std::string& pose);
    void addPanel();
    void addJumpButton();
    void showPauseButton();
    void addStars();
    void onJump(runtime::Event& event);
    void onPause(runtime::Event& event);
    void onStarBegin(runtime::TouchEvent& event);
    void onStarEnd(runtime::TouchEvent& event);
    void onResize(runtime::Event& event);
    void onActivation(runtime::Event& event);
    std::shared_ptr<runtime::DisplayObject> make(const std::string& name, const runtime::library::Arguments& args = {});
    std::string word(const std::string& key) const;

    runtime::Runtime& m_runtime;
    std::shared_ptr<plime::CStepManager> m_steps;
    bool m_ready = false;
    bool m_paused = false;
    std::vector<std::shared_ptr<runtime::LoadedLibrary>> m_libraries;
    std::shared_ptr<runtime::Sprite> m_world;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::DisplayObject> m_pauseButton;
};

} // namespace showcase

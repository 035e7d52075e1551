#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Audio.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"

namespace runtime {
class Runtime;
}

namespace showcase {

/// A street with a character, a button, a speech panel and stars to drag: what the runtime can do, on one screen.
/// It shows the design screen of 1400 by 768 units, scaled to the window's height and centred.
class TestScene final : public runtime::Sprite {
public:
    static constexpr int DESIGN_WIDTH = 1400;
    static constexpr int DESIGN_HEIGHT = 768;

    /// Loads its libraries and shows itself on the stage once they are in; `lang` is "fr" or "en".
    static std::shared_ptr<TestScene> start(runtime::Runtime& runtime, std::string lang);

    /// Whether everything it needs has loaded and is on the stage.
    bool ready() const { return m_ready; }

private:
    TestScene(runtime::Runtime& runtime, std::string lang);

    void load();
    void loaded(const runtime::LoadResult& result);
    void build();
    void fit();
    void addCharacter();
    /// The hero in a pose; a star stands in when the cast is missing.
    std::shared_ptr<runtime::MovieClip> hero(const std::string& pose);
    void showHero(const std::string& pose);
    void addPanel();
    void addButton();
    void addStars();
    void onJump(runtime::Event& event);
    void onStarBegin(runtime::TouchEvent& event);
    void onStarEnd(runtime::TouchEvent& event);
    void onResize(runtime::Event& event);
    void onActivation(runtime::Event& event);
    void playSound(const std::string& name);
    std::shared_ptr<runtime::DisplayObject> make(const std::string& name, const runtime::library::Arguments& args = {});
    const std::string& word(const std::string& key) const;

    runtime::Runtime& m_runtime;
    std::string m_lang;
    int m_loadsLeft = 0;
    bool m_ready = false;
    std::map<std::string, std::shared_ptr<runtime::LoadedLibrary>> m_libraries;
    std::shared_ptr<runtime::Sprite> m_world;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::vector<std::unique_ptr<platform::AudioChannel>> m_sounds;
};

} // namespace showcase

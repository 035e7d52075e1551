#pragma once

#include <cstdint>
#include <memory>

#include "client/startup/CGame.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime {
class Runtime;
}

namespace client {

/// The application object: once on the stage it maps the 1400 x 768 design screen onto the screen (scale to the
/// height, centred), publishes the visible edges in Constants, builds the game, owns the frame rate and turns the
/// application's deactivation and activation into "pause_game" and "resume_game" on the hub. It sends "loaded"
/// once, on the game's first.
class Main final : public runtime::Sprite {
public:
    static constexpr std::int32_t FRAME_RATE = 30;
    static constexpr std::int32_t CINEMATIC_FRAME_RATE = 12;
    static constexpr double DESIGN_WIDTH = 1400;
    static constexpr double DESIGN_HEIGHT = 768;

    explicit Main(runtime::Runtime& runtime);

    /// The application object on the stage; null before and after a run.
    static std::shared_ptr<Main> g_main();

    /// Puts the game on the base layer, scales the layer stack to the screen and starts the menu music.
    void addView();

    double scale() const { return m_scale; }
    std::int32_t offsetX() const { return m_offsetX; }
    std::int32_t screenWidth() const { return m_screenWidth; }
    std::int32_t screenHeight() const { return m_screenHeight; }
    const std::shared_ptr<CGame>& game() const { return m_game; }

private:
    void onAddedToStage(runtime::Event& event);
    void setUp();
    void mapScreen();
    void loadedGame(runtime::Event& event);
    void changeFrameRate(runtime::Event& event);
    void handleActivation(runtime::Event& event);
    void setFrameRate(double rate);

    runtime::Runtime& m_runtime;
    std::shared_ptr<CGame> m_game;
    double m_scale = 1;
    std::int32_t m_offsetX = 0;
    std::int32_t m_currentFrameRate = FRAME_RATE;
    /// A cinematic may start in the background (a load ends there); its rate waits for the activation.
    bool m_active = true;
    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
};

} // namespace client

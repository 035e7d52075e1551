#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/screen/Letterbox.hpp"
#include "desktop/screen/OverlayPainter.hpp"
#include "platform/Input.hpp"
#include "platform/Screen.hpp"

namespace desktop {

/// The game's picture in a resizable window. The picture keeps the proportions of the size fixed at launch and is
/// drawn at the window's own resolution, with bars where the proportions differ, so it stays sharp at any size.
/// Needs SDL's video to be initialised, and must be used from the thread that did it.
class DesktopScreen final : public platform::Screen {
public:
    /// Draws over the presented picture, in window pixels; never into the canvas.
    using Overlay = std::function<void(OverlayPainter&, const Letterbox&)>;

    /// Throws std::runtime_error when the window cannot be made.
    DesktopScreen(platform::Size size, bool fullScreen, const char* title);
    ~DesktopScreen() override;
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;

    platform::Size size() const override { return m_size; }
    platform::Canvas canvas() override;
    void present(std::span<const platform::PixelRect> changed) override;
    bool isFullScreen() const override;
    void setFullScreen(bool fullScreen) override;

    SDL_Window* window() const { return m_window.get(); }
    std::uint32_t windowId() const;
    /// The layout of the last canvas.
    const Letterbox& letterbox() const { return m_letterbox; }
    /// Window coordinates, as SDL's mouse events give them, to design units.
    double designX(int windowX) const;
    double designY(int windowY) const;

    /// Lives as long as the screen.
    void addOverlay(Overlay overlay);
    /// What a window event means to the game.
    std::vector<platform::InputEvent> onWindowEvent(const SDL_WindowEvent& event);
    /// Whether full screen was entered or left since the last call: some window systems send no event for it.
    bool takeFullScreenChange();

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    void layOut(platform::Size window);
    double pixelsPerPoint(bool across) const;
    void copyToFrame(const platform::PixelRect& pictureRect);
    std::vector<platform::PixelRect> paintOverlays();
    void show(SDL_Surface* surface, std::vector<SDL_Rect> rects);

    platform::Size m_size;
    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    Letterbox m_letterbox;
    std::vector<std::uint32_t> m_canvas;
    /// What the window shows, overlays included, in window pixels.
    std::vector<std::uint32_t> m_frame;
    std::vector<platform::PixelRect> m_lastOverlays;
    std::vector<Overlay> m_overlays;
    bool m_blank = true;
    bool m_reportedFullScreen = false;
};

} // namespace desktop

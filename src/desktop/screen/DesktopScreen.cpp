/*
 * Shows the game's canvas in an SDL window by way of a second buffer, the frame, which has the
 * window's size and adds bars and overlays. A frame runs canvas(), then drawing, then present():
 * canvas() lays both buffers out anew when the window surface has another size, and present()
 * copies what changed, paints the overlays and lets show() bring the touched rectangles to the
 * window. Overlays go into the frame only, so the canvas always has the bare picture to restore
 * from. While m_blank is set, the next present() redraws the whole window.
 */
#include "desktop/screen/DesktopScreen.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace desktop {
namespace {

constexpr std::uint32_t BAR = 0xFF000000;

// The surface is asked for on each call and not kept, because SDL invalidates it when the window
// is resized. Without a surface the size is a default one.
platform::Size surfaceSize(SDL_Window* window) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface != nullptr ? platform::Size{surface->w, surface->h} : platform::Size{};
}

/// The largest window of the design's proportions that the display has room for, the design size at most.
platform::Size initialWindow(platform::Size design) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return design;
    }
    // The tighter side decides, and 1.0 keeps the window from outgrowing the design. A 1024x2048
    // design on a usable 1920x1024 gives min(1, 1.875, 0.5) = 0.5, so a window of 512x1024.
    const double fit =
        std::min({1.0, static_cast<double>(usable.w) / design.width, static_cast<double>(usable.h) / design.height});
    return {std::max(1, static_cast<int>(design.width * fit)), std::max(1, static_cast<int>(design.height * fit))};
}

// The part of `r` inside `to`. Rectangles that do not meet give a width or height of zero, never a
// negative one, so copyToFrame() cannot turn it into a huge byte count.
SDL_Rect clipped(const platform::PixelRect& r, const platform::PixelRect& to) {
    const int x0 = std::max(r.x, to.x);
    const int y0 = std::max(r.y, to.y);
    const int x1 = std::min(r.x + r.width, to.x + to.width);
    const int y1 = std::min(r.y + r.height, to.y + to.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

DesktopScreen::DesktopScreen(platform::Size size, bool fullScreen, const char* title) : m_size(size) {
    const platform::Size window = initialWindow(size);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.width, window.height, flags));
    if (!m_window) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(m_window.get(), 1, 1);
    // Taken before any event arrives, so that the state the window opens in is not reported as a
    // change.
    m_reportedFullScreen = isFullScreen();
    layOut(surfaceSize(m_window.get()));
}

DesktopScreen::~DesktopScreen() = default;

std::uint32_t DesktopScreen::windowId() const {
    return SDL_GetWindowID(m_window.get());
}

// Both buffers lose their contents here, hence m_blank. The old overlay rectangles go too, as they
// were measured in the former window.
void DesktopScreen::layOut(platform::Size window) {
    m_letterbox = Letterbox(m_size, window);
    const platform::Size picture = m_letterbox.pictureSize();
    m_canvas.assign(static_cast<std::size_t>(picture.width) * picture.height, BAR);
    m_frame.assign(static_cast<std::size_t>(window.width) * window.height, BAR);
    m_lastOverlays.clear();
    m_blank = true;
}

platform::Canvas DesktopScreen::canvas() {
    // A new size is noticed here and not in onWindowEvent(), so the buffers are replaced only
    // between frames. The pixel pointer handed out stays valid until the next call of canvas().
    if (const platform::Size window = surfaceSize(m_window.get()); !(window == m_letterbox.window())) {
        layOut(window);
    }
    const platform::Size picture = m_letterbox.pictureSize();
    return {m_canvas.data(), picture, picture.width, m_blank};
}

// Takes canvas coordinates and adds the picture's corner to reach the frame. With a 600 wide
// picture at (100, 0) in an 800 wide window, canvas pixel (10, 5) is read at 5 * 600 + 10 = 3010
// and written at 5 * 800 + 110 = 4110. Clipping first keeps a rectangle that sticks out of the
// picture from reaching past either buffer.
void DesktopScreen::copyToFrame(const platform::PixelRect& pictureRect) {
    const platform::PixelRect& picture = m_letterbox.picture();
    const SDL_Rect r = clipped(pictureRect, {0, 0, picture.width, picture.height});
    const int frameWidth = m_letterbox.window().width;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::memcpy(&m_frame[static_cast<std::size_t>(y + picture.y) * frameWidth + picture.x + r.x],
                    &m_canvas[static_cast<std::size_t>(y) * picture.width + r.x], sizeof(std::uint32_t) * r.w);
    }
}

// Overlays run in the order they were added, later ones on top. The painter is clipped to the
// picture, so the bars are never painted and copyToFrame() can undo each mark.
std::vector<platform::PixelRect> DesktopScreen::paintOverlays() {
    OverlayPainter painter(m_frame.data(), m_letterbox.window().width, m_letterbox.picture());
    for (const Overlay& overlay : m_overlays) {
        overlay(painter, m_letterbox);
    }
    return painter.touched();
}

void DesktopScreen::present(std::span<const platform::PixelRect> changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (surface == nullptr || !(platform::Size{surface->w, surface->h} == m_letterbox.window())) {
        // The window changed since canvas(): this picture no longer fits, and the next one starts blank.
        m_blank = true;
        return;
    }
    const platform::PixelRect& picture = m_letterbox.picture();
    std::vector<SDL_Rect> rects;
    auto inWindow = [&](const platform::PixelRect& r) {
        return clipped({r.x + picture.x, r.y + picture.y, r.width, r.height}, picture);
    };
    // A blank frame fills the bars as well and updates the whole surface, so the changed list and
    // the last overlays need no look.
    if (m_blank) {
        std::fill(m_frame.begin(), m_frame.end(), BAR);
        copyToFrame({0, 0, picture.width, picture.height});
        rects.push_back({0, 0, surface->w, surface->h});
    } else {
        for (const platform::PixelRect& r : changed) {
            copyToFrame(r);
            rects.push_back(inWindow(r));
        }
        // Puts back the picture where the last overlays were.
        for (const platform::PixelRect& r : m_lastOverlays) {
            copyToFrame({r.x - picture.x, r.y - picture.y, r.width, r.height});
            rects.push_back({r.x, r.y, r.width, r.height});
        }
    }
    // Painted after the copies, which would otherwise cover them. The marks blend with what lies
    // beneath, so a translucent one would grow denser with each frame if the picture were not put
    // back first.
    m_lastOverlays = paintOverlays();
    for (const platform::PixelRect& r : m_lastOverlays) {
        rects.push_back({r.x, r.y, r.width, r.height});
    }
    // Cleared only when the frame is complete; the early return above leaves it set, so the next
    // present() draws everything.
    m_blank = false;
    show(surface, std::move(rects));
}

void DesktopScreen::show(SDL_Surface* surface, std::vector<SDL_Rect> rects) {
    // Clipping can leave empty rectangles, and with nothing left there is no reason to lock or
    // update the surface.
    std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    if (rects.empty()) {
        return;
    }
    const int frameWidth = m_letterbox.window().width;
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    for (const SDL_Rect& r : rects) {
        // A plain copy when the formats agree, which they do on the usual X11 and Wayland visuals.
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
                       r.x * surface->format->BytesPerPixel;
        // Both pitches count bytes, while the index into m_frame counts pixels. The frame is the
        // source for bars, picture and overlays alike.
        SDL_ConvertPixels(
            r.w, r.h, SDL_PIXELFORMAT_ARGB8888, &m_frame[static_cast<std::size_t>(r.y) * frameWidth + r.x],
            frameWidth * static_cast<int>(sizeof(std::uint32_t)), surface->format->format, target, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurfaceRects(m_window.get(), rects.data(), static_cast<int>(rects.size()));
}

bool DesktopScreen::isFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test also
    // holds for the mode that setFullScreen() asks for.
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Records nothing: takeFullScreenChange() later reads the window's flags, so a switch made here is
// reported like one made by the window system.
void DesktopScreen::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

double DesktopScreen::pixelsPerPoint(bool across) const {
    // SDL's mouse speaks in points, which a HiDPI window has fewer of than pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const int points = across ? width : height;
    const int pixels = across ? m_letterbox.window().width : m_letterbox.window().height;
    // A window of 800 points and 1600 pixels gives 2, so the mouse at point 100 is at pixel 200.
    // The pixels come from the last layout, to match the letterbox that designX() and designY() go
    // on to use.
    return points > 0 ? static_cast<double>(pixels) / points : 1;
}

double DesktopScreen::designX(int windowX) const {
    return m_letterbox.toDesignX(windowX * pixelsPerPoint(true));
}

double DesktopScreen::designY(int windowY) const {
    return m_letterbox.toDesignY(windowY * pixelsPerPoint(false));
}

void DesktopScreen::addOverlay(Overlay overlay) {
    m_overlays.push_back(std::move(overlay));
}

std::vector<platform::InputEvent> DesktopScreen::onWindowEvent(const SDL_WindowEvent& event) {
    std::vector<platform::InputEvent> events;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // After either event the window may no longer show the last frame, so a partial update
            // would not do. The flag forces a full redraw, and the event tells the game to draw
            // again.
            m_blank = true;
            events.emplace_back(platform::RepaintInput{});
            break;
        default:
            break;
    }
    // Asked on each window event, whatever its kind, as the switch is found by comparing flags.
    if (takeFullScreenChange()) {
        events.emplace_back(platform::ScreenInput{});
    }
    return events;
}

bool DesktopScreen::takeFullScreenChange() {
    const bool now = isFullScreen();
    // Stores the new state and compares the old one with it, so a change is reported once, to
    // whichever caller asks first.
    return std::exchange(m_reportedFullScreen, now) != now;
}

} // namespace desktop

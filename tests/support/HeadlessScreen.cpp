/*
 * Keeps the canvas as an image, pairs canvas() with present(), and posts size, scale and
 * full-screen changes to the input, so that the application meets them at its next wait().
 */
#include "support/HeadlessScreen.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "support/PngFile.hpp"

namespace headless {

HeadlessScreen::HeadlessScreen(HeadlessInput& input) : m_input(input) {
    resetCanvas();
}

platform::Canvas HeadlessScreen::canvas() {
    m_painting = true;
    // Blank is told once: the exchange clears it until the next resetCanvas().
    return {m_pixels.data(), {m_pixels.width(), m_pixels.height()}, m_pixels.width(), std::exchange(m_blank, false)};
}

void HeadlessScreen::present(std::span<const platform::PixelRect> changed) {
    // Uses up the permission canvas() gave, so each present() needs a new canvas() before it.
    if (!std::exchange(m_painting, false)) {
        throw std::logic_error("present() without canvas()");
    }
    m_presented.emplace_back(changed.begin(), changed.end());
}

void HeadlessScreen::setFullScreen(bool fullScreen) {
    // Setting the same value again posts nothing, whereas setSize() always posts.
    if (fullScreen != m_fullScreen) {
        m_fullScreen = fullScreen;
        m_input.post(platform::ScreenInput{});
    }
}

void HeadlessScreen::setSize(platform::Size size) {
    m_size = size;
    resetCanvas();
    m_input.post(platform::ScreenInput{});
}

void HeadlessScreen::setScale(double scale) {
    m_scale = scale;
    resetCanvas();
    m_input.post(platform::RepaintInput{});
}

void HeadlessScreen::writePng(const std::string& path) const {
    // The qualifier is needed, as the member of the same name hides the free function.
    headless::writePng(m_pixels, path);
}

void HeadlessScreen::resetCanvas() {
    // lround() goes to the nearest pixel: a width of 1023 at 0.5 is 511.5 and gives 512.
    m_pixels = runtime::Image(static_cast<int>(std::lround(m_size.width * m_scale)),
                              static_cast<int>(std::lround(m_size.height * m_scale)));
    m_blank = true;
}

} // namespace headless

#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Screen.hpp"
#include "runtime/raster/Image.hpp"
#include "support/HeadlessInput.hpp"

namespace headless {

/// A screen in memory. The canvas has the size times the scale, and keeps its pixels until the size or scale changes.
class HeadlessScreen final : public platform::Screen {
public:
    static constexpr platform::Size DEFAULT_SIZE{1400, 768};

    /// Changes of size and full screen are told through `input`, as a window would.
    explicit HeadlessScreen(HeadlessInput& input);

    platform::Size size() const override { return m_size; }
    platform::Canvas canvas() override;
    /// Throws std::logic_error when no canvas() came before, which the interface forbids.
    void present(std::span<const platform::PixelRect> changed) override;
    bool isFullScreen() const override { return m_fullScreen; }
    void setFullScreen(bool fullScreen) override;

    /// Both clear the canvas, so that the next one is blank, and tell the application.
    void setSize(platform::Size size);
    void setScale(double scale);

    /// The canvas as it is now.
    const runtime::Image& snapshot() const { return m_pixels; }
    void writePng(const std::string& path) const;
    /// The rects of each present(), in order.
    const std::vector<std::vector<platform::PixelRect>>& presented() const { return m_presented; }

private:
    void resetCanvas();

    HeadlessInput& m_input;
    platform::Size m_size = DEFAULT_SIZE;
    double m_scale = 1;
    bool m_fullScreen = false;
    runtime::Image m_pixels;
    bool m_blank = true;
    bool m_painting = false;
    std::vector<std::vector<platform::PixelRect>> m_presented;
};

} // namespace headless

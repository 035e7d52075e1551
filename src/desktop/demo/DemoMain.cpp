// Opens the desktop platform and shows what it hears: a moving gradient, a dot under every finger, and each touch,
// key and activation on stderr. For checking a machine by hand.
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <variant>

#include "desktop/DesktopPlatform.hpp"
#include "platform/Clock.hpp"
#include "platform/Input.hpp"
#include "platform/Screen.hpp"
#include "platform/Tilt.hpp"

namespace {

// Milliseconds between frames, about 33.3.
constexpr double FRAME = 1000.0 / 30;
// The radius of a finger's dot in design units; paint() scales it to canvas pixels.
constexpr double DOT = 24;

// The visitor for input events as well as the demo's state. std::visit compiles only if there is
// an overload for every alternative of the event, so a new kind of input needs one here.
struct Demo {
    platform::Platform& device;
    std::map<int, platform::TouchInput> fingers;
    std::unique_ptr<platform::TiltSensor> tilt;
    bool running = true;

    void operator()(const platform::TouchInput& touch) {
        // Indexed by the numeric value of the phase, so the order must match the enumeration's.
        static constexpr const char* phases[] = {"begin", "move", "end"};
        std::cerr << "touch " << phases[static_cast<int>(touch.phase)] << " #" << touch.id << " at " << touch.x << ", "
                  << touch.y << '\n';
        if (touch.phase == platform::TouchInput::Phase::End) {
            fingers.erase(touch.id);
        } else {
            fingers[touch.id] = touch;
        }
    }
    void operator()(const platform::KeyInput& key) {
        std::cerr << "key " << key.code << '\n';
        // T shows the tilt stand-in and its hint.
        if (key.code == 'T') {
            // The key toggles: an open sensor is destroyed, and otherwise a new one is opened.
            tilt = tilt ? nullptr : device.tilt().open();
        }
    }
    void operator()(const platform::TextInput& text) { std::cerr << "text \"" << text.text << "\"\n"; }
    void operator()(const platform::ActivationInput& activation) {
        std::cerr << (activation.active ? "active\n" : "inactive\n");
    }
    void operator()(const platform::ScreenInput&) { std::cerr << "screen changed\n"; }
    void operator()(const platform::RepaintInput&) { std::cerr << "repaint\n"; }
    void operator()(const platform::QuitInput&) { running = false; }
    // A completion carries its own work, which runs here between frames, on the thread of the main
    // loop.
    void operator()(const platform::Completion& completion) { completion(); }

    void paint(double now) {
        const platform::Canvas canvas = device.screen().canvas();
        const platform::Size design = device.screen().size();
        // Fingers come in design units and pixels are painted in canvas units. A canvas 960 wide
        // for a design 480 wide gives 2, so a finger at 100 is drawn at 200.
        const double scale = static_cast<double>(canvas.size.width) / design.width;
        // One pixel every 10 ms.
        const int shift = static_cast<int>(now / 10);
        for (int y = 0; y < canvas.size.height; ++y) {
            // The stride counts pixels, not bytes, and may differ from the width, so each row's
            // start is computed from it.
            std::uint32_t* row = canvas.pixels + static_cast<std::ptrdiff_t>(y) * canvas.stride;
            for (int x = 0; x < canvas.size.width; ++x) {
                const auto red = static_cast<std::uint32_t>((x + shift) % 256);
                const auto blue = static_cast<std::uint32_t>(y * 255 / std::max(1, canvas.size.height));
                row[x] = 0xFF000000 | red << 16 | 0x40 << 8 | blue;
            }
        }
        for (const auto& [id, finger] : fingers) {
            const double cx = finger.x * scale;
            const double cy = finger.y * scale;
            const double r = DOT * scale;
            // The square around the dot is clipped to the canvas first, so a finger near or beyond
            // an edge writes no pixel outside it; the distance test then cuts the circle out of
            // the square.
            for (int y = std::max(0, static_cast<int>(cy - r));
                 y < std::min(canvas.size.height, static_cast<int>(cy + r)); ++y) {
                for (int x = std::max(0, static_cast<int>(cx - r));
                     x < std::min(canvas.size.width, static_cast<int>(cx + r)); ++x) {
                    if (std::hypot(x - cx, y - cy) <= r) {
                        canvas.pixels[static_cast<std::ptrdiff_t>(y) * canvas.stride + x] = 0xFFFFE14D;
                    }
                }
            }
        }
        const platform::PixelRect all{0, 0, canvas.size.width, canvas.size.height};
        device.screen().present({&all, 1});
    }
};

} // namespace

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv, {{MIRTEL_ASSETS_DIR, MIRTEL_GENERATED_DIR}, "", "demo"});
    if (const auto* exit = std::get_if<desktop::OptionsExit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->text;
        return exit->code;
    }
    try {
        desktop::DesktopPlatform device(std::get<desktop::Options>(parsed));
        // Declared after the device, so the sensor it may hold is destroyed before the platform
        // that opened it.
        Demo demo{device};
        double next = device.clock().now();
        while (demo.running) {
            for (const platform::InputEvent& event : device.input().wait(next)) {
                std::visit(demo, event);
            }
            // Input can end the wait before the frame is due, so painting depends on the time and
            // not on each return from wait().
            if (const double now = device.clock().now(); now >= next) {
                if (demo.tilt) {
                    // Reading moves the hint's dot.
                    demo.tilt->read();
                }
                demo.paint(now);
                // Counted from this frame and not from the missed deadline, so a slow frame is not
                // followed by a burst: one painted at 250 sets the next to about 283.3.
                next = now + FRAME;
            }
        }
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

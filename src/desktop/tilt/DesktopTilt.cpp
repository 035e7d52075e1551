/*
 * Supplies tilt readings from the first accelerometer that opens, or from a substitute driven by
 * SDL's input state when none does. open() makes that choice anew at each call. A substitute
 * passes the input to its own TiltStandIn on read() and leaves its latest lean in the DesktopTilt,
 * where the overlay registered by the constructor picks it up to draw the hint.
 */
#include "desktop/tilt/DesktopTilt.hpp"

#include <SDL.h>

#include <algorithm>

#include "desktop/tilt/TiltStandIn.hpp"

namespace desktop {

namespace {

constexpr std::uint32_t HINT_BACK = 0xB03A1F47;
constexpr std::uint32_t HINT_MARK = 0xF0FFFFFF;
// Sizes before scaling; the overlay multiplies them by the letterbox's scale, so the hint grows
// with the picture.
constexpr double HINT_WIDTH = 170;
constexpr double HINT_HEIGHT = 46;
constexpr double HINT_MARGIN = 16;

class SensorTilt final : public platform::TiltSensor {
public:
    // Takes over the opened sensor and closes it on destruction.
    explicit SensorTilt(SDL_Sensor* sensor) : m_sensor(sensor) {}
    ~SensorTilt() override { SDL_SensorClose(m_sensor); }
    SensorTilt(const SensorTilt&) = delete;
    SensorTilt& operator=(const SensorTilt&) = delete;

    // Converts to units of gravity and flips x and z: with the right edge straight down SDL gives
    // about -g on x, which becomes 1. A failed read counts as lying face up.
    platform::Acceleration read() override {
        float data[3] = {0, 0, 0};
        if (SDL_SensorGetData(m_sensor, data, 3) != 0) {
            return {0, 0, -1};
        }
        // SDL's axes: x to the right, y to the top, z towards the user; at rest the upward axis reads +g.
        return {-data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, -data[2] / SDL_STANDARD_GRAVITY};
    }

private:
    SDL_Sensor* m_sensor;
};

// An accelerometer that fails to open is passed over for the next one. The caller must close the
// result; null when none opened.
SDL_Sensor* openAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
            if (SDL_Sensor* sensor = SDL_SensorOpen(index); sensor != nullptr) {
                return sensor;
            }
        }
    }
    return nullptr;
}

} // namespace

// Stands outside the unnamed namespace because DesktopTilt's friend declaration names
// desktop::StandInSensor; inside it, this would be another class without access to the private
// members.
class StandInSensor final : public platform::TiltSensor {
public:
    explicit StandInSensor(DesktopTilt& tilt) : m_tilt(tilt) { ++m_tilt.m_standIns; }
    ~StandInSensor() override { --m_tilt.m_standIns; }
    StandInSensor(const StandInSensor&) = delete;
    StandInSensor& operator=(const StandInSensor&) = delete;

    platform::Acceleration read() override {
        // The array belongs to SDL and changes as events are pumped, so it must not be freed.
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        // Keys read as 1 or 0, so two opposite arrows held together cancel out: 1 - 1 = 0.
        const int across = keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT];
        const int down = keys[SDL_SCANCODE_DOWN] - keys[SDL_SCANCODE_UP];
        // Once set, it stays set for the life of this sensor; a newly opened one starts without
        // it.
        m_keysUsed = m_keysUsed || across != 0 || down != 0;
        const platform::Milliseconds now = m_tilt.m_clock.now();
        platform::Acceleration reading = m_standIn.keys(across, down, now);
        if (!m_keysUsed && SDL_GetMouseFocus() == m_tilt.m_screen.window()) {
            int mouseX = 0;
            int mouseY = 0;
            SDL_GetMouseState(&mouseX, &mouseY);
            const platform::Size size = m_tilt.m_screen.size();
            reading = m_standIn.pointer(2 * m_tilt.m_screen.designX(mouseX) / size.width - 1,
                                        2 * m_tilt.m_screen.designY(mouseY) / size.height - 1, now);
        }
        m_tilt.m_lean = m_standIn.lean();
        return reading;
    }

private:
    DesktopTilt& m_tilt;
    TiltStandIn m_standIn;
    bool m_keysUsed = false;
};

DesktopTilt::DesktopTilt(DesktopScreen& screen, const platform::Clock& clock) : m_screen(screen), m_clock(clock) {
    // "<- ->" with a dot that leans as the reading does: no font is needed to say what the arrows do.
    m_screen.addOverlay([this](OverlayPainter& painter, const Letterbox& box) {
        if (m_standIns == 0) {
            return;
        }
        const double s = box.scale();
        const double width = HINT_WIDTH * s;
        const double height = HINT_HEIGHT * s;
        // Centred across the picture, with its lower edge a margin above the picture's bottom, not
        // the window's.
        const double left = box.toWindowX(m_screen.size().width / 2.0) - width / 2;
        const double top = box.toWindowY(m_screen.size().height) - height - HINT_MARGIN * s;
        const double middle = top + height / 2;
        const double arrow = height * 0.35;
        painter.rectangle(left, top, width, height, HINT_BACK);
        painter.triangle(left + 10 * s, middle, left + 10 * s + arrow, middle - arrow, left + 10 * s + arrow,
                         middle + arrow, HINT_MARK);
        const double right = left + width - 10 * s;
        painter.triangle(right, middle, right - arrow, middle - arrow, right - arrow, middle + arrow, HINT_MARK);
        // Keeps the dot off the arrows. At scale 1 an arrow is 16.1 long, so the dot's centre
        // moves at most 85 - 10 - 32.2 = 42.8, while the arrows begin 58.9 from the middle.
        const double travel = width / 2 - 10 * s - arrow * 2;
        painter.disc(left + width / 2 + m_lean * travel, middle, height * 0.18, HINT_MARK);
    });
}

std::unique_ptr<platform::TiltSensor> DesktopTilt::open() {
    if (SDL_Sensor* sensor = openAccelerometer(); sensor != nullptr) {
        return std::make_unique<SensorTilt>(sensor);
    }
    return std::make_unique<StandInSensor>(*this);
}

} // namespace desktop

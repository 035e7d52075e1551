#pragma once

#include <memory>

#include "desktop/screen/DesktopScreen.hpp"
#include "platform/Clock.hpp"
#include "platform/Tilt.hpp"

namespace desktop {

/// Readings are in units of gravity: x grows as the right edge goes down, y as the bottom edge goes down, and a
/// device lying face up reads z = -1. Where there is no accelerometer, a device held in the hands is read instead
/// (`TiltStandIn`): the arrow keys lean it (held, they lean; released, the reading eases back); until an arrow is
/// used, the pointer's distance from the middle of the picture does. A hint is drawn over the picture while a
/// stand-in is read.
class DesktopTilt final : public platform::Tilt {
public:
    /// SDL's sensors must be initialised. The screen and clock outlive it and every sensor it opens.
    DesktopTilt(DesktopScreen& screen, const platform::Clock& clock);

    /// Always: the stand-in is there when the accelerometer is not.
    bool isSupported() const override { return true; }
    std::unique_ptr<platform::TiltSensor> open() override;

private:
    friend class StandInSensor;

    DesktopScreen& m_screen;
    const platform::Clock& m_clock;
    /// How many stand-ins are open, and how far the latest reading of one leans, for the hint.
    int m_standIns = 0;
    double m_lean = 0;
};

} // namespace desktop

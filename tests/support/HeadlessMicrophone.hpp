#pragma once

#include <memory>

#include "platform/Microphone.hpp"
#include "support/HeadlessClock.hpp"
#include "support/Timed.hpp"

namespace headless {

/// A microphone that hears a scripted breath. Unavailable until told otherwise, as on most desktops.
class HeadlessMicrophone final : public platform::Microphone {
public:
    explicit HeadlessMicrophone(const HeadlessClock& clock) : m_clock(clock) {}

    bool isAvailable() override { return m_available; }
    std::unique_ptr<platform::Recording> open() override;

    void setAvailable(bool available) { m_available = available; }
    /// From 0 to 100, over virtual time.
    void setLevels(Timed<double> levels) { m_levels = std::move(levels); }

    /// How many recordings are open now.
    int openRecordings() const { return m_open; }
    /// What the latest recording was told.
    bool loopBack() const { return m_loopBack; }

private:
    class Recording;

    const HeadlessClock& m_clock;
    bool m_available = false;
    Timed<double> m_levels;
    int m_open = 0;
    bool m_loopBack = false;
};

} // namespace headless

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/Tilt.hpp"
#include "runtime/events/Object.hpp"
#include "runtime/time/Scheduler.hpp"

namespace client {

/// The device's accelerometer, read at a requested interval between frames while it is listened to. Where the
/// device has none, it never reads. The sensor is open only while listened to, so that a desktop's stand-in and its
/// hint are there only while the game reads them.
class CAccelerometer final : public runtime::Object {
public:
    using Listener = std::function<void(const platform::Acceleration&)>;

    static constexpr platform::Milliseconds DEFAULT_INTERVAL = 50;

    CAccelerometer();
    ~CAccelerometer() override;
    CAccelerometer(const CAccelerometer&) = delete;
    CAccelerometer& operator=(const CAccelerometer&) = delete;

    bool isSupported() const { return m_supported; }
    /// Takes effect at the next `listen`.
    void setRequestedUpdateInterval(platform::Milliseconds interval) { m_interval = interval; }
    /// Replaces any earlier listener; each reading goes to `listener` until `stopListening`.
    void listen(Listener listener);
    void stopListening();
    bool isListening() const { return m_timer.has_value(); }

private:
    void read();

    bool m_supported = false;
    platform::Milliseconds m_interval = DEFAULT_INTERVAL;
    std::unique_ptr<platform::TiltSensor> m_sensor;
    std::optional<runtime::Scheduler::Id> m_timer;
    Listener m_listener;
};

} // namespace client

/*
 * Polls the platform's tilt sensor on a scheduler timer and hands each reading to one listener.
 * Listening opens the sensor and starts the timer, stopping undoes both, and destruction stops
 * too.
 */
#include "client/minigames/balance/CAccelerometer.hpp"

#include "platform/Platform.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

platform::Tilt& tilt() {
    return runtime::Runtime::current().platform().tilt();
}

} // namespace

CAccelerometer::CAccelerometer() : m_supported(tilt().isSupported()) {}

CAccelerometer::~CAccelerometer() {
    stopListening();
}

void CAccelerometer::listen(Listener listener) {
    // The old timer goes first: once its id was overwritten below, nothing could cancel it.
    stopListening();
    if (!m_supported) {
        return;
    }
    m_sensor = tilt().open();
    if (!m_sensor) {
        return;
    }
    m_listener = std::move(listener);
    m_timer = runtime::Runtime::current().scheduler().every(m_interval, *this, [this] { read(); });
}

void CAccelerometer::stopListening() {
    if (m_timer) {
        runtime::Runtime::current().scheduler().cancel(*m_timer);
        m_timer.reset();
    }
    m_sensor.reset();
    m_listener = nullptr;
}

void CAccelerometer::read() {
    // Needs both, as calling an empty std::function would throw.
    if (!m_sensor || !m_listener) {
        return;
    }
    // A copy, so that a listener may stop listening from inside its call.
    const Listener listener = m_listener;
    listener(m_sensor->read());
}

} // namespace client

/*
 * Runs one tween from its delay to its final values. update() waits for the start time, reads the
 * starting values once through start(), then turns elapsed time into eased progress that apply()
 * writes to the channels. Finishing, drop() and losing the last channel all set m_over, after
 * which update() does nothing. Callbacks may drop the tween while it is updating, so m_over is
 * checked again after they run.
 */
#include "runtime/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace runtime {

namespace {

constexpr double MILLISECONDS_A_SECOND = 1000;

// An owner that was never given is empty; one that died still shares its control block.
bool hasOwner(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

double channel(double colour, int shift) {
    return static_cast<double>((static_cast<std::uint32_t>(colour) >> shift) & 0xFF);
}

// Halfway from 0xFF0000 to 0x0000FF, red and blue both come to 127.5 and round to 128, giving
// 0x800080.
double mixColours(double from, double to, double progress) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double value = channel(from, shift) + (channel(to, shift) - channel(from, shift)) * progress;
        // An overshooting easing can leave 0 to 255, and without the clamp the excess would spill
        // into the neighbouring channels.
        mixed |= static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)) << shift;
    }
    return mixed;
}

} // namespace

Tween::Tween(const void* target, std::vector<TweenProperty> properties, TweenOptions options, double now)
    : m_target(target), m_options(std::move(options)), m_owned(hasOwner(m_options.owner)) {
    for (TweenProperty& property : properties) {
        m_channels.push_back({std::move(property)});
    }
    if (!m_options.transition) {
        m_options.transition = easing::outExpo;
    }
    const double unit = m_options.useFrames ? 1 : MILLISECONDS_A_SECOND;
    m_start = now + std::max(0.0, m_options.delay) * unit;
    m_length = std::max(0.0, m_options.time) * unit;
    // The first update sets values; the skipping starts after it.
    m_updatesSkipped = m_options.skipUpdates;
}

bool Tween::isAlive() const {
    // An empty weak_ptr also reports expired, so m_owned keeps a tween without an owner from
    // counting as orphaned.
    return !m_over && !(m_owned && m_options.owner.expired());
}

void Tween::update(double now) {
    if (!isAlive()) {
        drop();
        return;
    }
    if (m_paused) {
        return;
    }
    // Whatever the callbacks do, the owner lasts until they return.
    const std::shared_ptr<const void> keep = m_options.owner.lock();
    if (now < m_start) {
        return;
    }
    if (!m_started) {
        start();
        if (m_over) {
            return;
        }
    }
    // A zero length is done at once, which also keeps the division below from dividing by zero.
    const bool done = m_length <= 0 || now >= m_start + m_length;
    // With skipUpdates at 2, the first update sets values, the next two pass and the fourth sets
    // them again.
    if (!done && m_updatesSkipped < m_options.skipUpdates) {
        ++m_updatesSkipped;
        return;
    }
    m_updatesSkipped = 0;
    apply(done ? 1 : m_options.transition((now - m_start) / m_length));
    if (m_options.onUpdate) {
        m_options.onUpdate();
    }
    if (done && !m_over) {
        // Set before onComplete, so that the callback already finds this tween not alive.
        m_over = true;
        if (m_options.onComplete) {
            m_options.onComplete();
        }
    }
}

void Tween::start() {
    m_started = true;
    if (m_options.onStart) {
        m_options.onStart();
    }
    // After onStart, which may put the object where the tween should start.
    for (Channel& moving : m_channels) {
        moving.from = moving.property.get();
    }
}

void Tween::apply(double progress) {
    for (const Channel& moving : m_channels) {
        const TweenProperty& property = moving.property;
        // Gives the exact target, free of floating-point error and not rounded even when the
        // rounded option is on.
        if (progress == 1) {
            property.set(property.target);
        } else if (property.colour) {
            property.set(mixColours(moving.from, property.target, progress));
        } else {
            const double value = moving.from + (property.target - moving.from) * progress;
            property.set(m_options.rounded ? std::round(value) : value);
        }
    }
}

bool Tween::release(const std::vector<std::string>& names) {
    const auto released = std::erase_if(m_channels, [&](const Channel& moving) {
        return std::find(names.begin(), names.end(), moving.property.name) != names.end();
    });
    if (m_channels.empty()) {
        drop();
    }
    return released > 0;
}

void Tween::pause(double now) {
    if (!m_paused) {
        // A second pause keeps the first m_pausedAt, so the whole wait is counted on resume.
        m_paused = true;
        m_pausedAt = now;
    }
}

void Tween::resume(double now) {
    if (m_paused) {
        m_paused = false;
        // Moves the start by the time paused: started at 100, paused at 300 and resumed at 500, it
        // now starts at 300 and is still 200 in. A remaining delay is kept the same way.
        m_start += now - m_pausedAt;
    }
}

} // namespace runtime

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/tween/TweenOptions.hpp"
#include "runtime/tween/TweenProperty.hpp"

namespace runtime {

/// One running tween of the Tweener. Its times are in the unit of its clock: milliseconds, or frames.
class Tween final {
public:
    Tween(const void* target, std::vector<TweenProperty> properties, TweenOptions options, double now);

    const void* target() const { return m_target; }
    bool usesFrames() const { return m_options.useFrames; }
    /// Neither finished, removed nor orphaned.
    bool isAlive() const;

    /// Sets the values for this time and runs the callbacks that are due.
    void update(double now);
    /// Removed without completing.
    void drop() { m_over = true; }
    /// Gives up these properties, and is dropped if none is left. True when it had one of them.
    bool release(const std::vector<std::string>& names);
    /// What to call when `release` took a property from it.
    const std::function<void()>& onOverwrite() const { return m_options.onOverwrite; }

    void pause(double now);
    /// Time spent paused does not count.
    void resume(double now);

private:
    struct Channel {
        TweenProperty property;
        double from = 0;
    };

    void start();
    void apply(double progress);

    const void* m_target;
    std::vector<Channel> m_channels;
    TweenOptions m_options;
    bool m_owned;
    double m_start;
    double m_length;
    bool m_started = false;
    bool m_over = false;
    bool m_paused = false;
    double m_pausedAt = 0;
    int m_updatesSkipped = 0;
};

} // namespace runtime

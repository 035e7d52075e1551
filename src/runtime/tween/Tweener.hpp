#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.hpp"
#include "runtime/tween/TweenOptions.hpp"
#include "runtime/tween/TweenProperty.hpp"

namespace runtime {

class Tween;

/// Moves properties of objects over time or frames. A target is only a key: the Tweener never reads through it, and
/// the owner in the options says how long the tween may run.
///
/// Callbacks may add and remove tweens, on any target and from inside any callback: a tween added during an update
/// first moves at the next one.
class Tweener final {
public:
    /// `now` is the clock's time when the Tweener is made, at which the first time tweens start.
    explicit Tweener(platform::Milliseconds now = 0) : m_now(now) {}

    /// A time tween starts at the time of the latest advanceTime(), a frame tween at the latest frame. A property of
    /// the target that an older tween moves is taken from it; an older tween left with nothing is dropped uncompleted.
    void addTween(const void* target, std::vector<TweenProperty> properties, TweenOptions options = {});
    /// These properties, or all of them when there are none. True when one was being moved.
    bool removeTweens(const void* target, const std::vector<std::string>& names = {});
    void pauseTweens(const void* target);
    void resumeTweens(const void* target);
    void pauseAll();
    void resumeAll();
    void removeAll();

    /// Paused tweens count.
    bool isTweening(const void* target) const;
    std::size_t count() const;

    /// Moves the time tweens; `now` is the clock's, and never goes back.
    void advanceTime(platform::Milliseconds now);
    /// Moves the frame tweens by one frame.
    void advanceFrame();

private:
    double nowFor(const Tween& tween) const;
    void update(bool frames);
    template <typename Action>
    void forEachAlive(Action action);
    template <typename Action>
    void forEachOf(const void* target, Action action);

    std::vector<std::shared_ptr<Tween>> m_tweens;
    platform::Milliseconds m_now;
    std::int64_t m_frame = 0;
};

} // namespace runtime

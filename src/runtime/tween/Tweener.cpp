/*
 * Keeps the list of tweens and drives them on two clocks, the time in m_now and the frame count in
 * m_frame. Each advance moves the tweens of its own clock, then erases the dead ones of both.
 * Tweens dropped in between stay in the list until then, so queries and loops test isAlive() and
 * not mere presence.
 */
#include "runtime/tween/Tweener.hpp"

#include <algorithm>
#include <utility>

#include "runtime/tween/Tween.hpp"

namespace runtime {

template <typename Action>
void Tweener::forEachAlive(Action action) {
    // A copy, since an action may run callbacks that change the list.
    const std::vector<std::shared_ptr<Tween>> tweens = m_tweens;
    for (const std::shared_ptr<Tween>& tween : tweens) {
        // Tested at each tween's turn, since an earlier action in the same pass may have dropped
        // it.
        if (tween->isAlive()) {
            action(*tween);
        }
    }
}

template <typename Action>
void Tweener::forEachOf(const void* target, Action action) {
    forEachAlive([&](Tween& tween) {
        if (tween.target() == target) {
            action(tween);
        }
    });
}

void Tweener::addTween(const void* target, std::vector<TweenProperty> properties, TweenOptions options) {
    if (properties.empty()) {
        return;
    }
    // The names are copied out first because the properties are moved into the new tween below.
    std::vector<std::string> names;
    names.reserve(properties.size());
    for (const TweenProperty& property : properties) {
        names.push_back(property.name);
    }
    std::vector<std::function<void()>> overwritten;
    forEachOf(target, [&](Tween& older) {
        // An older tween on "x" and "y" that meets a new one on "x" goes on moving "y" alone; its
        // onOverwrite is still called.
        if (older.release(names) && older.onOverwrite()) {
            // A copy, so that the call does not depend on the older tween staying in the list.
            overwritten.push_back(older.onOverwrite());
        }
    });
    const double now = options.useFrames ? static_cast<double>(m_frame) : m_now;
    m_tweens.push_back(std::make_shared<Tween>(target, std::move(properties), std::move(options), now));
    // Told once the new tween is in, so that what they do sees it.
    for (const auto& call : overwritten) {
        call();
    }
}

bool Tweener::removeTweens(const void* target, const std::vector<std::string>& names) {
    bool removed = false;
    forEachOf(target, [&](Tween& tween) {
        if (names.empty()) {
            tween.drop();
            removed = true;
        } else {
            // release() stands first so that it runs for each tween; after || it would be skipped
            // once removed is true.
            removed = tween.release(names) || removed;
        }
    });
    return removed;
}

void Tweener::pauseTweens(const void* target) {
    forEachOf(target, [this](Tween& tween) { tween.pause(nowFor(tween)); });
}

void Tweener::resumeTweens(const void* target) {
    forEachOf(target, [this](Tween& tween) { tween.resume(nowFor(tween)); });
}

void Tweener::pauseAll() {
    forEachAlive([this](Tween& tween) { tween.pause(nowFor(tween)); });
}

void Tweener::resumeAll() {
    forEachAlive([this](Tween& tween) { tween.resume(nowFor(tween)); });
}

void Tweener::removeAll() {
    forEachAlive([](Tween& tween) { tween.drop(); });
}

bool Tweener::isTweening(const void* target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [target](const auto& tween) { return tween->isAlive() && tween->target() == target; });
}

std::size_t Tweener::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) { return tween->isAlive(); }));
}

void Tweener::advanceTime(platform::Milliseconds now) {
    // An earlier time is ignored, so progress cannot run backwards.
    m_now = std::max(m_now, now);
    update(false);
}

void Tweener::advanceFrame() {
    ++m_frame;
    update(true);
}

// Pausing, resuming and updating must read the same clock as addTween() chose, or the shift of the
// start would be in the wrong unit.
double Tweener::nowFor(const Tween& tween) const {
    return tween.usesFrames() ? static_cast<double>(m_frame) : m_now;
}

void Tweener::update(bool frames) {
    forEachAlive([&](Tween& tween) {
        if (tween.usesFrames() == frames) {
            tween.update(nowFor(tween));
        }
    });
    // After the pass, so that tweens which finished or were dropped during it go too.
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->isAlive(); });
}

} // namespace runtime

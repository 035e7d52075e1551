/*
 * Plays key frames on a display object. Keys are collected per property, then `process` expands
 * the zoom shorthands, sorts each property's keys and turns each change of value into a
 * frame-based tween that starts at the previous key. A last wait clears the object's tweens and
 * reports the end. The waits hold copies of the object pointer and not the animator, so the
 * animator needn't outlive the call.
 */
#include "plime/display/fx/CTweenerAnimator.hpp"

#include <algorithm>
#include <cmath>

#include "plime/Singletons.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace plime {

namespace {

constexpr const char* ZOOM = "Zoom";
constexpr const char* CENTER_ZOOM = "centerZoom";

// One zoom key becomes several property keys; `withCallback` is set for just one of them, so the
// callback isn't called once per property.
CTweenerAnimatorKey derived(const CTweenerAnimatorKey& key, const char* param, double value, bool withCallback) {
    return CTweenerAnimatorKey{key.frame, param, value, withCallback ? key.callback : nullptr, key.equation};
}

bool byFrame(const CTweenerAnimatorKey& a, const CTweenerAnimatorKey& b) {
    return a.frame < b.frame;
}

} // namespace

void CTweenerAnimator::setFctError(CTweenerBaseObject::ErrorHandler handler) {
    s_fctError = std::move(handler);
    Singletons::onTearDown([] { s_fctError = nullptr; });
}

void CTweenerAnimator::addKey(CTweenerAnimatorKey key) {
    m_keyFrames[key.param].push_back(std::move(key));
}

void CTweenerAnimator::addKeys(const std::string& param, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        addKey(CTweenerAnimatorKey{row.frame, param, row.value, row.callback, row.equation});
    }
}

void CTweenerAnimator::preprocess() {
    // Extracting detaches the node, so `addKey` can change the map during the loop and a second
    // call doesn't expand the same keys again.
    if (auto zoom = m_keyFrames.extract(ZOOM)) {
        for (const auto& key : zoom.mapped()) {
            addKey(derived(key, "scaleX", key.value, false));
            addKey(derived(key, "scaleY", key.value, true));
        }
    }
    if (auto zoom = m_keyFrames.extract(CENTER_ZOOM)) {
        for (const auto& key : zoom.mapped()) {
            addKey(derived(key, "scaleX", key.value, false));
            // Without a size and a centre it can only scale, as "Zoom" does.
            addKey(derived(key, "scaleY", key.value, !centred()));
            if (const auto& centre = m_center; centred() && centre) {
                // Places the scaled box about the centre, cut to whole pixels: centre 100, width
                // 25 and zoom 1 give 100 - 12.5 = 87.5, hence 87.
                addKey(derived(key, "x", std::trunc(centre->x - m_width * key.value / 2), false));
                addKey(derived(key, "y", std::trunc(centre->y - m_height * key.value / 2), true));
            }
        }
    }
}

void CTweenerAnimator::process(std::function<void()> callback) {
    preprocess();
    std::int32_t last = 0;
    for (auto& [param, keys] : m_keyFrames) {
        if (keys.empty()) {
            continue;
        }
        if (m_object && runtime::displayProperty(*m_object, param, 0)) {
            // `schedule` measures each tween from the key before it, so order matters; a stable
            // sort keeps keys of the same frame in the order they were added.
            std::stable_sort(keys.begin(), keys.end(), byFrame);
            schedule(keys);
        }
        last = std::max(last, keys.back().frame);
    }
    CWaiter::wait(
        [object = m_object, callback = std::move(callback)] {
            if (object) {
                runtime::Runtime::current().tweener().removeTweens(object.get());
            }
            if (callback) {
                callback();
            }
        },
        last + 1);
}

void CTweenerAnimator::schedule(std::vector<CTweenerAnimatorKey> keys) {
    std::optional<double> previousValue;
    std::int32_t previousFrame = 0;
    for (auto& key : keys) {
        if (key.frame == 0) {
            runtime::displayProperty(*m_object, key.param, key.value)->set(key.value);
        } else if (key.value != previousValue) {
            // Keys at frames 10 and 25 give a tween of 10 frames started at once, then one of 15
            // frames started after a wait of 10. The first key past frame 0 always tweens, since
            // an empty `previousValue` differs from any number.
            CTweenerBaseObject tween(key.frame - previousFrame, key.equation);
            tween.useFrames = true;
            tween.properties = {{key.param, key.value}};
            tween.onComplete = key.callback;
            tween.onError = [](const std::exception& error) {
                CTweenerBaseObject::reportError("a key-frame animation", error, s_fctError);
            };
            if (previousFrame == 0) {
                tween.start(*m_object);
            } else {
                CWaiter::wait([object = m_object, tween] { tween.start(*object); }, previousFrame);
            }
        } else if (key.callback) {
            // The value stays the same, so there is nothing to tween and just the callback is
            // timed.
            CWaiter::wait(key.callback, key.frame);
        }
        previousValue = key.value;
        previousFrame = key.frame;
    }
}

} // namespace plime

/*
 * Turns the settings of a tween into a call on the runtime's tweener and handles what its
 * callbacks throw. `start` looks up each named property on the target and wraps the callbacks in
 * `guarded`, which sends exceptions to the tween's own handler or else to the shared default.
 */
#include "plime/display/fx/CTweenerBaseObject.hpp"

#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace plime {

namespace {

// An empty callback stays empty instead of becoming a wrapper that does nothing. The wrapper owns
// copies of all it uses, so the settings object may be a local that is gone when the tween runs,
// as in `CTweenerAnimator::schedule`. Exceptions not derived from std::exception pass through.
std::function<void()> guarded(std::function<void()> call, const std::string& scope,
                              const CTweenerBaseObject::ErrorHandler& onError) {
    if (!call) {
        return {};
    }
    return [call = std::move(call), scope, onError] {
        try {
            call();
        } catch (const std::exception& error) {
            if (onError) {
                onError(error);
            } else {
                CTweenerBaseObject::defaultErrorHandler(scope, error);
            }
        }
    };
}

} // namespace

void CTweenerBaseObject::setFctError(ErrorHandler handler) {
    s_fctError = std::move(handler);
    // The handler is static and would otherwise outlive the singletons, along with whatever it
    // captured.
    Singletons::onTearDown([] { s_fctError = nullptr; });
}

// Takes the handler as an argument so that another class can use its own, as the key-frame
// animator does.
void CTweenerBaseObject::reportError(const std::string& scope, const std::exception& error,
                                     const ErrorHandler& handler) {
    CDebug::log("Tween error on " + scope + " : " + error.what(), CDebug::TRACE_ERROR);
    CDebug::logError(error);
    if (handler) {
        handler(error);
    }
}

void CTweenerBaseObject::start(runtime::DisplayObject& target) const {
    std::vector<runtime::TweenProperty> moved;
    for (const auto& [name, end] : properties) {
        if (auto property = runtime::displayProperty(target, name, end)) {
            moved.push_back(std::move(*property));
        }
    }
    const std::string scope = target.name().empty() ? "a display object" : target.name();
    runtime::Runtime::current().tweener().addTween(
        &target, std::move(moved),
        runtime::TweenOptions{.time = time,
                              .delay = delay,
                              .useFrames = useFrames,
                              .transition = transition,
                              .onStart = guarded(onStart, scope, onError),
                              .onUpdate = guarded(onUpdate, scope, onError),
                              .onComplete = guarded(onComplete, scope, onError),
                              .onOverwrite = guarded(onOverwrite, scope, onError),
                              .rounded = rounded,
                              .skipUpdates = skipUpdates,
                              .owner = target.life()});
}

} // namespace plime

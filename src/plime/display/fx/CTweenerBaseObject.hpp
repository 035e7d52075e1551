#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/Easing.hpp"

namespace plime {

/// The settings of one tween of a display object: the options, and the end value of each property to move.
class CTweenerBaseObject final {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    /// Called with the error after the default handler has logged it.
    static void setFctError(ErrorHandler handler);

    explicit CTweenerBaseObject(double seconds = 1, runtime::Easing easing = runtime::easing::linear)
        : time(seconds), transition(easing) {}

    double time;
    runtime::Easing transition;
    double delay = 0;
    bool useFrames = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    /// When a newer tween of the same target takes one of these properties over.
    std::function<void()> onOverwrite;
    /// Values set in whole numbers.
    bool rounded = false;
    /// Updates passed over between two that set values.
    int skipUpdates = 0;
    /// Repetitions and frame waits belong to timed calls, not to tweens: a tween plays once, from its delay.
    int count = 1;
    bool waitFrames = false;
    /// What a callback throws comes here; by default it is logged and handed to the error handler set.
    ErrorHandler onError;
    /// Property name and end value.
    std::vector<std::pair<std::string, double>> properties;

    /// Starts the tween, for as long as `target` lives. Properties that a display object lacks are left out.
    void start(runtime::DisplayObject& target) const;

    /// Logs the failure of a tween on `scope`, then hands it to `handler` when there is one.
    static void reportError(const std::string& scope, const std::exception& error, const ErrorHandler& handler);
    /// reportError with the handler that setFctError gave.
    static void defaultErrorHandler(const std::string& scope, const std::exception& error) {
        reportError(scope, error, s_fctError);
    }

private:
    static inline ErrorHandler s_fctError;
};

} // namespace plime

#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "runtime/tween/Easing.hpp"

namespace plime {

/// A one-shot tween in seconds, made and forgotten: it puts its target at the start values, starts after an
/// optional pause in ms, and at the end sends "fx_complete" and then calls its callback once. It lives until then.
class CFX : public runtime::EventDispatcher {
public:
    using Callback = std::function<void()>;

    const std::shared_ptr<runtime::DisplayObject>& target() const { return m_target; }
    double time() const { return m_time; }

    /// Removes every tween of the target, this effect's or not, and sends "fx_stopped"; the callback is not
    /// called. A start pause that still runs is not cancelled.
    void stopFX();

protected:
    CFX(std::shared_ptr<runtime::DisplayObject> target, double seconds, Callback callback, runtime::Easing equation)
        : m_target(std::move(target)), m_time(seconds), m_callback(std::move(callback)), m_equation(equation) {}

    /// Made through this, so that the effect keeps itself until its end. Nothing moves for a null target.
    template <class Effect, class... Args>
    static std::shared_ptr<Effect> launch(double pause, Args&&... args) {
        auto effect = std::shared_ptr<Effect>(new Effect(std::forward<Args>(args)...));
        effect->begin(effect, pause);
        return effect;
    }

    virtual void initFx() {}
    virtual void startFX() {}
    /// Moves the target to these ends over the effect's time; the effect completes at the end.
    void tweenTo(std::vector<std::pair<std::string, double>> ends);

    std::shared_ptr<runtime::DisplayObject> m_target;
    double m_time;
    Callback m_callback;
    runtime::Easing m_equation;

private:
    void begin(const std::shared_ptr<CFX>& self, double pause);
    void complete();

    /// Itself, from its start until its tween ends.
    std::shared_ptr<CFX> m_self;
};

} // namespace plime

/*
 * Declares a fade effect built on CFX: `start` passes the target, settings, duration and easing to
 * the base's `launch`, and the two overrides supply the opening state and the tween.
 */
#pragma once

#include "plime/display/fx/CFX.hpp"
#include "plime/display/fx/CFXAlphaObject.hpp"

namespace plime {

/// Fades `alpha` from `alphaStart` to `alphaEnd`.
class CFXAlpha final : public CFX {
public:
    /// A null easing is linear.
    static std::shared_ptr<CFXAlpha> start(std::shared_ptr<runtime::DisplayObject> target,
                                           const CFXAlphaObject& settings, double seconds, Callback callback = {},
                                           runtime::Easing equation = nullptr) {
        return launch<CFXAlpha>(settings.pause, std::move(target), settings, seconds, std::move(callback), equation);
    }

    const CFXAlphaObject& object() const { return m_object; }

protected:
    void initFx() override;
    void startFX() override;

private:
    friend class CFX;
    // Private, so callers go through `start`; the friend declaration gives CFX access to this
    // constructor.
    CFXAlpha(std::shared_ptr<runtime::DisplayObject> target, const CFXAlphaObject& settings, double seconds,
             Callback callback, runtime::Easing equation)
        : CFX(std::move(target), seconds, std::move(callback),
              equation != nullptr ? equation : runtime::easing::linear),
          m_object(settings) {}

    // A copy, so changes the caller makes to its settings afterwards don't reach this effect.
    CFXAlphaObject m_object;
};

} // namespace plime

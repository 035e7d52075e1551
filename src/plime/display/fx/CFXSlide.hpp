/*
 * Declares a move effect built on CFX: `start` hands the pause and the constructor's arguments to
 * the base's `launch`, and the overrides place the target and tween it.
 */
#pragma once

#include "plime/display/fx/CFX.hpp"
#include "plime/display/fx/CFXSlideObject.hpp"

namespace plime {

/// Moves `x` and `y` from the start point to the end point.
class CFXSlide final : public CFX {
public:
    /// A null easing is exponential ease-out.
    static std::shared_ptr<CFXSlide> start(std::shared_ptr<runtime::DisplayObject> target,
                                           const CFXSlideObject& settings, double seconds, Callback callback = {},
                                           runtime::Easing equation = nullptr) {
        // The pause goes in separately although `settings` holds it too, because `launch` takes it
        // ahead of the constructor's arguments.
        return launch<CFXSlide>(settings.pause, std::move(target), settings, seconds, std::move(callback), equation);
    }

    const CFXSlideObject& object() const { return m_object; }

protected:
    void initFx() override;
    void startFX() override;

private:
    friend class CFX;
    // A null easing is replaced here, so `start` can pass its argument on unchecked.
    CFXSlide(std::shared_ptr<runtime::DisplayObject> target, const CFXSlideObject& settings, double seconds,
             Callback callback, runtime::Easing equation)
        : CFX(std::move(target), seconds, std::move(callback),
              equation != nullptr ? equation : runtime::easing::outExpo),
          m_object(settings) {}

    CFXSlideObject m_object;
};

} // namespace plime

/*
 * Declares an effect that fades and moves its target in one tween: `start` passes the settings and
 * their pause to the base's `launch`, and the overrides supply the opening state and the tween.
 */
#pragma once

#include "plime/display/fx/CFX.hpp"
#include "plime/display/fx/CFXAlphaSlideObject.hpp"

namespace plime {

/// Fades and moves together.
class CFXAlphaSlide final : public CFX {
public:
    /// A null easing is exponential ease-out.
    static std::shared_ptr<CFXAlphaSlide> start(std::shared_ptr<runtime::DisplayObject> target,
                                                const CFXAlphaSlideObject& settings, double seconds,
                                                Callback callback = {}, runtime::Easing equation = nullptr) {
        return launch<CFXAlphaSlide>(settings.pause, std::move(target), settings, seconds, std::move(callback),
                                     equation);
    }

    const CFXAlphaSlideObject& object() const { return m_object; }

protected:
    void initFx() override;
    void startFX() override;

private:
    friend class CFX;
    // Resolves a null easing before the base sees it, so CFX is given `outExpo` rather than null.
    CFXAlphaSlide(std::shared_ptr<runtime::DisplayObject> target, const CFXAlphaSlideObject& settings, double seconds,
                  Callback callback, runtime::Easing equation)
        : CFX(std::move(target), seconds, std::move(callback),
              equation != nullptr ? equation : runtime::easing::outExpo),
          m_object(settings) {}

    // Copied by value, which lets `startFX` apply the start values again without relying on the
    // caller's object.
    CFXAlphaSlideObject m_object;
};

} // namespace plime

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchRouter.hpp"
#include "runtime/time/Scheduler.hpp"
#include "runtime/tween/Tweener.hpp"

namespace runtime {

class Painter;
class Loader;
class FontLibrary;

/// One run of the display runtime on a platform: the stage, the clock's calls, tweens, loading and painting, and the
/// loop that drives them. Frames come at the stage's frame rate; input, timers, finished sounds and finished loads
/// come between frames, and the loop sleeps until the next of them is due.
class Runtime final {
public:
    using ErrorHandler = std::function<void(std::string_view)>;

    /// Becomes the current runtime until it is destroyed.
    explicit Runtime(platform::Platform& platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& current();
    static bool exists();

    platform::Platform& platform() { return m_platform; }
    Stage& stage() { return *m_stage; }
    const std::shared_ptr<Stage>& stageShared() const { return m_stage; }
    Scheduler& scheduler() { return m_scheduler; }
    Tweener& tweener() { return m_tweener; }
    Loader& loader() { return *m_loader; }
    Painter& painter() { return *m_painter; }
    FontLibrary& fonts() { return *m_fonts; }
    TouchRouter& touches() { return m_touches; }

    /// The application is in the foreground.
    bool active() const { return m_active; }
    /// Milliseconds since the application started.
    platform::Milliseconds now() const;

    /// Until the platform asks to quit or `quit()` is called.
    void run();
    /// Waits for what comes next and handles it; false once the runtime has quit.
    bool step();
    void quit() { m_quit = true; }
    bool hasQuit() const { return m_quit; }

    /// What escapes one event, timer or frame is caught, handed here, and the loop goes on. By default it is
    /// reported through the platform.
    void setErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }
    /// Runs `work`, catching what it throws.
    void guarded(std::string_view what, const std::function<void()>& work);

    /// Paints what changed now, rather than at the next frame.
    void paint();

private:
    void handle(platform::InputEvent& input);
    void frame();
    void onActivation(bool active);

    platform::Platform& m_platform;
    std::shared_ptr<Stage> m_stage;
    Scheduler m_scheduler;
    Tweener m_tweener;
    TouchRouter m_touches;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<Loader> m_loader;
    std::unique_ptr<Painter> m_painter;
    ErrorHandler m_onError;
    platform::Milliseconds m_nextFrame = 0;
    bool m_active = true;
    bool m_quit = false;
    bool m_repaintAll = true;
};

} // namespace runtime

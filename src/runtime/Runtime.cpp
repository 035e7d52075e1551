/*
 * Owns the stage and the services around it, and drives them from a single loop. Each step waits
 * for input or the next due time, handles the inputs, runs due timers and then, if one is due, a
 * frame that ends in painting. Work from outside runs through guarded(), so an exception is
 * reported and the loop goes on. One runtime can exist at a time, and code elsewhere reaches it
 * through current().
 */
#include "runtime/Runtime.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/Files.hpp"
#include "platform/Input.hpp"
#include "platform/Screen.hpp"
#include "platform/System.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/TextEvent.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/PixelMemory.hpp"
#include "runtime/text/FontLibrary.hpp"

namespace runtime {

namespace {

// Does not own the runtime; it is set by the constructor and cleared by the destructor.
Runtime* s_current = nullptr;

/// The display font, as the assets ship it, and the family name that the art asks for.
constexpr const char* DISPLAY_FONT_FILE = "fonts/Dosis-ExtraBold.otf";
constexpr const char* DISPLAY_FONT_FAMILY = "Souses";

// Merges one lambda per input type into a single callable. std::visit needs a match for each
// alternative, so a new input type without a lambda does not compile.
template <class... Ts>
struct Visitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Visitor(Ts...) -> Visitor<Ts...>;

} // namespace

Runtime::Runtime(platform::Platform& platform)
    : m_platform(platform),
      m_stage(Stage::create()),
      m_scheduler(platform.clock()),
      m_tweener(platform.clock().now()),
      m_touches(m_stage, [&platform](int id) { platform.input().touchTargetLost(id); }),
      m_fonts(std::make_unique<FontLibrary>()),
      m_painter(std::make_unique<Painter>()) {
    // Throwing here leaves the first runtime current, because the destructor does not run for an
    // object whose constructor threw.
    if (s_current != nullptr) {
        throw std::logic_error("a runtime is already running");
    }
    s_current = this;
    returnFreedPixelsToTheSystem();
    m_loader = std::make_unique<Loader>(*this);
    m_stage->setSize(platform.screen().size());
    m_stage->setFullScreenState(platform.screen().isFullScreen());
    // A missing font is reported but does not stop the start.
    try {
        m_fonts->addFont(platform.files().locateAsset(DISPLAY_FONT_FILE), DISPLAY_FONT_FAMILY);
    } catch (const std::exception& error) {
        platform.system().reportError(fmt::format("The display font is missing: {}", error.what()));
    }
    m_nextFrame = now();
}

Runtime::~Runtime() {
    m_stage->removeChildren();
    m_tweener.removeAll();
    m_loader.reset();
    // Cleared last, so that code run by the steps above can still call current().
    s_current = nullptr;
}

Runtime& Runtime::current() {
    if (s_current == nullptr) {
        throw std::logic_error("no runtime is running");
    }
    return *s_current;
}

bool Runtime::exists() {
    return s_current != nullptr;
}

platform::Milliseconds Runtime::now() const {
    return m_platform.clock().now();
}

void Runtime::run() {
    while (step()) {
    }
}

bool Runtime::step() {
    if (m_quit) {
        return false;
    }
    const double rate = m_stage->frameRate();
    // The wait ends at the earlier of the next timer and the next frame. With frames off only a
    // timer limits it, and with neither there is no deadline.
    std::optional<platform::Milliseconds> deadline = m_scheduler.nextDue();
    if (rate > 0) {
        deadline = deadline ? std::min(*deadline, m_nextFrame) : m_nextFrame;
    }
    auto inputs = m_platform.input().wait(deadline);
    for (auto& input : inputs) {
        // Each input has its own guard, so one that fails does not drop the rest of the batch. A
        // quit does drop what follows it.
        guarded("input", [&] { handle(input); });
        if (m_quit) {
            return false;
        }
    }
    guarded("a timer", [&] { m_scheduler.runDue(); });
    if (rate > 0 && now() >= m_nextFrame) {
        // Frames that were missed are skipped, not caught up. At 25 frames a second the period is
        // 40 ms: a frame due at 100 and run at 110 puts the next at 140, but run at 200 it puts
        // the next at 240.
        const double period = 1000.0 / rate;
        m_nextFrame += period;
        if (m_nextFrame <= now()) {
            m_nextFrame = now() + period;
        }
        guarded("a frame", [&] { frame(); });
    } else if (rate <= 0) {
        // Keeps the due time at the present while frames are off, so a rate set later starts from
        // now.
        m_nextFrame = now();
    }
    return !m_quit;
}

// Painting comes last so that it shows what clips, tweens and enter-frame listeners have just
// changed. The whole frame shares one guard: an exception in a step skips those after it, painting
// included.
void Runtime::frame() {
    MovieClip::advanceAll();
    m_tweener.advanceFrame();
    m_tweener.advanceTime(now());
    EventDispatcher::broadcastEnterFrame();
    m_touches.checkTargets();
    paint();
}

void Runtime::paint() {
    const platform::Canvas canvas = m_platform.screen().canvas();
    const auto changed = m_painter->paint(*m_stage, canvas, m_repaintAll);
    // Cleared only after the painter returns, so a full repaint that throws is tried again at the
    // next paint.
    m_repaintAll = false;
    m_platform.screen().present(changed);
}

void Runtime::guarded(std::string_view what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::string line = fmt::format("Uncaught error in {}: {}", what, error.what());
        if (m_onError) {
            m_onError(line);
        } else {
            m_platform.system().reportError(line);
        }
    } catch (...) {
        const std::string line = fmt::format("Uncaught error in {}", what);
        if (m_onError) {
            m_onError(line);
        } else {
            m_platform.system().reportError(line);
        }
    }
}

void Runtime::onActivation(bool active) {
    // Repeated reports of the same state send no event.
    if (m_active == active) {
        return;
    }
    m_active = active;
    if (!active) {
        // Touches end before the event goes out, so listeners to the deactivation find none still
        // in progress.
        m_touches.endAll();
    }
    m_stage->dispatchEventWith(active ? event::ACTIVATE : event::DEACTIVATE);
}

void Runtime::handle(platform::InputEvent& input) {
    std::visit(Visitor{
                   [this](const platform::TouchInput& touch) { m_touches.handle(touch); },
                   [this](const platform::KeyInput& key) {
                       KeyboardEvent event(key.code);
                       // Without a focus, keys go to the stage, while typed text is dropped.
                       const auto focus = m_stage->focus();
                       (focus ? *focus : static_cast<DisplayObject&>(*m_stage)).dispatchEvent(event);
                   },
                   [this](const platform::TextInput& text) {
                       if (const auto focus = m_stage->focus()) {
                           TextEvent event(TextEvent::TEXT_INPUT, text.text);
                           focus->dispatchEvent(event);
                       }
                   },
                   [this](const platform::ActivationInput& activation) { onActivation(activation.active); },
                   [this](const platform::ScreenInput&) {
                       const bool fullScreen = m_platform.screen().isFullScreen();
                       // Compared before the stage is updated, but sent after, so listeners
                       // already see the new state and size. A mere change of size sends no
                       // full-screen event.
                       const bool changed = fullScreen != m_stage->fullScreen();
                       m_stage->setFullScreenState(fullScreen);
                       m_stage->setSize(m_platform.screen().size());
                       m_repaintAll = true;
                       if (changed) {
                           m_stage->dispatchEventWith(event::FULL_SCREEN);
                       }
                   },
                   [this](const platform::RepaintInput&) {
                       m_repaintAll = true;
                       // Paints at once instead of waiting for a frame, so it works even with a
                       // frame rate of 0.
                       paint();
                   },
                   [this](const platform::QuitInput&) { m_quit = true; },
                   [](const platform::Completion& completion) {
                       // Deferred platform work runs here, on the loop and under its guard; an
                       // empty completion is skipped because calling an empty std::function
                       // throws.
                       if (completion) {
                           completion();
                       }
                   },
               },
               input);
}

} // namespace runtime

/*
 * Turns SDL events, delayed moves and posted completions into one list of input events, which
 * wait() returns to its caller. Real fingers, the left mouse button and fingers marked with the
 * right button all become touches, with ids from one shared counter. Moves pass through m_moves,
 * which may hold one back until it is due, so wait() also wakes for that time. Completions may
 * come from other threads: wake() pushes an SDL event that ends the sleep, and they are then
 * collected from the queue.
 */
#include "desktop/input/DesktopInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "desktop/input/KeyMap.hpp"

namespace desktop {
namespace {

using Phase = platform::TouchInput::Phase;

constexpr std::uint32_t MARK_OUTLINE = 0xE03A1F47;
constexpr std::uint32_t MARK_FILL = 0xC0FFFFFF;
constexpr double MARK_RADIUS = 18;
constexpr double MARK_MIN_PIXELS = 6;

// Without a time it waits for as long as it takes, which SDL writes as -1. Rounding up keeps it
// from waking early: 2.4 ms left gives 3. A time already past gives 0, and the upper bound keeps
// the cast within an int.
int timeoutFor(std::optional<platform::Milliseconds> until, platform::Milliseconds now) {
    if (!until) {
        return -1;
    }
    return static_cast<int>(std::clamp(std::ceil(*until - now), 0.0, static_cast<double>(INT_MAX)));
}

} // namespace

DesktopInput::DesktopInput(DesktopScreen& screen, const platform::Clock& clock)
    : m_screen(screen), m_clock(clock), m_wakeEvent(SDL_RegisterEvents(1)), m_completions([this] { wake(); }) {
    // SDL sends SDL_TEXTINPUT only while text input is on.
    SDL_StartTextInput();
    m_screen.addOverlay([this](OverlayPainter& painter, const Letterbox& box) {
        // The mark scales with the picture but stays visible when that is small: a scale of 0.5
        // gives 9 pixels, while 0.25 would give 4.5 and is raised to 6.
        const double radius = std::max(MARK_MIN_PIXELS, MARK_RADIUS * box.scale());
        for (const MarkedFingers::Finger& finger : m_marked.fingers()) {
            const double x = box.toWindowX(finger.x);
            const double y = box.toWindowY(finger.y);
            painter.disc(x, y, radius, MARK_OUTLINE);
            painter.disc(x, y, radius * 0.7, MARK_FILL);
            painter.disc(x, y, radius * 0.25, MARK_OUTLINE);
        }
    });
}

DesktopInput::~DesktopInput() {
    SDL_StopTextInput();
}

void DesktopInput::wake() {
    // One wake-up event at a time is enough: it takes everything posted so far.
    if (m_wakeEvent != static_cast<Uint32>(-1) && !m_wakePending.exchange(true)) {
        SDL_Event event{};
        event.type = m_wakeEvent;
        SDL_PushEvent(&event);
    }
}

void DesktopInput::takeCompletions(std::vector<platform::InputEvent>& events) {
    // Cleared before the queue is taken. A completion posted in between costs a spare wake-up;
    // with the order reversed it could stay in the queue with no event to announce it.
    m_wakePending = false;
    for (platform::Completion& completion : m_completions.take()) {
        events.emplace_back(std::move(completion));
    }
}

std::vector<platform::InputEvent> DesktopInput::wait(std::optional<platform::Milliseconds> deadline) {
    std::vector<platform::InputEvent> events = std::exchange(m_pending, {});
    std::optional<platform::Milliseconds> until = deadline;
    // The earlier of the two times counts: with a deadline at 500, a move due at 120 and the clock
    // at 100, the wait is 20 ms. Events already in hand make it 0.
    if (const auto due = m_moves.nextDue(); due) {
        until = std::min(until.value_or(*due), *due);
    }
    const int timeout = events.empty() ? timeoutFor(until, m_clock.now()) : 0;

    SDL_Event event;
    const bool got = timeout == 0 ? SDL_PollEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeout) != 0;
    if (got) {
        translate(event, events);
        while (SDL_PollEvent(&event) != 0) {
            translate(event, events);
        }
    }
    // Done after the sleep, with a fresh time, so that moves that came due meanwhile go out now.
    for (const platform::TouchInput& move : m_moves.due(m_clock.now())) {
        events.emplace_back(move);
    }
    // Also catches completions whose wake-up event was not seen in this pass, or could not be
    // registered.
    takeCompletions(events);
    if (m_screen.takeFullScreenChange()) {
        events.emplace_back(platform::ScreenInput{});
    }
    return events;
}

void DesktopInput::touchTargetLost(int id) {
    // The end waits in m_pending, and the next wait() returns it first, without sleeping.
    if (const auto end = m_marked.lift(id); end) {
        m_pending.emplace_back(*end);
    }
}

void DesktopInput::translate(const SDL_Event& event, std::vector<platform::InputEvent>& events) {
    if (event.type == m_wakeEvent) {
        takeCompletions(events);
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            events.emplace_back(platform::QuitInput{});
            break;
        case SDL_WINDOWEVENT:
            onWindow(event.window, events);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onFinger(event.tfinger, events);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onMouseButton(event.button, events);
            break;
        case SDL_MOUSEMOTION:
            onMouseMotion(event.motion, events);
            break;
        case SDL_KEYDOWN:
            onKey(event.key, events);
            break;
        case SDL_TEXTINPUT:
            events.emplace_back(platform::TextInput{event.text.text});
            break;
        default:
            break;
    }
}

void DesktopInput::onWindow(const SDL_WindowEvent& event, std::vector<platform::InputEvent>& events) {
    if (event.windowID != m_screen.windowId()) {
        return;
    }
    const bool wasActive = m_focused && !m_minimised;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimised = false;
            break;
        default:
            break;
    }
    // Focus and minimising can both change for one action; an event goes out only when their
    // combined state flips, so losing focus after being minimised adds nothing.
    if (const bool active = m_focused && !m_minimised; active != wasActive) {
        events.emplace_back(platform::ActivationInput{active});
    }
    for (platform::InputEvent& screenEvent : m_screen.onWindowEvent(event)) {
        events.push_back(std::move(screenEvent));
    }
}

void DesktopInput::touch(platform::TouchInput touch, std::vector<platform::InputEvent>& events) {
    if (touch.phase == Phase::Move) {
        if (const auto move = m_moves.move(touch, m_clock.now()); move) {
            events.emplace_back(*move);
        }
        return;
    }
    if (touch.phase == Phase::End) {
        // A move still held back goes out before the end, so that the finger lifts from its last
        // place.
        if (const auto held = m_moves.end(touch.id); held) {
            events.emplace_back(*held);
        }
    }
    events.emplace_back(touch);
}

void DesktopInput::onFinger(const SDL_TouchFingerEvent& event, std::vector<platform::InputEvent>& events) {
    // SDL gives a finger's place as a fraction of the window.
    const Letterbox& box = m_screen.letterbox();
    const double x = box.toDesignX(event.x * box.window().width);
    const double y = box.toDesignY(event.y * box.window().height);
    const auto key = std::make_pair(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        const int id = m_nextId++;
        m_fingers[key] = id;
        touch({Phase::Begin, id, x, y}, events);
        return;
    }
    const auto at = m_fingers.find(key);
    // A motion or lift without a known press is ignored.
    if (at == m_fingers.end()) {
        return;
    }
    const bool ends = event.type == SDL_FINGERUP;
    touch({ends ? Phase::End : Phase::Move, at->second, x, y}, events);
    if (ends) {
        m_fingers.erase(at);
    }
}

void DesktopInput::onMouseButton(const SDL_MouseButtonEvent& event, std::vector<platform::InputEvent>& events) {
    // SDL also reports touches as mouse events under this id; onFinger() has them already, and
    // they would count twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.windowID != m_screen.windowId()) {
        return;
    }
    const double x = m_screen.designX(event.x);
    const double y = m_screen.designY(event.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_RIGHT && down) {
        // The counter moves on only when the toggle puts a finger down; lifting one uses no new
        // id.
        const platform::TouchInput toggled = m_marked.toggle(x, y, m_nextId);
        if (toggled.phase == Phase::Begin) {
            ++m_nextId;
        }
        events.emplace_back(toggled);
    } else if (event.button == SDL_BUTTON_LEFT && down && !m_mouseFinger) {
        m_mouseFinger = m_nextId++;
        touch({Phase::Begin, *m_mouseFinger, x, y}, events);
    } else if (event.button == SDL_BUTTON_LEFT && !down && m_mouseFinger) {
        const int finger = *m_mouseFinger;
        m_mouseFinger.reset();
        touch({Phase::End, finger, x, y}, events);
    }
}

void DesktopInput::onMouseMotion(const SDL_MouseMotionEvent& event, std::vector<platform::InputEvent>& events) {
    if (event.which == SDL_TOUCH_MOUSEID || !m_mouseFinger) {
        return;
    }
    touch({Phase::Move, *m_mouseFinger, m_screen.designX(event.x), m_screen.designY(event.y)}, events);
}

void DesktopInput::onKey(const SDL_KeyboardEvent& event, std::vector<platform::InputEvent>& events) {
    // Ignoring repeats keeps a held key from switching back and forth.
    if (event.keysym.sym == SDLK_F11 && event.repeat == 0) {
        m_screen.setFullScreen(!m_screen.isFullScreen());
        return;
    }
    if (const auto code = gameKeyCode(event.keysym.sym); code) {
        events.emplace_back(platform::KeyInput{*code});
    }
}

} // namespace desktop

#pragma once

#include <SDL_events.h>

#include <atomic>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/input/CompletionQueue.hpp"
#include "desktop/input/MarkedFingers.hpp"
#include "desktop/input/MoveMerger.hpp"
#include "desktop/screen/DesktopScreen.hpp"
#include "platform/Clock.hpp"
#include "platform/Input.hpp"

namespace desktop {

/// SDL's events as the game's input, with the completions that services post. The left mouse button is a finger
/// and a right click leaves a marked finger in place; the mouse events that SDL makes from touches are dropped, so
/// that a tap counts once. F11 enters and leaves full screen.
class DesktopInput final : public platform::Input {
public:
    /// The screen and clock outlive it. Must live on the thread that initialised SDL.
    DesktopInput(DesktopScreen& screen, const platform::Clock& clock);
    ~DesktopInput() override;
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    std::vector<platform::InputEvent> wait(std::optional<platform::Milliseconds> deadline) override;
    void touchTargetLost(int id) override;

    /// Where services post what they owe; posting wakes wait().
    CompletionQueue& completions() { return m_completions; }

private:
    void translate(const SDL_Event& event, std::vector<platform::InputEvent>& events);
    void onWindow(const SDL_WindowEvent& event, std::vector<platform::InputEvent>& events);
    void onFinger(const SDL_TouchFingerEvent& event, std::vector<platform::InputEvent>& events);
    void onMouseButton(const SDL_MouseButtonEvent& event, std::vector<platform::InputEvent>& events);
    void onMouseMotion(const SDL_MouseMotionEvent& event, std::vector<platform::InputEvent>& events);
    void onKey(const SDL_KeyboardEvent& event, std::vector<platform::InputEvent>& events);
    void touch(platform::TouchInput touch, std::vector<platform::InputEvent>& events);
    void takeCompletions(std::vector<platform::InputEvent>& events);
    void wake();

    DesktopScreen& m_screen;
    const platform::Clock& m_clock;
    Uint32 m_wakeEvent;
    std::atomic<bool> m_wakePending{false};
    CompletionQueue m_completions;
    MoveMerger m_moves;
    MarkedFingers m_marked;
    std::vector<platform::InputEvent> m_pending;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingers;
    std::optional<int> m_mouseFinger;
    int m_nextId = 1;
    bool m_focused = true;
    bool m_minimised = false;
};

} // namespace desktop

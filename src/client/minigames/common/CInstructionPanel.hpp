#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/events/Object.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// Plays a panel of the instruction panel's art (child `instructions` with a text field `txt`): its entry from
/// frame 2, a tap from frame 20 skips to its exit at frame 57, and its last frame ends it. The HUD opens every game
/// with one; the score gauge ends the mission with another.
class CInstructionPanel final : public runtime::Object {
public:
    static constexpr int ENTRY = 2;
    static constexpr int SKIPPABLE = 20;
    static constexpr int EXIT = 57;

    /// Writes the text, fitted between the panel's sizes, and plays the panel with its entry sound. `ended` comes
    /// at its last frame, with the panel hidden and stopped.
    void play(std::shared_ptr<runtime::MovieClip> panel, const std::string& text, std::function<void()> ended);
    /// Stops watching the panel; `ended` never comes.
    void stop();

private:
    void onFrame(runtime::Event& event);
    void onSkip(runtime::TouchEvent& event);

    std::shared_ptr<runtime::MovieClip> m_panel;
    std::function<void()> m_ended;
};

} // namespace client

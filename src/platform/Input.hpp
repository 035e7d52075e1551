#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Clock.hpp"

namespace platform {

struct TouchInput {
    enum class Phase { Begin, Move, End };

    Phase phase = Phase::Begin;
    /// Tells apart the fingers that are down together.
    int id = 0;
    /// In the units of Screen::size(); may lie outside it.
    double x = 0;
    double y = 0;
};

/// Key codes. Letters and digits are their upper-case ASCII codes.
namespace key {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
} // namespace key

struct KeyInput {
    int code = 0;
};

/// Typed characters, in UTF-8.
struct TextInput {
    std::string text;
};

/// The application came to the foreground or left it. It starts active.
struct ActivationInput {
    bool active = true;
};

/// Screen::size() or Screen::isFullScreen() changed.
struct ScreenInput {};

/// The screen lost its picture and wants it again, even if no frame is due.
struct RepaintInput {};

struct QuitInput {};

/// A callback that a service owes. Services never call back by themselves, so that the main loop runs every answer
/// between frames and catches what it throws.
using Completion = std::function<void()>;

using InputEvent =
    std::variant<TouchInput, KeyInput, TextInput, ActivationInput, ScreenInput, RepaintInput, QuitInput, Completion>;

class Input {
public:
    virtual ~Input() = default;

    /// Sleeps until something happens or Clock::now() reaches the deadline, and returns what happened, oldest first.
    /// May return early with nothing. With a deadline that has passed it only polls.
    virtual std::vector<InputEvent> wait(std::optional<Milliseconds> deadline) = 0;

    /// What this finger went down on has left the stage. A finger that only a mouse click keeps down is lifted.
    virtual void touchTargetLost(int id) = 0;
};

} // namespace platform

#pragma once

#include <string>
#include <utility>

namespace runtime {

class EventDispatcher;

/// Something that happened, sent to the listeners of one dispatcher and, when it bubbles, of its ancestors.
class Event {
public:
    enum class Phase { None, AtTarget, Bubbling };

    explicit Event(std::string type, bool bubbles = false) : m_type(std::move(type)), m_bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    Phase phase() const { return m_phase; }

    /// Where it was sent, and whose listeners hear it now. Only valid while it is being delivered.
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    /// The other listeners of the current dispatcher still hear it; those further up do not.
    void stopPropagation() { m_stopped = true; }
    /// No other listener hears it.
    void stopImmediatePropagation() { m_stopped = m_stoppedNow = true; }
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles = false;
    Phase m_phase = Phase::None;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_stopped = false;
    bool m_stoppedNow = false;
    bool m_defaultPrevented = false;
};

/// The types that the runtime itself sends.
namespace event {
inline constexpr const char* ADDED = "added";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* CHANGE = "change";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* FULL_SCREEN = "fullScreen";
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";
} // namespace event

} // namespace runtime

#pragma once

#include <string>

#include "runtime/events/Event.hpp"

namespace runtime {

/// Characters typed into what has the keyboard.
class TextEvent final : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string text) : Event(std::move(type), true), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace runtime

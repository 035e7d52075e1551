/*
 * Joins file, line and message into the text of what() and also keeps the three apart for callers.
 */
#include "runtime/library/LoadError.hpp"

#include <fmt/format.h>

#include <utility>

namespace runtime::library {

namespace {
std::string describe(const std::string& file, int line, const std::string& message) {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message);
}
} // namespace

// The base is built before the members, so describe() reads the strings before they are moved.
LoadError::LoadError(std::string file, int line, std::string message)
    : std::runtime_error(describe(file, line, message)),
      m_file(std::move(file)),
      m_line(line),
      m_message(std::move(message)) {}

} // namespace runtime::library

#pragma once

#include <stdexcept>
#include <string>

namespace runtime::library {

/// A library that cannot be loaded or a clip that cannot be expanded. what() reads "file:line: message"; the line is 0
/// when the fault belongs to no line, such as a file that cannot be read or a name the game asked for.
class LoadError final : public std::runtime_error {
public:
    LoadError(std::string file, int line, std::string message);

    const std::string& file() const { return m_file; }
    int line() const { return m_line; }
    const std::string& message() const { return m_message; }

private:
    std::string m_file;
    int m_line;
    std::string m_message;
};

} // namespace runtime::library

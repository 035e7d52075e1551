/*
 * Stores handlers under lower-case names in a vector, whose order is the order of registration.
 * Adding and looking up both lower the name first and then search linearly, so "saveLog" and
 * "SAVELOG" reach one entry.
 */
#include "plime/tools/CommandTable.hpp"

#include <algorithm>
#include <cctype>

namespace plime {

namespace {
std::string lowered(std::string_view text) {
    std::string result(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}
} // namespace

void CommandTable::add(std::string_view name, Handler handler) {
    std::string key = lowered(name);
    const auto known =
        std::find_if(m_commands.begin(), m_commands.end(), [&](const auto& command) { return command.first == key; });
    if (known != m_commands.end()) {
        known->second = std::move(handler);
    } else {
        m_commands.emplace_back(std::move(key), std::move(handler));
    }
}

// The pointer leads into the vector, so a later add() may invalidate it; copy the handler before
// running code that can register commands.
const CommandTable::Handler* CommandTable::find(std::string_view name) const {
    const std::string key = lowered(name);
    const auto known =
        std::find_if(m_commands.begin(), m_commands.end(), [&](const auto& command) { return command.first == key; });
    return known == m_commands.end() ? nullptr : &known->second;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> result;
    result.reserve(m_commands.size());
    for (const auto& command : m_commands) {
        result.push_back(command.first);
    }
    return result;
}

std::vector<std::string> CommandTable::namesStartingWith(std::string_view prefix) const {
    std::vector<std::string> result;
    if (prefix.empty()) {
        return result;
    }
    const std::string key = lowered(prefix);
    for (const auto& command : m_commands) {
        // Stored names are already lower case, so lowering the prefix is enough to ignore case.
        if (command.first.starts_with(key)) {
            result.push_back(command.first);
        }
    }
    return result;
}

} // namespace plime

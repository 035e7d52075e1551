#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plime {

class DebugConsole;

/// The debug console's commands by name, matched in any case, kept in the order they were first registered so that
/// the list and the completion offer them in that order.
class CommandTable final {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(DebugConsole&, const Arguments&)>;

    /// Adds a command, or replaces the handler of one of the same name in its place.
    void add(std::string_view name, Handler handler);
    /// Null when no command has that name.
    const Handler* find(std::string_view name) const;
    /// Lower case, in the table's order.
    std::vector<std::string> names() const;
    /// The names that begin with `prefix`, in any case; none for an empty prefix.
    std::vector<std::string> namesStartingWith(std::string_view prefix) const;

private:
    std::vector<std::pair<std::string, Handler>> m_commands;
};

} // namespace plime

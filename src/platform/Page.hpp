#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The web page that hosts the application, where there is one: never on a phone, a tablet or a desktop. Values
/// cross it written as JSON, as a page's script would pass them.
class Page {
public:
    virtual ~Page() = default;

    /// Calls a function of the page by its full name ("console.log", "bridge.setPage"), one JSON text an argument.
    virtual void call(std::string_view function, const std::vector<std::string>& jsonArguments) = 0;
    /// Lets the page call `name` with one value, as JSON ("null" when it passes nothing). Calls come through
    /// Input::wait(), between frames. A later handler for the same name replaces the earlier one.
    virtual void expose(std::string_view name, std::function<void(const std::string& jsonValue)> handler) = 0;
};

} // namespace platform

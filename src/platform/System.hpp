#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

using LaunchParameters = std::map<std::string, std::string, std::less<>>;

/// What the application asks of the operating system around it.
class System {
public:
    virtual ~System() = default;

    virtual const LaunchParameters& launchParameters() const = 0;
    /// The user's locale, such as "fr_FR".
    virtual std::string locale() const = 0;
    virtual bool isConnected() const = 0;
    /// Opens an http or https address, or a page of the assets by its relative path. False when that could not start.
    virtual bool openPage(std::string_view address) = 0;

    /// One line of the developer's log.
    virtual void trace(std::string_view line) = 0;
    /// One line about a failure that whoever started the application should see.
    virtual void reportError(std::string_view line) = 0;
};

} // namespace platform

#pragma once

#include <string>

namespace plime {

/// Where the log's lines go in the application: the debug console, reached through the alias "Console".
class ITrace {
public:
    virtual ~ITrace() = default;
    virtual void Trace(const std::string& line, int level) = 0;
};

} // namespace plime

#pragma once

#include <memory>

#include "plime/tools/DebugConsole.hpp"

namespace client {

/// The game's debug console: time-stamped lines, web-service lines shown, the "showVersion" command, and the log
/// written beside the save.
class Console final : public plime::DebugConsole {
public:
    static constexpr const char* VERSION_TEXT = "VERSION 20/06/2016 14:34 ";

    /// Turns the log's time stamp on for the whole run.
    Console();

    void init(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
              const std::string& layerName = "") override;
    /// Writes every line of the log, each followed by a line feed, to the settings' SAVE_PATH_ERROR under the
    /// documents. The previous file stays whole when that fails; the failure is logged, never thrown.
    void saveLog();
};

} // namespace client

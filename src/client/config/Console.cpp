/*
 * Adds time stamps, a version command and a saved log file to the debug console.
 */
#include "client/config/Console.hpp"

#include "client/config/Settings.hpp"
#include "platform/Files.hpp"
#include "plime/Singletons.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "runtime/Runtime.hpp"

namespace client {

Console::Console() {
    plime::CDebug::LOG_TIME = true;
    // LOG_TIME is static and outlives this console, so the tear-down puts it back to false.
    plime::Singletons::onTearDown([] { plime::CDebug::LOG_TIME = false; });
    TYPE_AVAILABLE[TYPE_WS] = true;
}

void Console::init(const std::shared_ptr<runtime::DisplayObjectContainer>& container, const std::string& layerName) {
    DebugConsole::init(container, layerName);
    registerCommand("showVersion",
                    [](DebugConsole& console, const Arguments&) { console.Trace(VERSION_TEXT, TYPE_INFO); });
}

void Console::saveLog() {
    // Without a runtime there is no platform to write through, so the call does nothing.
    if (!runtime::Runtime::exists()) {
        return;
    }
    // When the registry gives no settings, a default-built Settings still supplies the built-in
    // path.
    const auto settings = plime::Factory::getSingleton<Settings>("Settings");
    const std::string path = settings ? settings->SAVE_PATH_ERROR : Settings().SAVE_PATH_ERROR;
    try {
        runtime::Runtime::current().platform().files().writeDocument(path, logText());
    } catch (const platform::FileError& error) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "log not saved: {}", error.what());
    }
}

} // namespace client

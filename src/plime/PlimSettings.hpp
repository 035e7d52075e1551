#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/System.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// The defaults shared by the maker's games and the reading of the base launch parameters. The application's
/// settings class extends it; the one settings object of the run is the registry's "Settings".
class PlimSettings : public runtime::Object {
public:
    static constexpr const char* DICO_COMMON = "dico_common_";
    static constexpr const char* JS_BRIDGE_DEFAULT = "plimeBridge";

    /// Reads the base launch parameters; only the first call counts, and a null one does nothing.
    virtual void parseLaunchVars(const platform::LaunchParameters* vars);
    /// The application's `DEBUG` flag, which only its settings class holds.
    virtual bool isDebug() const { return false; }

    std::optional<platform::LaunchParameters> m_LaunchVars;
    std::string VERSION = "1";
    std::int32_t OWUSERID = 0;
    std::string LANG = "en";
    std::string COUNTRY = "FR";
    std::int32_t RENDER_QUALITY = 1;
    std::int32_t SOUND_MUTE = 0;
    std::int32_t MUSIC_MUTE = 0;
    std::string URL_STATIC_BASE;
    std::int32_t SCREEN_WIDTH = 800;
    std::int32_t SCREEN_HEIGHT = 600;
    /// The hosting page's object whose members the page bridge calls.
    std::string JS_BRIDGE_NAME = JS_BRIDGE_DEFAULT;

protected:
    /// Fields that only the application's settings class declares; the base parse writes them through these.
    virtual void setUserId(double) {}
    virtual void setDebug(bool) {}
    virtual void setTrace(bool) {}

    bool jScript_enabled = true;
};

} // namespace plime

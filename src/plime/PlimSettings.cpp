/*
 * Turns launch parameters into settings: a known key that is present overwrites its field, and an
 * absent one leaves the default. The parse ends by starting the page bridge, which it finds in the
 * registry by alias, so the packages must be registered before it or no bridge is started.
 */
#include "plime/PlimSettings.hpp"

#include <cmath>

#include "plime/IPageBridge.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/tools/CTimeManager.hpp"
#include "plime/tools/Convert.hpp"

namespace plime {

void PlimSettings::parseLaunchVars(const platform::LaunchParameters* vars) {
    if (m_LaunchVars || vars == nullptr) {
        return;
    }
    // The kept copy is also the mark that parsing is done: even an empty map fills the optional
    // and blocks later calls.
    m_LaunchVars = *vars;
    const auto read = [vars](const char* key) -> const std::string* {
        const auto found = vars->find(key);
        return found == vars->end() ? nullptr : &found->second;
    };
    if (const auto* value = read("lang")) {
        LANG = *value;
    }
    if (const auto* value = read("country")) {
        COUNTRY = *value;
    }
    if (const auto* value = read("userid")) {
        setUserId(toNumber(*value));
    }
    if (const auto* value = read("owuserid")) {
        OWUSERID = toInt32(toNumber(*value));
    }
    if (const auto* value = read("version")) {
        VERSION = *value;
    }
    if (const auto* value = read("sndstate")) {
        SOUND_MUTE = toInt32(toNumber(*value));
    }
    if (const auto* value = read("zikstate")) {
        MUSIC_MUTE = toInt32(toNumber(*value));
    }
    if (const auto* value = read("quality")) {
        RENDER_QUALITY = toInt32(toNumber(*value));
    }
    if (const auto* value = read("timestamp")) {
        const double seconds = toNumber(*value);
        // Converting NaN or infinity to an integer is undefined, so such a timestamp becomes 0.
        CTimeManager::getInstance().setServerTime(std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0);
    }
    // Only the key's presence counts, so debug=0 calls both setters too.
    if (read("debug") != nullptr) {
        setDebug(true);
        setTrace(true);
    }
    if (jScript_enabled) {
        if (auto bridge = Factory::getSingleton<IPageBridge>("JScriptCOM")) {
            bridge->init();
        }
    }
}

} // namespace plime

/*
 * Turns the launch parameters into the game's settings. A parse first restores a set of defaults,
 * logs the parameters, lets PlimSettings read them, and then reads the game's own keys over the
 * result. Keys that are absent leave their member as it was, except for the language, which has
 * its own fallback. The helpers at the top decode addresses and convert loosely typed JSON values.
 */
#include "client/config/Settings.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <ctime>
#include <limits>

#include "plime/debug/CDebug.hpp"
#include "plime/tools/Convert.hpp"
#include "runtime/Runtime.hpp"

namespace client {

namespace {

using plime::CDebug;

constexpr int DESIGN_WIDTH = 1400;
constexpr int DESIGN_HEIGHT = 768;
constexpr std::size_t RULE_LENGTH = 55;
/// What the dump shows in place of the host page's signed request, which grants access to the player's account.
constexpr const char* MASKED = "***";
constexpr const char* SIGNED_REQUEST_KEY = "signedRequest";
/// The loaders' main class domain.
constexpr const char* CURRENT_DOMAIN = "current_domain";

// The fallback has whole seconds only. The cast comes before the multiplication so that the
// product is computed in 64 bits.
std::int64_t nowInMilliseconds() {
    return runtime::Runtime::exists() ? runtime::Runtime::current().platform().clock().date()
                                      : static_cast<std::int64_t>(std::time(nullptr)) * 1000;
}

// Gives 0 to 15, or -1 for a character that is no hex digit: 'C' becomes 'c', then 2 + 10 = 12.
// The casts to unsigned char matter because the cctype functions are undefined for negative
// values.
int hexDigit(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// "%XX" becomes its byte; a "%" that starts no such pair stays as it is.
std::string percentDecoded(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end is copied unchanged. In "a%20b"
        // high is 2 and low is 0, which gives byte 32, a space.
        const int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// A JSON string comes back without the quotes that dump would put around it.
std::string textOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// A user id as the page sends it, a number or a text; anything else is not a number.
double numberOf(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_string() ? plime::toNumber(value.get<std::string>()) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void Settings::parseLaunchVars(const platform::LaunchParameters* vars) {
    // Tested before anything is reset, so a call after a completed parse keeps the settings and
    // the version counter.
    if (m_LaunchVars) {
        return;
    }
    VERSION = std::to_string(nowInMilliseconds());
    SCREEN_WIDTH = DESIGN_WIDTH;
    SCREEN_HEIGHT = DESIGN_HEIGHT;
    MUSIC_MUTE = 0;
    SOUND_MUTE = 0;
    LANG = "en";
    m_version = 0;
    logParameters(vars);
    if (vars == nullptr) {
        return;
    }
    // The base reads first, so where both set the same member the value from readGameKeys wins.
    PlimSettings::parseLaunchVars(vars);
    readGameKeys(*vars);
}

void Settings::logParameters(const platform::LaunchParameters* vars) const {
    if (!CDebug::enabled()) {
        return;
    }
    CDebug::log("vars : ");
    if (vars != nullptr) {
        CDebug::Tree dump;
        for (const auto& [key, value] : *vars) {
            dump.emplace(key, key == SIGNED_REQUEST_KEY ? std::string(MASKED) : value);
        }
        CDebug::traceObject(dump);
    }
    CDebug::log(std::string(RULE_LENGTH, '*'));
}

void Settings::readGameKeys(const platform::LaunchParameters& vars) {
    // The pointer refers into vars and is null only for an absent key; a key with an empty value
    // still counts as given.
    const auto read = [&vars](const char* key) -> const std::string* {
        const auto found = vars.find(key);
        return found == vars.end() ? nullptr : &found->second;
    };
    if (const auto* value = read("mediaUrl")) {
        // No separator is added, so the address has to end in a slash: "media/" gives
        // "media/level/", while "media" gives "medialevel/".
        URL_STATIC_BASE = percentDecoded(*value);
        URL_STATIC_GAME = URL_STATIC_BASE + "level/";
        CHECK_POLICY = true;
        SECURITY_DOMAIN = CURRENT_DOMAIN;
        CDebug::logf(CDebug::TRACE_ECHO, "URL_STATIC_BASE:{}", URL_STATIC_BASE);
        CDebug::logf(CDebug::TRACE_ECHO, "URL_STATIC_GAME:{}", URL_STATIC_GAME);
    }
    if (const auto* value = read("appUrl")) {
        // The key's presence alone ends offline mode, even when its value is empty.
        URL_DOMAIN = percentDecoded(*value);
        m_offline = false;
        CDebug::logf(CDebug::TRACE_INFO, "URL_DOMAIN:{}", URL_DOMAIN);
    }
    if (const auto* value = read("userId")) {
        USERID = plime::toNumber(*value);
        CDebug::logf(CDebug::TRACE_INFO, "USERID:{}", *value);
    }
    if (const auto* value = read("gameId")) {
        GAMEID = plime::toInt32(plime::toNumber(*value));
        CDebug::logf(CDebug::TRACE_INFO, "GAMEID:{}", *value);
    }
    if (const auto* value = read("serviceUrl")) {
        URL_WS = percentDecoded(*value);
        CDebug::logf(CDebug::TRACE_INFO, "URL_WS:{}", URL_WS);
    }
    if (const auto* value = read(SIGNED_REQUEST_KEY)) {
        // Kept exactly as sent, without the percent decoding that the addresses get.
        SIGNED_REQUEST = *value;
    }
    if (const auto* value = read("music")) {
        MUSIC_MUTE = plime::toInt32(plime::toNumber(*value));
        CDebug::logf(CDebug::TRACE_INFO, "MUSIC_MUTE:{}", *value);
    }
    if (const auto* value = read("sound")) {
        SOUND_MUTE = plime::toInt32(plime::toNumber(*value));
        CDebug::logf(CDebug::TRACE_INFO, "SOUND_MUTE:{}", *value);
    }
    // Read after "userId", so an id inside this JSON replaces it: "userId" 5 with a user whose id
    // is 7 leaves USERID at 7.
    if (const auto* value = read("user")) {
        readUser(*value);
    }
    if (const auto* value = read("trackerUrl")) {
        URL_TRACKER = percentDecoded(*value);
        CDebug::logf(CDebug::TRACE_ECHO, "Tracking url :{}", URL_TRACKER);
    }
    if (const auto* value = read("ogUrl")) {
        URL_OG = percentDecoded(*value);
        CDebug::logf(CDebug::TRACE_ECHO, "Open graph url :{}", URL_OG);
    }
    // With parameters but no "lang" the language is "fr"; the "en" set earlier lasts only when
    // there are no parameters at all.
    const auto* lang = read("lang");
    LANG = lang != nullptr ? *lang : "fr";
    CDebug::logf(CDebug::TRACE_ECHO, "LANG_:{}", LANG);
}

void Settings::readUser(const std::string& value) {
    // The false turns exceptions off: malformed JSON gives a discarded value, and the user
    // settings stay as they were.
    const auto user = nlohmann::json::parse(value, nullptr, false);
    if (user.is_discarded()) {
        return;
    }
    CDebug::logf(CDebug::TRACE_INFO, "{}", value);
    if (!user.is_object()) {
        return;
    }
    if (const auto id = user.find("id"); id != user.end()) {
        USERID = numberOf(*id);
        CDebug::logf(CDebug::TRACE_INFO, "USER ID:{}", textOf(*id));
    }
    if (const auto isNew = user.find("isNew"); isNew != user.end()) {
        // Only the JSON value true counts; the number 1 and the text "true" both give false.
        ISNEW = *isNew == true;
        CDebug::logf(CDebug::TRACE_INFO, "USER IS NEW:{}", ISNEW);
    }
}

std::string Settings::getVersion() {
    return "?" + std::to_string(++m_version);
}

} // namespace client

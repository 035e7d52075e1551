/*
 * Tells the game its locale and whether a network is up, opens pages and writes log lines.
 * openPage() sorts an address into one of three kinds: web addresses go on as they are, other
 * schemes are refused, and the rest are looked up as assets through m_files. What remains is
 * started with m_opener.
 */
#include "desktop/system/DesktopSystem.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

namespace desktop {
namespace {

constexpr const char* DEFAULT_LOCALE = "en_US";

// Only `text` is lowered, so `prefix` must be given in lower case. The length is compared first,
// which keeps std::equal from running past the end of `text`.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

bool isWebAddress(std::string_view address) {
    return startsWithIgnoringCase(address, "http://") || startsWithIgnoringCase(address, "https://");
}

bool hasControlCharacters(std::string_view text) {
    // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from counting as
    // control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

std::string localeFromEnvironment(const std::function<const char*(const char*)>& getVariable) {
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C with
    // LANG=fr_FR gives en_US.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getVariable(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string locale(value);
        // "fr_FR.UTF-8@euro" names the encoding and a variant, which the game has no use for.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // Tested after the cut, so that "C.UTF-8" is recognised as "C" too.
        if (locale == "C" || locale == "POSIX" || locale.empty()) {
            return DEFAULT_LOCALE;
        }
        return locale;
    }
    return DEFAULT_LOCALE;
}

DesktopSystem::DesktopSystem(platform::LaunchParameters parameters, const platform::Files& files, std::string opener)
    : m_parameters(std::move(parameters)), m_files(files), m_opener(std::move(opener)) {}

DesktopSystem::~DesktopSystem() = default;

std::string DesktopSystem::locale() const {
    return localeFromEnvironment([](const char* name) { return std::getenv(name); });
}

// Looks only at the local interfaces and contacts nobody, so true does not mean that a server can
// be reached. One interface that is up and running, is not loopback and has an IPv4 or IPv6
// address is enough.
bool DesktopSystem::isConnected() const {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool connected = false;
    for (const ifaddrs* at = interfaces; at != nullptr && !connected; at = at->ifa_next) {
        const bool up = (at->ifa_flags & IFF_UP) != 0 && (at->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (at->ifa_flags & IFF_LOOPBACK) != 0;
        // The list may hold entries without an address, so the pointer is tested before the family
        // is read.
        const bool addressed =
            at->ifa_addr != nullptr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
        connected = up && !loopback && addressed;
    }
    ::freeifaddrs(interfaces);
    return connected;
}

bool DesktopSystem::openPage(std::string_view address) {
    if (address.empty() || hasControlCharacters(address)) {
        return false;
    }
    std::string target;
    // Has to come before the search for a colon, which web addresses contain as well. An asset
    // name with a colon is refused by that search.
    if (isWebAddress(address)) {
        target = address;
    } else if (address.find(':') != std::string_view::npos) {
        // Any other scheme, file: and javascript: among them.
        return false;
    } else {
        try {
            target = m_files.locateAsset(address);
        } catch (const platform::FileError&) {
            return false;
        }
    }
    // True tells that the opener was started, not that the page was shown.
    return m_spawner.start({m_opener, target});
}

void DesktopSystem::trace(std::string_view line) {
    std::clog << line << '\n';
}

void DesktopSystem::reportError(std::string_view line) {
    // std::endl flushes, so the line is out before this returns; trace() asks for no flush.
    std::cerr << "error: " << line << std::endl;
}

} // namespace desktop

/*
 * Checks which locale is read from the environment and which addresses openPage agrees to open.
 * Both take their surroundings as arguments, a lookup function and the name of an opener program,
 * so the results depend neither on the machine's own variables nor on a browser.
 */
#include "desktop/system/DesktopSystem.hpp"

#include <gtest/gtest.h>

#include <map>

#include "ScratchFolder.hpp"
#include "desktop/files/DesktopFiles.hpp"

namespace desktop {
namespace {

TEST(DesktopSystemTest, TheLocaleComesFromTheFirstVariableThatIsSet) {
    using Environment = std::map<std::string, std::string>;
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty value counts as not set, so the third case
    // passes over LC_ALL, takes "fr_BE@euro" and cuts it at the "@". "C", "POSIX" and no variable
    // at all give en_US.
    const std::vector<std::pair<Environment, std::string>> cases = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_CA"}, {"LANG", "fr_FR"}}, "en_GB"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_BE@euro"}, {"LANG", "en_US"}}, "fr_BE"},
        {{{"LANG", "C.UTF-8"}}, "en_US"},
        {{{"LANG", "POSIX"}}, "en_US"},
        {{}, "en_US"},
    };
    for (const auto& [environment, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(localeFromEnvironment([&](const char* name) -> const char* {
                      const auto at = environment.find(name);
                      return at == environment.end() ? nullptr : at->second.c_str();
                  }),
                  expected);
    }
}

TEST(DesktopSystemTest, OpensOnlyWebAddressesAndAssetPages) {
    ScratchFolder root;
    root.write("assets/help/fr.html", "<p>aide</p>");
    const DesktopFiles files({root / "assets"}, root / "documents");
    // `true` stands in for the opener: it starts, takes the argument and leaves.
    DesktopSystem system({{"lang", "fr"}}, files, "true");
    EXPECT_EQ(system.launchParameters().at("lang"), "fr");

    // The scheme is matched in either case, and help/fr.html is accepted because that page exists
    // in the assets folder.
    for (const std::string address : {"https://example.org/jeu", "HTTP://example.org", "help/fr.html"}) {
        EXPECT_TRUE(system.openPage(address)) << address;
    }
    for (const std::string address : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c",
                                      "help/missing.html", "../secret.html", "https://example.org/\n--x"}) {
        EXPECT_FALSE(system.openPage(address)) << address;
    }

    // The address is a good one here, so false can only come from the opener failing to start.
    DesktopSystem missing({}, files, "no-such-opener-anywhere");
    EXPECT_FALSE(missing.openPage("https://example.org"));
}

} // namespace
} // namespace desktop

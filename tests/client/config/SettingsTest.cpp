/*
 * Feeds launch parameters to the settings and checks the fields and addresses that come out. The
 * cases cover defaults, which of several competing keys wins, conversion of malformed values, and
 * decoding of escaped addresses. Settings accept a single parse, so each table case works on an
 * object of its own, while the other tests share the registry's instance. The last test follows a
 * confidential parameter through the log lines and the saved file.
 */
#include <cmath>
#include <functional>

#include "ConfigFixture.hpp"

namespace client {
namespace {

using SettingsTest = ConfigTest;

TEST_F(SettingsTest, NoParametersGiveTheGamesDefaults) {
    const auto made = parsed({});
    EXPECT_EQ(made->LANG, "fr");
    EXPECT_EQ(made->MUSIC_MUTE, 0);
    EXPECT_EQ(made->SOUND_MUTE, 0);
    EXPECT_FALSE(made->CHECK_POLICY);
    EXPECT_FALSE(made->isDebug());
    EXPECT_FALSE(made->SECURITY_DOMAIN);
    EXPECT_TRUE(made->OFFLINE_MODE());
    EXPECT_EQ(made->SAVE_PATH, "data/plim/mirtel/file");
    EXPECT_EQ(made->SCREEN_WIDTH, 1400);
    EXPECT_EQ(made->SCREEN_HEIGHT, 768);
    EXPECT_EQ(made->VERSION, std::to_string(platform.clock().date()));
    // Each call moves a counter on, so three calls in a row give three different suffixes.
    EXPECT_EQ(made->getVersion(), "?1");
    EXPECT_EQ(made->getVersion(), "?2");
    EXPECT_EQ(made->getVersion(), "?3");
}

TEST_F(SettingsTest, WithoutAParameterObjectTheLanguageStaysEnglish) {
    // A null pointer differs from an empty parameter object: the empty one in the test above ends
    // with "fr", the null one leaves "en" in place.
    settings()->parseLaunchVars(nullptr);
    EXPECT_EQ(settings()->LANG, "en");
}

TEST_F(SettingsTest, EachKeyConvertsAsItSaysAndTheGamesKeysWin) {
    // One case: a name for the failure trace, the parameters to parse, and the checks to run on
    // the result.
    const struct {
        const char* what;
        platform::LaunchParameters vars;
        std::function<void(const Settings&)> check;
    } cases[] = {
        {"lang", {{"lang", "en"}}, [](const Settings& s) { EXPECT_EQ(s.LANG, "en"); }},
        {"music over zikstate",
         {{"music", "1"}, {"zikstate", "0"}, {"sound", "abc"}, {"sndstate", "1"}},
         [](const Settings& s) {
             EXPECT_EQ(s.MUSIC_MUTE, 1);
             // The sound key is present, so sndstate's 1 is not used as a fallback even though
             // "abc" does not convert.
             EXPECT_EQ(s.SOUND_MUTE, 0) << "not a number gives 0";
         }},
        {"user",
         {{"user", R"({"id": 42, "isNew": true})"}},
         [](const Settings& s) {
             EXPECT_EQ(s.USERID, 42);
             EXPECT_TRUE(s.ISNEW);
         }},
        {"user over userId over userid",
         {{"userid", "1"}, {"userId", "7"}, {"user", R"({"id": "42", "isNew": "true"})"}},
         [](const Settings& s) {
             // All three keys are given, and the id inside user wins over 7 and 1. An id written
             // as a string still converts, but the string "true" does not count as a flag.
             EXPECT_EQ(s.USERID, 42);
             EXPECT_FALSE(s.ISNEW) << "only a true flag";
         }},
        {"user not JSON",
         {{"user", "abc"}},
         [](const Settings& s) {
             // With unreadable JSON the id keeps the value 115.
             EXPECT_EQ(s.USERID, 115);
             EXPECT_FALSE(s.ISNEW);
         }},
        {"debug, seen by the framework too",
         {{"debug", ""}},
         [](const Settings& s) {
             EXPECT_TRUE(s.DEBUG);
             EXPECT_TRUE(static_cast<const plime::PlimSettings&>(s).isDebug()) << "resource packs version by it";
         }},
        {"user JSON but no object", {{"user", "[1, 2]"}}, [](const Settings& s) { EXPECT_EQ(s.USERID, 115); }},
        {"numbers that are not",
         {{"userId", "abc"}, {"gameId", "x1"}},
         [](const Settings& s) {
             // USERID can hold NaN, which compares unequal even to itself, hence isnan. GAMEID is
             // an integer and falls to 0 instead.
             EXPECT_TRUE(std::isnan(s.USERID));
             EXPECT_EQ(s.GAMEID, 0);
         }},
        {"integers out of range or not finite",
         {{"gameId", "1e300"}, {"music", "NaN"}, {"sound", "-2.7"}},
         [](const Settings& s) {
             // A value out of range becomes 0 and is not clamped to the largest integer.
             EXPECT_EQ(s.GAMEID, 0);
             EXPECT_EQ(s.MUSIC_MUTE, 0);
             // The fraction is cut towards zero: -2.7 gives -2, not -3.
             EXPECT_EQ(s.SOUND_MUTE, -2);
         }},
        {"addresses",
         {{"mediaUrl", "https%3A%2F%2Fcdn.example%2Fm%2F"},
          {"appUrl", "https%3a%2F%2Fapp"},
          {"serviceUrl", "ws%2"},
          {"trackerUrl", "%41%"},
          {"ogUrl", "%7E"}},
         [](const Settings& s) {
             EXPECT_EQ(s.URL_STATIC_BASE, "https://cdn.example/m/");
             EXPECT_EQ(s.URL_LEVEL(), "https://cdn.example/m/level/");
             EXPECT_EQ(s.URL_MUSIC(), "https://cdn.example/m/sound/");
             EXPECT_EQ(s.getRelativePath("a.xml"), "https://cdn.example/m/a.xml");
             EXPECT_TRUE(s.CHECK_POLICY);
             EXPECT_TRUE(s.SECURITY_DOMAIN);
             EXPECT_EQ(s.URL_GAME(), "https://app/");
             EXPECT_FALSE(s.OFFLINE_MODE());
             EXPECT_EQ(s.URL_WEBSERVICE(), "ws%2") << "a broken escape stays";
             // %41 decodes to "A"; the last percent sign has no digits after it and is kept as it
             // stands.
             EXPECT_EQ(s.URL_TRACKER, "A%");
             EXPECT_EQ(s.URL_OG, "~");
         }},
    };
    for (const auto& [what, vars, check] : cases) {
        SCOPED_TRACE(what);
        // A fresh object for each case, since a second parse on the same one would be ignored.
        Settings made;
        made.parseLaunchVars(&vars);
        check(made);
    }
}

TEST_F(SettingsTest, OnlyTheFirstParseCounts) {
    const auto made = parsed({{"lang", "en"}});
    // Moves the counter to 1, so that "?2" below shows that the second parse did not restart it.
    made->getVersion();
    const platform::LaunchParameters again{{"lang", "de"}};
    made->parseLaunchVars(&again);
    EXPECT_EQ(made->LANG, "en");
    EXPECT_EQ(made->getVersion(), "?2");
}

TEST_F(SettingsTest, TheSignedRequestReachesNoLogLineNorTheLogFile) {
    const std::string secret = "s3cr3t.payload";
    const auto made = parsed({{"signedRequest", secret}, {"lang", "fr"}, {"user", R"({"id": 5})"}});
    EXPECT_EQ(made->SIGNED_REQUEST, secret);
    const auto& lines = console()->log();
    // Without this check an empty log would pass the loop below without testing anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // True when at least one log line contains the given part, wherever in the line it stands.
    const auto dumped = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(dumped("[lang] -> fr"));
    EXPECT_TRUE(dumped("[signedRequest] -> ***")) << "the key shows that it was given";
    EXPECT_TRUE(dumped(std::string(55, '*')));
    EXPECT_TRUE(dumped("USER ID:5"));
    console()->saveLog();
    const auto file = platform.files().readDocument(made->SAVE_PATH_ERROR);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find(secret), std::string::npos);
}

} // namespace
} // namespace client

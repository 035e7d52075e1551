/*
 * Fills dictionaries from XML and JSON text and checks what a lookup answers, above all when
 * something is missing. The rule running through the tests is that a key without a text comes back
 * as itself, so a lookup always gives something to show. Loading, lookup, replacement pairs,
 * nested tags and prefix filters are covered in turn. The fixture registers the framework's
 * package first, since the settings that choose the common dictionary come from the Factory.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlimeFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/DebugConsole.hpp"

namespace plime {
namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string and no error,
// so a wrong path shows up later as keys without texts.
std::string fixture(const std::string& path) {
    std::ifstream file(std::string(PLIME_FIXTURES_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct DictionaryManagerTest : PlimeTest {
    // Members are built in the order they are declared, so this must stay above settings: before a
    // package is registered getSingleton gives null, which settings would dereference. The comma
    // keeps only the true.
    bool registered = (Factory::registerPackage(MainPackage()), true);
    CDictionaryManager& dictionaries = CDictionaryManager::getInstance();
    PlimSettings& settings = *Factory::getSingleton<PlimSettings>("Settings");

    // Loads one language under the name that common lookups use, for instance dico_common_fr for
    // "fr".
    void loadCommon(const std::string& lang) {
        dictionaries.addContent(fixture("i18n/" + lang + "/i18n.xml"), CDictionaryManager::CONTENT_XML,
                                PlimSettings::DICO_COMMON + lang);
    }
};

TEST_F(DictionaryManagerTest, TheCommonDictionaryAnswersInTheSettingsLanguage) {
    loadCommon("fr");
    loadCommon("en");
    // The language is read at each lookup. Both dictionaries are already loaded, and changing LANG
    // is enough to switch between them.
    settings.LANG = "fr";
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_YES"), "Oui") << "the later of two texts of one key";
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("CREDITS_TITLE"), "Crédits\nde l'équipe");
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("PAUSE_TITLE"), "Pause < 5 min & plus");
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("12"), "12");
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_MISSING"), "COMMON_MISSING");
    EXPECT_FALSE(dictionaries.getDictionary("dico_common_fr")->contents.contains(""));
    EXPECT_EQ(dictionaries.getDictionary("dico_common_fr")->contents.size(), 6u) << "an elt without id is skipped";
    settings.LANG = "en";
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_YES"), "Yes");
}

TEST_F(DictionaryManagerTest, AMissingKeyWritesNoLineButTheTestWatchHearsIt) {
    loadCommon("fr");
    settings.LANG = "fr";
    const auto console = Factory::getSingleton<DebugConsole>("Console");
    ASSERT_NE(console, nullptr);
    std::vector<std::string> paged;
    std::vector<std::string> watched;
    // Two ways out are watched: the lines written to the page, which must stay none, and the error
    // watch, which must hear of the missing key.
    CDebug::setPageConsole([&](const std::string&, const std::string& line) { paged.push_back(line); });
    CDebug::setErrorWatch([&](std::string_view line) { watched.emplace_back(line); });
    const std::size_t before = console->log().size();
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("3"), "3") << "a rank passed through comes back unchanged";
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_YES"), "Oui");
    // Both callbacks hold references to vectors of this test, so they are taken off before it
    // ends.
    CDebug::setPageConsole(nullptr);
    CDebug::setErrorWatch(nullptr);
    EXPECT_EQ(console->log().size(), before);
    EXPECT_TRUE(paged.empty());
    EXPECT_EQ(watched, std::vector<std::string>{"no text for the key 3 in the dictionary dico_common_fr"});
}

TEST_F(DictionaryManagerTest, AMissingOrMalformedFileLeavesTheKeysShowing) {
    settings.LANG = "fr";
    // An empty text, a text that is no XML, and a document whose root is never closed. The last
    // holds a complete elt, yet nothing of it may be kept.
    for (const char* text : {"", "not xml at all", "<dico><elt id=\"COMMON_YES\"><![CDATA[Oui]]></elt>"}) {
        dictionaries.addContent(std::string(text), CDictionaryManager::CONTENT_XML, "dico_common_fr");
    }
    dictionaries.addContent(fixture("i18n/broken.xml"), CDictionaryManager::CONTENT_XML, "dico_common_fr");
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_YES"), "COMMON_YES");
    // The dictionary exists even though no load succeeded; it is just empty.
    EXPECT_TRUE(dictionaries.getDictionary("dico_common_fr")->contents.empty());
}

TEST_F(DictionaryManagerTest, ReplacementPairsApplyAtMostThreeTimesEach) {
    // Neither a format nor a name is given, so this is read as JSON into the default dictionary.
    // The number 12 answers as "12", while null counts as no text.
    dictionaries.addContent(std::string(R"({"A": "XaXbXcXd", "B": "a-a", "N": 12, "Z": null})"));
    // Each pair replaces the first match, up to three times, starting over on the new text. "X" to
    // "Y" therefore leaves the fourth X, and "X" to "XX" grows the front alone: one X becomes
    // four. Pairs run in order, so "a" becomes "1" before three X are removed. A key that falls
    // back to itself is left untouched by the pairs.
    const std::vector<std::tuple<std::string, CDictionaryManager::Pairs, std::string>> cases{
        {"A", {{"X", "Y"}}, "YaYbYcXd"},
        {"A", {{"X", "XX"}}, "XXXXaXbXcXd"},
        {"A", {{"a", "1"}, {"X", ""}}, "1bcXd"},
        {"B", {{"-", "+"}}, "a+a"},
        {"N", {}, "12"},
        {"Z", {{"Z", "?"}}, "Z"},
        {"MISSING", {{"M", "W"}}, "MISSING"},
    };
    for (const auto& [key, pairs, expected] : cases) {
        EXPECT_EQ(dictionaries.getContent(key, CDictionaryManager::DICT_DEFAULT, pairs), expected) << key;
    }
    // Broken JSON throws, unlike broken XML, which leaves the dictionary empty.
    EXPECT_ANY_THROW(dictionaries.addContent(std::string("{broken")));
}

TEST_F(DictionaryManagerTest, TagsExpandThreeLevelsDeepAndFallBack) {
    dictionaries.addContent(std::string(R"({
        "HELLO": "Hello {*NAME*}", "NAME": "Bob", "DEEP": "1{*L2*}", "L2": "2{*L3*}", "L3": "3{*L4*}",
        "L4": "4", "BAD": "a {*open and {**} b", "LOCAL": "{*ELSEWHERE*}!"})"));
    dictionaries.addContent(std::string(R"({"ELSEWHERE": "found"})"), CDictionaryManager::CONTENT_JSON, "other");
    const auto dict = CDictionaryManager::DICT_DEFAULT;
    EXPECT_EQ(dictionaries.getContentRecursively("HELLO", dict), "Hello Bob");
    // L2 and L3 are expanded, but at L4 the three levels are used up, so its key stands in place
    // of its text "4".
    EXPECT_EQ(dictionaries.getContentRecursively("DEEP", dict), "123L4");
    EXPECT_EQ(dictionaries.getContentRecursively("BAD", dict), "a {*open and {**} b");
    // The tag is looked up in the given dictionary only. Naming "other" as a fallback, as below,
    // is what finds the text.
    EXPECT_EQ(dictionaries.getContentRecursively("LOCAL", dict), "ELSEWHERE!");
    EXPECT_EQ(dictionaries.getContentRecursively("LOCAL", dict, 3, std::vector<std::string>{"other"}), "found!");
}

TEST_F(DictionaryManagerTest, FiltersTakeOrSkipKeysByPrefix) {
    const auto file = fixture("i18n/fr/i18n.xml");
    dictionaries.addContentWithFilters(file, CDictionaryManager::CONTENT_XML, "common", {"COMMON_"});
    const auto& common = dictionaries.getDictionary("common")->contents;
    EXPECT_EQ(common.size(), 3u);
    EXPECT_TRUE(common.contains("COMMON_ASK"));
    EXPECT_FALSE(common.contains("CREDITS_TITLE")) << "the run ends at the first key after the group";

    // The file has six keys: three begin with COMMON_ and one with PAUSE_, so two are left.
    dictionaries.addContentWithNotFilters(file, CDictionaryManager::CONTENT_XML, "rest", {"COMMON_", "PAUSE_"});
    const auto& rest = dictionaries.getDictionary("rest")->contents;
    EXPECT_EQ(rest.size(), 2u);
    EXPECT_TRUE(rest.contains("CREDITS_TITLE"));

    // With false a missing dictionary is answered by null.
    EXPECT_FALSE(dictionaries.getDictionary("never", false));
    // The fixture has already asked for the single instance, so building another is refused.
    EXPECT_THROW(CDictionaryManager(), std::logic_error);
}

} // namespace
} // namespace plime

/*
 * Runs parseOptions on made-up command lines and checks which of its two results comes back: the
 * Options, or an OptionsExit with a text and an exit code. The fixture makes real folders, because
 * asset folders must exist and a language is accepted only if one of them has its dictionary. By
 * default "assets" has French and English, and "generated" has none.
 */
#include "desktop/options/Options.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "ScratchFolder.hpp"

namespace desktop {
namespace {

using testing::HasSubstr;

struct OptionsTest : testing::Test {
    // Must stay above `defaults`, whose initialiser already creates folders inside it.
    ScratchFolder root;
    OptionDefaults defaults{{languages("assets", {"fr", "en"}), folder("generated")}, root / "documents", "1.2.3"};

    // Creating a folder that exists already is no error, so languages() can call this again for
    // each language.
    std::string folder(const std::string& name) const {
        std::filesystem::create_directories(root / name);
        return root / name;
    }
    /// A folder with a dictionary for each language.
    std::string languages(const std::string& name, std::initializer_list<const char*> langs) const {
        for (const char* lang : langs) {
            const std::filesystem::path dictionary = std::filesystem::path(folder(name)) / "i18n" / lang / "i18n.xml";
            std::filesystem::create_directories(dictionary.parent_path());
            std::ofstream(dictionary) << "<dico/>";
        }
        return folder(name);
    }

    // The first argument is the program's name, as in main(). The pointers in argv lead into
    // `arguments`, so that vector must not change once the loop has begun.
    std::variant<Options, OptionsExit> parse(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "mirtel");
        std::vector<const char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        return parseOptions(static_cast<int>(argv.size()), argv.data(), defaults);
    }
};

TEST_F(OptionsTest, ReadsEveryOption) {
    // "generated" is the second default folder and is also given with --assets, so it moves to the
    // front and is not listed twice. "empty=" is a parameter with an empty value, and --debug
    // turns into the parameter debug=true.
    const auto parsed =
        parse({"--lang", "fr", "--debug", "--param", "day=3", "--param", "lang=en", "--param", "empty=", "--size",
               "1024x768", "--fullscreen", "--documents", root / "saves", "--assets", root / "generated"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    // --lang wins over a --param of the same name.
    EXPECT_EQ(options.parameters,
              (platform::LaunchParameters{{"day", "3"}, {"lang", "fr"}, {"debug", "true"}, {"empty", ""}}));
    EXPECT_EQ(options.size, (platform::Size{1024, 768}));
    EXPECT_TRUE(options.fullScreen);
    EXPECT_EQ(options.documentsFolder, root / "saves");
    // A given folder comes first; the defaults follow, once each.
    EXPECT_EQ(options.assetFolders, (std::vector<std::string>{root / "generated", root / "assets"}));
}

TEST_F(OptionsTest, DefaultsToTheDesignSizeAndTheGivenFolders) {
    const auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.size, (platform::Size{1400, 768}));
    EXPECT_FALSE(options.fullScreen);
    EXPECT_EQ(options.assetFolders, defaults.assetFolders);
    EXPECT_EQ(options.documentsFolder, defaults.documentsFolder);
    EXPECT_TRUE(options.parameters.empty());
}

TEST_F(OptionsTest, HelpAndVersionExitCleanly) {
    for (const auto& [argument, expected] : {std::pair{"--help", "--param"}, std::pair{"--version", "1.2.3"}}) {
        SCOPED_TRACE(argument);
        const auto parsed = parse({argument});
        ASSERT_TRUE(std::holds_alternative<OptionsExit>(parsed));
        EXPECT_EQ(std::get<OptionsExit>(parsed).code, 0);
        EXPECT_THAT(std::get<OptionsExit>(parsed).text, HasSubstr(expected));
    }
}

TEST_F(OptionsTest, AMistakeIsOneLineAndAFailure) {
    // Each case pairs a command line with words its message must contain, so that the user sees
    // which argument was wrong. Sizes fail when zero, negative, too large (9000 is already too
    // wide), not numeric or lacking a height. The languages on offer are listed in alphabetical
    // order, although the folder was made with "fr" first.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "frobnicate"},
        {{"--lang", "de"}, "they have en, fr"},
        {{"--size", "0x768"}, "0x768"},
        {{"--size", "-5x768"}, "-5x768"},
        {{"--size", "100000x768"}, "100000x768"},
        {{"--size", "9000x768"}, "9000x768"},
        {{"--size", "widexhigh"}, "widexhigh"},
        {{"--size", "1024"}, "1024"},
        {{"--param", "novalue"}, "novalue"},
        {{"--param", "=3"}, "=3"},
        {{"--assets", "/nowhere/at/all"}, "/nowhere/at/all"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(arguments.back());
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<OptionsExit>(parsed));
        const OptionsExit& exit = std::get<OptionsExit>(parsed);
        EXPECT_NE(exit.code, 0);
        EXPECT_THAT(exit.text, HasSubstr(named));
        // Exactly one line break: a message that also printed the whole help text would fail here.
        EXPECT_EQ(std::count(exit.text.begin(), exit.text.end(), '\n'), 1) << exit.text;
    }
}

TEST_F(OptionsTest, ALanguageIsOneThatSomeAssetsFolderHas) {
    // "de" is refused among the mistakes above; here the folder given on the same command line
    // brings its dictionary.
    const auto parsed = parse({"--assets", languages("extra", {"de"}), "--lang", "de"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).parameters.at("lang"), "de");
}

TEST_F(OptionsTest, AMissingDefaultAssetsFolderIsAFailure) {
    // This folder is never created. The command line is empty, so the defaults themselves must be
    // checked too.
    defaults.assetFolders.push_back(root / "not built");
    const auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<OptionsExit>(parsed));
    EXPECT_THAT(std::get<OptionsExit>(parsed).text, HasSubstr("not built"));
}

} // namespace
} // namespace desktop

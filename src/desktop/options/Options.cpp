/*
 * Turns the command line into checked Options, or into the text and exit code to stop with. CLI11
 * only collects the raw values; the code after the parse checks them and fills in defaults, and
 * the first error found ends it. The order matters, because the language is checked against the
 * final list of asset folders and the friends folder is built from the final documents folder. The
 * helpers read the environment and the file system, so the result depends on both.
 */
#include "desktop/options/Options.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_SIDE = 8192;
constexpr int USAGE_ERROR = 2;
constexpr const char* GAME_FOLDER = "Mirtel Glimba";
constexpr const char* FRIENDS_FOLDER = "friends";

std::optional<platform::Size> parseSize(const std::string& text) {
    // At most five digits a side, so std::stoi cannot overflow; 99999x1 matches here and is turned
    // down by the range check.
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    const platform::Size size{std::stoi(match[1]), std::stoi(match[2])};
    if (size.width < 1 || size.height < 1 || size.width > MAX_SIDE || size.height > MAX_SIDE) {
        return std::nullopt;
    }
    return size;
}

// An unset or empty HOME gives the current directory.
std::string home() {
    const char* value = std::getenv("HOME");
    return value != nullptr && *value != '\0' ? value : ".";
}

/// Reads XDG_DOCUMENTS_DIR from user-dirs.dirs, where it is written as "$HOME/Documents" or an absolute path.
std::optional<std::string> xdgDocuments() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path file =
        fs::path(config != nullptr && *config != '\0' ? config : home() + "/.config") / "user-dirs.dirs";
    std::ifstream in(file);
    static const std::regex line("\\s*XDG_DOCUMENTS_DIR\\s*=\\s*\"(\\$HOME)?([^\"]*)\"\\s*");
    // A missing file simply yields no lines. A line that names no existing folder is passed over,
    // so a later one can still count.
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            // With HOME as /home/me, "$HOME/Documents" gives /home/me/Documents; without the
            // prefix the path is taken as written.
            std::string folder = (match[1].matched ? home() : std::string()) + match[2].str();
            if (std::error_code ignored; fs::is_directory(folder, ignored)) {
                return folder;
            }
        }
    }
    return std::nullopt;
}

/// The languages that some folder has a dictionary for, sorted.
std::vector<std::string> languagesIn(const std::vector<std::string>& folders) {
    // The set both sorts the names and merges a language found in several folders.
    std::set<std::string> found;
    for (const std::string& folder : folders) {
        std::error_code error;
        // A folder without i18n gives an error at once and adds nothing. The increment sets the
        // error anew before the condition is tested, so an entry without i18n.xml does not end the
        // loop.
        for (fs::directory_iterator entry(fs::path(folder) / "i18n", error), end; !error && entry != end;
             entry.increment(error)) {
            if (fs::is_regular_file(entry->path() / "i18n.xml", error)) {
                found.insert(entry->path().filename().string());
            }
        }
    }
    return {found.begin(), found.end()};
}

std::string listed(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text.empty() ? "none" : text;
}

// Gives one line such as "mirtel: reason", with the exit code for wrong usage.
OptionsExit usageError(const std::string& program, const std::string& reason) {
    return {USAGE_ERROR, program + ": " + reason + "\n"};
}

} // namespace

std::string defaultDocumentsFolder() {
    return (fs::path(xdgDocuments().value_or(home())) / GAME_FOLDER).string();
}

// Values are checked in a fixed order: size, parameters, asset folders, language, then the folders
// for saves and friends.
std::variant<Options, OptionsExit> parseOptions(int argc, const char* const* argv, const OptionDefaults& defaults) {
    const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "mirtel";
    CLI::App app("Mirtel Glimba, a game about the organs of the body.", program);
    app.set_version_flag("--version", program + " " + defaults.version);

    std::string lang;
    bool debug = false;
    std::vector<std::string> params;
    std::string size;
    Options options;
    std::vector<std::string> assets;
    app.add_option("--lang", lang, "Language of the game, one that the assets have a dictionary for");
    app.add_flag("--debug", debug, "Turn on the developer's tools");
    // Without take_all a repeated option would not be sure to keep every value.
    app.add_option("--param", params, "A launch parameter, KEY=VALUE (repeatable)")->take_all();
    app.add_option("--size", size, "The design size, WIDTHxHEIGHT (default 1400x768)");
    app.add_flag("--fullscreen", options.fullScreen, "Start in full screen");
    app.add_option("--documents", options.documentsFolder, "Where the saves go");
    app.add_option("--friends", options.friendsFolder,
                   "A folder shared with friends, where players see one another (default: beside the save)");
    app.add_option("--assets", assets, "An asset folder, searched before the default ones (repeatable)")->take_all();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return OptionsExit{0, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return OptionsExit{0, std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        return usageError(program, error.what());
    }

    // Without --size the default from Options stays.
    if (!size.empty()) {
        const std::optional<platform::Size> parsed = parseSize(size);
        if (!parsed) {
            return usageError(program, "--size wants WIDTHxHEIGHT, each from 1 to " + std::to_string(MAX_SIDE) +
                                           ", not \"" + size + "\"");
        }
        options.size = *parsed;
    }
    for (const std::string& param : params) {
        // Splits at the first '=', so a=b=c gives the key a and the value b=c. An empty value is
        // allowed, an empty key is not. When a key comes twice the last one wins.
        const std::size_t equals = param.find('=');
        if (equals == 0 || equals == std::string::npos) {
            return usageError(program, "--param wants KEY=VALUE, not \"" + param + "\"");
        }
        options.parameters.insert_or_assign(param.substr(0, equals), param.substr(equals + 1));
    }
    // The given folders come first, so their assets win over the defaults. A default that was also
    // given, in the same spelling, keeps its earlier place and is not searched twice.
    options.assetFolders = assets;
    for (const std::string& folder : defaults.assetFolders) {
        if (std::find(assets.begin(), assets.end(), folder) == assets.end()) {
            options.assetFolders.push_back(folder);
        }
    }
    // Defaults are checked as well, so one missing folder stops the start even if the others
    // exist.
    for (const std::string& folder : options.assetFolders) {
        if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
            return usageError(program, "no assets folder at \"" + folder + "\"");
        }
    }
    if (!lang.empty()) {
        const std::vector<std::string> known = languagesIn(options.assetFolders);
        if (std::find(known.begin(), known.end(), lang) == known.end()) {
            return usageError(program,
                              "--lang " + lang + ": the assets have no such language; they have " + listed(known));
        }
        // Comes after the --param loop, so --lang wins over --param lang=VALUE; --debug does the
        // same below.
        options.parameters.insert_or_assign("lang", lang);
    }
    if (debug) {
        options.parameters.insert_or_assign("debug", "true");
    }

    // An explicit --documents wins, then the caller's default, then the user's own documents
    // folder.
    if (options.documentsFolder.empty()) {
        options.documentsFolder =
            defaults.documentsFolder.empty() ? defaultDocumentsFolder() : defaults.documentsFolder;
    }
    if (options.friendsFolder.empty()) {
        options.friendsFolder = (fs::path(options.documentsFolder) / FRIENDS_FOLDER).string();
    }
    return options;
}

} // namespace desktop

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Screen.hpp"
#include "platform/System.hpp"

namespace desktop {

/// How the game was started on the desktop.
struct Options {
    /// The design size: the layout unit, whatever the window's size becomes.
    platform::Size size{1400, 768};
    bool fullScreen = false;
    /// Searched in order; the first folder that has an asset gives it.
    std::vector<std::string> assetFolders;
    /// Where the saves go.
    std::string documentsFolder;
    /// The folder of players who see one another; "friends" in the documents folder unless given.
    std::string friendsFolder;
    /// Every --param, with "lang" and "debug" (as "true") from their own options.
    platform::LaunchParameters parameters;
};

/// What the program must do instead of running: print `text` (to stdout when `code` is 0, else to stderr) and exit.
struct OptionsExit {
    int code = 0;
    std::string text;
};

/// What main knows before the command line is read.
struct OptionDefaults {
    std::vector<std::string> assetFolders;
    /// Empty for the user's documents folder.
    std::string documentsFolder;
    std::string version;
};

/// Never throws. An error is an OptionsExit with one line and a non-zero code.
std::variant<Options, OptionsExit> parseOptions(int argc, const char* const* argv, const OptionDefaults& defaults);

/// The game's folder in the XDG documents folder, else in the home folder.
std::string defaultDocumentsFolder();

} // namespace desktop

#pragma once

#include <string>
#include <string_view>

namespace plime {

/// Whole UTF-8 text files under the user's documents folder, through the current runtime's platform.
class CSave final {
public:
    /// Makes the missing folders. The text goes to a temporary file that then replaces the old one, so a crash or a
    /// full disk leaves the old file whole; the failure is thrown as platform::FileError.
    static void saveFile(std::string_view path, std::string_view text);
    /// Empty when there is no such file; a file that cannot be read throws platform::FileError.
    static std::string loadFile(std::string_view path);
};

} // namespace plime

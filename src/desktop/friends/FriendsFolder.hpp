#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/files/DesktopFiles.hpp"

namespace desktop {

/// One player's file in the friends folder.
struct FriendFile {
    std::string id;
    std::string name;
    /// None for a player who has not played yet, who can be invited.
    std::optional<std::int64_t> score;
    /// A file name in the folder, or empty.
    std::string picture;
};

/// A folder that several players share, such as a class, with one JSON file a player: "<id>.json" holding "name",
/// "score" and "picture". Other people write it, so whatever cannot be read as such is left out; a player writes
/// only their own file, whole or not at all.
class FriendsFolder final {
public:
    static constexpr std::uintmax_t MAX_FILE_SIZE = 16 * 1024;
    static constexpr std::uintmax_t MAX_PICTURE_SIZE = 2 * 1024 * 1024;
    /// What is kept of a name, in characters.
    static constexpr std::size_t MAX_NAME_LENGTH = 64;
    static constexpr std::size_t MAX_PLAYERS = 1000;

    explicit FriendsFolder(std::string folder);

    /// Every readable player file, ordered by id; at most MAX_PLAYERS.
    std::vector<FriendFile> players() const;
    std::optional<FriendFile> player(const std::string& id) const;
    /// Throws platform::FileError when the folder cannot be written.
    void write(const FriendFile& player);
    /// The bytes of a picture named by a player file: a plain file of the folder itself, not too large.
    std::optional<std::string> readPicture(const std::string& name) const;

    /// Letters, digits, '-' and '_', as the folder's file names need.
    static bool isPlainId(const std::string& id);

private:
    std::optional<FriendFile> read(const std::string& fileName) const;

    std::string m_folder;
    DesktopFiles m_files;
};

} // namespace desktop

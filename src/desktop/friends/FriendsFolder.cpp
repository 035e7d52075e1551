/*
 * Turns the JSON files of a shared folder into FriendFile records and writes a player's record
 * back. Names and ids are checked as text before they become paths, then the file's kind and size
 * are checked, and only then is it read through DesktopFiles. The reading methods answer a bad or
 * vanished file with no value, so one broken file does not hide the other players, while write()
 * lets platform::FileError reach the caller.
 */
#include "desktop/friends/FriendsFolder.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* EXTENSION = ".json";

/// Cuts at a character boundary, so that a long name stays valid UTF-8.
std::string shortened(std::string name, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted. Cutting
        // "héllo" to 2 characters stops at the first "l", the byte at 3, and keeps both bytes of
        // "é".
        if ((byte & 0xC0) != 0x80 && count++ == characters) {
            name.resize(at);
            break;
        }
    }
    return name;
}

bool isPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." along with hidden files; without a slash the
    // name can't reach another folder.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.size() < 256;
}

/// A regular file, not a link that could lead out of the folder, and not too large.
bool isSmallPlainFile(const fs::path& path, std::uintmax_t limit) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    return !error && size <= limit;
}

} // namespace

// m_files is built from m_folder, which therefore has to be declared before it in the class. It
// gets no asset folders, as only documents are used.
FriendsFolder::FriendsFolder(std::string folder) : m_folder(std::move(folder)), m_files({}, m_folder) {}

bool FriendsFolder::isPlainId(const std::string& id) {
    // An id becomes a file name, and without dots or slashes it can't point elsewhere. The cast
    // matters because isalnum() is undefined for negative values of char.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
}

std::vector<FriendFile> FriendsFolder::players() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(m_folder, error), end; !error && entry != end && names.size() < MAX_PLAYERS;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.ends_with(EXTENSION) && isPlainId(name.substr(0, name.size() - std::string_view(EXTENSION).size()))) {
            names.push_back(name);
        }
    }
    // A directory is listed in no set order, so the names are sorted before the files are read.
    std::sort(names.begin(), names.end());
    std::vector<FriendFile> found;
    for (const std::string& name : names) {
        if (auto player = read(name)) {
            found.push_back(*std::move(player));
        }
    }
    return found;
}

std::optional<FriendFile> FriendsFolder::player(const std::string& id) const {
    return isPlainId(id) ? read(id + EXTENSION) : std::nullopt;
}

std::optional<FriendFile> FriendsFolder::read(const std::string& fileName) const {
    if (!isSmallPlainFile(fs::path(m_folder) / fileName, MAX_FILE_SIZE)) {
        return std::nullopt;
    }
    try {
        // The file may have vanished or grown since it was looked at.
        const std::optional<std::string> text = m_files.readDocument(fileName);
        if (!text || text->size() > MAX_FILE_SIZE) {
            return std::nullopt;
        }
        const nlohmann::json json = nlohmann::json::parse(*text);
        const auto name = json.find("name");
        // A record without a usable name is dropped whole, while a bad score or picture below only
        // leaves that field empty.
        if (!json.is_object() || name == json.end() || !name->is_string()) {
            return std::nullopt;
        }
        FriendFile player{fileName.substr(0, fileName.size() - std::string_view(EXTENSION).size()),
                          shortened(name->get<std::string>(), MAX_NAME_LENGTH), std::nullopt, ""};
        // A missing, null or fractional score means that the player has none, and a negative one
        // becomes 0.
        if (const auto score = json.find("score"); score != json.end() && score->is_number_integer()) {
            player.score = std::max<std::int64_t>(0, score->get<std::int64_t>());
        }
        if (const auto picture = json.find("picture");
            picture != json.end() && picture->is_string() && isPlainFileName(picture->get<std::string>())) {
            player.picture = picture->get<std::string>();
        }
        return player;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

void FriendsFolder::write(const FriendFile& player) {
    if (!isPlainId(player.id)) {
        throw platform::FileError(player.id + ": not a player id");
    }
    nlohmann::json json{{"name", player.name}};
    // No score is written as null, which read() takes as no score again.
    json["score"] = player.score ? nlohmann::json(*player.score) : nlohmann::json();
    if (!player.picture.empty()) {
        json["picture"] = player.picture;
    }
    // Invalid UTF-8 in a name is replaced; the default handler would throw instead.
    m_files.writeDocument(player.id + EXTENSION, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<std::string> FriendsFolder::readPicture(const std::string& name) const {
    if (!isPlainFileName(name) || !isSmallPlainFile(fs::path(m_folder) / name, MAX_PICTURE_SIZE)) {
        return std::nullopt;
    }
    try {
        return m_files.readDocument(name);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

} // namespace desktop

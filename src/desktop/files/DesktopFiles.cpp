/*
 * Reads assets from a list of folders and reads and writes documents in one folder. Each path from
 * a caller goes through confined() before it is joined to a folder, and both kinds of reading end
 * in readFile(), which reports a missing file as no value and other failures as
 * platform::FileError. Writing goes through replaceFile(), whose order of draft, sync, rename and
 * folder sync keeps the old content whole until the new one is complete. Its main steps use the
 * FileCalls object, which tests can replace.
 */
#include "desktop/files/DesktopFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "desktop/files/Descriptor.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DRAFT_SUFFIX = ".tmp";
constexpr std::string_view DIGITS = "0123456789";

[[noreturn]] void fail(std::string_view file, std::string_view reason) {
    throw platform::FileError(std::string(file) + ": " + std::string(reason));
}

[[noreturn]] void failWithErrno(const fs::path& file) {
    // Saved first, since building the message could change errno.
    const int error = errno;
    fail(file.native(), std::generic_category().message(error));
}

// Checks the path as text, without touching the disk, and returns it normalised. "a/../b" becomes
// "b" and passes, while "a/../../b" becomes "../b" and is refused.
fs::path confined(std::string_view path) {
    // The system calls stop at a NUL, so the name opened would be shorter than the one checked.
    if (const auto nul = path.find('\0'); nul != std::string_view::npos) {
        fail(path.substr(0, nul), "not a file name");
    }
    // Normalising comes before the test for "..", because afterwards any ".." that still climbs
    // out stands at the front of a relative path.
    fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        fail(path, "the path leaves its folder");
    }
    // Refuses paths that name a folder or nothing: an empty one, "." and one with a trailing slash
    // such as "saves/".
    if (!relative.has_filename() || relative == ".") {
        fail(path, "not a file name");
    }
    return relative;
}

std::optional<std::string> readFile(const fs::path& path) {
    // Without O_NONBLOCK, a named pipe in the file's place would hang the game.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file && errno == ENOENT) {
        return std::nullopt;
    }
    // The status is taken from the open descriptor and not from the path, so the checks below
    // concern the very file that is read.
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        failWithErrno(path);
    }
    if (!S_ISREG(status.st_mode)) {
        fail(path.native(), "not a regular file");
    }
    if (static_cast<std::size_t>(status.st_size) > DesktopFiles::MAX_FILE_SIZE) {
        fail(path.native(), "the file is too large");
    }

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), content.data() + done, content.size() - done));
        if (count < 0) {
            failWithErrno(path);
        }
        // The file shrank after its size was taken. Cutting the content to what was read also ends
        // the loop, as `done` then equals the size. Bytes added in the meantime are not read.
        if (count == 0) {
            content.resize(done);
        }
        done += static_cast<std::size_t>(count);
    }
    return content;
}

// A write may take only part of the content, so the rest is offered again until nothing is left.
// On false, errno holds the reason for the caller.
bool writeAll(FileCalls& calls, const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(calls.write(file.get(), content.data(), content.size()));
        if (count <= 0) {
            // Nothing written for something asked is a full disk too, and trying again would never end.
            if (count == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool isDraftOf(const fs::path& candidate, const std::string& name) {
    const std::string file = candidate.filename();
    std::string_view other = file;
    if (!other.starts_with(name) || !other.ends_with(DRAFT_SUFFIX)) {
        return false;
    }
    other.remove_prefix(name.size());
    other.remove_suffix(DRAFT_SUFFIX.size());
    // What is left is the draft's "." and number.
    return other.size() > 1 && other[0] == '.' && other.find_first_not_of(DIGITS, 1) == std::string_view::npos;
}

/// A program killed mid-write leaves its draft; without this each crash would leave one more for good.
void removeStaleDrafts(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (isDraftOf(entry->path(), path.filename().native())) {
            fs::remove(entry->path(), error);
        }
    }
}

/// Writes beside the file and renames, so that a crash leaves either the old content or the new.
void replaceFile(FileCalls& calls, const fs::path& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        fail(path.native(), error.message());
    }

    // Unlike mkstemp(), this honours the umask, on which a folder that several players share relies.
    const std::string draft = path.native() + "." + std::to_string(::arc4random()) + std::string(DRAFT_SUFFIX);
    // O_EXCL makes an existing file of that name an error, so a draft can't overwrite anything.
    const Descriptor file(calls.open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) {
        failWithErrno(path);
    }
    // The order matters: the content is synced before the rename, or a crash could leave the final
    // name on a file whose data never reached the disk.
    if (!writeAll(calls, file, content) || calls.fsync(file.get()) != 0 ||
        calls.rename(draft.c_str(), path.c_str()) != 0) {
        // Kept before unlink(), which may set errno itself.
        const int reason = errno;
        ::unlink(draft.c_str());
        fail(path.native(), std::generic_category().message(reason));
    }
    // By now this write's own draft has been renamed, so it is not among the files looked for.
    removeStaleDrafts(path);

    // Makes the rename last. Some file systems cannot sync a folder, and the file is whole either way.
    if (const Descriptor folder(calls.open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
        folder) {
        calls.fsync(folder.get());
    }
}

// Resolved once at construction, so a later change of the working directory does not move the
// folders. An empty name means the current one.
std::string absolute(const std::string& folder) {
    return fs::absolute(folder.empty() ? "." : folder);
}

} // namespace

DesktopFiles::DesktopFiles(std::vector<std::string> assetFolders, std::string documentsFolder,
                           std::shared_ptr<FileCalls> calls)
    : m_assetFolders(std::move(assetFolders)),
      m_documentsFolder(std::move(documentsFolder)),
      m_calls(std::move(calls)) {
    for (std::string& folder : m_assetFolders) {
        folder = absolute(folder);
    }
    m_documentsFolder = absolute(m_documentsFolder);
}

std::string DesktopFiles::readAsset(std::string_view path) const {
    std::optional<std::string> content = readFile(locateAsset(path));
    // The file was there when locateAsset() looked, so this covers one that vanished before it was
    // opened.
    if (!content) {
        fail(path, "no such asset");
    }
    return std::move(*content);
}

std::string DesktopFiles::locateAsset(std::string_view path) const {
    const fs::path relative = confined(path);
    for (const std::string& folder : m_assetFolders) {
        const fs::path candidate = folder / relative;
        // An error while looking counts as not found here, and the next folder is tried.
        if (std::error_code ignored; fs::is_regular_file(candidate, ignored)) {
            return candidate;
        }
    }
    fail(path, "no such asset");
}

std::optional<std::string> DesktopFiles::readDocument(std::string_view path) const {
    return readFile(m_documentsFolder / confined(path));
}

void DesktopFiles::writeDocument(std::string_view path, std::string_view content) {
    replaceFile(*m_calls, m_documentsFolder / confined(path), content);
}

void DesktopFiles::offerToSave(std::string_view name, std::string_view content) {
    writeDocument(name, content);
}

} // namespace desktop

/*
 * Hands shares to xdg-email or xdg-open. Each share builds its argument list with the functions of
 * ShareCommands, and handOff() starts the program and posts the outcome, so `onEnd` is run by the
 * posted completion and not directly by the share call. The checks for what is possible look at
 * the system anew each time they are asked. A mail's picture is first written as a PNG file, whose
 * path goes into the command.
 */
#include "desktop/sharing/DesktopSharing.hpp"

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/sharing/ShareCommands.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* SMS_TYPE = "x-scheme-handler/sms";

// The user's own folder comes first, then the system's. An empty variable counts as unset, and
// with neither XDG_DATA_HOME nor HOME only the system folders remain.
std::vector<fs::path> dataFolders() {
    std::vector<fs::path> folders;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') {
        folders.emplace_back(dataHome);
    } else if (home != nullptr) {
        folders.push_back(fs::path(home) / ".local/share");
    }
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(list, folder, ':');) {
        folders.emplace_back(folder);
    }
    return folders;
}

// The type must be followed directly by '=', so "x-scheme-handler/smsto=" does not count as a
// match for sms. A file that cannot be opened yields no lines and so false.
bool mentions(const fs::path& file, std::string_view type) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(type) && line.size() > type.size() && line[type.size()] == '=') {
            return true;
        }
    }
    return false;
}

std::string runtimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder != nullptr && *folder != '\0' ? folder : fs::temp_directory_path().string();
}

} // namespace

DesktopSharing::DesktopSharing(std::function<void(platform::Completion)> post) : m_post(std::move(post)) {}

DesktopSharing::~DesktopSharing() = default;

bool DesktopSharing::canMail() const {
    return Spawner::onPath("xdg-email");
}

bool DesktopSharing::canSms() const {
    // xdg-open alone is not enough, since it needs a program registered for sms: addresses to pass
    // the text to.
    return Spawner::onPath("xdg-open") && hasSmsHandler();
}

bool DesktopSharing::canTweet() const {
    return Spawner::onPath("xdg-open");
}

bool DesktopSharing::hasSmsHandler() {
    for (const fs::path& folder : dataFolders()) {
        if (mentions(folder / "applications/mimeinfo.cache", SMS_TYPE) ||
            mentions(folder / "applications/mimeapps.list", SMS_TYPE)) {
            return true;
        }
    }
    return false;
}

void DesktopSharing::mail(const platform::MailMessage& message, std::function<void(platform::ShareEnd)> onEnd) {
    // A picture that could not be written gives an empty path, which mailCommand() leaves out, so
    // the mail still goes, without an attachment.
    const std::string attachment = message.picture ? writePicture(*message.picture) : std::string();
    handOff(mailCommand(message, attachment), std::move(onEnd));
}

void DesktopSharing::sms(const std::string& text, std::function<void(platform::ShareEnd)> onEnd) {
    handOff(smsCommand(text), std::move(onEnd));
}

void DesktopSharing::tweet(const std::string& text, const std::optional<platform::SharePicture>&,
                           std::function<void(platform::ShareEnd)> onEnd) {
    // A web address cannot carry a picture.
    handOff(tweetCommand(text), std::move(onEnd));
}

void DesktopSharing::handOff(const std::vector<std::string>& command, std::function<void(platform::ShareEnd)> onEnd) {
    const platform::ShareEnd end = m_spawner.start(command) ? platform::ShareEnd::Saved : platform::ShareEnd::Failed;
    // The completion outlives this call, so it holds the outcome and the callback itself. It is
    // posted even when `onEnd` is empty, which is why that is tested inside.
    m_post([end, onEnd = std::move(onEnd)] {
        if (onEnd) {
            onEnd(end);
        }
    });
}

std::string DesktopSharing::writePicture(const platform::SharePicture& picture) {
    // Cairo trusts the width, height and stride it is given, so a pixel count that does not match
    // would make it read past the end of the data.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return {};
    }
    // The process id keeps apart games running at the same time, and the counter keeps apart the
    // shares of one run, so a later picture does not replace one a mail program has yet to read.
    std::string path = (fs::path(runtimeFolder()) / ("mirtel-glimba-share-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(++m_pictures) + ".png"))
                           .string();
    // Cairo wants writable pixels and does not copy them, while `picture` is const. This copy has
    // to live until the surface is destroyed.
    std::vector<std::uint32_t> pixels(picture.pixels);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, picture.width, picture.height,
        picture.width * static_cast<int>(sizeof(std::uint32_t)));
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) {
        return {};
    }
    return path;
}

} // namespace desktop

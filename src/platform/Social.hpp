#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// An answer of the social network: its data as a JSON text, or the reason it failed.
struct SocialAnswer {
    bool ok = false;
    /// A JSON object when ok.
    std::string data;
    std::string error;
};

struct GraphRequest {
    enum class Method { Get, Delete };
    std::string path;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> parameters;
};

struct SocialEvent {
    enum class Kind {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        ReadPermissionsUpdated,
        PublishPermissionsUpdated,
        ReadPermissionsFailed,
        PublishPermissionsFailed,
    };
    Kind kind = Kind::LoggedIn;
    std::string message;
    /// The permissions concerned, separated by commas.
    std::string permissions;
    /// Whether the player should be told of a failure, and its category.
    bool notifyUser = false;
    std::string category;
};

struct GameRequest {
    std::string message;
    std::string title;
    /// Everyone the player may invite when absent.
    std::optional<std::string> recipient;
};

struct GameRequestEnd {
    /// Saved: handed to another program, which alone knows whether it went.
    enum class Kind { Finished, Saved, Cancelled, Failed };
    Kind kind = Kind::Failed;
    /// When finished or saved: a JSON object whose "to" lists the invited ids.
    std::string result;
    std::string message;
};

/// The player's social network: an account, friends who play, a shared score list and invitations. Every answer and
/// event comes later, through Input::wait(), never from inside the call; an answer that the game no longer wants
/// must be ignored by its callback.
class Social {
public:
    virtual ~Social() = default;

    /// Where false, nothing else is called.
    virtual bool isSupported() const = 0;
    virtual void start(std::string_view applicationId) = 0;
    /// The one listener of login and permission events; replaces the previous one.
    virtual void setListener(std::function<void(const SocialEvent&)> listener) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual bool isPermissionGranted(std::string_view permission) const = 0;
    /// Permissions are separated by commas. Answered by events.
    virtual void login(std::string_view readPermissions) = 0;
    virtual void requestReadPermissions(std::string_view permissions) = 0;
    virtual void requestPublishPermissions(std::string_view permissions) = 0;
    virtual void logout() = 0;

    /// A JSON object whose "data" lists the player's profile, with "id" and "name".
    virtual void requestProfile(std::function<void(const SocialAnswer&)> onAnswer) = 0;
    virtual void graph(const GraphRequest& request, std::function<void(const SocialAnswer&)> onAnswer) = 0;
    virtual void postScore(std::int64_t score, std::function<void(const SocialAnswer&)> onAnswer) = 0;
    virtual void gameRequest(const GameRequest& request, std::function<void(const GameRequestEnd&)> onEnd) = 0;
    /// The bytes of a picture whose address an answer gave; nothing when it cannot be had.
    virtual void readPicture(std::string_view address,
                             std::function<void(const std::optional<std::string>&)> onAnswer) = 0;
};

} // namespace platform

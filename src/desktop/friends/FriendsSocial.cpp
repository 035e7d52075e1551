/*
 * Plays the part of a social network on top of a shared folder: logging in writes the player's own
 * file, and requests for friends and scores are answered from everyone's files in JSON. Requests
 * other than game requests run as tasks given to m_services.post, and their answers are worked out
 * inside the task, so they reflect the login and the files at that moment. The id, login state and
 * permissions are shared by all methods and kept in a document that the constructor loads and
 * login changes save. Tasks hold a weak pointer to m_alive and do nothing once it has expired.
 */
#include "desktop/friends/FriendsSocial.hpp"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using nlohmann::json;
using platform::SocialAnswer;
using platform::SocialEvent;

constexpr const char* NOT_LOGGED_IN = "not logged in";

SocialAnswer success(const json& data) {
    // Replacing invalid UTF-8 keeps dump() from throwing on a name that the program did not write
    // itself.
    return {true, data.dump(-1, ' ', false, json::error_handler_t::replace), {}};
}

SocialAnswer failure(std::string reason) {
    return {false, {}, std::move(reason)};
}

std::string pictureAddress(const FriendFile& player) {
    // readPicture() takes the scheme off again to find the file. No picture gives an empty
    // address.
    return player.picture.empty() ? std::string() : FriendsSocial::PICTURE_SCHEME + player.picture;
}

json pictureOf(const FriendFile& player) {
    return {{"data", {{"url", pictureAddress(player)}}}};
}

std::string firstName(const std::string& name) {
    // Without a space, find() gives npos and the whole name is returned.
    return name.substr(0, name.find(' '));
}

json friendEntry(const FriendFile& player) {
    return {{"id", player.id},
            {"name", player.name},
            {"first_name", firstName(player.name)},
            {"picture", pictureOf(player)}};
}

// The first "limit" parameter decides. "25" gives 25, a negative number or text that is no number
// gives 0 and so an empty list, and without the parameter the folder's own maximum applies.
std::size_t limitOf(const platform::GraphRequest& request) {
    for (const auto& [key, value] : request.parameters) {
        if (key == "limit") {
            try {
                return static_cast<std::size_t>(std::max(0, std::stoi(value)));
            } catch (const std::exception&) {
                return 0;
            }
        }
    }
    return FriendsFolder::MAX_PLAYERS;
}

// Empty words are dropped, so "a,,b" gives "a" and "b".
std::vector<std::string> split(std::string_view list) {
    std::vector<std::string> words;
    while (!list.empty()) {
        // With no comma left, the rest of the list is the last word; the minimum here and the one
        // below keep the cut within the list.
        const std::size_t comma = std::min(list.find(','), list.size());
        if (comma > 0) {
            words.emplace_back(list.substr(0, comma));
        }
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return words;
}

} // namespace

FriendsSocial::FriendsSocial(std::string folder, std::string accountName, Services services)
    : m_folder(std::move(folder)), m_accountName(std::move(accountName)), m_services(std::move(services)) {
    // Restores the last run's login silently; no event is sent for it.
    loadLogin();
}

void FriendsSocial::setListener(std::function<void(const SocialEvent&)> listener) {
    m_listener = std::move(listener);
}

bool FriendsSocial::isPermissionGranted(std::string_view permission) const {
    return m_loggedIn && m_permissions.contains(permission);
}

void FriendsSocial::emit(SocialEvent event) {
    m_services.post([this, alive = std::weak_ptr<bool>(m_alive), event = std::move(event)] {
        // The listener is looked up when the task runs, so one set after the event was queued
        // still receives it.
        if (!alive.expired() && m_listener) {
            m_listener(event);
        }
    });
}

void FriendsSocial::answerLater(Answer answer, std::function<void(const SocialAnswer&)> onAnswer) {
    m_services.post([alive = std::weak_ptr<bool>(m_alive), answer = std::move(answer), onAnswer = std::move(onAnswer)] {
        // Checked before answer() is called, because the answers capture `this`.
        if (alive.expired()) {
            return;
        }
        // Worked out even when nobody wants the answer, since it may do the work itself, such as
        // writing a score.
        const SocialAnswer answered = answer();
        if (onAnswer) {
            onAnswer(answered);
        }
    });
}

void FriendsSocial::login(std::string_view readPermissions) {
    // The permissions are copied into the task, as the caller's view may not outlive this call.
    m_services.post([this, alive = std::weak_ptr<bool>(m_alive), permissions = std::string(readPermissions)] {
        if (alive.expired()) {
            return;
        }
        // An id is made only once. It survives logout() and failed attempts, so the player comes
        // back to the same file.
        if (m_id.empty()) {
            m_id = m_services.newId();
        }
        try {
            const std::optional<FriendFile> own = m_folder.player(m_id);
            // writeOwn() always replaces the score, so the existing one is passed along to keep
            // it. The write comes before the state changes: if it throws, the player counts as not
            // logged in.
            writeOwn(own ? own->score : std::nullopt);
            m_loggedIn = true;
            // A login starts from the permissions it asks for, whereas later requests add to them.
            m_permissions.clear();
            grant(permissions);
            saveLogin();
        } catch (const platform::FileError& error) {
            m_loggedIn = false;
            if (m_listener) {
                m_listener(SocialEvent{SocialEvent::Kind::LoginFailed, error.what(), {}, true, "friends folder"});
            }
            return;
        }
        if (m_listener) {
            m_listener(SocialEvent{SocialEvent::Kind::LoggedIn, {}, permissions, false, {}});
        }
    });
}

void FriendsSocial::grant(std::string_view permissions) {
    for (std::string& permission : split(permissions)) {
        m_permissions.insert(std::move(permission));
    }
}

void FriendsSocial::requestReadPermissions(std::string_view permissions) {
    requestPermissions(permissions, SocialEvent::Kind::ReadPermissionsUpdated,
                       SocialEvent::Kind::ReadPermissionsFailed);
}

void FriendsSocial::requestPublishPermissions(std::string_view permissions) {
    requestPermissions(permissions, SocialEvent::Kind::PublishPermissionsUpdated,
                       SocialEvent::Kind::PublishPermissionsFailed);
}

// Nobody is asked: a logged-in player gets every permission requested, and the set ignores those
// already held.
void FriendsSocial::requestPermissions(std::string_view permissions, SocialEvent::Kind updated,
                                       SocialEvent::Kind failed) {
    if (!m_loggedIn) {
        emit({failed, NOT_LOGGED_IN, std::string(permissions), false, {}});
        return;
    }
    grant(permissions);
    saveLogin();
    emit({updated, {}, std::string(permissions), false, {}});
}

void FriendsSocial::logout() {
    // The id and the player's file stay, so friends still see the player and the next login goes
    // on with them.
    m_loggedIn = false;
    m_permissions.clear();
    saveLogin();
    emit({SocialEvent::Kind::LoggedOut, {}, {}, false, {}});
}

void FriendsSocial::requestProfile(std::function<void(const SocialAnswer&)> onAnswer) {
    answerLater(
        [this] {
            if (!m_loggedIn) {
                return failure(NOT_LOGGED_IN);
            }
            const std::optional<FriendFile> own = m_folder.player(m_id);
            // The account name stands in when the player's own file can't be read.
            return success({{"data", json::array({{{"id", m_id}, {"name", own ? own->name : m_accountName}}})}});
        },
        std::move(onAnswer));
}

void FriendsSocial::graph(const platform::GraphRequest& request, std::function<void(const SocialAnswer&)> onAnswer) {
    // The request is copied, because the task may run after the caller's object has gone.
    answerLater([this, request] { return answerGraph(request); }, std::move(onAnswer));
}

SocialAnswer FriendsSocial::answerGraph(const platform::GraphRequest& request) {
    if (!m_loggedIn) {
        return failure(NOT_LOGGED_IN);
    }
    if (request.method == platform::GraphRequest::Method::Get) {
        return answerGet(request);
    }
    // Whatever is not a Get is handled as a deletion, and the player's own score is the one thing
    // that can be deleted.
    if (request.path == "me/scores") {
        try {
            // The file stays without a score, so other players then find this one among those who
            // can be invited.
            writeOwn(std::nullopt);
        } catch (const platform::FileError& error) {
            return failure(error.what());
        }
        return success({{"success", true}});
    }
    return failure("unknown request: DELETE " + request.path);
}

SocialAnswer FriendsSocial::answerGet(const platform::GraphRequest& request) const {
    if (request.path == "me") {
        const std::optional<FriendFile> own = m_folder.player(m_id);
        const FriendFile me = own.value_or(FriendFile{m_id, m_accountName, std::nullopt, ""});
        return success({{"id", m_id}, {"name", me.name}, {"picture", pictureOf(me)}});
    }
    const bool scores = request.path == m_applicationId + "/scores";
    const bool invitable = request.path == "me/invitable_friends";
    // The three lists share the loop below: scores, friends who can be invited, and all friends.
    if (!scores && !invitable && request.path != "me/friends") {
        return failure("unknown request: GET " + request.path);
    }
    const std::size_t limit = limitOf(request);
    json data = json::array();
    for (const FriendFile& player : m_folder.players()) {
        // The limit counts the entries given, not the players looked at. If the first two players
        // have no score, a limit of 1 on scores still yields the third.
        if (data.size() >= limit) {
            break;
        }
        // Scores include the player's own, while both friend lists leave the player out. Someone
        // without a score is missing from the scores but appears in both friend lists.
        if (scores && player.score) {
            data.push_back({{"user", {{"id", player.id}, {"name", player.name}}}, {"score", *player.score}});
        } else if (!scores && player.id != m_id && (!invitable || !player.score)) {
            data.push_back(friendEntry(player));
        }
    }
    return success({{"data", data}});
}

void FriendsSocial::postScore(std::int64_t score, std::function<void(const SocialAnswer&)> onAnswer) {
    answerLater(
        [this, score] {
            if (!m_loggedIn) {
                return failure(NOT_LOGGED_IN);
            }
            try {
                // A negative score is stored as 0. The new score replaces the old one even when it
                // is lower.
                writeOwn(std::max<std::int64_t>(0, score));
            } catch (const platform::FileError& error) {
                return failure(error.what());
            }
            return success({{"success", true}});
        },
        std::move(onAnswer));
}

void FriendsSocial::gameRequest(const platform::GameRequest& request,
                                std::function<void(const platform::GameRequestEnd&)> onEnd) {
    using End = platform::GameRequestEnd;
    // The answer's "to" list holds the one recipient, or is empty when the request names none and
    // the player picks in the mail program.
    const json invited = request.recipient ? json::array({*request.recipient}) : json::array();
    m_services.sharing.mail(platform::MailMessage{request.title, {}, request.message, false, std::nullopt},
                            [invited, onEnd = std::move(onEnd)](platform::ShareEnd end) {
                                // Only the sent and saved ends carry this text. The callback uses
                                // nothing of this object, so it needs no check of m_alive.
                                const std::string result = json{{"to", invited}}.dump();
                                switch (end) {
                                    case platform::ShareEnd::Sent:
                                        onEnd(End{End::Kind::Finished, result, {}});
                                        break;
                                    case platform::ShareEnd::Saved:
                                        onEnd(End{End::Kind::Saved, result, {}});
                                        break;
                                    case platform::ShareEnd::Cancelled:
                                        onEnd(End{End::Kind::Cancelled, {}, {}});
                                        break;
                                    case platform::ShareEnd::Failed:
                                        onEnd(End{End::Kind::Failed, {}, "no mail program could start"});
                                        break;
                                }
                            });
}

void FriendsSocial::readPicture(std::string_view address,
                                std::function<void(const std::optional<std::string>&)> onAnswer) {
    // Stays empty for an address without this class's scheme, which is then answered with no
    // picture instead of being looked up.
    std::optional<std::string> name;
    if (address.starts_with(PICTURE_SCHEME)) {
        name = std::string(address.substr(std::string_view(PICTURE_SCHEME).size()));
    }
    m_services.post([this, alive = std::weak_ptr<bool>(m_alive), name, onAnswer = std::move(onAnswer)] {
        if (!alive.expired() && onAnswer) {
            onAnswer(name ? m_folder.readPicture(*name) : std::nullopt);
        }
    });
}

void FriendsSocial::writeOwn(std::optional<std::int64_t> score) {
    // The file is read again before each write, so a name or picture edited by hand is kept and
    // only the score changes.
    const std::optional<FriendFile> own = m_folder.player(m_id);
    FriendFile file = own.value_or(FriendFile{m_id, m_accountName, std::nullopt, ""});
    file.score = score;
    m_folder.write(file);
}

void FriendsSocial::loadLogin() {
    try {
        const std::optional<std::string> text = m_services.documents.readDocument(LOGIN_PATH);
        if (!text) {
            return;
        }
        const json record = json::parse(*text);
        const std::string id = record.value("id", "");
        // The id will be part of a file name, so a record with any other kind of id is ignored and
        // the player starts logged out.
        if (!FriendsFolder::isPlainId(id)) {
            return;
        }
        m_id = id;
        // value() throws when a field has the wrong type. As m_id is already set by then, the
        // handler below clears all three members, so no half-loaded login remains.
        m_loggedIn = record.value("loggedIn", false);
        grant(record.value("permissions", ""));
    } catch (const std::exception&) {
        // An unreadable record is a player who has not logged in.
        m_id.clear();
        m_loggedIn = false;
        m_permissions.clear();
    }
}

void FriendsSocial::saveLogin() {
    std::string permissions;
    for (const std::string& permission : m_permissions) {
        // Joined with commas, the form that split() takes apart on loading: "a" and "b" are stored
        // as "a,b".
        permissions += (permissions.empty() ? "" : ",") + permission;
    }
    try {
        m_services.documents.writeDocument(
            LOGIN_PATH, json{{"id", m_id}, {"loggedIn", m_loggedIn}, {"permissions", permissions}}.dump());
    } catch (const platform::FileError&) {
        // The login then lasts for this run only.
    }
}

} // namespace desktop

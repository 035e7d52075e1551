/*
 * Puts a switch and a virtual delay in front of the desktop's friends network. Calls pass straight
 * to m_network while supported, and the completions it hands back are put on the agenda. The
 * network can be replaced during a test, so the folder and the listener are kept here and given to
 * each new one by build().
 */
#include "support/HeadlessSocial.hpp"

namespace headless {
namespace {

/// Unique in the process, so that platforms sharing a folder never share an id, and the same on every run.
std::string nextId() {
    // Shared by every HeadlessSocial in the process: the first id is "player1", the second
    // "player2", and destroying a platform gives none back.
    static int count = 0;
    return "player" + std::to_string(++count);
}

} // namespace

HeadlessSocial::HeadlessSocial(const HeadlessClock& clock, Agenda& agenda, platform::Files& documents,
                               platform::Sharing& sharing)
    : m_clock(clock), m_agenda(agenda), m_documents(documents), m_sharing(sharing), m_folder(m_scratch / "friends") {
    build(ACCOUNT_NAME);
}

// Reads m_folder, which must be set before the call. The new network is constructed before the
// assignment destroys the previous one, and it is given the stored listener so that the
// replacement does not silence events.
void HeadlessSocial::build(std::string accountName) {
    m_network = std::make_unique<desktop::FriendsSocial>(
        m_folder, std::move(accountName),
        desktop::FriendsSocial::Services{m_documents, m_sharing,
                                         [this](platform::Completion completion) {
                                             m_agenda.schedule(m_clock.now() + DELAY, std::move(completion));
                                         },
                                         nextId});
    m_network->setListener(m_listener);
}

void HeadlessSocial::useFolder(std::string folder, std::string accountName) {
    m_folder = std::move(folder);
    build(std::move(accountName));
}

// Kept as well as passed on, because useFolder() may build another network later.
void HeadlessSocial::setListener(std::function<void(const platform::SocialEvent&)> listener) {
    m_listener = std::move(listener);
    m_network->setListener(m_listener);
}

void HeadlessSocial::login(std::string_view readPermissions) {
    if (m_supported) {
        m_network->login(readPermissions);
    }
}

void HeadlessSocial::requestReadPermissions(std::string_view permissions) {
    if (m_supported) {
        m_network->requestReadPermissions(permissions);
    }
}

void HeadlessSocial::requestPublishPermissions(std::string_view permissions) {
    if (m_supported) {
        m_network->requestPublishPermissions(permissions);
    }
}

void HeadlessSocial::logout() {
    if (m_supported) {
        m_network->logout();
    }
}

// While unsupported, the callback is dropped rather than called with a failure, so a caller
// waiting for it hears nothing. The same holds for the other calls below that take a callback.
void HeadlessSocial::requestProfile(std::function<void(const platform::SocialAnswer&)> onAnswer) {
    if (m_supported) {
        m_network->requestProfile(std::move(onAnswer));
    }
}

void HeadlessSocial::graph(const platform::GraphRequest& request,
                           std::function<void(const platform::SocialAnswer&)> onAnswer) {
    if (m_supported) {
        m_network->graph(request, std::move(onAnswer));
    }
}

void HeadlessSocial::postScore(std::int64_t score, std::function<void(const platform::SocialAnswer&)> onAnswer) {
    if (m_supported) {
        m_network->postScore(score, std::move(onAnswer));
    }
}

void HeadlessSocial::gameRequest(const platform::GameRequest& request,
                                 std::function<void(const platform::GameRequestEnd&)> onEnd) {
    if (m_supported) {
        m_network->gameRequest(request, std::move(onEnd));
    }
}

void HeadlessSocial::readPicture(std::string_view address,
                                 std::function<void(const std::optional<std::string>&)> onAnswer) {
    if (m_supported) {
        m_network->readPicture(address, std::move(onAnswer));
    }
}

} // namespace headless

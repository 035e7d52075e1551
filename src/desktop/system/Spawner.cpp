/*
 * Launches programs with posix_spawnp and collects their exit so that they don't linger as
 * zombies. start() remembers the child's id, and the next start() or the destructor collects those
 * that have ended, without blocking. run() waits for its own child instead and touches no member,
 * so it needs no Spawner object.
 */
#include "desktop/system/Spawner.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace desktop {

Spawner::~Spawner() {
    reap();
}

bool Spawner::spawn(const std::vector<std::string>& arguments, pid_t& child) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<std::string> copies(arguments);
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    // posix_spawnp finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    return ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

bool Spawner::start(const std::vector<std::string>& arguments) {
    reap();
    pid_t child = 0;
    if (!spawn(arguments, child)) {
        return false;
    }
    m_children.push_back(child);
    return true;
}

int Spawner::run(const std::vector<std::string>& arguments) {
    pid_t child = 0;
    if (!spawn(arguments, child)) {
        return -1;
    }
    int status = 0;
    // A signal handler can interrupt the wait while the child still runs, so EINTR means waiting
    // again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A child killed by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Spawner::onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || program.empty() || program.find('/') != std::string::npos) {
        return false;
    }
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        // For "/usr/bin:/bin" this drops 9 characters and leaves "/bin"; the last entry has no
        // colon, so the cap keeps the count within the text.
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

void Spawner::reap() {
    // 0 means still running. An id that was collected must go, since the system may reuse it.
    std::erase_if(m_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace desktop

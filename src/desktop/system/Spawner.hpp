#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop {

/// Starts programs with an argument list, never through a shell, and collects them once they have left.
class Spawner final {
public:
    Spawner() = default;
    /// Collects those that have left; one still running is adopted by init when the game exits.
    ~Spawner();
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    /// `arguments[0]` is looked up on PATH. False when it could not start. Never waits for it.
    bool start(const std::vector<std::string>& arguments);
    /// Starts it and waits for it to end: for worker threads only. Its exit status, or -1 when it could not start.
    static int run(const std::vector<std::string>& arguments);

    /// Whether a program of that name is on PATH.
    static bool onPath(const std::string& program);

private:
    static bool spawn(const std::vector<std::string>& arguments, pid_t& child);
    void reap();

    std::vector<pid_t> m_children;
};

} // namespace desktop

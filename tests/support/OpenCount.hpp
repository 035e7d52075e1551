#pragma once

namespace headless {

/// Counts itself in while it lives, so that a test sees what the application left open.
class OpenCount final {
public:
    explicit OpenCount(int& count) : m_count(count) { ++m_count; }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;
    ~OpenCount() { --m_count; }

private:
    int& m_count;
};

} // namespace headless

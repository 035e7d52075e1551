/*
 * Gives a test its own folder under the system's temporary directory and removes it, with all its
 * content, when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace desktop {

/// A folder that lasts for one test, with a space and an accent in its name.
class ScratchFolder final {
public:
    // mkdtemp writes the unique name over the six X's in m_path itself.
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "mirtel été XXXXXX") {
        if (::mkdtemp(m_path.data()) == nullptr) {
            throw std::runtime_error("cannot make " + m_path);
        }
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

    // Makes missing parent folders first, and returns the full path.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path file = *this / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::string m_path;
};

} // namespace desktop

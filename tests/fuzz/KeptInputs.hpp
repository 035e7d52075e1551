#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fuzz {

/// The inputs kept from a target's runs, by file name, for the tests that replay them.
inline std::map<std::string, std::string> keptInputs(const std::string& target) {
    std::map<std::string, std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(FUZZ_FIXTURES_DIR) + "/" + target)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return inputs;
}

} // namespace fuzz

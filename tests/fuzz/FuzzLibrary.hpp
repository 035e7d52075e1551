#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/library/ClipLibrary.hpp"

namespace fuzz {

/// Files of a clip library from one input: the first is "fuzz.clips", and each line "--- NAME" starts the file
/// NAME, so that includes, cycles and exports are reached too.
class FuzzSource final : public runtime::library::LibrarySource {
public:
    static constexpr const char* MAIN = "fuzz.clips";

    explicit FuzzSource(std::string_view input) {
        constexpr std::string_view separator = "\n--- ";
        std::string name = MAIN;
        while (true) {
            const auto next = input.find(separator);
            m_files[name] = std::string(input.substr(0, next));
            if (next == std::string_view::npos) {
                return;
            }
            input.remove_prefix(next + separator.size());
            const auto end = input.find('\n');
            name = std::string(input.substr(0, end));
            input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        }
    }

    std::string read(std::string_view path) override {
        const auto found = m_files.find(std::string(path));
        if (found == m_files.end()) {
            throw std::runtime_error("no such file");
        }
        return found->second;
    }
    // Any id of an odd length is a drawing, so that both answers are reached without a real sheet.
    bool hasDrawing(std::string_view, std::string_view id) override { return id.size() % 2 == 1; }

private:
    std::map<std::string, std::string> m_files;
};

/// Loads the input's library and expands every clip it exports. A bad library is a LoadError, caught here; any
/// other exception escapes, since the loader promises only that one.
inline void loadFuzzLibrary(std::string_view input) {
    try {
        runtime::library::ClipLibrary library(FuzzSource::MAIN, std::make_shared<FuzzSource>(input));
        for (const auto& name : library.exportedNames()) {
            try {
                library.expand(name);
            } catch (const runtime::library::LoadError&) {
            }
        }
    } catch (const runtime::library::LoadError&) {
    }
}

} // namespace fuzz

/*
 * Serves library texts and drawing names from memory, so that tests of the loader need no files on
 * disk.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/library/LibrarySource.hpp"

namespace runtime::library::test {

/// Library files held as strings, and a fixed list of drawings written "sheet#id".
class MemorySource final : public LibrarySource {
public:
    MemorySource(std::map<std::string, std::string, std::less<>> files, std::set<std::string, std::less<>> drawings)
        : m_files(std::move(files)), m_drawings(std::move(drawings)) {}

    std::string read(std::string_view path) override {
        const auto found = m_files.find(path);
        // A path that is not listed throws, which keeps a missing file distinct from one held as
        // an empty string.
        if (found == m_files.end()) {
            throw std::runtime_error("no such file");
        }
        return found->second;
    }

    bool hasDrawing(std::string_view sheet, std::string_view id) override {
        ++questions;
        // Joins the two parts into the form the set holds, such as "art/props.svg#apple".
        return m_drawings.contains(std::string(sheet) + "#" + std::string(id));
    }

    // Counts each hasDrawing call, found or not, so a test can tell how often the source was
    // asked.
    int questions = 0;

private:
    std::map<std::string, std::string, std::less<>> m_files;
    std::set<std::string, std::less<>> m_drawings;
};

} // namespace runtime::library::test

/*
 * Serves library files to ClipLibrary from the source tree's assets folder and answers drawing
 * questions by parsing the SVG sheet asked about. hasDrawing goes through read, so a sheet that
 * cannot be opened throws, while one that opens but does not parse gives false.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/library/LibrarySource.hpp"

namespace runtime::library::test {

/// The repository's assets folder, with drawings looked up in the sheets themselves.
class AssetsSource final : public LibrarySource {
public:
    std::string read(std::string_view path) override {
        std::ifstream in(std::string(MIRTEL_SOURCE_DIR) + "/assets/" + std::string(path), std::ios::binary);
        if (!in) {
            throw std::runtime_error("cannot open");
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool hasDrawing(std::string_view sheet, std::string_view id) override {
        pugi::xml_document svg;
        const std::string text = read(sheet);
        if (!svg.load_buffer(text.data(), text.size())) {
            return false;
        }
        // Only groups directly under the root element count: an id on a nested group or on another
        // kind of element is not found.
        for (const pugi::xml_node& group : svg.document_element().children("g")) {
            if (id == group.attribute("id").value()) {
                return true;
            }
        }
        return false;
    }
};

} // namespace runtime::library::test

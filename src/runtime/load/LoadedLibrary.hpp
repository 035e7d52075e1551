#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/library/ClipLibrary.hpp"
#include "runtime/load/ClipBuilder.hpp"
#include "runtime/load/ShownDrawings.hpp"

namespace runtime {

/// A clip library that has loaded: builds its clips by linkage name and knows its sounds. It may be made on the
/// loading thread and handed over whole; from then on one thread at a time uses it.
class LoadedLibrary final {
public:
    /// Works out what it shows, which expands every clip that needs no argument.
    LoadedLibrary(std::string path, library::ClipLibrary library, SheetCache& sheets);

    const std::string& path() const { return m_path; }
    bool hasDefinition(std::string_view name) const { return m_library.isExported(name); }
    /// A new instance, playing; null when the library has no such clip. Throws when it cannot be built.
    std::shared_ptr<DisplayObject> create(std::string_view name, const library::Arguments& arguments = {});
    /// The library's content: its root clip, or an empty clip when it has none.
    std::shared_ptr<DisplayObject> content();
    /// What its root and every clip that needs no argument show: what a screen built from it will draw.
    const std::vector<ShownDrawing>& drawings() const { return m_drawings; }
    /// The shapes that the same clips draw.
    const std::vector<library::Shapes>& shapes() const { return m_shapes; }
    /// What one clip shows; nothing when the library has no such clip or it needs arguments.
    ShownArt shownBy(std::string_view name);
    /// The file of a sound, relative to the assets.
    std::optional<std::string> soundFile(std::string_view name) const;

private:
    /// Its root and every clip that needs no argument.
    std::vector<std::shared_ptr<const library::ResolvedClip>> shownClips();

    std::string m_path;
    library::ClipLibrary m_library;
    ClipBuilder m_builder;
    std::vector<ShownDrawing> m_drawings;
    std::vector<library::Shapes> m_shapes;
    std::shared_ptr<DisplayObject> m_content;
};

} // namespace runtime

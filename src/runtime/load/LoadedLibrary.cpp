/*
 * Expands clips from one library, builds display objects from them and lists what they draw. The
 * constructor fills the drawing and shape lists once, on whichever thread makes the object; later
 * calls expand a clip by name again and pass it to the shared builder. Only the root's object is
 * kept, so content() keeps returning one instance while create() builds another each time.
 */
#include "runtime/load/LoadedLibrary.hpp"

#include "runtime/display/MovieClip.hpp"

namespace runtime {

LoadedLibrary::LoadedLibrary(std::string path, library::ClipLibrary library, SheetCache& sheets)
    : m_path(std::move(path)), m_library(std::move(library)), m_builder(sheets) {
    ShownArt shown = shownArt(shownClips());
    m_drawings = std::move(shown.drawings);
    m_shapes = std::move(shown.shapes);
}

std::shared_ptr<DisplayObject> LoadedLibrary::create(std::string_view name, const library::Arguments& arguments) {
    if (!m_library.isExported(name)) {
        return nullptr;
    }
    // A LoadError from expanding, such as for a missing argument, reaches the caller here, whereas
    // shownBy turns it into an empty answer.
    auto made = m_builder.build(m_library.expand(name, arguments));
    made->setName(std::string(name));
    return made;
}

std::vector<std::shared_ptr<const library::ResolvedClip>> LoadedLibrary::shownClips() {
    // The root may be null, and goes in unchecked because shownArt skips null clips.
    std::vector<std::shared_ptr<const library::ResolvedClip>> clips{m_library.root()};
    for (const auto& name : m_library.exportedNames()) {
        try {
            clips.push_back(m_library.expand(name));
        } catch (const library::LoadError&) {
            // It needs arguments, and what it shows depends on them.
        }
    }
    return clips;
}

ShownArt LoadedLibrary::shownBy(std::string_view name) {
    if (!m_library.isExported(name)) {
        return {};
    }
    try {
        return shownArt({m_library.expand(name)});
    } catch (const library::LoadError&) {
        return {};
    }
}

std::shared_ptr<DisplayObject> LoadedLibrary::content() {
    // Built on first use; if building throws, m_content stays null and the next call tries again.
    if (!m_content) {
        const auto root = m_library.root();
        m_content = root ? m_builder.build(root) : std::make_shared<MovieClip>();
    }
    return m_content;
}

std::optional<std::string> LoadedLibrary::soundFile(std::string_view name) const {
    const auto& sounds = m_library.sounds();
    const auto found = sounds.find(name);
    return found == sounds.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace runtime

#pragma once

#include <memory>
#include <optional>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/library/ResolvedClip.hpp"
#include "runtime/load/SheetCache.hpp"

namespace runtime {

class Sprite;

/// Turns resolved clips into live display objects: clips with their timelines, buttons, drawings, shapes, touch
/// areas, text fields, masks and filters. The library's own sheets come from the cache.
class ClipBuilder final {
public:
    explicit ClipBuilder(SheetCache& sheets) : m_sheets(sheets) {}

    /// A clip (or a button) that is playing, whose first-frame scripts have run, children first.
    std::shared_ptr<DisplayObject> build(const std::shared_ptr<const library::ResolvedClip>& clip);

private:
    struct Context {
        double speed = 1;
        /// Frames in that it and all inside it start.
        double phase = 0;
        std::optional<std::uint32_t> color;
    };

    std::shared_ptr<DisplayObject> instance(const std::shared_ptr<const library::ResolvedClip>& clip,
                                            const Context& context);
    std::shared_ptr<DisplayObject> clipOf(const std::shared_ptr<const library::ResolvedClip>& clip,
                                          const Context& context);
    std::shared_ptr<DisplayObject> child(const library::ResolvedChild& child, const Context& context);
    std::shared_ptr<DisplayObject> content(const library::ResolvedChild& child, const Context& context);
    void fill(Sprite& holder, const std::vector<library::ResolvedChild>& children,
              const std::shared_ptr<const library::ResolvedChild>& mask, const Context& context);

    SheetCache& m_sheets;
};

} // namespace runtime

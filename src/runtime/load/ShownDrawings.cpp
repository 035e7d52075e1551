/*
 * Collects the drawings and shapes reachable from a set of clips by walking them depth first. One
 * Walk serves all the clips, so what two of them share is listed once. Colour is handed down from
 * parent to child and becomes part of a drawing's identity, while shapes are recorded without it.
 */
#include "runtime/load/ShownDrawings.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace runtime {
namespace {

/// Walks each clip once for each colour it is shown in, as the colour changes what its drawings are.
class Walk final {
public:
    // Marked as seen before its children are visited, so a clip met again below itself ends there.
    // The key is the clip's address, so the clips must stay alive throughout the walk; the
    // caller's vector holds them.
    void clip(const library::ResolvedClip& resolved, std::optional<std::uint32_t> color) {
        if (!m_seen.emplace(&resolved, color).second) {
            return;
        }
        children(resolved.children, resolved.mask.get(), color);
    }

    std::vector<ShownDrawing> take() { return std::move(m_found); }
    std::vector<library::Shapes> takeShapes() { return std::move(m_shapes); }

private:
    void children(const std::vector<library::ResolvedChild>& all, const library::ResolvedChild* mask,
                  std::optional<std::uint32_t> color) {
        for (const auto& each : all) {
            child(each, color);
        }
        if (mask != nullptr) {
            child(*mask, color);
        }
    }

    void child(const library::ResolvedChild& resolved, std::optional<std::uint32_t> color) {
        // A child's own colour replaces the inherited one for everything beneath it. The parameter
        // is a copy, so siblings keep the parent's. For example, a clip placed once plain and once
        // with 0xFF0000 is walked twice, and an uncoloured drawing in it is listed twice: without
        // a colour and with 0xFF0000.
        if (resolved.color) {
            color = resolved.color->rgb();
        }
        if (const auto* drawing = std::get_if<library::Drawing>(&resolved.content)) {
            ShownDrawing shown{drawing->sheet, drawing->id, color};
            if (std::find(m_found.begin(), m_found.end(), shown) == m_found.end()) {
                m_found.push_back(std::move(shown));
            }
        } else if (const auto* instance = std::get_if<library::Instance>(&resolved.content)) {
            if (instance->clip) {
                clip(*instance->clip, color);
            }
        } else if (const auto* group = std::get_if<library::Group>(&resolved.content)) {
            children(group->children, group->mask.get(), color);
        } else if (const auto* shape = std::get_if<library::Shape>(&resolved.content)) {
            // A lone shape is wrapped as a list of one, so it compares equal to the same shape met
            // again in another colour and is kept once.
            addShapes(library::Shapes{{*shape}});
        } else if (const auto* shapes = std::get_if<library::Shapes>(&resolved.content)) {
            addShapes(*shapes);
        }
    }

    void addShapes(library::Shapes shapes) {
        if (std::find(m_shapes.begin(), m_shapes.end(), shapes) == m_shapes.end()) {
            m_shapes.push_back(std::move(shapes));
        }
    }

    std::set<std::pair<const library::ResolvedClip*, std::optional<std::uint32_t>>> m_seen;
    std::vector<ShownDrawing> m_found;
    std::vector<library::Shapes> m_shapes;
};

Walk walked(const std::vector<std::shared_ptr<const library::ResolvedClip>>& clips) {
    Walk walk;
    for (const auto& clip : clips) {
        if (clip) {
            walk.clip(*clip, std::nullopt);
        }
    }
    return walk;
}

} // namespace

ShownArt shownArt(const std::vector<std::shared_ptr<const library::ResolvedClip>>& clips) {
    Walk walk = walked(clips);
    // Both calls move the lists out, so the walk is spent afterwards.
    return {walk.take(), walk.takeShapes()};
}

} // namespace runtime

/*
 * Picks, frame by frame, one run of unchanged items to be shown as a single picture, and remembers
 * which run that is. Each plan looks for the folded run among the new items, weighs it against the
 * costliest still run, then keeps, drops or replaces the picture. A hash of a run's items
 * recognises it from one frame to the next. After a plan that asks for a repaint, the ink is stale
 * until painted is called.
 */
#include "runtime/paint/CoverLayer.hpp"

#include "runtime/paint/LookHash.hpp"

namespace runtime {

CoverLayer::Run CoverLayer::measured(std::span<const Part> parts, std::size_t first, std::size_t count,
                                     const PixelClip& canvas) {
    Run run{first, count, mixLook(0, static_cast<std::uint64_t>(count)), {}, 0};
    for (const Part& part : parts.subspan(first, count)) {
        const PixelClip shown = part.bounds.intersected(canvas);
        run.key = mixLook(mixLook(run.key, part.serial), part.look);
        // The whole bounds go into the key, not the part on the canvas.
        for (const int edge : {part.bounds.x, part.bounds.y, part.bounds.width, part.bounds.height}) {
            run.key = mixLook(run.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(edge)));
        }
        run.bounds = run.bounds.united(shown);
        // Each item composited costs about its area; the picture that stands for them costs once.
        run.cost += double(shown.width) * shown.height;
        run.repainted += part.repainted;
    }
    return run;
}

CoverLayer::Run CoverLayer::costliest(std::span<const Part> parts, const PixelClip& canvas) {
    Run best;
    for (std::size_t first = 0; first < parts.size();) {
        if (!parts[first].still) {
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < parts.size() && parts[end].still) {
            ++end;
        }
        if (end - first >= MIN_ITEMS) {
            const Run run = measured(parts, first, end - first, canvas);
            // Starting from zero, a run with nothing to repaint is never chosen; of equal runs the
            // first wins.
            if (run.repainted > best.repainted) {
                best = run;
            }
        }
        first = end;
    }
    return best;
}

CoverLayer::Run CoverLayer::folded(std::span<const Part> parts, const PixelClip& canvas) const {
    for (std::size_t first = 0; first + m_count <= parts.size(); ++first) {
        // The first item's serial finds the run wherever it now lies in the list; the key then
        // proves that the rest is the same.
        if (parts[first].serial != m_serial) {
            continue;
        }
        for (std::size_t i = first; i < first + m_count; ++i) {
            if (!parts[i].still) {
                return {};
            }
        }
        const Run run = measured(parts, first, m_count, canvas);
        return run.key == m_key ? run : Run{};
    }
    return {};
}

CoverLayer::Plan CoverLayer::plan(std::span<const Part> parts, const PixelClip& canvas, bool mayPaint) {
    const Run kept = m_count > 0 ? folded(parts, canvas) : Run{};
    if (m_count > 0 && kept.count == 0) {
        // What it stood for changed: a picture as large as a screen is not kept for nothing.
        const std::uint64_t candidate = m_candidate;
        // This would also forget the run waiting since the last frame, hence the copy.
        clear();
        m_candidate = candidate;
    }
    const Run best = costliest(parts, canvas);
    // Two items of 10000 pixels cost 20000, so at least 5000 pixels must be repainted per frame. A
    // kept run that is still the costliest ties with itself and stays.
    if (best.count == 0 || best.repainted * PAYBACK_FRAMES < best.cost ||
        (kept.count > 0 && kept.repainted >= best.repainted)) {
        m_candidate = 0;
        return {kept.first, kept.count, false};
    }
    if (best.key != m_candidate || !mayPaint) {
        // Held still for one frame only: what moved may move again.
        m_candidate = best.key;
        return {kept.first, kept.count, false};
    }
    // A picture someone else still holds is left as it is and a new one made.
    if (!m_picture || m_picture.use_count() > 1 || m_picture->width() != best.bounds.width ||
        m_picture->height() != best.bounds.height) {
        m_picture = std::make_shared<Image>(best.bounds.width, best.bounds.height);
    } else {
        m_picture->fill(0);
    }
    m_bounds = best.bounds;
    m_serial = parts[best.first].serial;
    m_count = best.count;
    m_key = best.key;
    m_candidate = 0;
    return {best.first, best.count, true};
}

void CoverLayer::painted() {
    // Needs the picture a repaint plan has made, as it is dereferenced unchecked.
    m_ink = InkBands(*m_picture);
}

void CoverLayer::clear() {
    m_picture.reset();
    m_ink = InkBands();
    m_bounds = {};
    m_serial = 0;
    m_count = 0;
    m_key = 0;
    m_candidate = 0;
}

} // namespace runtime

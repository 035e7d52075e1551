/*
 * Plays a resolved clip onto live objects that already exist. `layOut` walks the children and the
 * mask at a frame, switches presence, writes animated tracks through `place` and descends into
 * groups, which have no timeline of their own; nested clip instances are placed but not entered.
 * `runScripts` carries out the stops and actions of one whole frame. The timeline keeps no
 * playback state, so all its changes go to the clip it is given.
 */
#include "runtime/load/LibraryTimeline.hpp"

#include <cmath>

#include "runtime/display/MovieClip.hpp"

namespace runtime {

namespace {

double at(const std::optional<library::Track>& track, double frame, double fallback) {
    return track ? track->valueAt(frame) : fallback;
}

bool writes(const std::optional<library::Track>& track, bool all) {
    return track && (all || track->animated);
}

} // namespace

LibraryTimeline::LibraryTimeline(std::shared_ptr<const library::ResolvedClip> clip) : m_clip(std::move(clip)) {
    for (const auto& label : m_clip->labels) {
        m_labels.push_back({label.frame, label.name});
    }
}

// With `all` set, constant tracks are written too, as when an object is first built; otherwise
// only animated ones are. A missing track leaves its property untouched.
void LibraryTimeline::place(DisplayObject& object, const library::Placement& placement, double frame, bool all) {
    const auto write = [&](const std::optional<library::Track>& track, Animated property) {
        if (track && (all || track->animated)) {
            object.animate(property, track->valueAt(frame));
        }
    };
    write(placement.x, Animated::X);
    write(placement.y, Animated::Y);
    write(placement.rotation, Animated::Rotation);
    write(placement.skewX, Animated::SkewX);
    write(placement.alpha, Animated::Alpha);
    // The object has only two scale properties, so one animated track among the three means
    // computing the products again, constant factors included. A scale of 2 with a scaleX of 0.5
    // gives ScaleX 1 and ScaleY 2.
    if (writes(placement.scale, all) || writes(placement.scaleX, all) || writes(placement.scaleY, all)) {
        const double both = at(placement.scale, frame, 1);
        // An axis with neither its own track nor the common one is not written, so it keeps the
        // value it has.
        if (placement.scaleX || placement.scale) {
            object.animate(Animated::ScaleX, both * at(placement.scaleX, frame, 1));
        }
        if (placement.scaleY || placement.scale) {
            object.animate(Animated::ScaleY, both * at(placement.scaleY, frame, 1));
        }
    }
    const auto& tint = placement.tint;
    // The tint colour has no track, so after the first write it changes only with an animated
    // amount. A missing amount counts as 1.
    if (tint && (all || (placement.tintAmount && placement.tintAmount->animated))) {
        object.animateColorTransform(ColorTransform::tint(tint->rgb(), at(placement.tintAmount, frame, 1)));
    }
}

void LibraryTimeline::layOut(MovieClip& clip, double frame) const {
    layOutChildren(clip, m_clip->children, frame);
    layOutMask(clip, m_clip->mask, frame);
}

void LibraryTimeline::layOutMask(Sprite& holder, const std::shared_ptr<const library::ResolvedChild>& mask,
                                 double frame) {
    // A mask is written like a group: its children follow the timeline of the clip that holds it.
    if (!mask || !holder.mask()) {
        return;
    }
    place(*holder.mask(), mask->placement, frame, false);
    if (const auto* group = std::get_if<library::Group>(&mask->content)) {
        if (auto* stencil = dynamic_cast<Sprite*>(holder.mask().get())) {
            layOutChildren(*stencil, group->children, frame);
            layOutMask(*stencil, group->mask, frame);
        }
    }
}

void LibraryTimeline::layOutChildren(Sprite& holder, const std::vector<library::ResolvedChild>& children,
                                     double frame) {
    // Presence goes by whole frames while tracks use the fraction: at 4.7 a child must be on at
    // frame 4 but is placed at 4.7.
    const int whole = static_cast<int>(std::floor(frame));
    // Index `depth` names the same child in both lists, as `ClipBuilder::fill` added them in this
    // order. The second bound stops the walk if the holder has fewer.
    for (std::size_t depth = 0; depth < children.size() && depth < holder.timelineChildCount(); ++depth) {
        const auto& child = children[depth];
        const bool present = child.on.contains(whole);
        holder.setTimelineChildPresent(depth, present);
        if (!present) {
            // An absent child can be skipped, group contents included: values depend on the frame
            // alone, so nothing has to be caught up when it returns.
            continue;
        }
        const auto& object = holder.timelineChild(depth);
        place(*object, child.placement, frame, false);
        if (const auto* group = std::get_if<library::Group>(&child.content)) {
            // `ClipBuilder::content` makes a `Sprite` for each group, which the unchecked cast
            // relies on.
            auto& inner = static_cast<Sprite&>(*object);
            layOutChildren(inner, group->children, frame);
            layOutMask(inner, group->mask, frame);
        }
    }
}

// Must cover both sources that `runScripts` acts on: the frame's stop mark and its action list.
bool LibraryTimeline::hasScripts(int frame) const {
    return m_clip->stopsAt(frame) || !m_clip->scriptAt(frame).empty();
}

void LibraryTimeline::runScripts(MovieClip& clip, int frame) const {
    // The stop mark is applied before the actions, so a play or go-to action on the same frame can
    // still set the clip going.
    if (m_clip->stopsAt(frame)) {
        clip.stop();
    }
    for (const auto& action : m_clip->scriptAt(frame)) {
        using Kind = library::ScriptAction::Kind;
        switch (action.kind) {
            case Kind::Stop:
                clip.stop();
                break;
            case Kind::Play:
                clip.play();
                break;
            case Kind::GoTo:
                if (action.stop) {
                    clip.gotoAndStop(action.frame);
                } else {
                    clip.gotoAndPlay(action.frame);
                }
                break;
            case Kind::Show:
            case Kind::Hide:
                for (const auto& name : action.children) {
                    // Names with no matching child are passed over.
                    if (const auto found = clip.getChildByName(name)) {
                        found->setVisible(action.kind == Kind::Show);
                    }
                }
                break;
            case Kind::Send:
                if (action.toParent) {
                    // A clip without a parent drops the event.
                    if (const auto parent = clip.parentShared()) {
                        parent->dispatchEventWith(action.event);
                    }
                } else {
                    clip.dispatchEventWith(action.event);
                }
                break;
        }
    }
}

} // namespace runtime

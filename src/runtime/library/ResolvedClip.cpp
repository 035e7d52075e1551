/*
 * Answers questions about one expanded clip: its stops, labels, scripts and named children. The
 * lookups change nothing and rely on the frame order of labels and stops.
 */
#include "runtime/library/ResolvedClip.hpp"

#include <algorithm>

namespace runtime::library {

namespace {
// Goes depth first, so a match inside a group wins over a later sibling. Masks and the insides of
// instances are not searched.
const ResolvedChild* findIn(const std::vector<ResolvedChild>& children, std::string_view name) {
    for (const ResolvedChild& child : children) {
        if (child.name == name) {
            return &child;
        }
        if (const auto* group = std::get_if<Group>(&child.content)) {
            if (const ResolvedChild* found = findIn(group->children, name)) {
                return found;
            }
        }
    }
    return nullptr;
}
} // namespace

bool ResolvedClip::stopsAt(int frame) const {
    // The binary search needs the stops sorted.
    return stopsEverywhere || std::binary_search(stops.begin(), stops.end(), frame);
}

std::string_view ResolvedClip::labelAt(int frame) const {
    std::string_view found;
    for (const FrameLabel& label : labels) {
        // Labels are in frame order, so no later one can match.
        if (label.frame > frame) {
            break;
        }
        found = label.name;
    }
    return found;
}

std::optional<int> ResolvedClip::frameOf(std::string_view label) const {
    for (const FrameLabel& candidate : labels) {
        if (candidate.name == label) {
            return candidate.frame;
        }
    }
    return std::nullopt;
}

const std::vector<ScriptAction>& ResolvedClip::scriptAt(int frame) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<ScriptAction> NONE;
    const auto found = scripts.find(frame);
    return found == scripts.end() ? NONE : found->second;
}

const ResolvedChild* ResolvedClip::findChild(std::string_view childName) const {
    return findIn(children, childName);
}

} // namespace runtime::library

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/ResolvedChild.hpp"

namespace runtime::library {

struct FrameLabel {
    int frame = 1;
    std::string name;

    bool operator==(const FrameLabel&) const = default;
};

/// One action of a frame script.
struct ScriptAction {
    enum class Kind { Stop, Play, GoTo, Show, Hide, Send };

    Kind kind = Kind::Stop;
    /// GoTo: the target frame, and whether to stop there.
    int frame = 0;
    bool stop = false;
    /// Show and hide: the children's names.
    std::vector<std::string> children;
    /// Send: the event, dispatched on the clip or, with toParent, on its parent.
    std::string event;
    bool toParent = false;
};

/// An expanded clip or button. Immutable once made and shared by every instance with the same name and arguments.
/// A button has three frames labelled up, over and down; each state is an instance stopped on its frame, and the up
/// state is also the hit area.
struct ResolvedClip {
    enum class ButtonState { Up = 1, Over = 2, Down = 3 };

    /// The definition's name; empty for a clip written on the spot.
    std::string name;
    bool button = false;
    int frames = 1;
    /// In frame order.
    std::vector<FrameLabel> labels;
    bool stopsEverywhere = false;
    /// In frame order.
    std::vector<int> stops;
    /// Each frame's actions in written order.
    std::map<int, std::vector<ScriptAction>> scripts;
    std::vector<ResolvedChild> children;
    std::shared_ptr<const ResolvedChild> mask;

    bool stopsAt(int frame) const;
    /// The nearest label at or before the frame; empty before the first.
    std::string_view labelAt(int frame) const;
    std::optional<int> frameOf(std::string_view label) const;
    /// Nothing for a frame without a script.
    const std::vector<ScriptAction>& scriptAt(int frame) const;
    /// The first child of that name among the clip's children and groups.
    const ResolvedChild* findChild(std::string_view childName) const;
};

} // namespace runtime::library

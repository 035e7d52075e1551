#pragma once

#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// One item on the runner's road: the library clip of its linkage name as its only child, under that name, so
/// that the view tells friends from obstacles by it.
class CRunnerProps final : public runtime::Sprite {
public:
    static constexpr const char* PROPS_NPC = "PROPS_NPC";

    /// Throws, naming the clip, when no loaded library has it.
    static std::shared_ptr<CRunnerProps> make(const std::string& linkageName);

    bool isFriend() const { return name() == PROPS_NPC; }
    /// Where the item can be touched: a friend's "NPC_idle" box when it has one, else the clip's own; null when
    /// the clip shows none.
    std::shared_ptr<runtime::DisplayObject> collisionBox() const;

    std::shared_ptr<runtime::MovieClip> mc;
    /// The character has touched it.
    bool collision = false;
    /// It has been judged at the judgement line.
    bool checkState = false;
};

} // namespace client

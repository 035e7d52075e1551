/*
 * Wraps a library clip as a road item and finds the box where it can be touched, looking inside a
 * friend's idle body first.
 */
#include "client/minigames/runner/CRunnerProps.hpp"

#include "client/tools/CLibraryClip.hpp"

namespace client {
namespace {

constexpr const char* BOX = "collision_box";
constexpr const char* FRIEND_BODY = "NPC_idle";

} // namespace

std::shared_ptr<CRunnerProps> CRunnerProps::make(const std::string& linkageName) {
    auto item = std::make_shared<CRunnerProps>();
    item->mc = CLibraryClip::make(linkageName);
    item->setName(linkageName);
    item->addChild(item->mc);
    return item;
}

std::shared_ptr<runtime::DisplayObject> CRunnerProps::collisionBox() const {
    if (isFriend()) {
        // A body that is absent, is no container or holds no box is no error: the search falls
        // through to the clip's own box.
        if (const auto body =
                std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(mc->getChildByName(FRIEND_BODY))) {
            if (auto box = body->getChildByName(BOX)) {
                return box;
            }
        }
    }
    return mc->getChildByName(BOX);
}

} // namespace client

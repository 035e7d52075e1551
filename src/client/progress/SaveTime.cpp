/*
 * Passes NONE both as fallback and as lower bound, so a stored -1 stays valid.
 */
#include "client/progress/SaveTime.hpp"

#include "client/progress/SaveFields.hpp"

namespace client {

std::int32_t SaveTime::read(const nlohmann::json& object) {
    return SaveFields::readInt(object, "time", NONE, {NONE, SaveRange{}.max});
}

} // namespace client

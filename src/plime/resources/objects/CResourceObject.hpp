#pragma once

#include <memory>
#include <optional>
#include <string>

#include "plime/resources/objects/CPackStatusObject.hpp"

namespace plime {

/// The answer to a load, the same object for every callback of that load.
struct CResourceObject {
    bool success = false;
    std::string url;
    std::string ID;
    std::optional<std::string> packID;
    /// For a failure: the file that could not be read, which may be one the loaded file needs, and why.
    std::string error;
    /// Set after the callbacks have run, for a file of a pack.
    std::shared_ptr<CPackStatusObject> packStatus;
};

} // namespace plime

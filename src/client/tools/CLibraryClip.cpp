/*
 * Looks a clip up by name in the loaded libraries, with one method for art that must exist and one
 * for art that may be absent.
 */
#include "client/tools/CLibraryClip.hpp"

#include <stdexcept>
#include <string>

#include "plime/debug/CDebug.hpp"
#include "plime/resources/CResourceManager.hpp"

namespace client {

std::shared_ptr<runtime::MovieClip> CLibraryClip::make(std::string_view linkageName,
                                                       const runtime::library::Arguments& arguments) {
    auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(
        plime::CResourceManager::getInstance().getInstanceOf(linkageName, "current_domain", arguments));
    // The cast also gives null for an object that is not a MovieClip, so a name of the wrong kind
    // throws the same error.
    if (!clip) {
        throw std::runtime_error("no loaded library holds the clip " + std::string(linkageName));
    }
    return clip;
}

// The same lookup as make, but the caller must test the result for null before using it.
std::shared_ptr<runtime::MovieClip> CLibraryClip::find(std::string_view linkageName,
                                                       const runtime::library::Arguments& arguments) {
    auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(
        plime::CResourceManager::getInstance().getInstanceOf(linkageName, "current_domain", arguments));
    if (!clip) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "no loaded library holds the clip {}", linkageName);
    }
    return clip;
}

} // namespace client

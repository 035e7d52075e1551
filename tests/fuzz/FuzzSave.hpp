#pragma once

#include <string>

#include "client/progress/CSaveManager.hpp"
#include "client/progress/SaveSnapshot.hpp"

namespace fuzz {

/// What start-up does with a save's text before restoring it: true when it would be restored.
inline bool readFuzzSave(const std::string& text) {
    const auto save = client::CSaveManager::parseSave(text);
    return save && client::SaveSnapshot::read(*save);
}

} // namespace fuzz

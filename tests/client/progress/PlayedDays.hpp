#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "client/config/Settings.hpp"
#include "support/HeadlessFiles.hpp"

namespace client {

/// Writes a save in which days 1 to `last` were each won with one star, so that they and the day after are open.
inline void writePlayedDays(headless::HeadlessFiles& files, int last) {
    nlohmann::json days = nlohmann::json::object();
    for (int day = 1; day <= last; ++day) {
        const std::string id = "day_" + std::to_string(day);
        days[id] = {{"id", id}, {"stars", 1}, {"point", 1}, {"organUnlock", true}};
    }
    files.writeDocument(Settings().SAVE_PATH, nlohmann::json{{"data", {{"days", days}}}}.dump());
}

} // namespace client

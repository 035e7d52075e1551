#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "plime/tools/CStepManager.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace client {

/// The start-up steps: the nine start-up files and the trophy popup's art loaded at once (a file that fails is logged
/// and passed over), then the dictionary, the trophies, the game rules and the save file, in that order; then
/// "launch_menu". Needs the settings' language, so it is built once the launch parameters are read.
class CLoadingManager final : public runtime::EventDispatcher {
public:
    CLoadingManager();

    /// The ten paths for the settings' language, in loading order.
    static std::vector<std::string> startupPaths();

    void start(plime::CStepManager::Function callback = {});
    void nextStep();
    /// The load id of one of the nine paths; the empty text, with an error line, for any other.
    std::string getLoaderId(const std::string& path) const;
    void dispose();

private:
    /// The loaded text of a start-up file; empty when it failed.
    std::string loadedText(const std::string& path) const;
    /// A start-up XML file parsed into `document`; false, with an error naming the file, when it did not parse.
    bool parsedXml(const std::string& path, pugi::xml_document& document) const;
    void parseDico();
    void parseAchiev();
    void parseGameRules();
    void parseProfileGet();
    void launchMenu();

    std::vector<std::string> m_paths;
    std::shared_ptr<plime::CStepManager> m_stepManager = std::make_shared<plime::CStepManager>();
    std::vector<std::string> m_ids;
};

} // namespace client

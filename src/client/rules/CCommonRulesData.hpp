#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "client/rules/CSoundData.hpp"

namespace client {

/// What every mini-game rule holds: its cinematics, gauge, sound cues and variables. Owned by the controller that
/// read it and handed to the view; the file is read again for each game, so a change made by a view dies with it.
class CCommonRulesData {
public:
    /// From one `rule` element of a kind's rules file.
    explicit CCommonRulesData(const pugi::xml_node& rule);
    virtual ~CCommonRulesData() = default;

    /// Drops the variables and the sound cues.
    void dispose();

    /// A variable's text; nothing when the rule lacks it.
    std::optional<std::string> variable(const std::string& name) const;
    /// A variable stored into an integer: a decimal number, blanks allowed, truncated ("2.5" gives 2); 0 when it
    /// is absent or no number.
    std::int32_t intVariable(const std::string& name) const;
    /// NaN when it is absent or no number.
    double numberVariable(const std::string& name) const;
    /// A variable the kind needs: an error is logged when the rule lacks it, and the empty text comes back.
    std::string requiredVariable(const std::string& name) const;

    std::string id;
    std::string cine_swf;
    std::string cine_intro;
    std::string cine_win;
    std::string cine_lose;
    bool gauge = false;
    std::int32_t maxPointGauge = 0;
    bool firstGame = false;
    /// "cineIntro", "cineWin" or "cineLose" → that cinematic's cues in document order.
    std::map<std::string, std::vector<CSoundData>> soundCine;
    std::map<std::string, std::string> variables;
};

} // namespace client

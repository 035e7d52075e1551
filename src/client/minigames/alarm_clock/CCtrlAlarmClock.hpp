#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// Runs one alarm clock rule ("alarm_clock_1" to "alarm_clock_9"). Its game library lies in the language folder,
/// one library a language. A rule that lacks a number the game needs logs an error naming it and leaves as a quit
/// does, with "close_game", before any view is built.
class CCtrlAlarmClock final : public CCtrlMJ {
public:
    static constexpr const char* KIND = "alarm_clock";

    CCtrlAlarmClock() : CCtrlMJ(KIND) {}

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::string gameLibraryPath(const std::string& file) const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The text-message game's controller, folder "MJ/sms/", rules "sms_2", "sms_5" and "sms_8", whose cinematic
/// libraries lie in the language folder. A rule that lacks a variable the game needs, holds no number where one is
/// needed, names no friend's picture or has no word to answer with is logged as an error and left as a quit is.
class CCtrlSms final : public CCtrlMJ {
public:
    CCtrlSms();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The mission's controller, folder "MJ/mission/". A rule that lacks a variable the game needs, has a circle count
/// other than 3, 4 or 5, or lacks item lists for one of its circles, or names an item the art does not draw, is
/// logged as an error and left as a quit is.
class CCtrlMission final : public CCtrlMJ {
public:
    CCtrlMission();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

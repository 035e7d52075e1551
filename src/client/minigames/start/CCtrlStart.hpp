#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The traffic light's controller, folder "MJ/start/", rules "start_2", "start_5" and "start_8". A rule that lacks
/// a variable the game needs, holds no number where one is needed, bounds a phase of the light upside down or
/// below 0, or costs its penalty over no time is logged as an error and left as a quit is.
class CCtrlStart final : public CCtrlMJ {
public:
    CCtrlStart();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The runner's controller, folder "MJ/runner/". A rule that lacks a variable the game needs, holds no number
/// where one is needed, or whose pattern is empty or names anything but the four road items, is logged as an
/// error and left as a quit is.
class CCtrlRunner final : public CCtrlMJ {
public:
    CCtrlRunner();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

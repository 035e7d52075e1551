#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The sorting game's controller, folder "MJ/boost/", rules "boost_2", "boost_5" and "boost_8". A rule that lacks
/// a variable the game needs, holds no number where one is needed, has a pattern of fewer than four items or of
/// anything but the items 1 to 6, or names an organ the art does not draw is logged as an error and left as a quit
/// is.
class CCtrlBoost final : public CCtrlMJ {
public:
    CCtrlBoost();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

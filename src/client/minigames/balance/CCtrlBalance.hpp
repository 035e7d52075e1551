#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The balance game's controller, folder "MJ/balance/", rules "balance_3", "balance_6" and "balance_9". A rule that
/// lacks a variable the game needs, holds no number where one is needed, slides at no speed or names an item frame
/// the art does not draw is logged as an error and left as a quit is.
class CCtrlBalance final : public CCtrlMJ {
public:
    CCtrlBalance();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The calm game's controller, folder "MJ/calm/", rules "calm_3", "calm_6" and "calm_9". A rule that lacks a
/// variable the game needs, holds no number where one is needed, or counts a step or a point interval in no frames
/// is logged as an error and left as a quit is.
class CCtrlCalm final : public CCtrlMJ {
public:
    CCtrlCalm();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

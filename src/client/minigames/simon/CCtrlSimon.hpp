#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The sequence game's controller, folder "MJ/simon/", rules "simon_3", "simon_6" and "simon_9". A rule that lacks a
/// variable the game needs, holds a sequence or a pair that names no character taking part, or names a scene that
/// the game library lacks or draws without a character, is logged as an error and left as a quit is.
class CCtrlSimon final : public CCtrlMJ {
public:
    CCtrlSimon();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

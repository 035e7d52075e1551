#pragma once

#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The note game's controller, folder "MJ/note/", rules "note_1", "note_4" and "note_7". A rule that lacks a
/// variable the game needs, holds no number where one is needed, writes a sheet in no taps or names a teacher
/// the art does not draw is logged as an error and left as a quit is.
class CCtrlNote final : public CCtrlMJ {
public:
    CCtrlNote();

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

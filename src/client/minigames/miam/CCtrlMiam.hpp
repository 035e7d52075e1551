#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// Runs one path rule ("miam_1", "miam_4", "miam_7"). A rule that lacks a number the game needs, or names a layout
/// the game clip does not have, logs an error naming it and leaves as a quit does, with "close_game", before any
/// view is built.
class CCtrlMiam final : public CCtrlMJ {
public:
    static constexpr const char* KIND = "miam";

    CCtrlMiam() : CCtrlMJ(KIND) {}

protected:
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override;
    std::shared_ptr<CGamePlayMJView> makeView() const override;
    std::optional<std::string> whyUnplayable() const override;
};

} // namespace client

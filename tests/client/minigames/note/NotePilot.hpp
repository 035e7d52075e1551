#pragma once

#include <memory>
#include <optional>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Writes a sheet as fast as a finger taps, passes it to the friend, and again, until the time is up.
class NotePilot final : public Pilot {
public:
    static constexpr int FULL_FRAME = 101;
    static constexpr runtime::Point FRIEND{1060, 420};

    using Pilot::Pilot;

    void win() override;

    /// Past the intro and the instructions, to a blank sheet and a running clock.
    void reachWriting();
    /// Taps the sheet as often as a sheet needs, and waits for it on the stock.
    void writeSheet();
    /// Taps the sheet as often as a sheet needs, as fast as a finger can; the clip writes on at its pace.
    void tapSheetFull();
    /// Waits for a sheet more than `laid` on the stock and a blank one, or the end.
    void waitSheetLaid(int laid);
    /// Grabs a sheet from the stock and holds it at `at`; the finger, still down.
    std::optional<int> holdSheetAt(runtime::Point at);
    /// Drags a sheet from the stock to `to` and lifts the finger there.
    bool dragSheet(runtime::Point to) { return m_player.drag("bt_slide", to); }

    const std::shared_ptr<runtime::MovieClip>& notes() const { return m_notes; }
    const std::shared_ptr<runtime::MovieClip>& stock() const { return m_stock; }
    /// Plays, over the whole test, of sounds whose names start with `prefix`.
    int plays(std::string_view prefix) const;

    /// The instruction panel is up, or has already played out to a blank sheet.
    bool instructionsOrWriting() const;

private:
    std::shared_ptr<runtime::MovieClip> m_notes;
    std::shared_ptr<runtime::MovieClip> m_stock;
};

} // namespace client

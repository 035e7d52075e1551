#pragma once

#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The shared connection warning: one clip, "CONNECTION_POPUP_CONT", that opens on frames 1 to 11, waits there for
/// its buttons and closes from 12 to its last frame, after which it leaves its layer and runs what its buttons left
/// pending: a login or the request of the friends permission. It shows only while its gate is open, so that events
/// that no player asked for stay silent; closing shuts the gate again.
class CWarningPopup final : public runtime::Object {
public:
    static constexpr int OPEN_FRAME = 11;

    /// Sends the clip to frame 1 and writes its fixed texts. `onLogin` and `onPermission` are the pending actions.
    CWarningPopup(std::shared_ptr<runtime::MovieClip> container, std::function<void()> onLogin,
                  std::function<void()> onPermission);

    bool gate() const { return m_gate; }
    void setGate(bool open) { m_gate = open; }
    /// One of CFacebookManager's state names. Replaces a state on screen, whose pending action is then dropped.
    void show(const std::string& state);
    /// The text of the confirm button in its three states.
    void setConfirmText(const std::string& key);

    const std::string& state() const { return m_statePopup; }
    const std::shared_ptr<runtime::MovieClip>& clip() const { return m_container; }

private:
    void fill(const std::string& state);
    void onFrame(runtime::Event& event);
    void arm();
    void disarm();
    void onConnect(runtime::TouchEvent& event);
    void onValid(runtime::TouchEvent& event);
    void onClose(runtime::TouchEvent& event);
    void close();

    std::shared_ptr<runtime::MovieClip> m_container;
    std::shared_ptr<runtime::MovieClip> m_popup;
    std::shared_ptr<runtime::SimpleButton> m_btValid;
    std::shared_ptr<runtime::SimpleButton> m_btConnect;
    std::shared_ptr<runtime::SimpleButton> m_btClose;
    std::function<void()> m_onLogin;
    std::function<void()> m_onPermission;
    bool m_gate = false;
    bool m_watching = false;
    std::string m_statePopup;
    bool m_waitToConnect = false;
    bool m_waitToPermUser = false;
};

} // namespace client

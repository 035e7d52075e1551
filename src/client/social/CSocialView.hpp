#pragma once

#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The social part of one main menu: the invitation panel at the left edge, which opens on its envelope and closes
/// on the area around it, and the login and like buttons at the right edge. It hands the buttons to the Facebook
/// and invitation managers. Lives as long as its menu.
class CSocialView final : public runtime::Object {
public:
    static constexpr double TEXT_SIZE = 25;

    void initMC(std::shared_ptr<runtime::MovieClip> panel, std::shared_ptr<runtime::SimpleButton> like,
                std::shared_ptr<runtime::SimpleButton> login);
    void dispose();

private:
    void onOpen(runtime::TouchEvent& event);
    void onClose(runtime::TouchEvent& event);

    std::shared_ptr<runtime::MovieClip> m_invitPanel;
    std::shared_ptr<runtime::DisplayObject> m_btInvit;
    std::shared_ptr<runtime::SimpleButton> m_btEmpty;
    std::shared_ptr<runtime::DisplayObjectContainer> m_panel;
    std::shared_ptr<runtime::SimpleButton> m_btLike;
    std::shared_ptr<runtime::SimpleButton> m_loginFb;
};

} // namespace client

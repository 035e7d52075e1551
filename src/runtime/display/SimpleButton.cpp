/*
 * Keeps a single child, the picture for the current touch state, and swaps it as fingers come and
 * go. The touch listeners only edit two sets of finger ids, over and pressing, then call refresh,
 * which works out the picture from both sets and hands it to show. Hit testing goes through a
 * separate object that need not be on the display list, and answers with the button itself.
 */
#include "runtime/display/SimpleButton.hpp"

namespace runtime {

std::shared_ptr<SimpleButton> SimpleButton::create(std::shared_ptr<DisplayObject> up,
                                                   std::shared_ptr<DisplayObject> over,
                                                   std::shared_ptr<DisplayObject> down,
                                                   std::shared_ptr<DisplayObject> hitTest) {
    auto button = std::shared_ptr<SimpleButton>(new SimpleButton());
    button->m_up = std::move(up);
    // The order of these fallbacks matters, since each reads a member set above it: with only `up`
    // given, over becomes up, and down then becomes that same object.
    button->m_over = over ? std::move(over) : button->m_up;
    button->m_down = down ? std::move(down) : button->m_over;
    button->m_hit = hitTest ? std::move(hitTest) : button->m_up;
    button->addEventListener(TouchEvent::TOUCH_ROLL_OVER, button.get(), &SimpleButton::onOver);
    button->addEventListener(TouchEvent::TOUCH_ROLL_OUT, button.get(), &SimpleButton::onOut);
    button->addEventListener(TouchEvent::TOUCH_BEGIN, button.get(), &SimpleButton::onBegin);
    button->addEventListener(TouchEvent::TOUCH_END, button.get(), &SimpleButton::onEnd);
    button->show(button->m_up);
    return button;
}

void SimpleButton::setEnabled(bool value) {
    m_enabled = value;
    if (!value) {
        m_fingersOver.clear();
        m_fingersPressing.clear();
    }
    refresh();
}

void SimpleButton::onOver(TouchEvent& event) {
    m_fingersOver.insert(event.touchPointID());
    refresh();
}

void SimpleButton::onOut(TouchEvent& event) {
    m_fingersOver.erase(event.touchPointID());
    refresh();
}

void SimpleButton::onBegin(TouchEvent& event) {
    // Counts the finger as over too, so a press shows the down state even when no roll over came
    // first; a repeated id changes nothing in a set.
    m_fingersOver.insert(event.touchPointID());
    m_fingersPressing.insert(event.touchPointID());
    refresh();
}

void SimpleButton::onEnd(TouchEvent& event) {
    // A finger that lifts is over nothing any more.
    m_fingersPressing.erase(event.touchPointID());
    m_fingersOver.erase(event.touchPointID());
    refresh();
}

void SimpleButton::refresh() {
    if (!m_enabled) {
        show(m_up);
        return;
    }
    bool pressedOver = false;
    for (const int finger : m_fingersPressing) {
        pressedOver = pressedOver || m_fingersOver.contains(finger);
    }
    // Down needs one finger that is both pressing and over. If finger 1 presses and slides off
    // while finger 2 is over, neither down nor over applies, and up shows.
    show(pressedOver ? m_down : !m_fingersOver.empty() && m_fingersPressing.empty() ? m_over : m_up);
}

void SimpleButton::show(const std::shared_ptr<DisplayObject>& state) {
    if (numChildren() == 1 && getChildAt(0) == state) {
        return;
    }
    while (numChildren() > 0) {
        takeChild(0, false);
    }
    if (state) {
        insertChild(state, 0, false);
    }
}

Rect SimpleButton::localBounds() const {
    // Measured on the up state whichever state shows, so the button keeps its size while pressed.
    return m_up ? m_up->matrix().apply(m_up->localBounds()) : Rect{};
}

std::shared_ptr<DisplayObject> SimpleButton::hitTarget(Point inParent) {
    if (!visible() || !touchable() || !m_enabled || !m_hit) {
        return nullptr;
    }
    const Point local = matrix().inverted().apply(inParent);
    // The hit object may itself refuse touches, so it is made touchable for this one test and then
    // put back.
    const bool touchableState = m_hit->touchable();
    m_hit->setTouchable(true);
    const bool hit = m_hit->hitTarget(local) != nullptr;
    m_hit->setTouchable(touchableState);
    return hit ? sharedFromThis() : nullptr;
}

} // namespace runtime

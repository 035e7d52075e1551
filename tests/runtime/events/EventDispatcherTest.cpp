/*
 * Checks how EventDispatcher delivers events: in which order listeners are called, what happens
 * when listeners or dispatchers go away during delivery, and how events climb from child to
 * parent. Listeners append to a shared list of strings, and each test compares that list with the
 * expected order after dispatching. Listeners are registered either as an object with a method or
 * as an owner with a lambda, and in both cases the owner's lifetime matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace runtime {
namespace {

struct Listener final : Object {
    // Not owned; it must be set before the first event and outlive the listener.
    std::vector<std::string>* heard = nullptr;
    std::string tag;
    void onEvent(Event& event) { heard->push_back(tag + ":" + event.type()); }
};

// The caller must hold on to the returned pointer, because a listener is not called once its owner
// is destroyed.
std::shared_ptr<Listener> listener(std::vector<std::string>& heard, std::string tag) {
    auto made = std::make_shared<Listener>();
    made->heard = &heard;
    made->tag = std::move(tag);
    return made;
}

TEST(EventDispatcher, PrioritiesThenOrderAndNoDoubles) {
    std::vector<std::string> heard;
    auto hub = std::make_shared<EventDispatcher>();
    auto a = listener(heard, "a");
    auto b = listener(heard, "b");
    auto c = listener(heard, "c");
    hub->addEventListener("go", a.get(), &Listener::onEvent);
    // Priority 5 puts b ahead of a, although a was added first.
    hub->addEventListener("go", b.get(), &Listener::onEvent, 5);
    // The same object and method again: it adds no second call, and a keeps its first place ahead
    // of c.
    hub->addEventListener("go", a.get(), &Listener::onEvent);
    hub->addEventListener("go", c.get(), &Listener::onEvent);
    hub->dispatchEventWith("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:go", "a:go", "c:go"}));
}

TEST(EventDispatcher, RemovalDuringDeliveryAndDeadOwners) {
    std::vector<std::string> heard;
    auto hub = std::make_shared<EventDispatcher>();
    auto a = listener(heard, "a");
    auto b = listener(heard, "b");
    auto c = listener(heard, "c");
    // a removes b while the event is on its way, and destroys c's owner.
    hub->addEventListener("go", *a, [&](Event& event) {
        heard.push_back("a:" + event.type());
        // Neither b nor c has had its turn yet. Removing one and destroying the other must both
        // take effect within the delivery already under way.
        hub->removeEventListener("go", b.get(), &Listener::onEvent);
        c.reset();
    });
    hub->addEventListener("go", b.get(), &Listener::onEvent);
    // The dispatcher does not keep c alive: the reset above destroys it even though it is
    // registered here.
    hub->addEventListener("go", c.get(), &Listener::onEvent);
    hub->dispatchEventWith("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:go"}));
    EXPECT_FALSE(hub->hasListener("go", b.get(), &Listener::onEvent));
}

TEST(EventDispatcher, BubblesUpAndStops) {
    std::vector<std::string> heard;
    auto top = std::make_shared<Sprite>();
    auto middle = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    top->addChild(middle);
    middle->addChild(leaf);
    auto spy = listener(heard, "");
    for (auto* node : {top.get(), middle.get(), leaf.get()}) {
        // Each node gets its own lambda, so currentTarget can be checked at every step of the
        // climb.
        node->addEventListener("bubble", *spy, [&heard, node, top = top.get(), middle = middle.get()](Event& event) {
            heard.push_back(node == top ? "top" : node == middle ? "middle" : "leaf");
            EXPECT_EQ(event.currentTarget(), node);
        });
    }
    // This one event is dispatched twice, so its current target has to be set afresh each time.
    Event bubbling("bubble", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle", "top"}));

    heard.clear();
    // Priority -1 runs this after the listener that logs "middle", so that entry still appears;
    // the event then climbs no further and "top" is missing.
    middle->addEventListener(
        "bubble", *spy, [](Event& event) { event.stopPropagation(); }, -1);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "middle"}));

    heard.clear();
    // Without bubbling, only the node that dispatches the event hears it.
    Event flat("bubble", false);
    leaf->dispatchEvent(flat);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf"}));
}

TEST(EventDispatcher, ADispatcherThatAListenerDropsLivesUntilDeliveryEnds) {
    std::vector<std::string> heard;
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    auto spy = listener(heard, "spy");
    // Observes the child without keeping it alive.
    std::weak_ptr<Sprite> watch = child;
    child->addEventListener("go", *spy, [&](Event&) {
        // The parent and the local pointer are both let go here, in the middle of delivery.
        parent->removeChildren();
        child.reset();
        heard.push_back(watch.expired() ? "gone" : "alive");
    });
    // Comes after the lambda above, so hearing it shows that delivery goes on after the child has
    // been dropped.
    child->addEventListener("go", spy.get(), &Listener::onEvent);
    // The temporary pointer made by lock() lasts until the end of this statement; after that
    // nothing holds the child.
    watch.lock()->dispatchEventWith("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"alive", "spy:go"}));
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace runtime

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace plime {

/// Every shared object of the framework and the game, torn down together when the application ends, so that one
/// process can start the game again from nothing.
class Singletons final {
public:
    /// Runs at tearDown, the last registered first.
    static void onTearDown(std::function<void()> reset);
    static void tearDown();
};

/// The one instance of T, made on the first getInstance(). A class that guards itself calls `claim` in its
/// constructor, which throws on a second construction; the first instance made stays the singleton, even when it is
/// a subclass instance that someone else owns.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (s_first == nullptr) {
            s_owned = std::make_shared<T>();
            s_first = s_owned.get();
            Singletons::onTearDown([] {
                s_owned.reset();
                s_first = nullptr;
            });
        }
        return *s_first;
    }
    /// The instance when shared ownership is needed; null for one that someone else made and owns.
    static std::shared_ptr<T> shared() {
        getInstance();
        return s_owned;
    }
    static bool exists() { return s_first != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() {
        if (s_first == static_cast<T*>(this)) {
            s_first = nullptr;
        }
    }

    /// "CEventManager already instanciated. Use CEventManager.getInstance()." for a second one.
    void claim(const char* name) {
        if (s_first != nullptr && s_first != static_cast<T*>(this)) {
            throw std::logic_error(std::string(name) + " already instanciated. Use " + name + ".getInstance().");
        }
        s_first = static_cast<T*>(this);
    }

private:
    static inline std::shared_ptr<T> s_owned;
    static inline T* s_first = nullptr;
};

} // namespace plime

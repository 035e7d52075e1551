#pragma once

#include <memory>

namespace runtime {

/// The base of everything that listens, waits or is animated. Callbacks that the runtime keeps hold their owner
/// through `life()`, so that they do nothing once it is gone, whoever owned it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> life() const { return m_life; }

private:
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};

/// A weak hold on an object, which keeps it alive while a callback runs when it is shared.
class Owner final {
public:
    Owner() = default;
    explicit Owner(const Object& object) : m_shared(object.weak_from_this()), m_life(object.life()) {}

    bool expired() const { return m_life.expired(); }

    /// While the guard lives the object does too, if shared ownership is what keeps it.
    std::shared_ptr<const void> lock() const {
        if (auto shared = m_shared.lock()) {
            return shared;
        }
        return m_life.lock();
    }

private:
    std::weak_ptr<const Object> m_shared;
    std::weak_ptr<const void> m_life;
};

} // namespace runtime

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/events/Object.hpp"

namespace plime {

/// Constructor arguments, as the registry passes them on.
using Arguments = std::vector<std::any>;

/// What the registry knows of a class: how to make one, and its own shared instance when it has one.
class ClassRef final {
public:
    /// A class built with no arguments; one with a static getInstance() hands that out as its shared object.
    template <class T>
    static ClassRef of() {
        ClassRef ref(typeid(T));
        ref.m_make = [](const Arguments& arguments) -> std::shared_ptr<runtime::Object> {
            if constexpr (std::is_default_constructible_v<T>) {
                if (arguments.empty()) {
                    return std::make_shared<T>();
                }
            }
            return nullptr;
        };
        if constexpr (requires { T::shared(); }) {
            ref.m_instance = [] { return std::static_pointer_cast<runtime::Object>(T::shared()); };
        }
        return ref;
    }

    /// A class built with exactly these argument types, as getNewInstance() passes them; null for any others.
    template <class T, class... A>
    static ClassRef taking() {
        ClassRef ref(typeid(T));
        ref.m_make = [](const Arguments& arguments) -> std::shared_ptr<runtime::Object> {
            if (arguments.size() != sizeof...(A)) {
                return nullptr;
            }
            return makeFrom<T, A...>(arguments, std::index_sequence_for<A...>{});
        };
        if constexpr (requires { T::shared(); }) {
            ref.m_instance = [] { return std::static_pointer_cast<runtime::Object>(T::shared()); };
        }
        return ref;
    }

    std::type_index type() const { return m_type; }
    bool hasGetInstance() const { return static_cast<bool>(m_instance); }
    /// Null when these arguments build nothing.
    std::shared_ptr<runtime::Object> make(const Arguments& arguments) const { return m_make(arguments); }
    std::shared_ptr<runtime::Object> getInstance() const { return m_instance ? m_instance() : nullptr; }

    bool operator==(const ClassRef& other) const { return m_type == other.m_type; }

private:
    explicit ClassRef(std::type_index type) : m_type(type) {}

    template <class T, class... A, std::size_t... I>
    static std::shared_ptr<runtime::Object> makeFrom(const Arguments& arguments, std::index_sequence<I...>) {
        const std::tuple<const A*...> typed{std::any_cast<A>(&arguments[I])...};
        if (((std::get<I>(typed) == nullptr) || ...)) {
            return nullptr;
        }
        return std::make_shared<T>(*std::get<I>(typed)...);
    }

    std::type_index m_type;
    std::function<std::shared_ptr<runtime::Object>(const Arguments&)> m_make;
    std::function<std::shared_ptr<runtime::Object>()> m_instance;
};

} // namespace plime

/*
 * Keeps one lazily built state: the alias table, the shared objects made so far and the pools. A
 * lookup goes from alias to ClassRef, and from there to a shared or new instance, while a pool
 * hands out instances built earlier. Packages belong before the first getSingleton(), since a
 * shared object once made stays under its alias even when a later package replaces the class.
 */
#include "plime/alias/Factory.hpp"

#include <stdexcept>

#include "plime/Singletons.hpp"

namespace plime {

Factory::State& Factory::state() {
    static std::unique_ptr<State> current;
    if (!current) {
        current = std::make_unique<State>();
        // Registered with each new state, not once per process: a use after tearDown builds a
        // fresh state, which needs its own reset.
        Singletons::onTearDown([] {
            current.reset();
            METHOD = METHOD_DICTIONARY;
        });
    }
    return *current;
}

void Factory::registerPackage(const IAlias& package) {
    if (METHOD != METHOD_DICTIONARY) {
        return;
    }
    for (const auto& [alias, ref] : package.aliases()) {
        state().dictionary.insert_or_assign(alias, ref);
    }
}

std::optional<ClassRef> Factory::getClass(std::string_view alias) {
    if (METHOD != METHOD_DICTIONARY) {
        return std::nullopt;
    }
    const auto& dictionary = state().dictionary;
    const auto found = dictionary.find(alias);
    return found == dictionary.end() ? std::nullopt : std::optional<ClassRef>(found->second);
}

std::shared_ptr<runtime::Object> Factory::getSingleton(std::string_view alias) {
    auto& singletons = state().singletons;
    const auto known = singletons.find(alias);
    // A null entry, left by an earlier try that failed, counts as unknown, so an alias registered
    // since then is found.
    if (known != singletons.end() && known->second) {
        return known->second;
    }
    std::shared_ptr<runtime::Object> made;
    if (const auto ref = getClass(alias); ref && ref->hasGetInstance()) {
        made = ref->getInstance();
    } else {
        made = getNewInstance(alias);
    }
    singletons.insert_or_assign(std::string(alias), made);
    return made;
}

std::shared_ptr<runtime::Object> Factory::getNewInstance(std::string_view alias, const Arguments& arguments) {
    if (arguments.empty()) {
        const auto pool = state().pools.find(alias);
        if (pool != state().pools.end() && !pool->second->empty()) {
            auto taken = pool->second->back();
            pool->second->pop_back();
            return taken;
        }
    }
    const auto ref = getClass(alias);
    if (!ref || arguments.size() > MAX_ARGUMENTS) {
        return nullptr;
    }
    return ref->make(arguments);
}

void Factory::poolInstances(std::string_view pool, std::string_view alias, int count, const Arguments& arguments) {
    const auto ref = getClass(alias);
    if (!ref) {
        return;
    }
    auto& named = state().poolsCustom[std::string(pool)];
    if (!named) {
        named = std::make_shared<std::vector<std::shared_ptr<runtime::Object>>>();
    }
    // The first pool filled without arguments for an alias becomes its default one. Both maps then
    // share the same vector: after poolInstances("a", "X", 3), one getNewInstance("X") leaves 2
    // for getInstanceFromPool("a").
    if (arguments.empty() && !state().pools.contains(alias)) {
        state().pools.emplace(std::string(alias), named);
    }
    // Arguments that build nothing add nothing, so the pool may gain fewer than count. A new pool
    // given a count of 0 still exists, and getInstanceFromPool() throws for it instead of
    // returning null.
    for (int i = 0; i < count; ++i) {
        if (auto made = ref->make(arguments)) {
            named->push_back(std::move(made));
        }
    }
}

std::shared_ptr<runtime::Object> Factory::getInstanceFromPool(std::string_view pool) {
    const auto found = state().poolsCustom.find(pool);
    if (found == state().poolsCustom.end()) {
        return nullptr;
    }
    if (found->second->empty()) {
        throw std::runtime_error(std::string(pool) + " is empty !");
    }
    auto taken = found->second->back();
    found->second->pop_back();
    return taken;
}

} // namespace plime

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plime/alias/IAlias.hpp"

namespace plime {

/// Reaches classes and shared objects by an alias, so that the application decides which class answers for
/// "Settings" or "Console" without the framework naming it. Static; torn down with the other singletons.
class Factory final {
public:
    static constexpr const char* METHOD_DICTIONARY = "method_dictionary";
    static constexpr const char* METHOD_CLASSALIAS = "method_classalias";
    /// Where aliases live. Only the registry's own table is kept; the other store is never chosen.
    static inline std::string METHOD = METHOD_DICTIONARY;

    /// Its aliases replace any of the same name.
    static void registerPackage(const IAlias& package);
    /// Nothing for an alias that nobody registered.
    static std::optional<ClassRef> getClass(std::string_view alias);

    /// The alias's shared object: the class's own getInstance() when it has one, else one built with no
    /// arguments on the first call. Null, and tried again next time, when the alias has no class.
    static std::shared_ptr<runtime::Object> getSingleton(std::string_view alias);
    /// The same, as the type the caller expects; null when it is not one.
    template <class T>
    static std::shared_ptr<T> getSingleton(std::string_view alias) {
        return std::dynamic_pointer_cast<T>(getSingleton(alias));
    }

    /// A new instance, or one from the alias's default pool when no argument is given. Null for more than five
    /// arguments, for an alias without a class, or for arguments the class is not built with.
    static std::shared_ptr<runtime::Object> getNewInstance(std::string_view alias, const Arguments& arguments = {});
    /// Makes `count` instances ready in the named pool.
    static void poolInstances(std::string_view pool, std::string_view alias, int count,
                              const Arguments& arguments = {});
    /// Null for a pool that does not exist; throws "NAME is empty !" for an empty one.
    static std::shared_ptr<runtime::Object> getInstanceFromPool(std::string_view pool);

    static constexpr std::size_t MAX_ARGUMENTS = 5;

private:
    using Pool = std::shared_ptr<std::vector<std::shared_ptr<runtime::Object>>>;
    struct State {
        std::map<std::string, ClassRef, std::less<>> dictionary;
        std::map<std::string, std::shared_ptr<runtime::Object>, std::less<>> singletons;
        std::map<std::string, Pool, std::less<>> pools;
        std::map<std::string, Pool, std::less<>> poolsCustom;
    };
    static State& state();
};

} // namespace plime

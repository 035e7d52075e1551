#pragma once

#include <map>
#include <string>

#include "plime/alias/ClassRef.hpp"

namespace plime {

/// A table of alias to class that an application hands the registry. A subclass writes its entries in its
/// constructor, after the base's; a later entry for the same alias replaces the earlier one.
class IAlias {
public:
    virtual ~IAlias() = default;

    const std::map<std::string, ClassRef, std::less<>>& aliases() const { return m_aliases; }

protected:
    IAlias() = default;

    std::map<std::string, ClassRef, std::less<>> m_aliases;
};

} // namespace plime

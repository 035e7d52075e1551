/*
 * Points two aliases at the client's classes; insert_or_assign replaces an entry that exists,
 * where insert would leave it.
 */
#include "showcase/ScenePackage.hpp"

#include "client/config/Console.hpp"
#include "client/config/Settings.hpp"
#include "plime/alias/ClassRef.hpp"

namespace showcase {

ScenePackage::ScenePackage() {
    m_aliases.insert_or_assign("Settings", plime::ClassRef::of<client::Settings>());
    m_aliases.insert_or_assign("Console", plime::ClassRef::of<client::Console>());
}

} // namespace showcase

#include "plime/alias/MainPackage.hpp"

#include "plime/PlimSettings.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/DebugConsole.hpp"

namespace plime {

MainPackage::MainPackage() {
    m_aliases.insert_or_assign("Settings", ClassRef::of<PlimSettings>());
    m_aliases.insert_or_assign("Console", ClassRef::of<DebugConsole>());
    m_aliases.insert_or_assign("EventManager", ClassRef::of<CEventManager>());
    m_aliases.insert_or_assign("ResourceManager", ClassRef::of<CResourceManager>());
    m_aliases.insert_or_assign("DictionaryManager", ClassRef::of<CDictionaryManager>());
}

} // namespace plime

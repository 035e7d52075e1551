/*
 * Fills the alias table with the framework's default classes, which Factory::registerPackage()
 * then copies into the registry. Filling it creates none of these objects; they are made when an
 * alias is first asked for.
 */
#include "plime/alias/MainPackage.hpp"

#include "plime/PlimSettings.hpp"
#include "plime/bridge/CJScriptCOM.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/gui/CGUIManager.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/DebugConsole.hpp"
#include "plime/webservice/CWebServiceClient.hpp"

namespace plime {

MainPackage::MainPackage() {
    // A derived package's constructor body runs after this one, so its own
    // insert_or_assign("Settings", ...) wins and getSingleton("Settings") hands out the
    // application's class.
    m_aliases.insert_or_assign("Settings", ClassRef::of<PlimSettings>());
    m_aliases.insert_or_assign("Console", ClassRef::of<DebugConsole>());
    m_aliases.insert_or_assign("EventManager", ClassRef::of<CEventManager>());
    m_aliases.insert_or_assign("ResourceManager", ClassRef::of<CResourceManager>());
    m_aliases.insert_or_assign("DictionaryManager", ClassRef::of<CDictionaryManager>());
    m_aliases.insert_or_assign("JScriptCOM", ClassRef::of<CJScriptCOM>());
    m_aliases.insert_or_assign("GUIManager", ClassRef::of<CGUIManager>());
    // One client a service URL, so no shared one: getNewInstance("WebServiceClient", {url}).
    m_aliases.insert_or_assign("WebServiceClient", ClassRef::taking<CWebServiceClient, std::string>());
}

} // namespace plime

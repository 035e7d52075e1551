/*
 * Registers the classes that can be looked up by a text alias, on top of those the base package
 * brings.
 */
#include "client/startup/MainPackageClient.hpp"

#include "client/config/Console.hpp"
#include "client/config/Settings.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CRandom.hpp"

namespace client {

// The base constructor has run by now, and insert_or_assign replaces an entry already held under
// the same alias, where insert would keep the old one. CLoadingManager asks the factory for
// "Settings" by this exact text.
MainPackageClient::MainPackageClient() {
    // The logger and the page bridge are reached directly, not by alias, in this runtime.
    m_aliases.insert_or_assign("tools.Random", plime::ClassRef::of<plime::CRandom>());
    m_aliases.insert_or_assign("Console", plime::ClassRef::of<Console>());
    m_aliases.insert_or_assign("Settings", plime::ClassRef::of<Settings>());
    m_aliases.insert_or_assign("CEventManager", plime::ClassRef::of<plime::CEventManager>());
    m_aliases.insert_or_assign("CTextFormatManager", plime::ClassRef::of<plime::CTextFormatManager>());
    m_aliases.insert_or_assign("CDictionaryManager", plime::ClassRef::of<plime::CDictionaryManager>());
}

} // namespace client

/*
 * Shows a log view and a command line over the upper half of the stage, toggled by a key heard on
 * the container given to init(). Trace() feeds two lists: a full plain log for saving, and a
 * marked-up one, filtered by level, that redraw() shows through a window set by the scroll offset.
 * A typed line is echoed, split at spaces and run through the command table, whose handlers
 * receive the console and usually answer through Trace(). init() must come before showing, since
 * it builds the parts and registers the built-in commands.
 */
#include "plime/tools/DebugConsole.hpp"

#include <algorithm>
#include <cctype>

#include "platform/Files.hpp"
#include "platform/Input.hpp"
#include "plime/Singletons.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/events/TextEvent.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/text/Markup.hpp"

namespace plime {

namespace {

constexpr unsigned BLACK = 0x000000;
constexpr unsigned WHITE = 0xFFFFFF;
constexpr double BACKGROUND_ALPHA = 0.5;
/// The command line's height, under the log view.
constexpr double INPUT_HEIGHT = 20;
/// The command line starts after the prompt.
constexpr double INPUT_X = 10;
constexpr double CLOSE_SIZE = 10;
/// The cross's distance from the right edge.
constexpr double CLOSE_RIGHT = 11;
constexpr double CLOSE_TOP = 1;

// Returns at least one piece, even for an empty line, which execute() relies on when it takes the
// front. Spaces in a row yield empty pieces: "a  b" gives "a", "" and "b".
DebugConsole::Arguments splitAtBlanks(const std::string& line) {
    DebugConsole::Arguments pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t blank = line.find(' ', from);
        pieces.push_back(line.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos) {
            return pieces;
        }
        from = blank + 1;
    }
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A level outside the table takes the first name instead of reading out of bounds.
std::string levelName(int level) {
    return level >= 0 && level < static_cast<int>(DebugConsole::TYPE_NAME.size())
               ? DebugConsole::TYPE_NAME[static_cast<std::size_t>(level)]
               : DebugConsole::TYPE_NAME[0];
}

} // namespace

DebugConsole::DebugConsole() {
    m_basicTxtFormat.font = "ARIAL";
    m_basicTxtFormat.size = 12;
    m_basicTxtFormat.color = WHITE;
    // These settings are static and outlive the instance, so teardown puts their defaults back for
    // the next one.
    Singletons::onTearDown([] {
        KEY_SHOW_CONSOLE = 45;
        ENABLE = true;
    });
}

// Can be called again, also with another container. The logs and the command history survive that,
// but the command table starts afresh, so commands of the caller's own must be registered after
// each init().
void DebugConsole::init(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                        const std::string& layerName) {
    if (!container) {
        return;
    }
    const auto former = m_appStage.lock();
    // Without this, the console would go on answering the key on the container it has left.
    if (former && former != container) {
        former->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &DebugConsole::keyPressOnStage);
    }
    // Adding the same listener again changes nothing, so a second init listens once.
    container->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &DebugConsole::keyPressOnStage);
    m_appStage = container;
    // Must come before createConsole(), which replaces the part pointers: the old parts could then
    // no longer be found and would stay on display.
    if (m_isOpen) {
        hideConsole();
    }
    m_indexLastCmd = -1;
    m_offsetScroll = 0;
    m_commands = CommandTable{};
    createConsole();
    CTextFormatManager::getInstance().registerFormat(DEBUG_CONSOLE_TXT_FORMAT,
                                                     std::make_shared<runtime::TextFormat>(m_basicTxtFormat));
    if (!layerName.empty() && CLayerManager::exists()) {
        CLayerManager::getInstance().addChild(sharedFromThis(), layerName);
    } else {
        container->addChild(sharedFromThis());
    }
    registerBasicCmd();
}

// Builds the parts without displaying them; showConsole() adds them. It reads m_appStage, so
// init() sets that first. With no stage to be found, the width and the half height are 0.
void DebugConsole::createConsole() {
    const auto container = m_appStage.lock();
    const runtime::Stage* stage = container ? container->stage() : nullptr;
    if (stage == nullptr && runtime::Runtime::exists()) {
        stage = &runtime::Runtime::current().stage();
    }
    const double width = stage != nullptr ? stage->stageWidth() : 0;
    const double half = stage != nullptr ? stage->stageHeight() / 2.0 : 0;

    m_background = std::make_shared<runtime::Shape>();
    m_background->graphics().beginFill(BLACK, BACKGROUND_ALPHA);
    m_background->graphics().drawRect(0, 0, width, half);
    m_background->graphics().endFill();

    m_textZone = std::make_shared<runtime::TextField>();
    m_textZone->setMultiline(true);
    m_textZone->setTextFormat(m_basicTxtFormat);
    m_textZone->setWidth(width);
    // On a stage 600 high, half is 300: the log takes 280 and the command line the 20 below it.
    m_textZone->setHeight(half - INPUT_HEIGHT);
    m_textZone->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &DebugConsole::textKeysHandler);
    m_textZone->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &DebugConsole::logTapped);

    m_inputChar = std::make_shared<runtime::TextField>();
    m_inputChar->setTextFormat(m_basicTxtFormat);
    m_inputChar->setText("> ");
    m_inputChar->setY(half - INPUT_HEIGHT);
    m_inputChar->setWidth(INPUT_X);
    m_inputChar->setHeight(INPUT_HEIGHT);
    m_inputChar->setTouchable(false);

    m_inputZone = std::make_shared<runtime::TextField>();
    m_inputZone->setType(runtime::TextField::Type::Input);
    m_inputZone->setMultiline(false);
    m_inputZone->setTextFormat(m_basicTxtFormat);
    m_inputZone->setX(INPUT_X);
    m_inputZone->setY(half - INPUT_HEIGHT);
    m_inputZone->setWidth(width);
    m_inputZone->setHeight(INPUT_HEIGHT);
    m_inputZone->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &DebugConsole::inputHandler);
    m_inputZone->addEventListener(runtime::TextEvent::TEXT_INPUT, this, &DebugConsole::typedInLine);

    m_closeBtn = std::make_shared<runtime::Sprite>();
    auto& cross = m_closeBtn->graphics();
    cross.lineStyle(1, WHITE);
    cross.beginFill(BLACK, 0);
    cross.drawRect(0, 0, CLOSE_SIZE, CLOSE_SIZE);
    cross.endFill();
    cross.moveTo(0, 0);
    cross.lineTo(CLOSE_SIZE, CLOSE_SIZE);
    cross.moveTo(CLOSE_SIZE, 0);
    cross.lineTo(0, CLOSE_SIZE);
    m_closeBtn->setX(width - CLOSE_RIGHT);
    m_closeBtn->setY(CLOSE_TOP);
    m_closeBtn->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &DebugConsole::closeTapped);
}

// Listed back to front: showConsole() adds them in this order, so the background lies under the
// texts and the cross comes on top.
std::vector<std::shared_ptr<runtime::DisplayObject>> DebugConsole::parts() const {
    return {m_background, m_textZone, m_inputChar, m_inputZone, m_closeBtn};
}

void DebugConsole::showConsole() {
    // ENABLE bars opening only; an open console can still be closed. The second test covers a call
    // made before init() has built the parts.
    if (!ENABLE || !m_inputZone) {
        return;
    }
    for (const auto& part : parts()) {
        addChild(part);
    }
    m_isOpen = true;
    // Trace() does not redraw while the console is closed, so the view has to catch up here.
    redraw();
    // Asked for after the parts are added, and skipped when the console itself is not on a stage.
    if (runtime::Stage* on = stage()) {
        on->setFocus(m_inputZone);
    }
}

void DebugConsole::hideConsole() {
    runtime::Stage* on = stage();
    // Read before the parts are removed, so that the test below sees the focus as it was while the
    // console was open.
    const auto focused = on != nullptr ? on->focus() : nullptr;
    for (const auto& part : parts()) {
        removeChild(part.get());
    }
    m_isOpen = false;
    // Keys go to what has the focus; left on a part taken off the stage, they would never reach the stage again.
    if (focused && (focused == m_inputZone || focused == m_textZone)) {
        on->setFocus(nullptr);
    }
}

void DebugConsole::keyPressOnStage(runtime::KeyboardEvent& event) {
    if (event.keyCode() != KEY_SHOW_CONSOLE) {
        return;
    }
    if (m_isOpen) {
        hideConsole();
    } else {
        showConsole();
    }
}

void DebugConsole::textKeysHandler(runtime::KeyboardEvent& event) {
    // Entries older than the view's top. If NUM_LINE_MAX were 20, 50 entries with an offset of 5
    // would leave 25 above, and UP could scroll until none is left.
    const int above = static_cast<int>(m_displayLog.size()) - NUM_LINE_MAX - m_offsetScroll;
    if (event.keyCode() == platform::key::UP && above > 0) {
        ++m_offsetScroll;
        redraw();
    } else if (event.keyCode() == platform::key::DOWN && m_offsetScroll > 0) {
        --m_offsetScroll;
        redraw();
    }
}

void DebugConsole::inputHandler(runtime::KeyboardEvent& event) {
    // TAB returns before the reset below, because consecutive TABs must step through one set of
    // matches; another key ends that set.
    if (event.keyCode() == platform::key::TAB) {
        complete();
        return;
    }
    m_autoCompletionArrayIndex = -1;
    switch (event.keyCode()) {
        case platform::key::ENTER: {
            const std::string line = m_inputZone->text();
            // Runs before the line joins the history and the field is cleared, so the text is
            // copied out first.
            launchDirectCmd(line);
            // Newest first: index 0 is the last line entered, and UP moves to higher indexes,
            // towards older lines.
            m_lastCmds.insert(m_lastCmds.begin(), line);
            m_inputZone->setText("");
            m_inputZone->setTextFormat(m_basicTxtFormat);
            // -1 stands before the newest line, so the next UP lands on 0.
            m_indexLastCmd = -1;
            m_offsetScroll = 0;
            break;
        }
        case platform::key::UP:
            ++m_indexLastCmd;
            showHistoryEntry();
            break;
        case platform::key::DOWN:
            // Stops at the newest line; DOWN does not go back to an empty command line.
            if (m_indexLastCmd > 0) {
                --m_indexLastCmd;
                showHistoryEntry();
            }
            break;
        default:
            break;
    }
}

void DebugConsole::typedInLine(runtime::TextEvent&) {
    // Characters come apart from key codes here; typing one is a key like any other and ends the completion.
    m_autoCompletionArrayIndex = -1;
}

void DebugConsole::showHistoryEntry() {
    // With no history yet, UP finds nothing at index 0 and the typed text stays.
    if (m_indexLastCmd >= 0 && m_indexLastCmd < static_cast<int>(m_lastCmds.size())) {
        m_inputZone->setText(m_lastCmds[static_cast<std::size_t>(m_indexLastCmd)]);
    }
}

// An index of -1 means that no completion is under way. The first TAB collects the matches for the
// typed text; later ones reuse that list, because the field by then holds a whole name instead of
// the prefix. With the built-in commands, "show" has five matches, so after index 4 comes (4 + 1)
// % 5 = 0. An empty field has no matches and is left as it is.
void DebugConsole::complete() {
    if (m_autoCompletionArrayIndex < 0) {
        m_autoCompletionArray = m_commands.namesStartingWith(m_inputZone->text());
        m_autoCompletionArrayIndex = 0;
    } else if (!m_autoCompletionArray.empty()) {
        m_autoCompletionArrayIndex = (m_autoCompletionArrayIndex + 1) % static_cast<int>(m_autoCompletionArray.size());
    }
    if (!m_autoCompletionArray.empty()) {
        // Setting the text puts the caret at its end.
        m_inputZone->setText(m_autoCompletionArray[static_cast<std::size_t>(m_autoCompletionArrayIndex)]);
    }
}

void DebugConsole::launchDirectCmd(const std::string& line) {
    // Echoed first, so that the command's own output comes below it in the log.
    Trace("> " + line, TYPE_ECHO);
    execute(line);
}

// "showEcho 1" runs the handler of "showecho" with the one argument "1". Only the name is lowered;
// arguments keep their case. A name that is not in the table does nothing, without a message.
void DebugConsole::execute(const std::string& line) {
    Arguments pieces = splitAtBlanks(line);
    const std::string name = lowered(pieces.front());
    pieces.erase(pieces.begin());
    if (const Handler* handler = m_commands.find(name)) {
        // A copy: the command may replace itself in the table.
        const Handler run = *handler;
        run(*this, pieces);
    }
}

// Every text goes to the full log, whatever its level. The view's list takes it only if the level
// is switched on at that moment, so switching a level on later does not bring back what was traced
// before.
void DebugConsole::Trace(const std::string& text, int level) {
    m_log.push_back(levelName(level) + ": " + text);
    const bool known = level >= 0 && level < static_cast<int>(TYPE_AVAILABLE.size());
    if (known && TYPE_AVAILABLE[static_cast<std::size_t>(level)]) {
        // Escaped because the view parses markup: a "<" in the text would otherwise be read as the
        // start of a tag. The full log keeps the text as given.
        m_displayLog.push_back(std::string("<font color='") + TYPE_COLOR[static_cast<std::size_t>(level)] + "'>" +
                               runtime::escapeMarkup(text) + "</font>");
    }
    // A new entry brings a scrolled view back to the newest one.
    m_offsetScroll = 0;
    if (m_isOpen) {
        redraw();
    }
}

void DebugConsole::redraw() {
    // If NUM_LINE_MAX were 10, 25 entries with an offset of 3 would show indexes 12 to 21.
    const int newest = static_cast<int>(m_displayLog.size()) - 1 - m_offsetScroll;
    const int oldest = std::max(0, newest - NUM_LINE_MAX + 1);
    m_textZone->setTextFormat(m_basicTxtFormat);
    // The view counts entries; one that holds line breaks (a stack trace) may not leave room for all of them, and
    // then the oldest of the view give way, so that the newest always shows at the bottom.
    for (int first = oldest; first <= std::max(oldest, newest); ++first) {
        std::string joined;
        for (int i = first; i <= newest; ++i) {
            joined += m_displayLog[static_cast<std::size_t>(i)] + "\n";
        }
        // The height can be measured only once the text is set, hence one assignment per attempt.
        m_textZone->setHtmlText(std::move(joined));
        if (m_textZone->textHeight() <= m_textZone->boxHeight()) {
            return;
        }
    }
}

void DebugConsole::registerCommand(const std::string& name, Handler handler) {
    m_commands.add(name, std::move(handler));
}

// The order here is the order in which "list" and TAB offer the names. The handlers capture
// nothing and work on the console passed to them.
void DebugConsole::registerBasicCmd() {
    registerCommand("list", [](DebugConsole& console, const Arguments& a) { console.listCmd(a); });
    registerCommand("saveLog", [](DebugConsole& console, const Arguments& a) { console.saveLogCmd(a); });
    registerCommand("showError", [](DebugConsole& console, const Arguments& a) { console.showErrorCmd(a); });
    registerCommand("showWarning", [](DebugConsole& console, const Arguments& a) { console.showWarningCmd(a); });
    registerCommand("showEcho", [](DebugConsole& console, const Arguments& a) { console.showEchoCmd(a); });
    registerCommand("showInfo", [](DebugConsole& console, const Arguments& a) { console.showInfoCmd(a); });
    registerCommand("showWS", [](DebugConsole& console, const Arguments& a) { console.showWSCmd(a); });
}

void DebugConsole::listCmd(const Arguments& arguments) {
    const auto names = m_commands.names();
    // "-l" as the sole argument traces one entry per name; with any other arguments the names
    // share a single entry.
    if (arguments.size() == 1 && arguments.front() == "-l") {
        for (const auto& name : names) {
            Trace(name, TYPE_ECHO);
        }
        return;
    }
    std::string line;
    for (const auto& name : names) {
        line += name + " | ";
    }
    Trace(line, TYPE_ECHO);
}

std::string DebugConsole::logText() const {
    std::string content;
    for (const auto& line : m_log) {
        content += line + "\n";
    }
    return content;
}

void DebugConsole::saveLogCmd(const Arguments&) {
    if (runtime::Runtime::exists()) {
        // Offers the full log, including entries whose level is hidden in the view.
        runtime::Runtime::current().platform().files().offerToSave("log.txt", logText());
    }
}

// The level indexes the table unchecked, so callers must pass one of the TYPE_ constants.
void DebugConsole::switchLevel(int level, const char* word, const Arguments& arguments) {
    if (arguments.size() != 1) {
        Trace("not the good number of parameters", TYPE_ERROR);
        return;
    }
    // Anything but an exact "1" or "true" switches the level off, "TRUE" included.
    const bool on = arguments.front() == "1" || arguments.front() == "true";
    TYPE_AVAILABLE[static_cast<std::size_t>(level)] = on;
    // Traced after the switch and at the info level, so "showInfo 0" hides its own confirmation,
    // which then reaches only the full log.
    Trace(std::string(word) + " trace " + (on ? "available" : "disable"), TYPE_INFO);
}

void DebugConsole::showEchoCmd(const Arguments& arguments) {
    // Typed lines and the output of "list" are traced at this level too, so switching it off hides
    // them from the view.
    switchLevel(TYPE_ECHO, "echo", arguments);
}
void DebugConsole::showWarningCmd(const Arguments& arguments) {
    switchLevel(TYPE_WARNING, "warning", arguments);
}
void DebugConsole::showErrorCmd(const Arguments& arguments) {
    switchLevel(TYPE_ERROR, "error", arguments);
}
void DebugConsole::showInfoCmd(const Arguments& arguments) {
    switchLevel(TYPE_INFO, "info", arguments);
}
void DebugConsole::showWSCmd(const Arguments& arguments) {
    switchLevel(TYPE_WS, "ws", arguments);
}

void DebugConsole::closeTapped(runtime::TouchEvent&) {
    hideConsole();
}

void DebugConsole::logTapped(runtime::TouchEvent&) {
    // The log view takes the keyboard when touched, so that the arrow keys scroll it.
    if (runtime::Stage* on = stage()) {
        on->setFocus(m_textZone);
    }
}

} // namespace plime

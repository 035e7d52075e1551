#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "plime/debug/ITrace.hpp"
#include "plime/tools/CommandTable.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/display/TextFormat.hpp"

namespace runtime {
class KeyboardEvent;
class Shape;
class TextEvent;
class TouchEvent;
} // namespace runtime

namespace plime {

/// An overlay drawn by code that shows the log and runs typed commands. It keeps every traced line, shows the
/// levels that are switched on in colour, and opens and closes on one key of the container given to `init`.
/// The registry builds it once, for the alias "Console"; the logger hands it every line.
class DebugConsole : public runtime::Sprite, public ITrace {
public:
    using Arguments = CommandTable::Arguments;
    using Handler = CommandTable::Handler;

    static constexpr int TYPE_ECHO = 0;
    static constexpr int TYPE_WARNING = 1;
    static constexpr int TYPE_ERROR = 2;
    static constexpr int TYPE_INFO = 3;
    static constexpr int TYPE_WS = 4;
    static constexpr std::array<const char*, 5> TYPE_NAME{"log", "warning", "error", "info", "ws"};
    /// Entries shown at once.
    static constexpr int NUM_LINE_MAX = 19;
    static constexpr const char* DEBUG_CONSOLE_TXT_FORMAT = "debugConsoleTxtFormat";
    /// Both reset when the application is torn down.
    static inline int KEY_SHOW_CONSOLE = 45;
    /// When false the console never opens; it still keeps the lines.
    static inline bool ENABLE = true;

    DebugConsole();

    /// Listens to the container's keys, registers its text format, and puts the console on top of the layer
    /// `layerName` of the layer stack, or of the container when no layer stack exists or no name is given; the
    /// overlay takes the size of the container's stage. Nothing happens for a null container. A second call starts
    /// the console again (closed, with a new command table) without a second key listener.
    virtual void init(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                      const std::string& layerName = "");
    /// Echoed and run like a typed line, but not kept in the history.
    virtual void launchDirectCmd(const std::string& line);
    void Trace(const std::string& text, int level) override;
    /// Adds or replaces a command; names match in any case.
    virtual void registerCommand(const std::string& name, Handler handler);

    virtual void listCmd(const Arguments& arguments);
    virtual void saveLogCmd(const Arguments& arguments);
    virtual void showEchoCmd(const Arguments& arguments);
    virtual void showWarningCmd(const Arguments& arguments);
    virtual void showErrorCmd(const Arguments& arguments);
    virtual void showInfoCmd(const Arguments& arguments);
    virtual void showWSCmd(const Arguments& arguments);

    bool isOpen() const { return m_isOpen; }
    /// Every traced line, as "level: text", whether shown or not.
    const std::vector<std::string>& log() const { return m_log; }
    /// The whole log as a text, each line followed by a line feed.
    std::string logText() const;
    const std::shared_ptr<runtime::TextField>& textZone() const { return m_textZone; }
    const std::shared_ptr<runtime::TextField>& inputZone() const { return m_inputZone; }
    const runtime::TextFormat& basicTxtFormat() const { return m_basicTxtFormat; }

protected:
    virtual void createConsole();
    virtual void hideConsole();
    virtual void showConsole();
    virtual void keyPressOnStage(runtime::KeyboardEvent& event);
    virtual void textKeysHandler(runtime::KeyboardEvent& event);
    virtual void inputHandler(runtime::KeyboardEvent& event);
    virtual void registerBasicCmd();

    CommandTable m_commands;
    bool m_isOpen = false;
    std::weak_ptr<runtime::DisplayObjectContainer> m_appStage;
    std::shared_ptr<runtime::Shape> m_background;
    std::shared_ptr<runtime::TextField> m_textZone;
    std::shared_ptr<runtime::TextField> m_inputChar;
    std::shared_ptr<runtime::TextField> m_inputZone;
    std::shared_ptr<runtime::Sprite> m_closeBtn;
    runtime::TextFormat m_basicTxtFormat;
    std::vector<std::string> m_log;
    std::vector<std::string> m_displayLog;
    std::vector<std::string> m_lastCmds;
    int m_indexLastCmd = -1;
    int m_offsetScroll = 0;
    std::vector<std::string> m_autoCompletionArray;
    int m_autoCompletionArrayIndex = -1;
    std::array<bool, 5> TYPE_AVAILABLE{true, true, true, true, false};
    std::array<const char*, 5> TYPE_COLOR{"#ffffff", "#f88017", "#ff0000", "#00ff00", "#00ffff"};

private:
    void execute(const std::string& line);
    void redraw();
    void complete();
    void showHistoryEntry();
    void typedInLine(runtime::TextEvent& event);
    void closeTapped(runtime::TouchEvent& event);
    void logTapped(runtime::TouchEvent& event);
    /// Answers a show command: switches the level and says so, or complains about the arguments.
    void switchLevel(int level, const char* word, const Arguments& arguments);
    std::vector<std::shared_ptr<runtime::DisplayObject>> parts() const;
};

} // namespace plime

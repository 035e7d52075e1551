/*
 * Holds the strings that the game's classes share, as compile-time constants, next to two mutable
 * numbers for the screen's edges. The strings are plain character pointers: compare them through
 * std::string or std::string_view, because == between two pointers compares addresses and not
 * text. The edges are inline statics, so all translation units see the same pair, and
 * setScreenEdges writes both together.
 */
#pragma once

namespace client {

/// The game's vocabulary: layer names, mini-game kinds, font names, analytics words, and the screen's edges.
struct Constants final {
    /// The design x of the screen's left and right borders, known once the screen is scaled.
    static inline double POS_LEFT_TOP = 0;
    // Both edges are 0 until setScreenEdges runs, so a width taken from them before that is 0;
    // with edges at -100 and 1500 it is 1600.
    static inline double POS_RIGHT_TOP = 0;
    /// Sets both; they go back to 0 when the application is torn down.
    static void setScreenEdges(double left, double right);

    // Bottom to top.
    static constexpr const char* LAYER_BASE = "LAYER_BASE";
    // CCtrlDay puts both the sunrise clip and the end-of-day screen on this layer.
    static constexpr const char* LAYER_GAME = "LAYER_GAME";
    static constexpr const char* LAYER_GUI = "LAYER_GUI";
    static constexpr const char* LAYER_PAUSE = "LAYER_PAUSE";
    static constexpr const char* LAYER_ACHIEV = "LAYER_ACHIEV";
    static constexpr const char* LAYER_POPUP = "LAYER_POPUP";
    static constexpr const char* LAYER_CONSOLE = "LAYER_CONSOLE";

    // CCtrlDay passes a day entry's gameplay text to the kind factory as it stands, with no change
    // of case.
    static constexpr const char* START = "start";
    static constexpr const char* ALARM_CLOCK = "alarm_clock";
    static constexpr const char* BOOST = "boost";
    static constexpr const char* SMS = "sms";
    static constexpr const char* RUNNER = "runner";
    static constexpr const char* NOTE = "note";
    static constexpr const char* MIAM = "miam";
    static constexpr const char* CALM = "calm";
    static constexpr const char* SIMON = "simon";
    static constexpr const char* BALANCE = "balance";
    static constexpr const char* MISSION = "mission";

    static constexpr const char* EASY = "easy";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HARD = "hard";

    static constexpr const char* FONT_1 = "Souses";
    static constexpr const char* FONT_2 = "akaDylanPlain";

    static constexpr const char* TRACKER_CLIP = "CLIP";
    static constexpr const char* TRACKER_GAME = "GAME";
    static constexpr const char* TRACKER_PARAMETERS = "PARAMETERS";
    static constexpr const char* TRACKER_FB = "FB";
    static constexpr const char* TRACKER_LEADERBOARDS = "LEADERBOARDS";
    static constexpr const char* TRACKER_TROPHIES = "TROPHIES";
    static constexpr const char* TRACKER_LIKE = "LIKE";
    static constexpr const char* TRACKER_VIRAL = "VIRAL";
    static constexpr const char* TRACKER_PLAY = "PLAY";
    static constexpr const char* TRACKER_VIEW = "VIEW";
    static constexpr const char* TRACKER_NEW_USER = "NEW_USER";
    static constexpr const char* TRACKER_VISIT = "VISIT";
    static constexpr const char* TRACKER_DELETE_PROGRESS = "DELETE_PROGRESS";
    static constexpr const char* TRACKER_SHUTDOWN_MICRO = "SHUTDOWN_MICRO";
    static constexpr const char* TRACKER_SHUTDOWN_AUDIO = "SHUTDOWN_AUDIO";
    static constexpr const char* TRACKER_CREDITS = "CREDITS";
    static constexpr const char* TRACKER_INVITE = "INVITE";
    static constexpr const char* TRACKER_VIEW_PAGE = "VIEW_PAGE";
    // Ends in an underscore, as STAR_ and DAY_ do, so text appended directly stays apart: "ACH_"
    // and "3" give "ACH_3".
    static constexpr const char* TRACKER_ACH = "ACH_";
    static constexpr const char* TRACKER_CLICK = "CLICK";
    static constexpr const char* TRACKER_INVITE_FB = "INVITE_FB";
    static constexpr const char* TRACKER_TWITTER = "TWITTER";
    static constexpr const char* TRACKER_MAIL = "MAIL";
    // Upper case, unlike the mini-game kind SMS, whose text is "sms"; START and TRACKER_START
    // differ in the same way.
    static constexpr const char* TRACKER_SMS = "SMS";
    static constexpr const char* TRACKER_CLICK_BUTTON = "CLICK_BUTTON";
    static constexpr const char* TRACKER_START = "START";
    static constexpr const char* TRACKER_LOSE = "LOSE";
    static constexpr const char* TRACKER_STAR = "STAR_";
    static constexpr const char* TRACKER_SEND = "SEND";
    static constexpr const char* TRACKER_POST = "POST";
    static constexpr const char* TRACKER_DAY = "DAY_";
    static constexpr const char* TRACKER_WIN = "WIN";
    static constexpr const char* TRACKER_CONNECTED = "CONNECTED";
    static constexpr const char* TRACKER_FAILED = "FAILED";
    static constexpr const char* TRACKER_CANCELED = "CANCELED";
};

} // namespace client

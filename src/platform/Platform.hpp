#pragma once

namespace platform {

class Analytics;
class Audio;
class Clock;
class Files;
class Http;
class Input;
class Microphone;
class Reminders;
class Page;
class Screen;
class Sharing;
class Social;
class System;
class Tilt;

/// Everything the game needs of a device. It outlives the application and whatever its services hand out.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Screen& screen() = 0;
    virtual Input& input() = 0;
    virtual Clock& clock() = 0;
    virtual Files& files() = 0;
    virtual Audio& audio() = 0;
    virtual Microphone& microphone() = 0;
    virtual Tilt& tilt() = 0;
    virtual Http& http() = 0;
    virtual System& system() = 0;
    virtual Analytics& analytics() = 0;
    virtual Social& social() = 0;
    virtual Sharing& sharing() = 0;
    virtual Reminders& reminders() = 0;
    /// The hosting web page; null where the application runs in none.
    virtual Page* page() { return nullptr; }
};

} // namespace platform

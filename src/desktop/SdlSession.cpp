#include "desktop/SdlSession.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace desktop {

SdlSession::SdlSession() {
    // A screensaver would blank a game played with a held finger or tilted without a key.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The picture is painted on the CPU; a plain window surface shows it faster than a texture would.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

} // namespace desktop

/*
 * Maps an SDL key code to the game's own code, first by arithmetic on the runs of letters and
 * digits, then by a switch for the rest.
 */
#include "desktop/input/KeyMap.hpp"

#include "platform/Input.hpp"

namespace desktop {

std::optional<int> gameKeyCode(SDL_Keycode key) {
    namespace k = platform::key;
    // SDL's letter codes are lower-case ASCII in a row, so the offset carries over: SDLK_c is 2
    // past SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    // SDL puts the keypad's 0 after its 9, so this run starts at 1 and the switch takes the 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return '1' + (key - SDLK_KP_1);
    }
    switch (key) {
        case SDLK_KP_0:
            return '0';
        case SDLK_SPACE:
            return ' ';
        case SDLK_BACKSPACE:
            return k::BACKSPACE;
        case SDLK_TAB:
            return k::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return k::ENTER;
        case SDLK_ESCAPE:
            return k::ESCAPE;
        case SDLK_END:
            return k::END;
        case SDLK_HOME:
            return k::HOME;
        case SDLK_LEFT:
            return k::LEFT;
        case SDLK_UP:
            return k::UP;
        case SDLK_RIGHT:
            return k::RIGHT;
        case SDLK_DOWN:
            return k::DOWN;
        case SDLK_INSERT:
            return k::INSERT;
        case SDLK_DELETE:
            return k::DELETE;
        default:
            return std::nullopt;
    }
}

} // namespace desktop

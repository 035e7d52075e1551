#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/FrameSet.hpp"
#include "runtime/library/ResolvedClip.hpp"
#include "runtime/library/Track.hpp"

namespace runtime::library::syntax {

// The small languages of attribute values, read after substitution. Each throws std::invalid_argument, naming what
// it could not read.

/// "a > b > last": how a cycle of names or files is shown.
std::string chain(const std::vector<std::string>& names, const std::string& last);

/// Words separated by blanks.
std::vector<std::string_view> words(std::string_view text);
std::string_view trimmed(std::string_view text);

double number(std::string_view text);
/// A whole number of at least `least`.
int integer(std::string_view text, int least);
bool boolean(std::string_view text);
Easing easingNamed(std::string_view name);

/// "1:100 12:400~outBack" or a plain number; `mention` hears every key's frame.
Track track(std::string_view text, Easing ease, double cycle, const std::function<void(int)>& mention);

/// "frame:text" pairs in increasing frame order, as in labels="1:idle 10:run" or "[1:walk 13:wave]" inside its
/// brackets.
struct Keyed {
    int frame = 1;
    std::string_view text;
};
std::vector<Keyed> keyed(std::string_view text);

/// Whether an argument changes with the frame: written in square brackets.
bool isPerFrame(std::string_view text);

/// "1-5 9 20- run": frames, spans and label names, a label lasting until the next one.
FrameSet frameSet(std::string_view text, const std::vector<FrameLabel>& labels,
                  const std::function<void(int)>& mention);

} // namespace runtime::library::syntax

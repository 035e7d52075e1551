/*
 * Gathers helpers for random numbers, rounding, record lookup and display tree upkeep. The random
 * helpers share one source, the platform clock's when a runtime exists. Record lookup compares
 * loosely, through small conversions from std::any to text or number. The tree helpers allow for
 * children that change while they are being walked.
 */
#include "plime/tools/CTools.hpp"

#include <cmath>
#include <random>
#include <string>

#include "plime/tools/Convert.hpp"
#include "plime/tools/IDisposable.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"

namespace plime {

namespace {

/// Uniform in [0, 1): the platform's chance, so that a test's seed fixes it.
double uniform() {
    if (runtime::Runtime::exists()) {
        return runtime::Runtime::current().platform().clock().random();
    }
    // Default-seeded, so without a runtime each run of the program draws the same sequence.
    static std::mt19937_64 fallback;
    return std::uniform_real_distribution<double>(0, 1)(fallback);
}

/// Loose equality of record values: numbers, texts of digits and flags.
std::optional<double> asNumber(const std::any& value) {
    if (const auto* number = std::any_cast<double>(&value)) {
        return *number;
    }
    if (const auto* integer = std::any_cast<int>(&value)) {
        return *integer;
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? 1 : 0;
    }
    return std::nullopt;
}

std::optional<std::string> asText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* chars = std::any_cast<const char*>(&value)) {
        return std::string(*chars);
    }
    return std::nullopt;
}

// Two texts must match exactly, so "07" and "7" differ. Otherwise both sides become numbers, so
// "07" equals 7 and true equals 1. A text that is no number becomes NaN, which equals nothing, and
// a value of an unsupported type matches nothing either.
bool looselyEqual(const std::any& a, const std::any& b) {
    const auto textA = asText(a);
    const auto textB = asText(b);
    if (textA && textB) {
        return *textA == *textB;
    }
    const auto numberA = textA ? toNumber(*textA) : asNumber(a);
    const auto numberB = textB ? toNumber(*textB) : asNumber(b);
    return numberA && numberB && *numberA == *numberB;
}

} // namespace

double CTools::randomInt(double min, double max) {
    const double low = std::trunc(min);
    // (1.9, 4.9) is cut to 1 and 4, giving 1, 2 or 3.
    return low + std::floor(uniform() * (std::trunc(max) - low));
}

double CTools::getRandValue(double max, double min) {
    return std::floor(uniform() * (max - min)) + min;
}

int CTools::randomSortFunction() {
    return uniform() < 0.5 ? -1 : 1;
}

double CTools::RoundNumber(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 1.25 to one decimal: 12.5 + 0.5 = 13, floored and divided by 10, gives 1.3.
    return std::floor(value * scale + 0.5) / scale;
}

// The result points into the caller's list, so it lasts only as long as that record stays in
// place. Records after the first that lack the key are skipped.
const CTools::Record* CTools::getArrayItemFromId(const std::vector<Record>& list, const std::any& value,
                                                 std::string_view key) {
    if (list.empty() || !list.front().contains(key)) {
        return nullptr;
    }
    for (const Record& record : list) {
        const auto field = record.find(key);
        if (field != record.end() && looselyEqual(field->second, value)) {
            return &record;
        }
    }
    return nullptr;
}

// The object itself is not stopped, only what is below it. Null, or an object that is no
// container, ends the recursion.
void CTools::stopChildren(runtime::DisplayObject* object) {
    auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object);
    if (container == nullptr) {
        return;
    }
    // A copy: a stop may run a frame script that changes the children.
    const auto children = container->children();
    for (const auto& child : children) {
        if (auto* clip = dynamic_cast<runtime::MovieClip*>(child.get())) {
            clip->stop();
        }
        stopChildren(child.get());
    }
}

void CTools::removeChildren(runtime::DisplayObjectContainer* container) {
    if (container == nullptr) {
        return;
    }
    // The count taken at the start limits the passes, so children added by a dispose() do not
    // prolong the loop; the live count is checked too, because a dispose() may also remove
    // siblings.
    for (int left = container->numChildren(); left > 0 && container->numChildren() > 0; --left) {
        const auto child = container->removeChildAt(0);
        if (auto* disposable = dynamic_cast<IDisposable*>(child.get())) {
            disposable->dispose();
        }
    }
}

} // namespace plime

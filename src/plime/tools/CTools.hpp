#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "plime/tools/CRandom.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"

namespace plime {

/// Stateless helpers that the rest of the game calls directly.
class CTools final {
public:
    /// A record whose fields are looked up by name (texts, numbers, flags).
    using Record = std::map<std::string, std::any, std::less<>>;

    /// min + floor(r * (max - min)), both bounds cut toward zero first: max itself never comes.
    static double randomInt(double min, double max);
    /// floor(r * (max - min)) + min, max first; not cut, so (2.5, 1.5) always gives 1.5.
    static double getRandValue(double max, double min);
    /// -1 or 1 at random: no ordering, so never hand it to a sort (which may then read out of bounds); shuffle.
    static int randomSortFunction();
    /// The seeded way to put a list in random order.
    template <class T>
    static void shuffle(std::vector<T>& list, CRandom& random) {
        for (std::size_t at = list.size(); at > 1; --at) {
            const auto other = static_cast<std::size_t>(random.randInt(0, static_cast<double>(at - 1)));
            std::swap(list[at - 1], list[std::min(other, at - 1)]);
        }
    }

    /// b at t = 0, a at t = 1.
    static double linearInterpol(double a, double b, double t) { return b + t * (a - b); }
    /// Halves toward positive infinity: 2.5 gives 3, -2.5 gives -2.
    static double RoundNumber(double value, int decimals = 0);

    /// Null for an empty list or when the first record has no `key`; else the first whose `key` equals `value`,
    /// a text and a number with the same digits being equal.
    static const Record* getArrayItemFromId(const std::vector<Record>& list, const std::any& value,
                                            std::string_view key = "id");

    /// Stops every clip inside the object, at any depth, on its present frame.
    static void stopChildren(runtime::DisplayObject* object);
    /// Removes the children that it has now, bottom first, disposing those that can be.
    static void removeChildren(runtime::DisplayObjectContainer* container);

    template <class T>
    static void clearArray(std::vector<T>& list) {
        list.clear();
    }
    /// A deep, independent copy: plain data is held by value, so a copy is whole.
    template <class T>
    static T cloneObject(const T& object) {
        return object;
    }

    /// The elements that are set and whose position is not skipped, in order.
    template <class P>
    static std::vector<P> removeObjectNull(const std::vector<P>& list, const std::set<std::size_t>& skip = {}) {
        std::vector<P> kept;
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at] != nullptr && !skip.contains(at)) {
                kept.push_back(list[at]);
            }
        }
        return kept;
    }
};

} // namespace plime

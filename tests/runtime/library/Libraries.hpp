#pragma once

#include <memory>
#include <string>

#include "runtime/library/ClipLibrary.hpp"
#include "runtime/library/MemorySource.hpp"

namespace runtime::library::test {

/// The drawings that the small libraries of these tests may show.
inline const std::set<std::string, std::less<>> DRAWINGS = {
    "art/props.svg#apple",       "art/props.svg#water",     "art/props.svg#crisps", "art/props.svg#plate",
    "art/cast.svg#stomach_body", "art/cast.svg#brain_body", "art/cast.svg#hat"};

/// A library "test.clips" whose <library sheet="art/props.svg"> holds `body`, beside other files.
inline ClipLibrary library(const std::string& body, std::map<std::string, std::string, std::less<>> others = {}) {
    others["test.clips"] = "<library sheet=\"art/props.svg\">\n" + body + "\n</library>\n";
    return ClipLibrary("test.clips", std::make_shared<MemorySource>(std::move(others), DRAWINGS));
}

} // namespace runtime::library::test

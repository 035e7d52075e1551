#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace runtime::library::schema {

/// Elements nest this deep at the most, so that walking them cannot exhaust the stack.
constexpr int MAX_NESTING = 64;

/// The attributes that every child of a clip takes, which a parameter therefore cannot be named after.
bool isChildAttribute(std::string_view name);

/// Checks that every element and attribute below `<library>` is one the format knows, where it knows it. Throws
/// std::invalid_argument with the message; `where` receives the offending node first.
void check(const pugi::xml_node& library, const std::function<void(const pugi::xml_node&)>& where);

} // namespace runtime::library::schema

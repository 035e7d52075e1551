#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// Text made safe to place inside markup (XML or the text fields' HTML dialect): "&", "<", ">" and '"' become
/// entities, so that it shows as it came and cannot open a tag or end an attribute.
std::string escapeMarkup(std::string_view text);

} // namespace runtime

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Sharing.hpp"

namespace desktop {

/// Percent-encodes everything but the unreserved characters, so that a text is one inert part of an address.
std::string percentEncoded(std::string_view text);

/// The argument lists that hand a share to the player's programs. Every text travels inside an address that starts
/// with its scheme, so no program can take it for an option. `attachment` is an absolute path, or empty.
std::vector<std::string> mailCommand(const platform::MailMessage& message, const std::string& attachment);
std::vector<std::string> smsCommand(std::string_view text);
std::vector<std::string> tweetCommand(std::string_view text);

} // namespace desktop

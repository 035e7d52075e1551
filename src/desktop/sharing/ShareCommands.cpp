/*
 * Builds the argument lists for xdg-email and xdg-open and starts nothing. The texts pass through
 * percentEncoded() before they are joined into an address.
 */
#include "desktop/sharing/ShareCommands.hpp"

#include <fmt/format.h>
#include <cctype>

namespace desktop {
namespace {

constexpr const char* MAILER = "xdg-email";
constexpr const char* OPENER = "xdg-open";
constexpr const char* TWEET_PAGE = "https://twitter.com/intent/tweet?text=";

} // namespace

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes %C3%A9. The cast matters because std::isalnum
        // is undefined for negative values.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::vector<std::string> mailCommand(const platform::MailMessage& message, const std::string& attachment) {
    std::vector<std::string> command{MAILER};
    // A path that is not absolute is dropped, as one starting with '-' could be read as an option.
    if (!attachment.empty() && attachment.front() == '/') {
        command.insert(command.end(), {"--attach", attachment});
    }
    // Encoding each part alone keeps its characters from splitting the address: the subject "A&B"
    // travels as A%26B and does not start a new field.
    command.push_back("mailto:" + percentEncoded(message.recipients) + "?subject=" + percentEncoded(message.subject) +
                      "&body=" + percentEncoded(message.body));
    return command;
}

std::vector<std::string> smsCommand(std::string_view text) {
    return {OPENER, "sms:?body=" + percentEncoded(text)};
}

std::vector<std::string> tweetCommand(std::string_view text) {
    return {OPENER, TWEET_PAGE + percentEncoded(text)};
}

} // namespace desktop

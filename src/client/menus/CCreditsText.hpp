#pragma once

#include <string>
#include <vector>

namespace client {

/// The credits: fixed texts, the same in every language, each written into its field of "MENU_CREDITS" at its
/// size. A heading "title_<n>" introduces the block "cred_<n>"; "copyrights" closes the page.
struct CCreditsText final {
    struct Field {
        std::string name;
        std::string text;
        double size;
    };
    static const std::vector<Field>& fields();
};

} // namespace client

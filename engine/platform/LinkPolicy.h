// Which addresses may be opened: https only, with a host name (letters, digits, hyphens, dots), no
// user part and at most a numeric port, printable ASCII only, and none of the
// characters a shell would read (so even an opener that hands the address to a shell script cannot
// be made to run anything). Limits: stricter than the URL standard; query strings and fragments
// (?, &, #) are refused, since no address the game opens needs them.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class LinkPolicy {
public:
    static constexpr size_t kMaxLength = 2048;
    static constexpr std::string_view kShellCharacters = "`$;|&<>(){}[]*?!~^#'\"\\";

    // Empty when the address may be opened; otherwise why not.
    static std::string Refusal(std::string_view address);
    // The address as it may go into the log: control and non-ASCII bytes escaped, cut at 200.
    static std::string Printable(std::string_view address);
};

}  // namespace eng

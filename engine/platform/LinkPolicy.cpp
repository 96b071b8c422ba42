#include "engine/platform/LinkPolicy.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

namespace eng {

std::string LinkPolicy::Refusal(std::string_view address) {
    if (address.empty()) return "the address is empty";
    if (address.size() > kMaxLength) return Str("the address is longer than ", kMaxLength, " characters");
    for (char ch : address) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return "the address holds a control character";
        if (c == ' ') return "the address holds a space";
        if (c >= 0x80) return "the address holds a non-ASCII character (percent-encode it)";
        if (kShellCharacters.find(ch) != std::string_view::npos) {
            return Str("the address holds the character '", ch, "', which a shell would read");
        }
    }
    constexpr std::string_view kScheme = "https://";
    std::string scheme;
    for (size_t i = 0; i < address.size() && i < kScheme.size(); ++i) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    }
    if (scheme != kScheme) return "only https addresses are opened";
    std::string_view rest = address.substr(kScheme.size());
    std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty()) return "the address has no host";
    return {};
}

std::string LinkPolicy::Printable(std::string_view address) {
    std::string out;
    for (char ch : address.substr(0, 200)) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    if (address.size() > 200) out += "...";
    return out;
}

}  // namespace eng

/*
 * Decides whether a web address may be opened by running checks from cheap to specific: length,
 * characters, scheme, host, port. The first check that fails returns its reason as text, and an
 * empty text means accepted. Later steps rely on earlier ones, so their order matters.
 */
#include "engine/platform/LinkPolicy.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Dot-separated labels of letters, digits and inner hyphens, 1 to 63 characters each.
std::string HostNameRefusal(std::string_view host) {
    if (host.size() > 253) return "the host name is longer than 253 characters";
    size_t start = 0;
    // The bound is <= so that a trailing dot is caught: for "a." the second round starts at 2,
    // equal to the size, and finds an empty label.
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63) return "the host name has an empty or overlong part";
        for (char ch : label) {
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') {
                return Str("the host name holds the character '", ch, "'");
            }
        }
        if (label.front() == '-' || label.back() == '-') return "a part of the host name starts or ends with '-'";
        start = end + 1;
    }
    return {};
}

}  // namespace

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
    // Scheme letters match in either case. An address shorter than the scheme yields a shorter
    // text and fails the comparison, so the substr below stays in range.
    for (size_t i = 0; i < address.size() && i < kScheme.size(); ++i) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    }
    if (scheme != kScheme) return "only https addresses are opened";
    std::string_view rest = address.substr(kScheme.size());
    // Ending at '/' is enough, because '?', '#' and '\' were already refused above.
    std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty()) return "the address has no host";
    if (authority.find('@') != std::string_view::npos) return "the address names a user before its host";
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return "the address has no host";
    if (std::string bad = HostNameRefusal(host); !bad.empty()) return bad;
    if (host.size() < authority.size()) {
        const std::string_view port = authority.substr(host.size() + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        // from_chars stops at the first non-digit, so the end check refuses "80a" and "80:90";
        // "host:" fails as an empty port.
        if (port.empty() || port.front() == '-' || error != std::errc() || end != port.data() + port.size() ||
            number < 1 || number > 65535) {
            return "the address has a port that is not a number from 1 to 65535";
        }
    }
    return {};
}

std::string LinkPolicy::Printable(std::string_view address) { return Escaped(address); }

}  // namespace eng

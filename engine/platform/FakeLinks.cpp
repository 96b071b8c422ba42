/*
 * LinkPolicy judges the address first: a non-empty reason ends the call as refused, an empty one
 * lets the address be recorded as opened.
 */
#include "engine/platform/FakeLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/LinkPolicy.h"

namespace eng {

bool FakeLinks::Open(const std::string& address) {
    std::string why = LinkPolicy::Refusal(address);
    if (!why.empty()) {
        calls_.Add(Str("Open(", LinkPolicy::Printable(address), ") refused"));
        Log::Error(Str("links: refused to open \"", LinkPolicy::Printable(address), "\": ", why));
        return false;
    }
    calls_.Add(Str("Open(", address, ")"));
    opened_.push_back(address);
    return true;
}

}  // namespace eng

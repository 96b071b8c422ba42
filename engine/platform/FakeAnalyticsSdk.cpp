/*
 * Formats each SDK call as one line of text for the call recorder. Initialize also sets the flag
 * that IsInitialized returns, and no recording method checks it.
 */
#include "engine/platform/FakeAnalyticsSdk.h"

#include "engine/core/Log.h"

namespace eng {

void FakeAnalyticsSdk::Initialize() {
    calls_.Add("Initialize()");
    initialized_ = true;
}

void FakeAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name) {
    calls_.Add(Str("Progression(", ProgressionStatusName(status), ", ", name, ")"));
}

void FakeAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name, const std::string& name2) {
    calls_.Add(Str("Progression(", ProgressionStatusName(status), ", ", name, ", ", name2, ")"));
}

void FakeAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name, int score) {
    // The word "score" keeps this overload distinct in the record from the one with two names.
    calls_.Add(Str("Progression(", ProgressionStatusName(status), ", ", name, ", score ", score, ")"));
}

void FakeAnalyticsSdk::Design(const std::string& text, std::optional<float> value) {
    // Tests presence, not the number, so a value of 0 is still written.
    calls_.Add(value ? Str("Design(", text, ", ", *value, ")") : Str("Design(", text, ")"));
}

}  // namespace eng

// One ordered record of every call made to an outside service, by stand-ins and fakes alike, so
// tests and the state dump can list them in order. Limits: capped; the oldest calls go first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ServiceCall {
    std::string service;  // "adverts", "publisher", "analytics", "notifications", ...
    std::string call;     // "ShowRewarded(flying_rv)"
    std::string Text() const { return service + "." + call; }
};

class ServiceCalls {
public:
    static void Record(std::string_view service, std::string_view call);
    static std::vector<ServiceCall> All();
    // The calls as "service.call" texts, oldest first.
    static std::vector<std::string> Texts();
    static bool Contains(std::string_view text);
    static void Clear();

    static constexpr size_t kMaxKept = 10000;
};

// A fake's own list of its calls; each one also goes to the global record.
class CallRecorder {
public:
    explicit CallRecorder(std::string service) : service_(std::move(service)) {}
    void Add(std::string call);
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::string service_;
    std::vector<std::string> calls_;
};

}  // namespace eng

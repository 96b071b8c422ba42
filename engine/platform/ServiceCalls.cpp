/*
 * Keeps a global, mutex-guarded list of service calls, fed by each CallRecorder alongside its own
 * list. Readers work on a copy taken under the lock.
 */
#include "engine/platform/ServiceCalls.h"

#include <deque>
#include <mutex>

namespace eng {
namespace {
struct Record {
    std::mutex mutex;
    std::deque<ServiceCall> calls;
};
Record& State() {
    static Record record;
    return record;
}
}  // namespace

void ServiceCalls::Record(std::string_view service, std::string_view call) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.calls.push_back({std::string(service), std::string(call)});
    // Call 10001 pushes out the first.
    if (s.calls.size() > kMaxKept) s.calls.pop_front();
}

std::vector<ServiceCall> ServiceCalls::All() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.calls.begin(), s.calls.end()};
}

std::vector<std::string> ServiceCalls::Texts() {
    std::vector<std::string> texts;
    // All() takes and releases the lock itself; holding it here would lock the same mutex twice.
    for (const ServiceCall& c : All()) texts.push_back(c.Text());
    return texts;
}

bool ServiceCalls::Contains(std::string_view text) {
    for (const ServiceCall& c : All()) {
        if (c.Text().find(text) != std::string::npos) return true;
    }
    return false;
}

void ServiceCalls::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void CallRecorder::Add(std::string call) {
    // Must come before the move below, which empties the text.
    ServiceCalls::Record(service_, call);
    calls_.push_back(std::move(call));
}

}  // namespace eng

// The advert requests of one service as explicit records: pending -> showing -> done. Finish is
// idempotent: the first terminal answer posts the caller's callback to the main-thread queue, any
// later one (an error after a close, a close after an error) is logged and dropped. Requests still
// open when the book is destroyed end with an error, so no caller waits forever.
// Limits: finished records are kept only for the last few requests.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/platform/IAdverts.h"

namespace eng {

enum class AdRequestState { Pending, Showing, Done };

struct AdRequest {
    uint64_t id = 0;
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    AdRequestState state = AdRequestState::Pending;
    std::optional<AdOutcome> outcome;
    AdCallback done;
};

class AdRequests {
public:
    explicit AdRequests(std::string service) : service_(std::move(service)) {}
    ~AdRequests();
    AdRequests(const AdRequests&) = delete;
    AdRequests& operator=(const AdRequests&) = delete;

    uint64_t Open(AdKind kind, const std::string& placement, AdCallback done);
    // Pending -> Showing. False when the request is unknown or not pending.
    bool MarkShowing(uint64_t id);
    // True when this call ended the request; false (and a log line) when it had already ended.
    bool Finish(uint64_t id, AdOutcome outcome, const std::string& error = {});

    const AdRequest* Find(uint64_t id) const;
    // The oldest request not yet done, if any.
    const AdRequest* Current() const;
    size_t OpenCount() const;

    static constexpr size_t kKeptDone = 32;

private:
    AdRequest* FindMutable(uint64_t id);
    void Prune();

    std::string service_;
    uint64_t lastId_ = 0;
    std::deque<AdRequest> requests_;
};

}  // namespace eng

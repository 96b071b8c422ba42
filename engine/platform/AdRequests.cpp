/*
 * Keeps a list of advert requests in opening order and decides when each one ends. A service calls
 * Open, then MarkShowing if the advert appears, then Finish; a pending request may go straight to
 * Finish. Finish hands the result to the caller's callback through the main-thread queue. Both
 * Open and Finish prune old finished records, which can invalidate pointers got from Find or
 * Current.
 */
#include "engine/platform/AdRequests.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

const char* AdKindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

const char* AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Watched: return "watched";
        case AdOutcome::Closed: return "closed";
        case AdOutcome::NotReady: return "not ready";
        case AdOutcome::NotShown: return "not shown";
        case AdOutcome::Error: return "error";
    }
    return "?";
}

AdRequests::~AdRequests() {
    // Ids are collected first because Finish prunes the deque, which would break a loop running
    // over it.
    std::vector<uint64_t> open;
    for (const AdRequest& r : requests_) {
        if (r.state != AdRequestState::Done) open.push_back(r.id);
    }
    for (uint64_t id : open) Finish(id, AdOutcome::Error, "advert service shut down");
}

uint64_t AdRequests::Open(AdKind kind, const std::string& placement, AdCallback done) {
    AdRequest r;
    // Ids start at 1, so 0 is free to mean no request.
    r.id = ++lastId_;
    r.kind = kind;
    r.placement = placement;
    r.done = std::move(done);
    requests_.push_back(std::move(r));
    Prune();
    return lastId_;
}

bool AdRequests::MarkShowing(uint64_t id) {
    AdRequest* r = FindMutable(id);
    if (!r || r->state != AdRequestState::Pending) return false;
    r->state = AdRequestState::Showing;
    return true;
}

bool AdRequests::Finish(uint64_t id, AdOutcome outcome, const std::string& error) {
    AdRequest* r = FindMutable(id);
    if (!r) {
        Log::Warning(Str(service_, ": ", AdOutcomeName(outcome), " for unknown advert request ", id, " ignored"));
        return false;
    }
    if (r->state == AdRequestState::Done) {
        Log::Info(Str(service_, ": advert request ", id, " already ended (", AdOutcomeName(*r->outcome), "); a later ",
                      AdOutcomeName(outcome), error.empty() ? "" : " (", error, error.empty() ? "" : ")",
                      " is ignored"));
        return false;
    }
    r->state = AdRequestState::Done;
    r->outcome = outcome;
    // The result is copied out of the record now, since the callback runs later and Prune may
    // erase the record before then.
    AdResult result{r->id, r->kind, r->placement, outcome, error};
    ServiceCalls::Record(service_, Str("Ended(", r->id, ", ", AdKindName(r->kind), ", ", r->placement, ", ",
                                       AdOutcomeName(outcome), error.empty() ? "" : ": ", error, ")"));
    if (outcome == AdOutcome::Error) {
        Log::Warning(Str(service_, ": ", AdKindName(r->kind), " advert at ", r->placement, " failed: ", error));
    }
    AdCallback done = std::move(r->done);
    r->done = nullptr;
    if (done) MainThreadQueue::Post([done = std::move(done), result]() { done(result); });
    Prune();
    return true;
}

const AdRequest* AdRequests::Find(uint64_t id) const {
    for (const AdRequest& r : requests_) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

AdRequest* AdRequests::FindMutable(uint64_t id) {
    return const_cast<AdRequest*>(static_cast<const AdRequests*>(this)->Find(id));
}

const AdRequest* AdRequests::Current() const {
    for (const AdRequest& r : requests_) {
        if (r.state != AdRequestState::Done) return &r;
    }
    return nullptr;
}

size_t AdRequests::OpenCount() const {
    size_t n = 0;
    for (const AdRequest& r : requests_) n += r.state != AdRequestState::Done ? 1 : 0;
    return n;
}

void AdRequests::Prune() {
    // Only finished records count against the limit: with 33 finished and 2 open, one is erased.
    // Order is by opening, not by ending, so a request that stayed open while 32 later ones
    // finished is erased as soon as it ends; Find then gives null and another Finish reports it as
    // unknown.
    size_t done = requests_.size() - OpenCount();
    // Drop the oldest finished records; open ones always stay.
    for (auto it = requests_.begin(); done > kKeptDone && it != requests_.end();) {
        if (it->state == AdRequestState::Done) {
            it = requests_.erase(it);
            --done;
        } else {
            ++it;
        }
    }
}

}  // namespace eng

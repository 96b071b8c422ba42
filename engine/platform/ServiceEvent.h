// A service event with subscribe and unsubscribe by token: an event list whose calls are queued on
// the main thread. Raise posts the delivery to the input phase of the next frame; a handler
// removed before then is not called, and an event destroyed before then delivers nothing. Handlers
// run in subscription order; one that throws is logged and the others still run.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/EventList.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

template <typename... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) { return handlers_->AddListener(std::move(handler)); }
    void Unsubscribe(int token) { handlers_->RemoveListener(token); }
    size_t Count() const { return handlers_->ListenerCount(); }

    void Raise(Args... args) {
        std::weak_ptr<EventList<Args...>> weak = handlers_;
        MainThreadQueue::Post([weak, args...]() {
            if (auto handlers = weak.lock()) handlers->Invoke(args...);
        });
    }

private:
    std::shared_ptr<EventList<Args...>> handlers_ = std::make_shared<EventList<Args...>>("service event");
};

}  // namespace eng

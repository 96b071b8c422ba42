// A service event with subscribe and unsubscribe by token. Raise queues the delivery on the main
// thread (input phase of the next frame); a handler removed before then is not called, and an event
// destroyed before then delivers nothing. Limits: handlers run in subscription order.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace eng {

template <typename... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        int token = ++handlers_->lastToken;
        handlers_->list.push_back({token, std::move(handler)});
        return token;
    }

    void Unsubscribe(int token) {
        auto& list = handlers_->list;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->first == token) {
                list.erase(it);
                return;
            }
        }
    }

    size_t Count() const { return handlers_->list.size(); }

    void Raise(Args... args) {
        std::weak_ptr<Handlers> weak = handlers_;
        MainThreadQueue::Post([weak, args...]() {
            auto handlers = weak.lock();
            if (!handlers) return;
            // Tokens, not handlers, are copied: a handler may unsubscribe itself or another.
            std::vector<int> tokens;
            for (const auto& entry : handlers->list) tokens.push_back(entry.first);
            for (int token : tokens) {
                for (const auto& entry : handlers->list) {
                    if (entry.first != token) continue;
                    Handler call = entry.second;
                    call(args...);
                    break;
                }
            }
        });
    }

private:
    struct Handlers {
        int lastToken = 0;
        std::vector<std::pair<int, Handler>> list;
    };
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace eng

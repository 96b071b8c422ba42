// Event lists: calls in subscription order, and removal (of itself or of others) and addition from
// inside a delivery, each as a case of one table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

TEST(EventList, ListenersMayComeAndGoWhileTheListIsBeingCalled) {
    // Each case calls the list twice, with 1 and then 2, while b does its deed during the
    // delivery. The first expected list shows what takes effect at once, the second what lasts.
    struct Case {
        const char* what;
        // What listener b does while it is called (ids: a, b, c in subscription order).
        std::function<void(EventList<int>&, int a, int c, std::vector<std::string>& heard)> duringB;
        std::vector<std::string> firstCall;
        std::vector<std::string> secondCall;
    };
    // Removal counts at once: a listener not yet reached is skipped in the same delivery. Addition
    // waits for the next call. A null action stands for b removing itself, because b's own id is
    // not among the arguments.
    const Case cases[] = {
        {"nothing", [](auto&, int, int, auto&) {}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}},
        {"b removes itself", nullptr, {"a1", "b1", "c1"}, {"a2", "c2"}},
        {"b removes c, not called yet",
         [](auto& list, int, int c, auto&) { list.RemoveListener(c); },
         {"a1", "b1"},
         {"a2", "b2"}},
        {"b removes a, already called",
         [](auto& list, int a, int, auto&) { list.RemoveListener(a); },
         {"a1", "b1", "c1"},
         {"b2", "c2"}},
        {"b adds d: it hears the next call",
         [](auto& list, int, int, auto& heard) {
             // b runs in the second call too. The count is 3 only the first time, so d is added
             // once and not again.
             if (list.ListenerCount() == 3)
                 list.AddListener([&heard](int v) { heard.push_back("d" + std::to_string(v)); });
         },
         {"a1", "b1", "c1"},
         {"a2", "b2", "c2", "d2"}},
        {"b removes everyone", [](auto& list, int, int, auto&) { list.RemoveAllListeners(); }, {"a1", "b1"}, {}},
        {"b throws: logged, c still hears",
         [](auto&, int, int, auto&) { throw std::runtime_error("broken"); },
         {"a1", "b1", "c1"},
         {"a2", "b2", "c2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreFixture f;
        EventList<int> list("onTap");
        std::vector<std::string> heard;
        // Declared before the listeners because b reads the ids while it is being called. c's id
        // is filled in after b has subscribed.
        int ids[3] = {};
        ids[0] = list.AddListener([&](int v) { heard.push_back("a" + std::to_string(v)); });
        // Captured by reference on purpose: b's own id is known only once AddListener has
        // returned, and a copy taken here would still hold 0.
        ids[1] = list.AddListener([&](int v) {
            heard.push_back("b" + std::to_string(v));
            if (c.duringB)
                c.duringB(list, ids[0], ids[2], heard);
            else
                list.RemoveListener(ids[1]);
        });
        ids[2] = list.AddListener([&](int v) { heard.push_back("c" + std::to_string(v)); });
        list.Invoke(1);
        EXPECT_EQ(heard, c.firstCall);
        // Emptied so that the second comparison sees only what the second call delivered.
        heard.clear();
        list.Invoke(2);
        EXPECT_EQ(heard, c.secondCall);
    }
}

TEST(EventList, AFailingListenerIsOneLineNamingTheList) {
    CoreFixture f;
    EventList<> list("onPaintDone");
    list.AddListener([] { throw std::runtime_error("no brush"); });
    list.Invoke();
    // Stops the test if nothing was logged, because the next line reads the last entry.
    ASSERT_EQ(Log::Count(LogLevel::Error), 1u);
    // The name given to the constructor is what lets a reader of the log tell which list failed.
    EXPECT_NE(Log::Entries().back().text.find("onPaintDone"), std::string::npos) << Log::Entries().back().text;
    list.RemoveListener(12345);  // an unknown id is ignored
    // Throwing does not unsubscribe a listener, so it is still counted.
    EXPECT_EQ(list.ListenerCount(), 1u);
}

// Value records handed to methods by name (the value an event carries), and classes reflected
// under a content name of their own.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
struct Swipe {
    glm::vec2 from{0.0f};
    int sign = 0;
    ENG_RECORD(Swipe)
};
ENG_RECORD_IMPL(Swipe, ENG_FIELDS(from, sign))

struct Other {
    int n = 0;
    ENG_RECORD(Other)
};
ENG_RECORD_IMPL(Other, ENG_FIELDS(n))

namespace first {
// Shares its C++ name with the Twin below, so it registers under a name of its own; otherwise both
// would claim "Twin" in the registry.
class Twin : public Behaviour {
public:
    Swipe last;
    // Takes the record by value and stores it, so the test can see which values arrived.
    void OnSwipe(Swipe s) { last = s; }
    ENG_REFLECT(Twin)
};
ENG_REFLECT_IMPL_NAMED(Twin, "first.Twin", eng::Behaviour, ENG_FIELDS(), ENG_METHODS(OnSwipe))
}  // namespace first
class Twin : public Behaviour {
public:
    ENG_REFLECT(Twin)
};
ENG_REFLECT_IMPL(Twin, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

}  // namespace

TEST(RecordArgs, AMethodTakingARecordGetsACopyOfTheValue) {
    CoreFixture f;
    auto* twin = GameObject::Create("o")->AddComponent<first::Twin>();
    const MethodInfo* m = twin->GetClass().FindMethod("OnSwipe");
    ASSERT_TRUE(m);
    // The kind says just that a record is expected. Which record type fits is checked when the
    // call is made, as the Other case below shows.
    EXPECT_EQ(m->arg, ArgKind::Record);
    Swipe s{{3, 4}, -1};
    EXPECT_TRUE(CallMethod(*twin, "OnSwipe", MakeRecordArg(s)));
    EXPECT_EQ(twin->last.from, glm::vec2(3, 4));
    EXPECT_EQ(twin->last.sign, -1);
    // The text form names the record's type and leaves out its field values.
    EXPECT_EQ(ArgToString(MakeRecordArg(s)), "a Swipe");

    // Cleared so that the count of 2 below covers the two refused calls alone.
    Log::Clear();
    // Other is a record as well, so matching the argument kind is not enough. The plain 5 fails on
    // the kind itself.
    EXPECT_FALSE(CallMethod(*twin, "OnSwipe", MakeRecordArg(Other{5}))) << "a record of another type";
    EXPECT_FALSE(CallMethod(*twin, "OnSwipe", 5));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
    EXPECT_EQ(twin->last.sign, -1) << "left as it was";
}

TEST(RecordArgs, TwoClassesOfOneNameAreKeptApartByTheirContentNames) {
    // Addresses are compared, so each name must lead to the one class object of its own type.
    EXPECT_EQ(ClassRegistry::Find("first.Twin"), &first::Twin::StaticClass());
    EXPECT_EQ(ClassRegistry::Find("Twin"), &Twin::StaticClass());
    EXPECT_EQ(first::Twin::StaticClass().name, "first.Twin");
}

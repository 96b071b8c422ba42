// Libraries opened at run time: a missing library or entry point is reported by name, never
// called; a present one is bound and callable.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/SharedLibrary.h"

namespace eng {
namespace {

TEST(SharedLibrary, BindsEntryPointsOfALibraryThatIsThere) {
    SharedLibrary so;
    std::string why;
    ASSERT_TRUE(so.Open("libc.so.6", why)) << why;
    decltype(&std::strlen) length = nullptr;
    so.Bind("strlen", length);
    ASSERT_TRUE(so.Complete(why)) << why;
    EXPECT_EQ(length("desk"), 4u);
}

TEST(SharedLibrary, NamesWhatIsMissing) {
    std::string why;
    SharedLibrary absent;
    EXPECT_FALSE(absent.Open("libdeskday-no-such-library.so.0", why));
    EXPECT_NE(why.find("libdeskday-no-such-library.so.0 did not load"), std::string::npos) << why;

    SharedLibrary libc;
    ASSERT_TRUE(libc.Open("libc.so.6", why));
    decltype(&std::strlen) length = nullptr, missing = nullptr, later = nullptr;
    libc.Bind("strlen", length);
    libc.Bind("deskday_no_such_entry", missing);
    libc.Bind("deskday_another_missing_entry", later);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(libc.Complete(why));
    EXPECT_EQ(why, "libc.so.6 has no deskday_no_such_entry (an older version?)");
}

}  // namespace
}  // namespace eng

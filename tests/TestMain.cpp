// The main of every test program: the game's name and the source tree's content folder, given as
// the app gives them, then GoogleTest.
#include <gtest/gtest.h>

#include "engine/core/GameName.h"
#include "engine/core/Resource.h"

int main(int argc, char** argv) {
    eng::GameName::Set("deskday");
    eng::Resources::SetDefaultContentRoot(DESKDAY_SOURCE_DIR "/content");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

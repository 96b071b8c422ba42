/*
 * Puts the first throwable at its spot as soon as the level starts and leaves throwing and
 * counting to the DeskThrowingGame base, with no tap or gate to wait for.
 */
#include "game/levels/office/CleanTableController1.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<CleanTableController1> CleanTableController1::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanTableController1::Instance = nullptr; });
}

void CleanTableController1::Awake() { Instance = this; }

// No markers: the copy has no opening and no walk-in.
std::vector<std::string> CleanTableController1::OptionalFields() const {
    std::vector<std::string> optional = DeskThrowingGame::OptionalFields();
    optional.push_back("AllPositions");
    return optional;
}

void CleanTableController1::Start() {
    LevelScript::Start();
    // Index counts from 1, so 1 brings ThrowObjects[0]; 0 or a number past the list's size logs an
    // error and nothing is brought.
    if (Index < 1 || Index > static_cast<int>(ThrowObjects.size())) {
        eng::Log::Error(eng::Str(Owner().Path(), ": no throwable ", Index - 1, " to bring"));
        return;
    }
    MoveToPosition(ThrowObjects[static_cast<size_t>(Index - 1)]);
}

ENG_REFLECT_IMPL(CleanTableController1, DeskThrowingGame, ENG_FIELDS(), ENG_METHODS())

/*
 * Draws ropes between items of two columns and counts the matching pairs. Press creates a rope and
 * remembers the item it began on; Release finds the item under the pointer and either fixes the
 * rope or drops it. NewRopeParent marks a drag in progress, so it is set by a successful press and
 * cleared at both ends of Release.
 */
#include "game/levels/home_family_quiz/MatchTheFollowing.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "game/levels/home_family_quiz/CheckMyColum.h"
#include "game/levels/home_family_quiz/MatchRopes.h"
#include "game/levels/home_family_quiz/RopeParentScript.h"

eng::Ref<MatchTheFollowing> MatchTheFollowing::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { MatchTheFollowing::Instance = nullptr; });
}

void MatchTheFollowing::Awake() { Instance = this; }

void MatchTheFollowing::Update() {
    // The press is handled first, so a press and release within one frame still create a rope and
    // then settle it.
    if (eng::Input::GetMouseButtonDown(0)) Press();
    if (eng::Input::GetMouseButtonUp(0)) Release();
}

void MatchTheFollowing::Press() {
    const matchropes::ItemHit hit = matchropes::ItemUnderPointer(MainCam.Get());
    if (!hit.item) return;
    RopeParentScript* rope = matchropes::CreateRope(RopeRefference, hit.point);
    if (!rope) return;
    NewRopeParent = CurrentRope = ObjectRef(&rope->Owner());
    StartPoint = rope->StartPoint;
    DragPoint = rope->EndPoint;
    ropeCreated = true;
    StartedObjName = ObjectRef(&hit.item->Owner());
    // The column and index are copied here because Release compares them with those of the second
    // item.
    MyFirstColum = hit.item->Colum;
    MyIndex = hit.item->MyIndex;
}

void MatchTheFollowing::Release() {
    if (!NewRopeParent) return;
    const matchropes::ItemHit hit = matchropes::ItemUnderPointer(MainCam.Get());
    eng::GameObject* item = hit.item ? &hit.item->Owner() : nullptr;
    // A rope needs two items with different names in different columns; released on nothing, on
    // its own item or within the same column, it is dropped.
    if (!item || !StartedObjName || item->Name() == StartedObjName->Name() || hit.item->Colum == MyFirstColum) {
        DropRope();
        return;
    }
    // Must come before the references are cleared, since it still needs the rope and its drag
    // point.
    matchropes::FixRope(*NewRopeParent, DragPoint, true);
    // Only the references go; the fixed rope stays in the scene, and a stray release finds no drag
    // to finish.
    NewRopeParent = CurrentRope = StartPoint = DragPoint = nullptr;
    matchropes::RetireItem(*item);
    matchropes::RetireItem(*StartedObjName);
    // Equal indices make a correct pair: 2 joined to 2 counts, 2 joined to 3 does not. Either way
    // both items are already retired, so an answer cannot be changed.
    if (hit.item->MyIndex == MyIndex) {
        ++CorrectAnswers;
        eng::Log::Error(eng::Str("CorrectAnswer : ", CorrectAnswers));
    } else {
        eng::Log::Error(eng::Str("WrongAnswer : ", CorrectAnswers));
    }
}

void MatchTheFollowing::DropRope() {
    // The object destroyed is the parent of the drag point, so the template must keep that node
    // directly under the object that is to go.
    if (DragPoint && DragPoint->Parent()) eng::Destroy(DragPoint->Parent());
    NewRopeParent = CurrentRope = StartPoint = DragPoint = nullptr;
}

ENG_REFLECT_IMPL(MatchTheFollowing, eng::Behaviour,
                 ENG_FIELDS(MainCam, RopeRefference, NewRopeParent, CurrentRope, StartPoint, DragPoint, ropeCreated,
                            StartedObjName, MyFirstColum, MyIndex, CorrectAnswers),
                 ENG_METHODS())

// Component queries: on an object, below it (inactive ones when asked, root first, in hierarchy
// order) and across the loaded scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
// Turns the found pointers into labels, keeping their order, so a failed comparison prints names
// and not addresses.
std::vector<std::string> Labels(const std::vector<Recorder*>& found) {
    std::vector<std::string> out;
    for (Recorder* r : found) out.push_back(r->Label);
    return out;
}

// The label is what the tests compare, so it has to be unique within a scene.
Recorder* Tagged(GameObject* o, const char* label) {
    auto* r = o->AddComponent<Recorder>();
    r->Label = label;
    return r;
}
}  // namespace

// Scene: A (r "a") -> A1 (hidden, r "a1") -> A1x (r "a1x"); A -> A2 (r "a2");
//        B (hidden root, r "b"); C (r "c", and a Quiet on C2 below it).
TEST(ComponentQueries, FindEachInHierarchyOrderWithInactiveOnesOnlyWhenAsked) {
    CoreFixture f;
    GameObject* a = GameObject::Create("A");
    // Created under A, and before A2. Siblings are expected back in the order they were made.
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject* a1x = GameObject::Create("A1x", a1);
    GameObject* a2 = GameObject::Create("A2", a);
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    GameObject* c2 = GameObject::Create("C2", c);
    Tagged(a, "a");
    Tagged(a1, "a1");
    Tagged(a1x, "a1x");
    Tagged(a2, "a2");
    Tagged(b, "b");
    Tagged(c, "c");
    auto* quiet = c2->AddComponent<Quiet>();
    // Hiding A1 also hides A1x, which was never switched off itself, so both drop out of the
    // active results.
    a1->SetActive(false);
    b->SetActive(false);
    f.engine.Frame(1.0 / 60);

    struct Case {
        const char* what;
        std::vector<std::string> got, want;
    };
    // The searches run while the table is being built, so all rows see the scene in the same
    // state. A search that starts at a hidden object finds nothing unless inactive ones are asked
    // for, not even on that object.
    const Case cases[] = {
        {"below A, active", Labels(a->GetComponentsInChildren<Recorder>()), {"a", "a2"}},
        {"below A, inactive too", Labels(a->GetComponentsInChildren<Recorder>(true)), {"a", "a1", "a1x", "a2"}},
        {"below the hidden A1, inactive too", Labels(a1->GetComponentsInChildren<Recorder>(true)), {"a1", "a1x"}},
        {"below the hidden A1", Labels(a1->GetComponentsInChildren<Recorder>()), {}},
        {"the scene, active", Labels(GameObject::FindObjectsOfType<Recorder>()), {"a", "a2", "c"}},
        {"the scene, inactive too",
         Labels(GameObject::FindObjectsOfType<Recorder>(true)),
         {"a", "a1", "a1x", "a2", "b", "c"}},
    };
    for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.what;

    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->Label, "a") << "the first root, root first";
    // The search goes past A and the hidden root B, then down to the child of C.
    EXPECT_EQ(GameObject::FindObjectOfType<Quiet>(), quiet) << "any depth of a later root";
    // The search upwards begins at the object itself, so A1x finds its own recorder although it is
    // hidden. C2 has none and gets its parent's.
    EXPECT_EQ(a1x->GetComponentInParent<Recorder>()->Label, "a1x");
    EXPECT_EQ(c2->GetComponentInParent<Recorder>()->Label, "c");
    // This hides A2 along with A. B was hidden already, which leaves C as the first active root.
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->Label, "c") << "a hidden root is passed over";
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true)->Label, "a");
}

TEST(ComponentQueries, DestroyedOnesAreGoneAfterTheFrameAndNothingFoundIsNull) {
    CoreFixture f;
    GameObject* a = GameObject::Create("A");
    Recorder* r = Tagged(a, "a");
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(GameObject::FindObjectOfType<Quiet>(), nullptr);
    // The removal itself waits for the end of the frame, but lookups skip the component from this
    // call on.
    Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr) << "a component being destroyed is not handed out";
    // The owner is destroyed while its component is already waiting to go, so the same frame has
    // to deal with both.
    Destroy(a);
    f.engine.Frame(1.0 / 60);
    // Looking for one gives null and looking for all gives an empty list, even with inactive ones
    // included.
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_TRUE(GameObject::FindObjectsOfType<Recorder>(true).empty());
}

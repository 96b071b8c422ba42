/*
 * Checks what the loader builds from assets that include other assets or use shortened notation.
 * The first test puts two instances of one prefab side by side, so an override that leaked from
 * one to the other would show. The binding tests go on to click buttons and raise an event, and
 * read the outcome from Quiz, whose methods store what they are given. Each test builds its
 * fixture first, which points the content root at the test data and starts with an empty log.
 */
#include <gtest/gtest.h>

#include "engine/fx/MeshRenderer.h"
#include "engine/fx/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/SceneFixture.h"

using namespace eng;
using namespace scenetest;

TEST(SceneLoader, PrefabInstancesTakeTheirOverrides) {
    SceneFixture f;
    GameObject* level = SceneLoader::Instantiate("Levels/WithPrefabs");
    ASSERT_NE(level, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    GameObject* stage1 = level->Find("Stage1");
    GameObject* stage2 = level->Find("Stage2");
    ASSERT_TRUE(stage1 && stage2);

    // Properties of the instance itself, and what it adds to the prefab's root.
    EXPECT_FALSE(stage1->ActiveSelf());
    EXPECT_EQ(stage1->LocalPosition(), glm::vec3(0, 1, 0));
    // One Holder comes from the prefab and one from the instance's additions; Stage2 adds none and
    // has the single one.
    EXPECT_EQ(stage1->GetComponents<Holder>().size(), 2u);
    EXPECT_NE(stage1->Find("Extra"), nullptr);
    EXPECT_TRUE(stage2->ActiveSelf());
    EXPECT_EQ(stage2->GetComponents<Holder>().size(), 1u);

    // Overrides by path: properties, looks and fields; the other instance keeps the prefab's.
    GameObject* yes1 = stage1->Find("Yes");
    GameObject* yes2 = stage2->Find("Yes");
    EXPECT_EQ(yes1->GetComponent<WorldLabel>()->Text, "Candle");
    EXPECT_EQ(yes2->GetComponent<WorldLabel>()->Text, "yes");
    EXPECT_EQ(yes1->GetComponent<MeshRenderer>()->Colour, Color(1, 0, 0, 1));
    EXPECT_EQ(yes1->GetComponent<MeshRenderer>()->Shape, PrimitiveShape::Quad);
    EXPECT_EQ(yes1->LocalPosition(), glm::vec3(-1, 0, 0));
    GameObject* no1 = stage1->Find("No");
    EXPECT_FALSE(no1->ActiveSelf());
    EXPECT_FALSE(no1->GetComponent<Answer>()->Enabled());
    EXPECT_TRUE(stage2->Find("No")->GetComponent<Answer>()->Enabled());

    // Paths written in the prefab start at the instance; paths written in an override start at
    // the file that wrote them.
    EXPECT_EQ(yes2->GetComponent<Answer>()->Other.Get(), stage2->Find("No"));
    // Yes in Stage1 has other values overridden, but this reference still resolves inside its own
    // instance.
    EXPECT_EQ(yes1->GetComponent<Answer>()->Other.Get(), stage1->Find("No"));
    EXPECT_EQ(no1->GetComponent<Answer>()->Other.Get(), stage1->Find("Extra"));
    EXPECT_EQ(yes2->GetComponent<Answer>()->Chosen.Target.Get(), stage2);
    // Both Yes objects have a target, but the one in Stage1 was set by the level's file, so its
    // path starts at the level and not at the stage.
    EXPECT_EQ(yes1->GetComponent<Answer>()->Chosen.Target.Get(), level);
    EXPECT_EQ(yes1->GetComponent<Answer>()->Chosen.Method, "Pick");

    // A prefab inside a prefab, overridden from the outside.
    GameObject* deep = level->Find("Board/Panel/Yes");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->GetComponent<WorldLabel>()->Text, "deep");
    EXPECT_EQ(level->Find("Board/Panel")->LocalPosition(), glm::vec3(0, 0.5f, 0));

    auto* quiz = level->GetComponent<Quiz>();
    ASSERT_EQ(quiz->Panels.size(), 2u);
    EXPECT_EQ(quiz->Panels[0].Get(), stage1);
    EXPECT_EQ(quiz->Panels[1].Get(), stage2);
    // FirstYes is a Ref<Answer>, so the loader stores the component of the object named, not the
    // object.
    EXPECT_EQ(quiz->FirstYes.Get(), yes1->GetComponent<Answer>());
}

TEST(SceneLoader, ButtonBindingsInShortFormCallTheirMethods) {
    SceneFixture f;
    GameObject* root = SceneLoader::Instantiate("Kit/Clicker");
    ASSERT_NE(root, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    auto* pick = Get<Button>(root, "Pick");
    ASSERT_EQ(pick->OnClick.size(), 2u);
    const EventBinding& first = pick->OnClick[0];
    EXPECT_EQ(first.Target.Get(), root);
    EXPECT_EQ(first.Component, "Quiz");
    EXPECT_EQ(first.Method, "Pick");
    EXPECT_EQ(first.Argument, ArgKind::Object) << "the kind comes from the method";
    EXPECT_EQ(first.Object.Get(), root->Find("Say"));
    EXPECT_EQ(pick->OnClick[1].Component, "");
    EXPECT_EQ(pick->OnClick[1].Argument, ArgKind::Int);

    // Pick's click runs two bindings: one stores the Say object in Picked, the other passes an
    // int. Score starts at 0 and AddScore is the Quiz method that changes it, so 3 is the total
    // added. Said stays empty until Say's own click.
    pick->Click();
    Get<Button>(root, "Say")->Click();
    auto* quiz = root->GetComponent<Quiz>();
    EXPECT_EQ(quiz->Picked.Get(), root->Find("Say"));
    EXPECT_EQ(quiz->Score, 3);
    EXPECT_EQ(quiz->Said, "hello");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST(SceneLoader, ADynamicBindingHandsItsMethodTheEventsValue) {
    SceneFixture f;
    GameObject* root = SceneLoader::Instantiate("Kit/Relay");
    ASSERT_NE(root, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    auto* relay = root->GetComponent<Relay>();
    ASSERT_EQ(relay->OnPassed.size(), 2u);
    EXPECT_TRUE(relay->OnPassed[0].Dynamic);
    EXPECT_EQ(relay->OnPassed[0].Argument, ArgKind::Object) << "the kind comes from the method";
    EXPECT_FALSE(relay->OnPassed[1].Dynamic);
    // Pass raises the event for both bindings. The dynamic one stores the visitor in Picked; the
    // other ignores it and adds its own 2 to Score.
    relay->Pass(root->Find("Visitor"));
    auto* quiz = root->GetComponent<Quiz>();
    EXPECT_EQ(quiz->Picked.Get(), root->Find("Visitor")) << "the dynamic handler got the event's value";
    EXPECT_EQ(quiz->Score, 2) << "a fixed argument stays the binding's own";
    // Empties the log so that front() below can only be a message from the next call.
    Log::Clear();
    // Called directly because Pass can carry only an object. The int 7 does not suit the first
    // binding, which is refused with a log line, and the second adds 2 again: 2 + 2 = 4.
    InvokeBindings(relay->OnPassed, *relay, "OnPassed", 7);
    EXPECT_TRUE(Log::Contains("takes object but the event carries 7")) << Log::Entries().front().text;
    EXPECT_EQ(quiz->Score, 4) << "the others still run";
}

TEST(SceneLoader, ShortFormsMakeMarkersListsBindingsAndTexts) {
    SceneFixture f;
    GameObject* level = SceneLoader::Instantiate("Levels/ShortForms");
    ASSERT_NE(level, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    GameObject* markers = level->Find("Markers");
    // Each list entry became a child named after its index, so a path such as Markers/1 can reach
    // it.
    ASSERT_EQ(markers->ChildCount(), 2);
    EXPECT_EQ(markers->Child(0)->Name(), "0");
    EXPECT_EQ(markers->Child(0)->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(markers->Child(1)->Name(), "1");
    EXPECT_EQ(markers->Child(1)->LocalPosition(), glm::vec3(4, 5, 6));
    EXPECT_NEAR(markers->Child(1)->LocalEuler().y, 90.0f, 1e-3f);

    const Quiz* quiz = level->GetComponent<Quiz>();
    ASSERT_EQ(quiz->Panels.size(), 2u) << "\"Markers/*\" lists every child in order";
    EXPECT_EQ(quiz->Panels[0].Get(), markers->Child(0));
    EXPECT_EQ(quiz->Panels[1].Get(), markers->Child(1));

    GameObject* go = level->Find("Go");
    const auto& onClick = go->GetComponent<Button>()->OnClick;
    ASSERT_EQ(onClick.size(), 1u);
    EXPECT_EQ(onClick[0].Target.Get(), level) << "a binding without a target calls the asset's root";
    EXPECT_EQ(onClick[0].Method, "AddScore");
    EXPECT_EQ(go->GetComponent<Text>()->Value, "Go!");
}

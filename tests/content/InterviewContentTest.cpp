// The interview and staff levels' own content: every interview data asset loads and fits the answer
// panel its levels copy (two buttons), a broken copy is named by the check, and the family's
// animator controllers hold every "Equals" value and named state the levels use, each with a pose
// and a caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Resource.h"
#include "game/levels/storyline/InterviewGameData.h"
#include "tests/content/FamilyControllers.h"
#include "tests/game/kit/KitFixture.h"

using kittest::Errors;
using kittest::KitFixture;

TEST(InterviewContent, EveryInterviewDataAssetLoadsAndFitsATwoButtonPanel) {
    KitFixture f;
    const std::filesystem::path dir = std::filesystem::path(eng::Resources::ContentRoot()) / "resources/Interviews";
    int assets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string path = "Interviews/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const auto data = eng::Resources::Load<InterviewGameData>(path);
        ASSERT_TRUE(data) << Errors();
        EXPECT_EQ(data->Problem(2), "");
        EXPECT_GE(data->interviewGender, 0);
        EXPECT_LE(data->interviewGender, 4);
        ++assets;
    }
    EXPECT_EQ(assets, 4) << "one per interview level: 11, 35, 20, 116";
}

TEST(InterviewContent, TheCheckNamesWhatABrokenCopyLacks) {
    struct Case {
        const char* document;
        int buttons;
        const char* problem;  // a part of the message, or "" when the data fits
    };
    const Case cases[] = {
        {R"({"interviewQueDatas": []})", 2, "no question"},
        {R"({"interviewQueDatas": [{"question": "?", "interviewAns": [{"text": "a"}, {"text": "b"}]}]})", 1,
         "two at least"},
        {R"({"interviewQueDatas": [{"question": "?", "interviewAns": [{"text": "a"}]}]})", 2, "question 0 has 1"},
        {R"({"interviewQueDatas": [{"question": "", "interviewAns": [{"text": "a"}, {"text": "b"}, {"text": "c"}]}]})",
         2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const auto data = InterviewGameData::FromDocument(nlohmann::json::parse(c.document), "test");
        ASSERT_TRUE(data);
        const std::string problem = data->Problem(c.buttons);
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    EXPECT_EQ(InterviewGameData::FromDocument(nlohmann::json::parse(R"({"questions": []})"), "test"), nullptr)
        << "a misspelt key is refused";
}

TEST(InterviewContent, TheFamilysControllersHoldEveryValueAndStateTheLevelsUse) {
    ExpectFamilyControllers({
        {"Controllers/Zoda_GiveInterview", {3, 51, 52, 53, 54}, {"LiftMobileCall"}},
        {"Controllers/Zoda_Interview_Call", {3, 51, 52, 53, 54}, {"LiftMobileCall"}},
        {"Controllers/Interview_Interviewer", {}, {"Talk"}},
        {"Controllers/Interview_Dancer", {}, {"Dance1", "Dance2", "Idle"}},
        {"Controllers/Interview_Candidate",
         {},
         {"Interview_Talking01", "Interview_Idle", "Interview_Happy", "Interview_Angry"}},
        {"Controllers/Staff_Promote", {1, 2, 3, 4}, {}},
        {"Controllers/Staff_Fire", {1, 2, 3, 4}, {}},
    });
}

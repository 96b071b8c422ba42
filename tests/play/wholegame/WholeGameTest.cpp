// The whole game as a new player plays it: the shipped program, headless, from an empty data
// folder, driven over `--play -` through the real input path. Each position's play script runs when
// its level has started, from position 0 through every level of the order to the last; between
// levels the driver does what the screen asks: it closes every advert, claims what the claim page
// offers, collects every reward the story map offers and then taps Play there, takes the promotion,
// leaves a store the level opened, walks each walk and declines each gate (never a rewarded video).
// When a level rings the desk phone, the driver picks it up and plays the conversation (or mail) it
// released to its won page, takes the reward and plays the reloaded level from its opening. Past the
// order's end the story map opens the replay chapter, whose first level is played too.
// Checked along the road: after every level the position and the levels played advance by the
// order's rules and the chapter bars by theirs, the save on disk says the same; at the four
// hand-overs the chapter, the boss, the bars and the story badge out; after each map reward the
// cash, its status and its look; after each conversation its counter, its reward and the save; at
// the end the figures worked out by hand, and the log holds no error line the game does not mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/wholegame/FirstRunFigures.h"
#include "tests/support/LevelRoute.h"
#include "tests/support/PipedProgram.h"
#include "tests/support/ProgramRun.h"

namespace {
// The level order's fixed facts, by hand from the documents: the trivia positions the game skips,
// the chapters' first positions and lengths (trivia included), the boss each chapter is played with
// (the story map's Play writes 1, 5, 4; the boss-becoming level writes 5 for chapter 4).
const std::set<int> kTrivia = {4, 16, 24, 32, 39, 47, 54, 63, 70, 76, 83, 92, 103};
constexpr std::array<int, 5> kChapterStart = {6, 34, 65, 97, 108};
constexpr std::array<int, 4> kChapterLength = {28, 31, 32, 28};
constexpr std::array<int, 4> kChapterBoss = {1, 5, 4, 5};
// The hand-over level of chapter 2 shows the old boss (model 2) and saves the manager at its end.
constexpr std::array<int, 4> kHandOverBoss = {1, 2, 4, 5};
constexpr int kPositions = 125;
// The positions whose level rings the desk phone: the app it releases (its home-screen button and
// its slot in the phone arrays) and the conversation (the mail) it releases, which the road plays.
// Position 3 releases the first chat and its own script plays it; the interview (15) and stock
// market (67) buttons have no page and release nothing, so the phone does not ring for them.
struct Release {
    const char* app;
    int slot;
    int conversation;
};
const std::map<int, Release> kRinging = {{9, {"Chat", 0, 2}},       {18, {"Chat", 0, 3}},   {23, {"Mail", 3, 1}},
                                         {29, {"Dating", 1, 1}},    {35, {"Chat", 0, 4}},   {44, {"VideoCall", 2, 1}},
                                         {49, {"Dating", 1, 2}},    {53, {"Mail", 3, 2}},   {57, {"Chat", 0, 5}},
                                         {61, {"VideoCall", 2, 2}}, {72, {"Dating", 1, 3}}, {74, {"Mail", 3, 3}},
                                         {85, {"Dating", 1, 4}}};
// What a won conversation (a replied mail) pays when its reward is collected.
constexpr int kConversationCash = 100;
constexpr int kMailSlot = 3;
// What the story map pays for a milestone and for a chapter's final reward (the map's settings), and
// the final reward's entry in a chapter's reward statuses.
constexpr int kMilestoneCash = 500;
constexpr int kFinalRewardCash = 2000;
constexpr int kFinalRewardEntry = 3;

// The chapter (1 to 4) a first run counts a position in; 0 before chapter 1.
int ChapterOf(int position) {
    int chapter = 0;
    for (int k = 0; k < 4; ++k)
        if (position >= kChapterStart[k]) chapter = k + 1;
    return chapter;
}

// Error lines the game means: the trivia skip's and the timeline scenes' own lines, and the advert
// facade's line for an interstitial that does not show (a level that ends again while its first
// end's advert is on screen, as the kiss's beats past a full meter do).
bool ExpectedError(const std::string& line) {
    static const std::regex meant(
        R"(\[error\] (Skipping level is : \d+|CorrectAnswer : \d+|OnTimelineFinished|Level finish|)"
        R"(CanShowAd_Upgrade \d : (True|False)|Interstitial not shown at Level_Completed))");
    return std::regex_match(line, meant);
}

// What a first run's counters should read, advanced by the order's rules as the run goes.
struct Expected {
    int played = 0;             // `TotalLevelsPlayed`
    std::array<int, 6> bars{};  // `StoryFillBarStatus`
    // A level's result page at `position`: one level played, counted in the bar of the chapter
    // playing from chapter 1 on; the intros move on without a result page.
    void Level(int chapter, int position) {
        if (position <= 1) return;
        ++played;
        if (chapter) ++bars[chapter - 1];
    }
    // The trivia skip onto `position` + 1: counted as a level, and in the bar past chapter 1's start.
    void Skip(int position) {
        ++played;
        if (position + 1 > kChapterStart[0]) ++bars[ChapterOf(position) - 1];
    }
};

class Road {
public:
    explicit Road(const ProgramRun& run) : program_(std::make_unique<PipedProgram>(run.Folder())), run_(run) {}

    bool Started() const { return program_->Started(); }
    int Quit() {
        if (!program_->Send("quit")) return -1;
        return program_->Finish();
    }

    const nlohmann::json& Refresh() {
        dump_ = program_->Dump();
        if (dump_.is_discarded()) ADD_FAILURE() << "the program stopped answering\n" << Tail();
        return dump_;
    }
    const nlohmann::json& Dump() const { return dump_; }
    bool Alive() const { return !dump_.is_discarded(); }
    const nlohmann::json& Progress() const { return dump_.at("game").at("progress"); }
    bool LevelMade() const { return !dump_.at("game").at("level").is_null(); }

    void Send(const std::string& line) {
        if (!program_->Send(line)) ADD_FAILURE() << "the program closed its input at \"" << line << "\"\n" << Tail();
    }

    // The first active object whose path matches `pattern` whole; empty when none.
    std::string Find(const std::string& pattern) const {
        const std::regex re(pattern);
        for (const auto& o : dump_.at("objects")) {
            const std::string path = o.at("path");
            if (std::regex_match(path, re)) return path;
        }
        return {};
    }
    bool Shows(const std::string& path) const { return !Find("(.*/)?" + path).empty(); }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& entry : dump_.at("log"))
            if (entry.at("text").get<std::string>().find(text) != std::string::npos) ++n;
        return n;
    }

    // What the screen asks for between levels at `position`; false when nothing does. The story
    // map gives its rewards first, then is left by Play on the chapter that begins there (past the
    // order's end, the replay's).
    bool Interlude(int position) {
        int chapter = 5;
        for (int k = 0; k < 4; ++k)
            if (position == kChapterStart[k]) chapter = k + 1;
        const std::string play =
            ".*StoryMapPage/Viewport/Content/Chapter_" + std::to_string(chapter) + "/Unlocked/PlayButton";
        if (!Find(play).empty() && CollectStoryReward()) return true;
        for (const std::string& button :
             {std::string(".*AdvertPage/Close"), std::string(".*AngleSavageClaim/\\w+/(Claim|AngelClaim|SavageClaim)"),
              std::string(".*PromotionAnimation/TapToStart"), play}) {
            if (const std::string path = Find(button); !path.empty()) {
                Send("tap " + path);
                Send("frames 30");
                return true;
            }
        }
        // The promotion's cut-scene and the claim page before their buttons show.
        if (Shows("Canvas/PromotionAnimation") || Shows("Canvas/AngleSavageClaim")) {
            Send("frames 30");
            return true;
        }
        if (Shows("Canvas/ClosetPage") && Shows("Canvas/UpgradeBackButton")) {
            Send("tap Canvas/UpgradeBackButton");
            Send("frames 30");
            return true;
        }
        // The office view a ninth level opens holds its buttons until a first choice: the desk area,
        // then placing a desk the player owns.
        if (Shows("OfficeSetPage/Help_1")) {
            if (const std::string place = Find(".*OfficeUpgradeFooter/Area_1/Item_\\d+/Equip/Place"); !place.empty()) {
                Send("tap " + place);
            } else {
                Send("tap OfficeAreas/AreaButtons/Desk");
            }
            Send("frames 30");
            return true;
        }
        if (Shows("OfficeUpgradeFooterBar/Bar/Back")) {
            Send("tap OfficeUpgradeFooterBar/Bar/Back");
            Send("frames 30");
            return true;
        }
        if (Shows("Canvas/HoldToRun")) {
            Walk();
            return true;
        }
        return false;
    }

    // On the story map before Play: the first reward it offers, a chapter's milestones before its
    // final reward, collected by a tap; the coins' flight and the cash's count-up are waited out, as
    // a player watches them, before the next tap. Checked: the cash rises by the map's amount once,
    // the reward reads collected (the final closes the whole chapter) and its claimable look is gone.
    // False when the map offers nothing more.
    bool CollectStoryReward() {
        static const std::regex reward(R"(.*StoryMapPage/Viewport/Content/Chapter_(\d)/)"
                                       R"((Progress/Milestone_(\d)|FinalReward)/Claimable)");
        std::string claimable = Find(".*StoryMapPage/Viewport/Content/Chapter_\\d/Progress/Milestone_\\d/Claimable");
        if (claimable.empty()) claimable = Find(".*StoryMapPage/Viewport/Content/Chapter_\\d/FinalReward/Claimable");
        std::smatch parts;
        if (claimable.empty() || !std::regex_match(claimable, parts, reward)) return false;
        const int chapter = std::stoi(parts[1]);
        const bool final = !parts[3].matched;
        const int entry = final ? kFinalRewardEntry : std::stoi(parts[3]) - 1;
        SCOPED_TRACE("chapter " + std::to_string(chapter) +
                     (final ? "'s final reward" : "'s milestone " + parts[3].str()));
        const std::string field = "StoryFillRewardStatus_" + std::to_string(chapter);
        const int cash = Progress().at("GameCoins");
        EXPECT_EQ(Progress().at(field)[entry].get<int>(), 1) << "a claimable look on a reward that is not claimable";
        Send("tap " + claimable.substr(0, claimable.size() - std::string("/Claimable").size()));
        Send("wait 3");
        Refresh();
        if (!Alive()) return false;
        EXPECT_EQ(Progress().at("GameCoins").get<int>(), cash + (final ? kFinalRewardCash : kMilestoneCash));
        const std::vector<int> statuses = Progress().at(field);
        for (int e = 0; e < static_cast<int>(statuses.size()); ++e) {
            if (e == entry || final) {
                EXPECT_EQ(statuses[e], 2) << "entry " << e;
            }
        }
        EXPECT_FALSE(Shows(claimable)) << "the reward still looks claimable";
        return true;
    }

    // Holds to run; at a gate lets go and declines it (or answers the personality test's first
    // answers and skips its result), then holds on until the walk reports its end.
    void Walk() {
        const int walked = Logged("Midpath walk completed");
        Send("press Canvas/HoldToRun");
        bool held = true;
        for (int step = 0; step < 400 && Alive(); ++step) {
            Send("frames 20");
            Refresh();
            if (!Alive()) return;
            const std::string gate = Find(".*(Midpath/\\w+/Panel/NoThanks|Q\\d/Answer1|Results/Miss)");
            if (!gate.empty()) {
                if (held) Send("release");
                held = false;
                Send("tap " + gate);
                continue;
            }
            if (Logged("Midpath walk completed") > walked) break;
            if (!held && Shows("Canvas/HoldToRun")) {
                Send("press Canvas/HoldToRun");
                held = true;
            }
        }
        if (held) Send("release");
        Send("frames 10");
    }

    // A script's commands, less what writes files or ends the program; a script that goes on through
    // the story map stops once the map shows, since the road does the map itself.
    void Play(const std::string& script) {
        std::ifstream in(std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/" + script);
        if (!in) ADD_FAILURE() << "no script " << script;
        for (std::string line; std::getline(in, line);) {
            const std::string verb = line.substr(0, line.find(' '));
            if (line.find("StoryMapPage/") != std::string::npos) {
                if (verb == "until") Send(line);
                break;
            }
            if (line.empty() || line[0] == '#' || verb == "quit" || verb == "screenshot" || verb == "dump") continue;
            Send(line);
        }
    }

    // The aim-and-hold level: the crosshair turns 30 degrees per 303 pixels over the five desks
    // (Anna at -60 to Ed at 60, Cleo ahead); it is held on whoever sleeps until the result page.
    void AimAtSleepers() {
        static const std::array<std::string, 5> staff = {"Anna", "Ben", "Cleo", "Dev", "Ed"};
        for (const char* line : {"frames 2", "until AimSleepers/Canvas/TapToStart active 5",
                                 "tap AimSleepers/Canvas/TapToStart", "until AimSleepers/Canvas/UI active 6"})
            Send(line);
        int aimed = 2;
        for (int step = 0; step < 200 && Alive(); ++step) {
            Send("wait 0.5");
            Refresh();
            if (!Alive() || Shows("Canvas/ResultPage")) break;
            for (int i = 0; i < 5; ++i) {
                if (!Shows("AimSleepers/Staff/" + staff[i] + "/Zzz") || i == aimed) continue;
                Send("drag AimSleepers/Canvas/UI/Crosshair " + std::to_string((i - aimed) * 303) + " 0 0.1");
                aimed = i;
                break;
            }
        }
        for (const char* line :
             {"until ResultPage/Panel/Screen/NextButton active 10", "tap ResultPage/Panel/Screen/NextButton", "wait 8"})
            Send(line);
    }

    // The desk phone once it can be tapped after the level's opening camera: the home screen, the
    // app that rang (its advert closed), and the conversation it released played through, the first
    // reply of each panel (the dating deck liked, the new mail opened and answered), to its won page,
    // whose reward reloads the level. Checked: the conversation is consumed, paid once, and saved.
    void OpenPhone(const Release& release) {
        SCOPED_TRACE(std::string("the ") + release.app + " conversation " + std::to_string(release.conversation));
        const nlohmann::json before = Progress();
        EXPECT_EQ(before.at("MobilePhoneAppsDataStore")[release.slot].get<int>(), release.conversation - 1)
            << "the ones released before were had";
        for (const std::string& line :
             {std::string("frames 2"), std::string("wait 2.3"), std::string("tap DeskPhone/Phone3d"),
              std::string("until Screen/Home active 6"), std::string("wait 1"),
              "tap Home/Apps/" + std::string(release.app), std::string("until AdvertPage/Close active 2"),
              std::string("tap AdvertPage/Close")})
            Send(line);
        if (!Converse(release)) return;
        Refresh();
        if (!Alive()) return;
        const nlohmann::json& after = Progress();
        EXPECT_EQ(after.at("MobilePhoneAppsDataStore")[release.slot].get<int>(), release.conversation);
        EXPECT_EQ(after.at("GameCoins").get<int>(), before.at("GameCoins").get<int>() + kConversationCash);
        if (release.slot == kMailSlot) {
            EXPECT_EQ(after.at("EmailsPhoneReadDataStore")[release.conversation - 1].get<int>(), 1);
        }
        EXPECT_FALSE(Shows("Canvas/PhoneHome")) << "the phone is put away with the reward";
        const std::optional<GameData> saved = run_.Saved();
        ASSERT_TRUE(saved) << "the save reads back after the conversation";
        EXPECT_EQ(saved->MobilePhoneAppsDataStore[release.slot], release.conversation);
        EXPECT_EQ(saved->GameCoins, after.at("GameCoins").get<int>());
    }

    // Answers what the open app shows until its won page, then takes the reward; false (a failure
    // added) when the conversation is lost or stops without an end.
    bool Converse(const Release& release) {
        std::set<std::string> answered;
        for (int step = 0; step < 120; ++step) {
            Send("wait 0.5");
            Refresh();
            if (!Alive()) return false;
            if (const std::string next = Find(".*Screen/\\w+Page/Won/Next"); !next.empty()) {
                Send("tap " + next);
                Send("frames 3");
                return true;
            }
            if (!Find(".*Screen/\\w+Page/Lost").empty()) {
                ADD_FAILURE() << "the first replies lost the conversation";
                return false;
            }
            // The mail just delivered, then its reply and first answer; the deck's like, a card at a time.
            const std::string mail = std::to_string(release.conversation);
            for (const std::string& pattern :
                 {std::string(".*Screen/\\w+Page/Panel\\d/Option1"), std::string(".*Screen/DatingPage/Deck/Cards/Like"),
                  ".*EmailsPage/Open/Mail" + mail + "/Answers/Option1", ".*EmailsPage/Open/Mail" + mail + "/Bar/Reply",
                  ".*EmailsPage/Inbox/List/Mail" + mail}) {
                const std::string path = Find(pattern);
                if (path.empty() || (answered.contains(path) && !path.ends_with("/Like"))) continue;
                answered.insert(path);
                Send("tap " + path);
                break;
            }
        }
        ADD_FAILURE() << "the conversation did not end; on screen: " << Screen();
        return false;
    }

    // The pages and panels shown, for a failure message.
    std::string Screen() const {
        std::string out;
        for (const auto& o : dump_.at("objects")) {
            const std::string path = o.at("path");
            if ((path.starts_with("Canvas/") || path.starts_with("Overlays/")) &&
                std::count(path.begin(), path.end(), '/') <= 2)
                out += path + " ";
        }
        return out;
    }
    std::string Tail() const {
        const std::string log = run_.Log();
        return log.size() > 4000 ? log.substr(log.size() - 4000) : log;
    }

private:
    std::unique_ptr<PipedProgram> program_;
    const ProgramRun& run_;
    nlohmann::json dump_;
};

std::array<int, 6> Bars(const nlohmann::json& progress) {
    return progress.at("StoryFillBarStatus").get<std::array<int, 6>>();
}
}  // namespace

TEST(WholeGame, PlaysEveryLevelFromAnEmptyDataFolderIntoTheReplayChapter) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("whole-game");
    Road road(run);
    ASSERT_TRUE(road.Started());

    Expected expected;
    int position = -1;  // the position whose level the road is at
    int last = -1;      // the last position the road played or stepped over from there
    std::set<int> played, handedOver, phoned;
    bool replaying = false, done = false;
    for (int step = 0; step < 5000 && !done && !testing::Test::HasFailure(); ++step) {
        road.Refresh();
        ASSERT_TRUE(road.Alive());
        if (road.Progress().is_null()) {  // the loading screen
            road.Send("frames 30");
            continue;
        }
        const int current = road.Progress().at("CurrentLevel");
        if (position < 0) {  // a new game: the first count it starts from
            position = last = current;
            expected.played = road.Progress().at("TotalLevelsPlayed");
        }
        if (kTrivia.contains(current)) {  // the skip is due once the promotion, if any, has played
            if (!road.Interlude(current)) road.Send("frames 30");
            continue;
        }
        if (current != position && current != last) {
            SCOPED_TRACE("from position " + std::to_string(position) + " to " + std::to_string(current));
            // The game skips the trivia positions between; past the end only the story map follows.
            for (int p = last + 1; p < current; ++p) {
                ASSERT_TRUE(kTrivia.contains(p)) << "position " << p << " was passed over";
                expected.Skip(p);
            }
            if (replaying) {
                EXPECT_EQ(current, kChapterStart[4] + 1) << "the replay's first level leads on to the next";
                done = true;
            }
            position = last = current;
            EXPECT_EQ(road.Progress().at("TotalLevelsPlayed").get<int>(), expected.played);
            EXPECT_EQ(Bars(road.Progress()), expected.bars);
            const std::optional<GameData> saved = run.Saved();
            ASSERT_TRUE(saved) << "the save reads back after the level";
            EXPECT_EQ(saved->CurrentLevel, current);
            EXPECT_EQ(saved->TotalLevelsPlayed, expected.played);
            EXPECT_EQ(std::vector<int>(saved->StoryFillBarStatus.begin(), saved->StoryFillBarStatus.end()),
                      std::vector<int>(expected.bars.begin(), expected.bars.end()));
            continue;
        }
        if (road.Interlude(position)) continue;
        if (position == kPositions || road.Progress().at("ShowDirectStory").get<bool>()) {
            road.Send("frames 30");  // the story map is due
            continue;
        }
        if (!road.LevelMade()) {
            road.Send("frames 30");
            continue;
        }
        // At a chapter's first level: the chapter, its boss and the bars of the chapters before.
        for (int k = 0; k < 4; ++k) {
            if (position != kChapterStart[k] || handedOver.contains(k)) continue;
            handedOver.insert(k);
            SCOPED_TRACE("the hand-over to chapter " + std::to_string(k + 1));
            EXPECT_EQ(road.Progress().at("StoryLevelPlayingIndex").get<int>(), k + 1);
            EXPECT_EQ(road.Progress().at("BossSelectedIndex").get<int>(), kHandOverBoss[k]);
            if (k > 0) {
                EXPECT_EQ(Bars(road.Progress())[k - 1], kChapterLength[k - 1]);
                EXPECT_FALSE(road.Shows("Canvas/Hud/UpgradeButtons/StoryAlert"))
                    << "the chapter's rewards were all collected";
            }
            EXPECT_EQ(Bars(road.Progress())[k], 0);
        }
        for (int k = 0; k < 4; ++k) {  // the chapter's boss from its second level on
            if (position == kChapterStart[k] + 1) {
                EXPECT_EQ(road.Progress().at("BossSelectedIndex").get<int>(), kChapterBoss[k]) << "chapter " << k + 1;
            }
        }
        if (position == kChapterStart[4] && road.Progress().at("StoryLevelPlayingIndex").get<int>() == 5)
            replaying = true;
        const RouteStep* route = RouteAt(position);
        ASSERT_TRUE(route) << "no play script for position " << position;
        ASSERT_FALSE(played.contains(position) && !replaying)
            << "position " << position << " did not lead on; on screen: " << road.Screen() << "\n"
            << road.Tail();
        if (const auto ringing = kRinging.find(position); ringing != kRinging.end() && !phoned.contains(position)) {
            phoned.insert(position);  // the reward reloads the level, which then plays from its opening
            road.OpenPhone(ringing->second);
            continue;
        }
        played.insert(position);
        if (route->aimsAtSleepers) {
            road.AimAtSleepers();
        } else {
            road.Play(route->script);
        }
        for (int p = position; p <= route->Last(); ++p) expected.Level(replaying ? 5 : ChapterOf(p), p);
        last = route->Last();
    }
    ASSERT_TRUE(done) << "the road ended at position " << position << "; on screen: " << road.Screen() << "\n"
                      << road.Tail();
    for (const RouteStep& route : LevelRoute()) EXPECT_TRUE(played.contains(route.position)) << route.script;

    // At the end: the replay chapter is the one playing, with chapter 4's boss, and the bars hold
    // every chapter's levels (28, 31, 32 and 28).
    EXPECT_EQ(road.Progress().at("StoryLevelPlayingIndex").get<int>(), 5);
    EXPECT_EQ(road.Progress().at("BossSelectedIndex").get<int>(), 5);
    EXPECT_EQ(road.Progress().at("StoryFillBarStatus")[4].get<int>(), 1);

    // The end figures worked out from the rules (FirstRunFigures.cpp), once the replay's second level
    // has walked its walk, against the dump and the save read back.
    for (int step = 0; step < 20 && !road.Shows("Canvas/HoldToRun"); ++step) {
        road.Send("frames 30");
        road.Refresh();
    }
    road.Walk();
    road.Refresh();
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << "the save reads back at the end";
    const FirstRunFigures& figures = FirstRunEnd();
    GameData::ForEachField<false>(
        [&](const char* name, const auto& expected, const auto& inSave) {
            if (!figures.stated.contains(name)) return;
            EXPECT_EQ(road.Progress().at(name), nlohmann::json(expected)) << name << " in the dump";
            EXPECT_EQ(inSave, expected) << name << " in the save";
        },
        figures.record, *saved);

    for (const std::string call : road.Dump().at("serviceCalls"))
        EXPECT_TRUE(call.find("ShowRewarded(") == std::string::npos) << "a rewarded video was asked for: " << call;
    EXPECT_EQ(road.Quit(), 0) << road.Tail();

    std::istringstream log(run.Log());
    for (std::string line; std::getline(log, line);) {
        if (!line.starts_with("[error]")) continue;
        EXPECT_TRUE(ExpectedError(line)) << line;
    }
}

// The phone's content keeps the promises the code relies on: no level releases more conversations
// than the tables script (chat 5, dating 4, video calls 2) or more mails than the inbox holds; each
// phone row's level asset, once it exists, carries the row's app and count, and no other asset
// carries an app; the records hold every line and label their table's cells use; and only the
// lost page of a conversation replays it, only a won page pays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/levels/laptop_phone_outings/ChattingInPhone.h"
#include "game/levels/laptop_phone_outings/EmailsInPhone.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"

namespace fs = std::filesystem;

namespace {
// `index` is how many conversations or mails the level releases, not a place in a list. The
// Interview and StockMarket rows carry 0, as the limits in the first test do not cover those two
// apps.
struct PhoneRow {
    int number;  // the level asset "GameLevels/<number>"
    const char* app;
    int index;
};
// The phone rows of the level map, by level number.
const PhoneRow kRows[] = {{3, "Messages", 1},     {8, "Messages", 2}, {11, "Interview", 0}, {97, "Messages", 3},
                          {18, "Emails", 1},      {33, "Dating", 1},  {61, "Messages", 4},  {100, "VideoCall", 1},
                          {119, "Dating", 2},     {35, "Emails", 2},  {46, "Messages", 5},  {55, "VideoCall", 2},
                          {12, "StockMarket", 0}, {39, "Dating", 3},  {42, "Emails", 3},    {121, "Dating", 4}};
// Indexed by the integer an asset may write for its app, so the order has to follow those
// integers: 2 stands for "Dating".
const char* const kApps[] = {"None", "Messages", "Dating", "VideoCall", "Emails", "Interview", "StockMarket"};

// The defaults describe a level without a phone, and they are also the result for a file that
// cannot be parsed or has no components.
struct LevelPhone {
    std::string app = "None";
    int index = 0;
};

// The app and count an asset's LevelController sets, read from its file as content writes them.
LevelPhone ReadLevelPhone(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json asset = nlohmann::json::parse(text.str(), nullptr, false, true);
    LevelPhone out;
    // Parsing does not throw here, so bad JSON arrives as a discarded value and reads as "None".
    // For a phone row that still fails later, because its row names an app.
    if (asset.is_discarded() || !asset.contains("components")) return out;
    // The whole list is searched, so the controller is found wherever it stands. With more than
    // one, the count comes from the last.
    for (const nlohmann::json& c : asset["components"]) {
        if (c.value("type", "") != "LevelController") continue;
        if (c.contains("MobileAppActivteReff")) {
            const nlohmann::json& app = c["MobileAppActivteReff"];
            out.app = app.is_number_integer() ? kApps[app.get<int>()] : app.get<std::string>();
        }
        out.index = c.value("AppLevelIndex", 0);
    }
    return out;
}

// Keyed by level number, taken from the file name, so each JSON file in the folder needs a name
// that starts with a number; `std::stoi` throws otherwise. A missing folder gives an empty map,
// and the loops over the assets then have nothing to check.
std::map<int, LevelPhone> LevelAssets() {
    std::map<int, LevelPhone> out;
    const fs::path dir = eng::Resources::ContentRoot() + "/resources/GameLevels";
    if (!fs::is_directory(dir)) return out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        out[std::stoi(entry.path().stem().string())] = ReadLevelPhone(entry.path());
    }
    return out;
}

// The phone in the player's hand, made from its prefab with no game around it.
struct Phone {
    // Members are built before this body runs, so the engine already exists when the prefab is
    // made. `root` stays null if the load fails, which is why each test asserts it before calling
    // `Home`.
    Phone() {
        eng::Log::SetEcho(false);
        root = eng::SceneLoader::Instantiate("Prefabs/Phone/PhoneHome");
    }
    // Dereferences `root` and the component without a check, so it may be called only once `root`
    // is known to be set.
    PhoneInteractionScript& Home() const { return *root->GetComponent<PhoneInteractionScript>(); }
    ChattingInPhone& Page(const eng::Ref<eng::GameObject>& page) const {
        return *page->GetComponent<ChattingInPhone>();
    }

    eng::Engine engine;
    eng::GameObject* root = nullptr;
};

// Climbs the parents from `object` itself, so an object counts as below itself. A null on either
// side gives false.
bool Below(const eng::GameObject* object, const eng::GameObject* ancestor) {
    for (const eng::GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The buttons under `root` bound to `method`.
std::vector<eng::GameObject*> BoundTo(const eng::GameObject& root, const std::string& method) {
    std::vector<eng::GameObject*> out;
    for (eng::Button* button : root.GetComponentsInChildren<eng::Button>(true)) {
        for (const eng::EventBinding& b : button->OnClick) {
            // Accepts the bare method name or one qualified by a class. The dot keeps a longer
            // name with the same ending from matching. A button with two matching bindings is
            // listed twice, so a count of one also rules out a doubled binding.
            if (b.Method == method || b.Method.ends_with("." + method)) out.push_back(&button->Owner());
        }
    }
    return out;
}
}  // namespace

TEST(PhoneContent, NoLevelReleasesMoreThanTheAppsHold) {
    Phone phone;
    ASSERT_TRUE(phone.root) << "the phone prefab does not load";
    // The conversation limits are fixed numbers, tied to the records by the size checks further
    // down, while the mail limit is counted from the prefab's own list. Apps not named here are
    // skipped.
    const std::map<std::string, int> limits = {
        {"Messages", 5},
        {"Dating", 4},
        {"VideoCall", 2},
        {"Emails", phone.root->Find("Screen/EmailsPage/Inbox/List")->ChildCount()},
    };
    for (const auto& [number, level] : LevelAssets()) {
        auto limit = limits.find(level.app);
        if (limit == limits.end()) continue;
        EXPECT_LE(level.index, limit->second)
            << "GameLevels/" << number << " releases " << level.index << " of " << level.app;
        EXPECT_GE(level.index, 1) << "GameLevels/" << number << " carries " << level.app << " and releases nothing";
    }
    EXPECT_EQ(phone.Home().AllMessagesTextsReff.size(), 5u);
    EXPECT_EQ(phone.Home().AllDatingTextsReff.size(), 4u);
    EXPECT_EQ(phone.Home().AllVideoCallTextsReff.size(), 2u) << "calls 3 and 4 have no ending";
    // The table is held to the limits as well, which covers a phone row whose asset does not exist
    // yet.
    for (const PhoneRow& row : kRows) {
        auto limit = limits.find(row.app);
        if (limit != limits.end()) {
            EXPECT_LE(row.index, limit->second) << "phone row GameLevels/" << row.number;
        }
    }
}

// Checks both directions: first each row against its asset, then each remaining asset against the
// table. A level that gains a phone app therefore needs a row in `kRows`, or the second loop
// fails.
TEST(PhoneContent, EachPhoneRowsAssetCarriesTheRowAndNoOtherAssetCarriesAnApp) {
    const std::map<int, LevelPhone> assets = LevelAssets();
    std::set<int> rows;
    for (const PhoneRow& row : kRows) {
        rows.insert(row.number);
        auto asset = assets.find(row.number);
        if (asset == assets.end()) continue;  // the level is not built yet
        EXPECT_EQ(asset->second.app, row.app) << "GameLevels/" << row.number;
        EXPECT_EQ(asset->second.index, row.index) << "GameLevels/" << row.number;
    }
    for (const auto& [number, level] : assets) {
        if (rows.count(number)) continue;
        EXPECT_EQ(level.app, "None") << "GameLevels/" << number << " is not a phone row";
    }
}

// Every cell's exchange, line, reply labels and next panel exist, each conversation starts on both
// buttons of panel 1, and an ending cell says won or lost.
TEST(PhoneContent, TheRecordsHoldWhatTheirStageTablesUse) {
    Phone phone;
    ASSERT_TRUE(phone.root);
    const PhoneInteractionScript& home = phone.Home();
    struct App {
        const char* name;
        const eng::Ref<eng::GameObject>& page;
        const std::vector<AllMessagesTexts>& records;
    };
    const App apps[] = {{"chat", home.PhoneChattingPage, home.AllMessagesTextsReff},
                        {"dating", home.PhoneDatingAppPage, home.AllDatingTextsReff},
                        {"video call", home.PhoneVideoCallPage, home.AllVideoCallTextsReff}};
    for (const App& app : apps) {
        const ChattingInPhone& page = phone.Page(app.page);
        // Holds conversation and button as one number, conversation times ten plus button:
        // conversation 3 with button 2 gives 32. The loop after the cells looks for both numbers
        // of each record.
        std::set<int> started;
        for (const PhoneStageCell& cell : page.StageTable) {
            const std::string where = std::string(app.name) + " " + std::to_string(cell.N) + " stage " +
                                      std::to_string(cell.Stage) + " button " + std::to_string(cell.Button);
            // Conversations count from 1, and the number less one indexes the records below, so
            // both bounds have to be fatal.
            ASSERT_GE(cell.N, 1) << where;
            ASSERT_LE(cell.N, static_cast<int>(app.records.size())) << where << ": no record";
            const AllMessagesTexts& record = app.records[cell.N - 1];
            if (cell.Stage == 1) started.insert(cell.N * 10 + cell.Button);
            // Lines count from 1, so the last valid line equals the list's size. The same holds
            // for stages and panels below.
            EXPECT_LE(cell.Line, static_cast<int>(record.FriendMessageString.size())) << where << ": no line";
            const auto& replies = cell.Button == 1 ? record.ReplyMessageString_1 : record.ReplyMessageString_2;
            EXPECT_LE(cell.Stage, static_cast<int>(replies.size())) << where << ": no reply label";
            EXPECT_LE(cell.Stage, static_cast<int>(page.OptionsArray.size())) << where;
            EXPECT_LE(cell.Panel, static_cast<int>(page.OptionsArray.size())) << where << ": no panel";
            EXPECT_LE(cell.Exchange, static_cast<int>(page.MyMessages.size())) << where << ": no player bubble";
            // Strictly less, unlike the player's bubbles: exchange 3 needs at least three player
            // bubbles but four contact bubbles.
            EXPECT_LT(cell.Exchange, static_cast<int>(page.FriendMessages.size())) << where << ": no contact bubble";
            if (cell.EndsConversation()) {
                EXPECT_NE(cell.Ends, PhoneStageEnd::None) << where << ": ends neither way";
            }
        }
        // Runs over the records instead of the cells, so a conversation that no cell mentions is
        // caught too.
        for (int n = 1; n <= static_cast<int>(app.records.size()); ++n) {
            EXPECT_TRUE(started.count(n * 10 + 1) && started.count(n * 10 + 2)) << app.name << " " << n;
            EXPECT_FALSE(app.records[n - 1].FriendMessageString.empty()) << app.name << " " << n;
        }
    }
}

// Finds the buttons by the method they are bound to, not by name, and then checks which page they
// sit under. Exactly one of each per conversation page is required, so a second retry or next
// button elsewhere on the page fails.
TEST(PhoneContent, OnlyALostPageReplaysAndOnlyAWonPagePays) {
    Phone phone;
    ASSERT_TRUE(phone.root);
    const PhoneInteractionScript& home = phone.Home();
    for (const eng::Ref<eng::GameObject>& page :
         {home.PhoneChattingPage, home.PhoneDatingAppPage, home.PhoneVideoCallPage}) {
        const ChattingInPhone& conversation = phone.Page(page);
        const std::vector<eng::GameObject*> retry = BoundTo(*page, "RetryButtonPressed");
        ASSERT_EQ(retry.size(), 1u) << page->Path();
        EXPECT_TRUE(Below(retry[0], conversation.LF_Page.Get())) << retry[0]->Path();
        const std::vector<eng::GameObject*> next = BoundTo(*page, "NextButtonPressed");
        ASSERT_EQ(next.size(), 1u) << page->Path();
        EXPECT_TRUE(Below(next[0], conversation.LC_Page.Get())) << next[0]->Path();
    }
    // Mail has no retry at all, so only its next button is placed, under `LC_Page` as in the
    // conversations.
    EXPECT_TRUE(BoundTo(*home.EmailsPage, "RetryButtonPressed").empty());
    const EmailsInPhone& mail = *home.EmailsPage->GetComponent<EmailsInPhone>();
    const std::vector<eng::GameObject*> next = BoundTo(*home.EmailsPage, "NextButtonPressed");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(Below(next[0], mail.LC_Page.Get()));
}

// The inbox's entries set the count, and each parallel list must match it. Adding a mail means
// extending all of them together.
TEST(PhoneContent, EveryMailHasItsPlaceBarAnswersAndEntry) {
    Phone phone;
    ASSERT_TRUE(phone.root);
    const EmailsInPhone& mail = *phone.Home().EmailsPage->GetComponent<EmailsInPhone>();
    const int mails = mail.EmailsBarParent->ChildCount();
    EXPECT_LE(mails, 20) << "the read flags hold 20 mails";
    EXPECT_EQ(static_cast<int>(mail.EmailPositionsData.size()), mails);
    EXPECT_EQ(static_cast<int>(mail.JunkReplyParent.size()), mails);
    EXPECT_EQ(static_cast<int>(mail.OptionsArray.size()), mails);
    EXPECT_EQ(mail.EmailOpenDataParent->ChildCount(), mails);
    for (int n = 0; n < mails; ++n) {
        const eng::Button* entry = mail.EmailsBarParent->Child(n)->GetComponent<eng::Button>();
        ASSERT_TRUE(entry) << n;
        ASSERT_EQ(entry->OnClick.size(), 1u) << n;
        // Children count from 0 but mails from 1, so the first entry must pass 1. Reordering the
        // entries without changing their arguments fails here.
        EXPECT_EQ(entry->OnClick[0].Int, n + 1) << "entry " << n << " opens mail " << n + 1;
    }
}

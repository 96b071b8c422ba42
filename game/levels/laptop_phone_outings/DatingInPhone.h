// The dating app's page: a deck of profile cards accepted or rejected one by one, then a match
// banner and a chat with the card accepted last (a random avatar when none was), played on the
// chat's conversation engine with the dating records, counter, stage table and analytics feature.
// The first dating visit keeps reject disabled, so every card is accepted.
// Limits: the deck lives until the scene reloads; Retry replays the chat alone.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/levels/laptop_phone_outings/ChattingInPhone.h"

class DatingInPhone : public ChattingInPhone {
public:
    static constexpr float kCardOut = 1200.0f;
    static constexpr float kCardSeconds = 0.5f;

    ObjectList DatingImages;
    int PicIndex = 0;
    int AcceptedCharacter = 0;
    ObjectRef DatingPicsMainParent;
    ObjectRef DatingPicsParent;
    ObjectRef FoundMatch;
    ObjectRef HelpHandImage;
    eng::Ref<eng::Button> RejectButton;
    std::vector<eng::Ref<eng::UiImage>> FriendIconsReff;
    // One avatar per card, in deck order: a colour stands in for each picture.
    std::vector<eng::Color> FriendIconsPicReff;

    void OnEnable() override;
    void AcceptButtonClicked();
    void RejectButtonClicked();
    eng::Task FoundMatchNow();

protected:
    int Slot() const override { return 1; }
    MyAnalyticsManager::PhoneLevelFeature Feature() const override {
        return MyAnalyticsManager::PhoneLevelFeature::Dating;
    }
    const std::vector<AllMessagesTexts>* Records() const override;
    void ReadRecord(const AllMessagesTexts&) override {}
    void BeforeRetry() override { AcceptedCharacter = 0; }

private:
    void DeckButton(bool accept);
    void ShowAvatar();

    ENG_REFLECT(DatingInPhone)
};

// The video-call app's page: a call with a character figure per call and the player's own figure,
// on the chat's conversation engine with the video-call records, counter, stage table, slower
// timing and analytics feature. The contact's lines come with voices; the figures switch between
// "Talk" and "Idle" as the exchange goes on. There is no scrolling.
// Limits: calls beyond the figures authored show none.
#pragma once

#include "engine/animation/Animator.h"
#include "game/core/SoundSource.h"
#include "game/levels/laptop_phone_outings/ChattingInPhone.h"

class VideoCallInPhone : public ChattingInPhone {
public:
    static constexpr float kCrossFade = 0.01f;

    std::vector<VoiceClip> FriendAudios;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<eng::Ref<eng::Animator>> AICharacrters;
    eng::Ref<eng::Animator> AICharReff;
    eng::Ref<eng::Animator> PlayerCharacrter;

protected:
    int Slot() const override { return 2; }
    MyAnalyticsManager::PhoneLevelFeature Feature() const override {
        return MyAnalyticsManager::PhoneLevelFeature::VideoCalls;
    }
    const std::vector<AllMessagesTexts>* Records() const override;
    void ReadRecord(const AllMessagesTexts& record) override;
    void StartScrolled() override;
    void BeforeSave() override;
    int AnswerTypingSeconds() const override { return 2; }
    double AfterContactSeconds() const override { return 1.5; }
    void OnPlayerLine(int time) override;
    void OnContactLine(int line, int time) override;
    void OnPanelOpened(int panel) override;
    void AfterExchange(int friendBubble) override;

private:
    ENG_REFLECT(VideoCallInPhone)
};

/*
 * Fills in the chat engine's hooks for a call: `BeforeSave` picks the figure for the current call,
 * and during an exchange the talking pose passes from the player to the contact and then back to
 * rest. `AICharReff`, set in `BeforeSave`, is the contact figure that the later hooks animate.
 */
#include "game/levels/laptop_phone_outings/VideoCallInPhone.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"

namespace {
void CrossFade(const eng::Ref<eng::Animator>& figure, const char* state) {
    if (figure) figure->CrossFade(state, VideoCallInPhone::kCrossFade);
}
}  // namespace

const std::vector<AllMessagesTexts>* VideoCallInPhone::Records() const {
    return PhoneInteractionReff ? &PhoneInteractionReff->AllVideoCallTextsReff : nullptr;
}

void VideoCallInPhone::ReadRecord(const AllMessagesTexts& record) {
    FriendAudios = record.FriendAudios;
    ChattingInPhone::ReadRecord(record);
}

// The contact speaks first unseen: the first bubble stays invisible while its line still plays.
void VideoCallInPhone::StartScrolled() {
    if (!FriendMessages.empty() && FriendMessages[0]) FriendMessages[0]->SetLocalScale(glm::vec3(0.0f));
}

void VideoCallInPhone::BeforeSave() {
    // Every figure is hidden first, so at most the current call's figure is left showing.
    for (const auto& figure : AICharacrters) {
        if (figure) figure->Owner().SetActive(false);
    }
    const int call = Counter();
    if (call < 0 || call >= static_cast<int>(AICharacrters.size()) || !AICharacrters[call]) {
        eng::Log::Error(eng::Str(Owner().Path(), ": `AICharacrters` has no figure for call ", call + 1));
        // Null makes the later cross-fades of the contact skip, so the call can go on without a
        // figure.
        AICharReff = nullptr;
        return;
    }
    AICharReff = AICharacrters[call];
    AICharReff->Owner().SetActive(true);
}

void VideoCallInPhone::OnPlayerLine(int) { CrossFade(PlayerCharacrter, "Talk"); }

void VideoCallInPhone::OnContactLine(int line, int time) {
    const int clip = line - 1;
    if (clip >= 0 && clip < static_cast<int>(FriendAudios.size()) && FriendAudios[clip].Exists() && MainAudioSource) {
        const VoiceClip& voice = FriendAudios[clip];
        MainAudioSource->PlayTone(voice.Frequency, voice.Seconds, voice.Wave);
    }
    // At time 0 the voice plays but both figures keep their pose.
    if (time == 0) return;
    CrossFade(PlayerCharacrter, "Idle");
    CrossFade(AICharReff, "Talk");
}

void VideoCallInPhone::OnPanelOpened(int panel) { eng::Log::Info(eng::Str(panel, " : : ", OptionsArray.size())); }

void VideoCallInPhone::AfterExchange(int) { CrossFade(AICharReff, "Idle"); }

ENG_REFLECT_IMPL(VideoCallInPhone, ChattingInPhone,
                 ENG_FIELDS(MainAudioSource, AICharacrters, AICharReff, PlayerCharacrter), ENG_METHODS())

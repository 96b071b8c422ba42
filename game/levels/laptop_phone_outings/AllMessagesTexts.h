// One scripted phone conversation, as content writes it: the title, the contact's name, the
// contact's lines, the two reply labels of each stage and a voice per line (read by the video
// calls only). Voices are tones for now; a voice with no frequency is a line without a clip.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"

struct VoiceClip {
    float Frequency = 0.0f;
    float Seconds = 0.0f;
    eng::Waveform Wave = eng::Waveform::Triangle;

    bool Exists() const { return Frequency > 0.0f && Seconds > 0.0f; }

    ENG_RECORD(VoiceClip)
};

struct AllMessagesTexts {
    std::string MainText;
    std::string FriendNameTxt;
    bool WeStartFirst = false;
    std::vector<std::string> FriendMessageString;
    std::vector<std::string> ReplyMessageString_1;
    std::vector<std::string> ReplyMessageString_2;
    std::vector<VoiceClip> FriendAudios;

    ENG_RECORD(AllMessagesTexts)
};

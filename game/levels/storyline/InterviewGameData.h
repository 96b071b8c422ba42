// The data of one interview the player holds for the boss: the candidate, the job the boss names,
// his voice, and the questions in order with their voices and answers. A resource loaded from
// "Interviews/<level>" (asset "InterviewGameData"); enumerations are stored as their numbers. The
// level works on its own copy, so the loaded asset never changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Resource.h"
#include "game/levels/laptop_phone_outings/AllMessagesTexts.h"

struct InterviewAns {
    std::string text;
    int ansType = 0;        // AnsType
    int animationType = 0;  // AnimationType
};

struct InterviewQueData {
    std::string question;
    VoiceClip MyAudio;
    std::vector<InterviewAns> interviewAns;
};

class InterviewGameData : public eng::Resource {
public:
    enum class InterviewGender { Male_Bob = 0, Male_Dave = 1, Female_Lora = 2, Male_Joe = 3, Male_Edward = 4 };
    enum class AnsType { Angel = 0, Devil = 1 };
    enum class AnimationType { None = 0, Happy = 1, Sad = 2 };

    int interviewGender = 0;  // InterviewGender
    std::string bossText = "Plumber";
    VoiceClip BossSound;
    std::vector<InterviewQueData> interviewQueDatas;

    // What breaks the limits for an answer panel of `buttons` buttons (at least one question, two
    // buttons or more, as many answers as buttons for every question); empty when the data fits.
    std::string Problem(int buttons) const;

    // Reads the asset's document; a fault is logged naming `where` and gives null.
    static std::shared_ptr<InterviewGameData> FromDocument(const nlohmann::json& j, const std::string& where);
};

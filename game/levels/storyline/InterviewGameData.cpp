/*
 * Turns a JSON document into the questions and answers of an interview and checks that they fit a
 * given answer panel. The loader registered at the end fetches the document and passes it to
 * `FromDocument`, whose helpers throw a `ContentError` naming the faulty spot; that is caught
 * there, logged and turned into null. `Problem` is a separate check, because the number of buttons
 * is known only to the level.
 */
#include "game/levels/storyline/InterviewGameData.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentError.h"

namespace {
using Json = nlohmann::json;

// A missing key gives the fallback, but a present one must be an integer: 2.0 or a null throws
// instead of being rounded or ignored.
int IntOr(const Json& object, const char* key, int fallback, const std::string& at) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) throw eng::ContentError(at + "." + key + ": should be a whole number");
    return it->get<int>();
}

// The result refers into `object` or to the shared empty list, so the document has to outlive it.
const Json& ListOr(const Json& object, const char* key, const std::string& at) {
    static const Json kEmpty = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_array()) throw eng::ContentError(at + "." + key + ": should be a list");
    return *it;
}

VoiceClip ReadVoice(const Json& object, const char* key, const std::string& at) {
    // A missing voice stays a default `VoiceClip`. The wave has no key here, so it keeps its
    // default as well.
    VoiceClip voice;
    const auto it = object.find(key);
    if (it == object.end()) return voice;
    const std::string here = at + "." + key;
    eng::asset::OnlyKeys(*it, {"Frequency", "Seconds"}, here);
    voice.Frequency = eng::asset::NumberOr(*it, "Frequency", 0.0f, here);
    voice.Seconds = eng::asset::NumberOr(*it, "Seconds", 0.0f, here);
    return voice;
}
}  // namespace

std::string InterviewGameData::Problem(int buttons) const {
    if (interviewQueDatas.empty()) return "it has no question";
    if (buttons < 2) return eng::Str("its answer panel has ", buttons, " button(s), two at least are needed");
    for (size_t q = 0; q < interviewQueDatas.size(); ++q) {
        const size_t answers = interviewQueDatas[q].interviewAns.size();
        // Surplus answers are accepted: three answers fit two buttons, and the third is simply not
        // shown. The cast cannot wrap a negative count, since fewer than two buttons were turned
        // away above.
        if (answers < static_cast<size_t>(buttons))
            return eng::Str("question ", q, " has ", answers, " answer(s) for ", buttons, " buttons");
    }
    return {};
}

std::shared_ptr<InterviewGameData> InterviewGameData::FromDocument(const Json& j, const std::string& where) {
    try {
        eng::asset::OnlyKeys(j, {"asset", "interviewGender", "bossText", "BossSound", "interviewQueDatas"},
                             "interview data");
        auto data = std::make_shared<InterviewGameData>();
        data->interviewGender = IntOr(j, "interviewGender", 0, "interview data");
        data->bossText = eng::asset::StringOr(j, "bossText", data->bossText, "interview data");
        data->BossSound = ReadVoice(j, "BossSound", "interview data");
        const Json& questions = ListOr(j, "interviewQueDatas", "interview data");
        for (size_t q = 0; q < questions.size(); ++q) {
            const std::string at = eng::Str("interviewQueDatas[", q, "]");
            eng::asset::OnlyKeys(questions[q], {"question", "MyAudio", "interviewAns"}, at);
            // The reference stays valid through the inner loop, which adds only to this question's
            // own answers; the outer list grows again only in the next round.
            InterviewQueData& question = data->interviewQueDatas.emplace_back();
            question.question = eng::asset::StringOr(questions[q], "question", "", at);
            question.MyAudio = ReadVoice(questions[q], "MyAudio", at);
            const Json& answers = ListOr(questions[q], "interviewAns", at);
            for (size_t a = 0; a < answers.size(); ++a) {
                const std::string here = eng::Str(at, ".interviewAns[", a, "]");
                eng::asset::OnlyKeys(answers[a], {"text", "ansType", "animationType"}, here);
                InterviewAns& answer = question.interviewAns.emplace_back();
                answer.text = eng::asset::StringOr(answers[a], "text", "", here);
                // Only the type is checked, not whether the number belongs to the enumeration, so
                // the level has to cope with unknown values.
                answer.ansType = IntOr(answers[a], "ansType", 0, here);
                answer.animationType = IntOr(answers[a], "animationType", 0, here);
            }
        }
        return data;
    } catch (const eng::ContentError& e) {
        eng::Log::Error(eng::Str(where, ": ", e.what()));
        // One fault drops the whole interview; the half-filled object is not handed out.
        return nullptr;
    }
}

namespace {
// The initializer runs for its side effect, registering the loader during static initialization;
// the stored value itself carries nothing.
const bool kLoaderRegistered = [] {
    eng::Resources::AddLoader("interview data", [](const std::string& path) -> std::shared_ptr<eng::Resource> {
        const auto j = eng::asset::LoadIfKind(path, "InterviewGameData");
        if (!j || j->is_null()) return nullptr;
        return InterviewGameData::FromDocument(*j, eng::Resources::ResourceFile(path));
    });
    return true;
}();
}  // namespace

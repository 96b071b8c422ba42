/*
 * Plays clips on SDL_mixer channels and maps the engine's voice ids onto them. Play fetches or
 * builds the clip's chunk, lets the mixer pick a channel and writes a new id in that channel's
 * slot of channelVoice_; later calls find the channel by searching for the id. Update drops chunks
 * whose clip has expired. Open must bring up both libraries, the audio subsystem and the device
 * before a backend exists, and the destructor undoes the last two.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"

namespace eng {
namespace {

int MixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    // Maps 0..1 to the mixer's integer steps of 0..128: 0.5 gives 64, and 0.3 gives 38.4, rounded
    // to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerBackend : public AudioBackend {
public:
    MixerBackend(const SdlLibrary& sdl, const MixerLibrary& mix)
        : sdl_(sdl), mix_(mix), channelVoice_(SdlMixerBackend::kChannels, 0) {}

    ~MixerBackend() override {
        // Order matters: channels stop before their chunks are freed, and the chunks go before the
        // device and the subsystem close.
        mix_.HaltChannel(-1);
        for (auto& [id, cached] : chunks_) mix_.FreeChunk(cached.chunk);
        mix_.CloseAudio();
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* Name() const override { return "SDL_mixer"; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        // The first -1 asks for any free channel; the last argument counts repeats, so -1 loops
        // without end and 0 plays once.
        int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
            // Only the first failure is logged, as warnedFull_ is not reset.
            if (!warnedFull_) Log::Warning(Str("audio: no free voice for ", clip->Name(), " (", sdl_.GetError(), ")"));
            warnedFull_ = true;
            return 0;
        }
        // A channel keeps its volume between sounds, so each play sets it again; the channel is
        // not known before PlayChannel returns.
        mix_.Volume(channel, MixVolume(volume));
        VoiceId id = NextVoiceId();
        // Overwriting the slot also retires the id of the sound that last used this channel, so a
        // stale id cannot stop or alter the new one.
        channelVoice_[channel] = id;
        return id;
    }

    void Stop(VoiceId voice) override {
        int channel = ChannelOf(voice);
        if (channel >= 0) {
            mix_.HaltChannel(channel);
            channelVoice_[channel] = 0;
        }
    }

    bool IsPlaying(VoiceId voice) const override { return ChannelOf(voice) >= 0; }

    void SetVolume(VoiceId voice, float volume) override {
        int channel = ChannelOf(voice);
        if (channel >= 0) mix_.Volume(channel, MixVolume(volume));
    }

    float Volume(VoiceId voice) const override {
        int channel = ChannelOf(voice);
        // A volume of -1 queries without changing. The result is the rounded step: 0.3 was stored
        // as 38 and reads back as 0.296875.
        return channel < 0 ? -1.0f : static_cast<float>(mix_.Volume(channel, -1)) / MIX_MAX_VOLUME;
    }

    void SetMasterVolume(float volume) override { mix_.MasterVolume(MixVolume(volume)); }

    void SetPaused(bool paused) override {
        if (paused)
            mix_.Pause(-1);
        else
            mix_.Resume(-1);
    }

    void Update(double /*realSeconds*/) override {
        // Free the mixer's copy of clips nobody holds any more.
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            if (it->second.clip.expired()) {
                for (size_t c = 0; c < channelVoice_.size(); ++c) {
                    // Slots are cleared while the chunk pointer can still be compared, before
                    // FreeChunk makes it invalid.
                    if (mix_.GetChunk(static_cast<int>(c)) == it->second.chunk) channelVoice_[c] = 0;
                }
                mix_.FreeChunk(it->second.chunk);  // halts any channel still playing it
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Cached {
        // Weak, so the cache does not keep a clip alive; its expiry is what tells Update to free
        // the chunk.
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    // The channel playing this voice, or -1.
    int ChannelOf(VoiceId voice) const {
        if (voice == 0) return -1;
        for (size_t c = 0; c < channelVoice_.size(); ++c) {
            // A slot keeps its id after the sound ends, so the mixer decides whether the voice is
            // live. Paused channels still count as playing.
            if (channelVoice_[c] == voice) return mix_.Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
        }
        return -1;
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        if (!clip) return nullptr;
        auto it = chunks_.find(clip->Id());
        if (it != chunks_.end()) return it->second.chunk;
        std::vector<uint8_t> wav = WavFile::Encode(clip->Pcm());
        // The final 1 makes the mixer close the RWops. The WAV buffer may die with this function
        // because the chunk holds its own converted samples.
        Mix_Chunk* chunk = mix_.LoadWAV_RW(sdl_.RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            Log::Error(Str("audio: the mixer refused ", clip->Name(), ": ", sdl_.GetError()));
            return nullptr;
        }
        chunks_[clip->Id()] = Cached{clip, chunk};
        return chunk;
    }

    const SdlLibrary& sdl_;
    const MixerLibrary& mix_;
    std::vector<VoiceId> channelVoice_;
    std::unordered_map<uint64_t, Cached> chunks_;
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerBackend::Open(std::string& why) {
    const SdlLibrary* sdl = SdlLibrary::Load(why);
    if (!sdl) return nullptr;
    const MixerLibrary* mix = MixerLibrary::Load(why);
    if (!mix) return nullptr;
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = Str("SDL audio: ", sdl->GetError());
        return nullptr;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Str("SDL_mixer: ", sdl->GetError());
        // Balances the InitSubSystem above, since no backend exists yet whose destructor would do
        // it.
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of channelVoice_, which is indexed by channel number.
    mix->AllocateChannels(kChannels);
    const char* driver = sdl->GetCurrentAudioDriver();
    Log::Info(Str("audio: opened through SDL_mixer, driver ", driver ? driver : "?"));
    return std::make_unique<MixerBackend>(*sdl, *mix);
}

}  // namespace eng

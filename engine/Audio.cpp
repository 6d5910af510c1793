#include "engine/Audio.h"

#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kEndlessLoop = -1;
constexpr int kAnyChannel = -1;

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer, with the dozen decoders and sound servers it brings, is loaded when sound is first opened: a run without
// a sound device, as every headless run is, never calls it, and loading it at the start cost each run about a fifth
// of the loader's work.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Null, with SDL's error set, when the library or one of its functions is missing.
const Mixer* loadMixer() {
    static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
        void* library = SDL_LoadObject(kMixerLibrary);
        if (!library) return std::nullopt;
        bool complete = true;
        const auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
            complete = complete && function;
        };
        Mixer mixer;
        find(mixer.openAudio, "Mix_OpenAudio");
        find(mixer.allocateChannels, "Mix_AllocateChannels");
        find(mixer.closeAudio, "Mix_CloseAudio");
        find(mixer.loadWav, "Mix_LoadWAV_RW");
        find(mixer.freeChunk, "Mix_FreeChunk");
        find(mixer.playChannelTimed, "Mix_PlayChannelTimed");
        find(mixer.haltChannel, "Mix_HaltChannel");
        find(mixer.loadMusic, "Mix_LoadMUS_RW");
        find(mixer.freeMusic, "Mix_FreeMusic");
        find(mixer.playMusic, "Mix_PlayMusic");
        find(mixer.pauseMusic, "Mix_PauseMusic");
        find(mixer.resumeMusic, "Mix_ResumeMusic");
        find(mixer.playingMusic, "Mix_PlayingMusic");
        if (!complete) return std::nullopt;
        return mixer;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace

struct Audio::State {
    const Mixer* mixer = nullptr;  // once open
    bool open = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::set<std::string, std::less<>> foundInSilence;  // effects whose files were there, while no device is open
    std::array<unsigned, kChannels> playing{};          // the id last started on each channel
    unsigned lastId = 0;
    std::string musicBytes;  // the decoder reads them as it plays
    std::shared_ptr<Mix_Music> music;
    bool musicWanted = false;

    // Even in silence a missing file is noticed.
    static bool isThere(const std::string& name) {
        if (files().exists(name)) return true;
        files().reportMissing(name);
        return false;
    }
    std::optional<std::string> bytesOf(const std::string& name) const {
        if (open) return files().require(name);
        isThere(name);
        return std::nullopt;
    }

    Mix_Chunk* effect(const std::string& name) {
        if (const auto found = effects.find(name); found != effects.end()) return found->second.get();
        // A file found is not looked for again in silence, as a sound loaded is not read again: a crowd's door sounds
        // ask for the same few files all the time.
        if (!open) {
            if (!foundInSilence.contains(name) && isThere(name)) foundInSilence.insert(name);
            return nullptr;
        }
        const auto bytes = bytesOf(name);
        if (!bytes) return nullptr;
        Mix_Chunk* chunk = mixer->loadWav(streamOf(*bytes), SDL_TRUE);
        if (!chunk) logLine("damaged sound: %s", name);
        effects[name] = {chunk, mixer->freeChunk};
        return chunk;
    }
};

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio() { close(); }

bool Audio::open() {
    if (!m_state->open) {
        const Mixer* mixer = loadMixer();
        m_state->open = mixer && mixer->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (m_state->open) m_state->mixer = mixer;
    }
    if (m_state->open) {
        m_state->mixer->allocateChannels(kChannels);
    } else {
        logLine("no sound: %s", SDL_GetError());
    }
    return m_state->open;
}

void Audio::close() {
    if (!m_state->open) return;
    const Mixer* mixer = m_state->mixer;
    m_state = std::make_unique<State>();
    mixer->closeAudio();
}

unsigned Audio::playEffect(const std::string& name, bool loop) {
    Mix_Chunk* chunk = m_state->effect(name);
    const int channel = chunk ? m_state->mixer->playChannelTimed(kAnyChannel, chunk, loop ? kEndlessLoop : 0, -1) : -1;
    return channel < 0 ? 0 : m_state->playing[channel] = ++m_state->lastId;
}

void Audio::stopEffect(unsigned id) {
    for (int channel = 0; channel < kChannels && id != 0; ++channel) {
        if (m_state->playing[channel] == id) m_state->mixer->haltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (m_state->open) m_state->mixer->haltChannel(kAnyChannel);
}

void Audio::preloadEffect(const std::string& name) { m_state->effect(name); }

void Audio::unloadEffect(const std::string& name) {
    m_state->effects.erase(name);
    m_state->foundInSilence.erase(name);
}

void Audio::playMusic(const std::string& name, bool loop) {
    stopMusic();
    auto bytes = m_state->bytesOf(name);
    m_state->musicWanted = files().exists(name);
    if (!bytes) return;
    m_state->musicBytes = std::move(*bytes);
    const Mixer& mixer = *m_state->mixer;
    m_state->music = {mixer.loadMusic(streamOf(m_state->musicBytes), SDL_TRUE), mixer.freeMusic};
    if (!m_state->music) return logLine("damaged music: %s", name);
    mixer.playMusic(m_state->music.get(), loop ? kEndlessLoop : 1);
    mixer.resumeMusic();
}

void Audio::pauseMusic() {
    m_state->musicWanted = false;
    if (m_state->music) m_state->mixer->pauseMusic();
}

void Audio::resumeMusic() {
    m_state->musicWanted = true;
    if (m_state->music) m_state->mixer->resumeMusic();
}

void Audio::stopMusic() {
    m_state->musicWanted = false;
    m_state->music.reset();
}

bool Audio::isMusicPlaying() const {
    return m_state->musicWanted && (!m_state->open || m_state->mixer->playingMusic());
}

void Audio::playMovie(const std::string& name) { logLine("movie skipped: %s", name); }

Audio& audio() {
    static auto& instance = *new Audio;
    return instance;
}

}  // namespace engine

#include "engine/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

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

}  // namespace

struct Audio::State {
    bool open = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::array<unsigned, kChannels> playing{};  // the id last started on each channel
    unsigned lastId = 0;
    std::string musicBytes;  // the decoder reads them as it plays
    std::shared_ptr<Mix_Music> music;
    bool musicWanted = false;

    // Even in silence a missing file is noticed.
    std::optional<std::string> bytesOf(const std::string& name) const {
        if (open) return files().require(name);
        if (!files().exists(name)) files().reportMissing(name);
        return std::nullopt;
    }

    Mix_Chunk* effect(const std::string& name) {
        if (const auto found = effects.find(name); found != effects.end()) return found->second.get();
        const auto bytes = bytesOf(name);
        if (!bytes) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE);
        if (!chunk) logLine("damaged sound: %s", name);
        effects[name] = {chunk, Mix_FreeChunk};
        return chunk;
    }
};

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio() { close(); }

bool Audio::open() {
    m_state->open = m_state->open || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (m_state->open) {
        Mix_AllocateChannels(kChannels);
    } else {
        logLine("no sound: %s", Mix_GetError());
    }
    return m_state->open;
}

void Audio::close() {
    if (!m_state->open) return;
    m_state = std::make_unique<State>();
    Mix_CloseAudio();
}

unsigned Audio::playEffect(const std::string& name, bool loop) {
    Mix_Chunk* chunk = m_state->effect(name);
    const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kEndlessLoop : 0) : -1;
    return channel < 0 ? 0 : m_state->playing[channel] = ++m_state->lastId;
}

void Audio::stopEffect(unsigned id) {
    for (int channel = 0; channel < kChannels && id != 0; ++channel) {
        if (m_state->playing[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (m_state->open) Mix_HaltChannel(kAnyChannel);
}

void Audio::preloadEffect(const std::string& name) { m_state->effect(name); }

void Audio::unloadEffect(const std::string& name) { m_state->effects.erase(name); }

void Audio::playMusic(const std::string& name, bool loop) {
    stopMusic();
    auto bytes = m_state->bytesOf(name);
    m_state->musicWanted = files().exists(name);
    if (!bytes) return;
    m_state->musicBytes = std::move(*bytes);
    m_state->music = {Mix_LoadMUS_RW(streamOf(m_state->musicBytes), SDL_TRUE), Mix_FreeMusic};
    if (!m_state->music) return logLine("damaged music: %s", name);
    Mix_PlayMusic(m_state->music.get(), loop ? kEndlessLoop : 1);
    Mix_ResumeMusic();
}

void Audio::pauseMusic() {
    m_state->musicWanted = false;
    if (m_state->music) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_state->musicWanted = true;
    if (m_state->music) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    m_state->musicWanted = false;
    m_state->music.reset();
}

bool Audio::isMusicPlaying() const { return m_state->musicWanted && (!m_state->open || Mix_PlayingMusic()); }

void Audio::playMovie(const std::string& name) { logLine("movie skipped: %s", name); }

Audio& audio() {
    static auto& instance = *new Audio;
    return instance;
}

}  // namespace engine

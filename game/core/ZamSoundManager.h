// Plays effects by their number in "sound.plist", and the one music track.
#pragma once

#include "game/core/Sound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Keys of the stored settings that switch the sound.
inline constexpr const char* kOptionSoundEffect = "OPTION_SOUND_EFFECT";
inline constexpr const char* kOptionMusic = "OPTION_BGM";

struct SoundData {
    int SoundNum = -1;
    std::string SoundFile;
    std::string effect;  // the file of SoundFile under the files directory
};

/// The catalogue of sound numbers. It fills once the tables are loaded: the title scene's popups ask before that.
class SoundManager {
public:
    static SoundManager* getInstance();
    const SoundData* getItemByID(int number) const;

private:
    void initList();

    std::vector<SoundData> m_items;
    std::vector<int>
        m_numbers;  // of m_items, in their order: a crowd's door sounds look a number up many times a second
};

class ZamSoundManager {
public:
    static ZamSoundManager* sharedData();

    /// A remembered effect is the one that StopSoundEffecIdx stops. Most callers want playEffect(sound).
    void PlaySoundEffecIdx(Sound sound, bool remember);
    void StopSoundEffecIdx();
    void preloadEffectIdx(Sound sound);
    void unloadEffectIdx(Sound sound);

    /// By file name under the files directory.
    void PlaySoundEffec(const std::string& name);
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    void PlaySoundBGM(const std::string& path, bool loop);
    /// There is one track, whatever the number.
    void PlaySoundBGM_Idx(int number, bool loop);
    /// Pauses the music.
    void StopSoundBGM();

    void setMusicOn(bool on) { m_musicOn = on; }
    void setEffectsOn(bool on) { m_effectsOn = on; }

private:
    bool effectsAllowed() const;
    const std::string& pathOf(const SoundData& sound);

    bool m_musicOn = true;
    bool m_effectsOn = true;
    // Each read again only after the settings or the files directory change, as a crowd's door sounds play many
    // times a second: the stored switch of the effects, and the file of the last effect played.
    mutable std::optional<std::uint32_t> m_switchReadAt;
    mutable bool m_effectSwitch = false;
    struct LastPath {
        const SoundData* sound = nullptr;
        std::string filesDirectory;
        std::string path;
    } m_lastPath;
};

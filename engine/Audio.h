// Sound effects and the one music track.
#pragma once

#include <memory>
#include <string>

namespace engine {

// Silent until `open` finds a device; a missing file is only logged.
class Audio {
public:
    Audio();
    ~Audio();

    bool open();
    void close();

    // The id to stop it by; 0 when nothing plays.
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    void playMusic(const std::string& name, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const;

    // There is no movie player on the desktop: the name is only logged.
    void playMovie(const std::string& name);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Audio& audio();

}  // namespace engine

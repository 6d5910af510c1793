/*
 * Turns a sound number into a file path and hands it to the audio engine. A numbered effect is
 * looked up in SoundManager, which fills itself from the sound table, then has to pass
 * effectsAllowed() before pathOf() supplies its path. Preloading and unloading ignore the
 * switches. Starting music depends on m_musicOn alone.
 */
#include "game/core/ZamSoundManager.h"

#include "engine/Audio.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"

#include <algorithm>

namespace {

/// None for a number that the table lacks.
const SoundData* recordOf(Sound sound) {
    const int number = static_cast<int>(sound);
    return number >= 0 ? SoundManager::getInstance()->getItemByID(number) : nullptr;
}

/// The effect's file under the files directory; empty for a number that the table lacks.
const std::string& effectName(Sound sound) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const SoundData* record = recordOf(sound);
    return record ? record->effect : none;
}

std::string effectPath(const std::string& name) { return ZamUtility::getResourceFilePath("", name); }

}  // namespace

void playEffect(Sound sound) { ZamSoundManager::sharedData()->PlaySoundEffecIdx(sound, false); }

SoundManager* SoundManager::getInstance() {
    static SoundManager instance;
    // Read again while empty: a sound played on the title, before the tables are patched, must not silence the run.
    if (instance.m_items.empty()) instance.initList();
    return &instance;
}

void SoundManager::initList() {
    const SharedTable rows = cZamPlistManager::GetInstance()->take(Table::Sound);
    // Both lists stay empty, so the next getInstance() tries again.
    if (!rows) return;
    for (const PlistRow& row : *rows) {
        const std::string file = ZamUtility::valueForKey("SoundFile", row);
        // A SoundFile of "door" becomes the effect "Sound/door.mp3".
        m_items.push_back({ZamUtility::valueForKeyInt("SoundNum", row), file, format("Sound/%s.mp3", file)});
        // Added in step with m_items, since getItemByID() uses a position in one list as the index
        // into the other.
        m_numbers.push_back(m_items.back().SoundNum);
    }
    logLine("SoundPlist read end");
}

// Of duplicate numbers the first row wins. The pointer stays valid, because initList() runs only
// while m_items is empty; pathOf() relies on this when it compares addresses.
const SoundData* SoundManager::getItemByID(int number) const {
    const auto found = std::ranges::find(m_numbers, number);
    return found != m_numbers.end() ? &m_items[found - m_numbers.begin()] : nullptr;
}

ZamSoundManager* ZamSoundManager::sharedData() {
    static ZamSoundManager instance;
    return &instance;
}

bool ZamSoundManager::effectsAllowed() const {
    // m_switchReadAt starts without a value, which differs from any count, so the first call reads
    // the setting.
    if (const std::uint32_t changes = settings().changeCount(); m_switchReadAt != changes) {
        m_effectSwitch = settings().getBool(kOptionSoundEffect);
        m_switchReadAt = changes;
    }
    if (!m_effectSwitch) return false;
    if (!m_effectsOn) logLine("Sound Effect error");
    return m_effectsOn;
}

const std::string& ZamSoundManager::pathOf(const SoundData& sound) {
    // The directory is compared too, because the same record gives another path once the files
    // directory changes.
    if (m_lastPath.sound != &sound || m_lastPath.filesDirectory != files().filesDirectory())
        m_lastPath = {&sound, files().filesDirectory(), effectPath(sound.effect)};
    return m_lastPath.path;
}

void ZamSoundManager::PlaySoundEffecIdx(Sound sound, bool remember) {
    const SoundData* record = recordOf(sound);
    if (!record || record->effect.empty() || !effectsAllowed()) return;
    const unsigned id = audio().playEffect(pathOf(*record));
    // Each remembered effect replaces the one before, so only the latest can be stopped.
    if (remember) ZamGameData::sharedData()->m_lastSoundEffectId = static_cast<int>(id);
}

void ZamSoundManager::StopSoundEffecIdx() { audio().stopEffect(ZamGameData::sharedData()->m_lastSoundEffectId); }

void ZamSoundManager::preloadEffectIdx(Sound sound) {
    // Number 0 is skipped here even if the table has a row for it.
    if (const std::string& name = effectName(sound); sound != Sound{} && !name.empty()) preloadEffect(name);
}

void ZamSoundManager::unloadEffectIdx(Sound sound) {
    if (const std::string& name = effectName(sound); !name.empty()) unloadEffect(name);
}

void ZamSoundManager::PlaySoundEffec(const std::string& name) {
    if (effectsAllowed()) audio().playEffect(effectPath(name));
}

void ZamSoundManager::preloadEffect(const std::string& name) { audio().preloadEffect(effectPath(name)); }

void ZamSoundManager::unloadEffect(const std::string& name) { audio().unloadEffect(effectPath(name)); }

void ZamSoundManager::PlaySoundBGM(const std::string& path, bool loop) {
    // The switch is read only when a track starts; setMusicOn(false) does not itself stop one that
    // is playing.
    if (m_musicOn) audio().playMusic(path, loop);
}

void ZamSoundManager::PlaySoundBGM_Idx(int, bool loop) {
    PlaySoundBGM("Resources/" + format("CH_UI_Resources/Sound/%s.mp3", "bg"), loop);
}

void ZamSoundManager::StopSoundBGM() { audio().pauseMusic(); }

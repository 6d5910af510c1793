// The device's portal credentials: the main key, which is kept in protected storage, the one-time key of the current
// handshake, the device id, and the signature over them. Main thread only.
#pragma once

#include <optional>
#include <string>

// Which portal page the Java side shows. Other values are the Java side's own.
namespace web_step {
inline constexpr int kNone = -1;
inline constexpr int kRecommendedFriends = 1;
inline constexpr int kKeyRemoved = 2;
}  // namespace web_step

class zamSaveData {
public:
    static zamSaveData* sharedZamSaveData();

    bool saveMainKey(const std::string& key);
    // Loads the stored key on first use; nothing when that found none.
    const std::optional<std::string>& getMainKey();
    // Refreshes the device id, and tells whether a key is stored.
    bool checkKey();
    // The server has refused the key.
    void removeKeyAndCloseWeb();
    // Forgets the key altogether, and leaves the game for the title.
    void removeMainKeyInDevice();

    void setNextKey(const std::string& key) { m_nextKey = key.substr(0, kKeySize); }
    const std::string& getTempKey() const { return m_nextKey; }
    void noTempKey() { m_nextKey.clear(); }
    void setDeviceId();
    const std::string& getDeviceId() const { return m_deviceId; }
    std::string getSignature() const;
    std::string getSignatureEscape() const;

    void setMemberValue(int value) { m_memberValue = value; }
    int getMemberValue() const { return m_memberValue; }
    void setStep(int step) { m_step = step; }
    int getStep() const { return m_step; }

private:
    static constexpr size_t kKeySize = 32;

    void loadMainKey();

    std::optional<std::string> m_mainKey;
    std::string m_nextKey;
    std::string m_deviceId;
    bool m_mainKeyLoaded = false;
    int m_step = web_step::kNone;
    int m_memberValue = 0;
};

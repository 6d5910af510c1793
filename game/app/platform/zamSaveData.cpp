#include "game/app/platform/zamSaveData.h"

#include "engine/Credentials.h"
#include "game/app/jni/PGZamPluginAndroid.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/scene/GameScene.h"

// The platform server expects MD5 and AES in ECB mode.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

namespace {

constexpr const char* kMainKeyEntry = "PORTAL_MAIN_KEY";
constexpr const char* kLegacyKeyFile = ".gameData";
constexpr char kLegacyKeyMask = 0x5a;
constexpr int kSignatureLineLength = 72;

std::string legacyKeyPath() { return files().filesDirectory() + kLegacyKeyFile; }

// Earlier versions kept the key in a barely masked file.
void migrateLegacyKey() {
    auto key = credentials().has(kMainKeyEntry) ? std::nullopt : readFile(legacyKeyPath());
    if (!key) return;
    for (char& byte : *key) byte ^= kLegacyKeyMask;
    if (credentials().set(kMainKeyEntry, *key)) std::remove(legacyKeyPath().c_str());
}

void removeStoredKey() {
    credentials().remove(kMainKeyEntry);
    std::remove(legacyKeyPath().c_str());
}

}  // namespace

zamSaveData* zamSaveData::sharedZamSaveData() {
    static zamSaveData instance;
    return &instance;
}

void zamSaveData::loadMainKey() {
    m_mainKeyLoaded = true;
    migrateLegacyKey();
    m_mainKey = credentials().get(kMainKeyEntry);
    if (m_mainKey) m_mainKey = m_mainKey->substr(0, kKeySize);
}

bool zamSaveData::saveMainKey(const std::string& key) {
    if (key.empty() || !credentials().set(kMainKeyEntry, key)) return false;
    loadMainKey();
    return true;
}

const std::optional<std::string>& zamSaveData::getMainKey() {
    if (!m_mainKeyLoaded) loadMainKey();
    return m_mainKey;
}

bool zamSaveData::checkKey() {
    setDeviceId();
    migrateLegacyKey();
    if (!credentials().has(kMainKeyEntry)) return false;
    loadMainKey();
    return true;
}

void zamSaveData::removeKeyAndCloseWeb() {
    removeStoredKey();
    PGZamPluginAndroid::sharedPgZamPlugin()->removeWebView();
}

void zamSaveData::removeMainKeyInDevice() {
    removeStoredKey();
    m_mainKeyLoaded = false;
    m_mainKey.reset();
    m_nextKey.clear();
    m_step = web_step::kKeyRemoved;
    if (GameScene* game = ZamUtility::getGameScenePtr()) game->BackToMenuScene();
}

void zamSaveData::setDeviceId() {
    using namespace CryptoPP;
    CryptoPP::Weak::MD5 md5;
    m_deviceId.clear();
    StringSource(ZMPManagerAndroid::getInstance()->getDeviceID(), true,
                 new HashFilter(md5, new HexEncoder(new StringSink(m_deviceId))));
}

std::string zamSaveData::getSignature() const {
    using namespace CryptoPP;
    std::string key = m_mainKey.value_or("");
    key.resize(AES::DEFAULT_KEYLENGTH);
    ECB_Mode<AES>::Encryption cipher(reinterpret_cast<const CryptoPP::byte*>(key.data()), key.size());
    std::string signature;
    auto* encoder = new Base64Encoder(new StringSink(signature), true, kSignatureLineLength);
    StringSource(m_nextKey + m_deviceId, true,
                 new StreamTransformationFilter(cipher, encoder, BlockPaddingSchemeDef::ZEROS_PADDING));
    if (signature.ends_with('\n')) signature.pop_back();
    return signature;
}

std::string zamSaveData::getSignatureEscape() const {
    return replaceAll(replaceAll(getSignature(), "\\", "\\\\"), "/", "\\/");
}

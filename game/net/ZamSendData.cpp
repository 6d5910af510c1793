#include "game/net/ZamSendData.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string_view>

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/RequestHTTP.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"

RequestDictionary ZamSendData::m_dictSendData;
std::string ZamSendData::m_arrCallType[kCallTypeSlots];

namespace {

constexpr const char* kPlatformCode = "2";

constexpr std::string_view kSessionlessModes[] = {
    "init",       "addaccount",   "chknickname",    "delaccount", "rejoingame",
    "getguestid", "linkplatform", "searchlastplay", "siteuid",
};

Json::Value toJson(const RequestValue& value) {
    Json::Value json;
    const RequestValue::Content& content = value.content();
    if (const auto* number = std::get_if<std::int64_t>(&content)) json = *number;
    if (const auto* text = std::get_if<std::string>(&content)) json = *text;
    if (const auto* list = std::get_if<RequestList>(&content)) ZamSendData::appendValueToJsonValue(*list, json);
    if (const auto* dictionary = std::get_if<RequestDictionary>(&content)) {
        ZamSendData::setKeyAndValueToJsonValue(*dictionary, json);
    }
    return json;
}

std::string compactText(const Json::Value& json) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, json);
}

// Each request carries an identity of its own. The transport's retries post the same body and so keep it, which
// lets the server answer a repeat of a request that it has carried out with its first answer. It is unique on this
// device and, by its random half, between devices; a server that knows nothing of the key ignores it.
std::string newRequestIdentity() {
    static const std::string run = [] {
        std::random_device entropy;
        return format("%08x%08x", entropy(), entropy());
    }();
    static std::uint64_t count = 0;
    return run + "-" + std::to_string(++count);
}

void maskTexts(Json::Value& json) {
    if (json.isString()) json = "***";
    for (Json::Value& child : json) maskTexts(child);
}

// Whatever logs in or pays travels as text: session key, social and device ids, push token, receipts. So the log
// shows a request's mode and numbers, and none of its texts.
void logMasked(const RequestDictionary& request) {
    Json::Value json = toJson(request);
    // The identity is no secret, but it differs between runs that send the same requests.
    for (const char* key : {"data", "rdata2", "reqid", "sesskey"}) {
        if (json.isMember(key)) maskTexts(json[key]);
    }
    logLine("req=%s", compactText(json));
}

RequestId post(const RequestDictionary& request, Endpoint endpoint) {
    logMasked(request);
    return RequestHTTP().requesToServer("req=" + ZamSendData::getJsonString(request), endpoint);
}

}  // namespace

RequestId ZamSendData::send(Endpoint endpoint, const char* mode, RequestList data, RequestValue echo) {
    initSendData();
    m_dictSendData = {{"mode", mode}, {"data", std::move(data)}, {"rdata2", std::move(echo)}};
    return callCommonProcess(endpoint);
}

void ZamSendData::initSendData() {
    m_dictSendData.clear();
    olderRecords().clear();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setNetworkLock(true);
}

RequestId ZamSendData::callCommonProcess(Endpoint endpoint) {
    if (m_dictSendData.contains("mode")) m_dictSendData.emplace("rdata", m_dictSendData.at("mode"));
    if (isNeedSesskeyDB()) {
        const std::string& sessionKey = ZamGameData::sharedData()->m_sesskey;
        if (sessionKey.empty()) return kNoRequest;
        m_dictSendData.emplace("sesskey", sessionKey);
    }
    m_dictSendData.emplace("os_gubun", kPlatformCode);
    m_dictSendData.emplace("reqid", newRequestIdentity());
    return post(m_dictSendData, endpoint);
}

bool ZamSendData::isNeedSesskeyDB() {
    const auto mode = m_dictSendData.find("mode");
    const auto* name = mode == m_dictSendData.end() ? nullptr : std::get_if<std::string>(&mode->second.content());
    return !name || std::ranges::find(kSessionlessModes, *name) == std::end(kSessionlessModes);
}

// The device id is written by the JSON writer like any other text, so that no id can change the request around it.
void ZamSendData::callCommonProcessForFirstGuest(Endpoint endpoint) {
    constexpr const char* kMode = "getguestid";
    post({{"data", listOf(deviceId())}, {"mode", kMode}, {"os_gubun", kPlatformCode}, {"rdata", kMode}}, endpoint);
}

std::string ZamSendData::getJsonString(const RequestValue& value) { return compactText(toJson(value)); }

void ZamSendData::setKeyAndValueToJsonValue(const RequestDictionary& dictionary, Json::Value& object) {
    for (const auto& [key, value] : dictionary) {
        if (value.exists()) object[key] = toJson(value);
    }
}

void ZamSendData::appendValueToJsonValue(const RequestList& list, Json::Value& array) {
    for (const RequestValue& element : list) {
        if (element.exists()) array.append(toJson(element));
    }
}

std::string* ZamSendData::getCallType(std::size_t index) {
    return index < kCallTypeSlots ? &m_arrCallType[index] : nullptr;
}

long long ZamSendData::getCurrentTime() { return ZamUtility::getCurrentTime(); }

int ZamSendData::XorCrypto(const char* key, int keyLength, char* buffer, int bufferLength) {
    if (keyLength < 1 || bufferLength < keyLength) return -1;
    for (int i = 0; i < bufferLength; ++i) buffer[i] ^= key[i % keyLength];
    return 0;
}

void ZamSendData::saveActivity(int gold, int exp, int licenceNumber, bool force, int cash, int, int) {
    ZamGameData* record = ZamGameData::sharedData();
    PlistTable& stack = record->getM_isSaveActivityStack();
    if (licenceNumber != kNoLicence) {
        stack.push_back({{"Gold", "0"}, {"EXP", "0"}, {"Cash", "0"}, {"LicenseNum", IntToStr(licenceNumber)}});
    } else if (gold > 0 || exp != 0 || cash != 0) {
        stack.push_back({{"Gold", IntToStr(gold)}, {"EXP", IntToStr(exp)}, {"Cash", IntToStr(cash)}});
    }
    if (std::ssize(stack) >= record->getM_isSaveActivityStackLimit() || exp != 0 || force) stack.clear();
}

bool ZamSendData::isVisitingFriend() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->isVisiting();
}

tFriendInfo* ZamSendData::visitedFriend() {
    return cFriendManager::GetInstance()->GetFriendInfoByMemberNo(ZamGameData::sharedData()->m_visitMemberNo);
}

int ZamSendData::userId() { return ZamGameData::sharedData()->m_userID; }

std::string ZamSendData::deviceId() { return typedText(ZMPManagerAndroid::getInstance()->getIMEI()); }

std::string ZamSendData::typedText(std::string text) { return replaceAll(std::move(text), "&", "%26"); }

std::string char2hex(char character) { return format("%02X", static_cast<unsigned char>(character)); }

std::string urlencode(const std::string& text) {
    constexpr std::string_view kUnescaped = "!'()*~";
    std::string encoded;
    for (const char character : text) {
        const bool isPlain =
            std::isalnum(static_cast<unsigned char>(character)) || kUnescaped.find(character) != kUnescaped.npos;
        encoded += isPlain ? std::string(1, character) : "%" + char2hex(character);
    }
    return encoded;
}

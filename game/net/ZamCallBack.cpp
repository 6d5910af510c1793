/*
 * Takes a decoded reply through a fixed course: its return code, the handler of its mode, then the
 * release of the game scene's network lock. Codes other than the two named below reach the handler
 * as they are. A separate pair of functions turns JSON arrays carried as text into nested
 * JsonEntry lists.
 */
#include "game/net/ZamCallBack.h"

#include <json/json.h>

#include <memory>

#include "game/core/Saturating.h"
#include "game/core/ZamUtility.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"

namespace {

// The reply is dropped and the game keeps waiting.
constexpr int kRetCodeIgnore = 3;
constexpr int kRetCodeDuplicateLogin = 6;

void releaseNetworkLock() {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setNetworkLock(false);
}

}  // namespace

ZamCallBack* ZamCallBack::sharedCallBack() {
    static ZamCallBack dispatcher;
    if (!dispatcher.m_isInitialised) dispatcher.init();
    return &dispatcher;
}

// Clears the initialised mark as well, so the next sharedCallBack runs init again.
void ZamCallBack::removeShardData() { *sharedCallBack() = {}; }

bool ZamCallBack::init() { return m_isInitialised = true; }

void ZamCallBack::processWithRecivedData(const Reply* reply) {
    if (!reply) {
        releaseNetworkLock();
        showSystemPopup(SystemPopup::NetworkError);
        return;
    }
    const std::string mode = reply->mode();
    try {
        if (!(*reply)["retCode"].hasText()) throw MalformedReply("there is no return code");
        const int retCode = reply->retCode();
        logLine("reply %s: %d", mode, retCode);
        // Returns with the network lock still held, unlike the other ways out.
        if (retCode == kRetCodeIgnore) return;
        if (retCode == kRetCodeDuplicateLogin) {
            releaseNetworkLock();
            if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onPopup_ConnetError();
            return;
        }
        if (const Handler handler = handlerOf(mode)) handler(*reply);
    } catch (const MalformedReply& error) {
        // What the handler changed before it threw stays changed; the lock is released below all
        // the same.
        logLine("reply %s is malformed: %s", mode, error.what());
    }
    releaseNetworkLock();
}

std::optional<std::vector<JsonEntry>> ZamCallBack::getArrayFromJsonString(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    std::string error;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, &error)) {
            // "[]" gives an empty list, while an object gives nothing, without a log line.
            return root.isArray() ? std::optional(getArrayFromJsonValue(root)) : std::nullopt;
        }
    } catch (const Json::Exception& tooDeep) {
        error = tooDeep.what();
    }
    logLine("Failed to parse configuration\n%s", error);
    return std::nullopt;
}

std::vector<JsonEntry> ZamCallBack::getArrayFromJsonValue(const Json::Value& array) {
    std::vector<JsonEntry> entries;
    // Skipped entries leave no gap: [1,"a",[2]] gives two entries, 1 and the list holding 2. A
    // fraction or a number beyond int fails isInt and is skipped too.
    for (const Json::Value& element : array) {
        if (element.isArray()) {
            entries.push_back({.isArray = true, .entries = getArrayFromJsonValue(element)});
        } else if (element.isInt()) {
            entries.push_back({.number = boundedInt(element.asInt()), .entries = {}});
        }
    }
    return entries;
}

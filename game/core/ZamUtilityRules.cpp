/*
 * Answers small game-rule questions from constant tables, the player's data and the app settings.
 * Lookups by code or index give zero or a null pointer for an unknown key instead of failing, so
 * callers must allow for that. The baby's step depends on whose home is on screen, which is found
 * through the running game scene and, on a visit, the friend list. Other functions compare or open
 * configured addresses, decide on the event notice and rank friends.
 */
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/AppConfig.h"
#include "game/core/TilePos.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

/// The character sprite's layer for each clothing part of the tables, and for each type of clothing item.
constexpr int kLayerOfPart[] = {0, 11, 16, 1, 2, 3, 12, 9, 10, 6, 23, 34, 24, 30, 31, 27};
// Types 1 and 3 share layer 9, so a layer cannot be turned back into a single item type.
constexpr int kLayerOfItemType[] = {0, 9, 10, 9, 6, 2, 1};

constexpr int kFirstPlayerType = 30;
constexpr int kLastPlayerType = 37;

/// The player levels at which the baby reaches its next step.
constexpr int kBabyStepLevels[] = {8, 13, 16, 20};

struct BeautyOrder {
    int code;
    int seconds;
    const char* image;
    const char* name;
};

constexpr BeautyOrder kBeautyOrders[] = {
    {2, 60, "brand_dew", "晨露"},         {6, 300, "brand_mint", "薄荷"},       {10, 600, "brand_peach", "蜜桃"},
    {21, 1800, "brand_lily", "百合"},     {36, 3600, "brand_honey", "蜂蜜"},    {60, 7200, "brand_rose", "玫瑰"},
    {84, 14400, "brand_pearl", "珍珠"},   {108, 7200, "brand_coral", "珊瑚"},   {120, 28800, "brand_amber", "琥珀"},
    {159, 43200, "brand_velvet", "絲絨"}, {192, 57600, "brand_aurora", "極光"}, {216, 86400, "brand_luna", "月光"},
};

constexpr const char* kNoticeHiddenKey = "TodayBlindEventNotice";
constexpr const char* kNoticeHiddenDateKey = "TodayDate";

// The index is compared as a signed number, so -1 gives 0 instead of wrapping to a huge index.
int entryOrZero(std::span<const int> table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : 0;
}

// An unlisted code gives a zeroed order: 0 seconds and null pointers for image and name.
BeautyOrder beautyOrder(int code) {
    const auto found = std::ranges::find(kBeautyOrders, code, &BeautyOrder::code);
    return found != std::end(kBeautyOrders) ? *found : BeautyOrder{};
}

// On a visit the host's level in the friend list comes first; the friend level in the player data
// is used when the host is not listed.
int levelOfHomeOnShow() {
    const ZamGameData* player = ZamGameData::sharedData();
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !scene->isVisiting()) return player->getM_level();
    const tFriendInfo* host = cFriendManager::GetInstance()->GetFriendInfoByMemberNo(player->m_visitMemberNo);
    return host ? host->nLevel : player->getM_FriendLevel();
}

}  // namespace

IntPoint ZamUtility::shiftPos(int a, int b, int x, int y) {
    const TilePos tile = TilePos{x, y}.shifted(a, b);
    return {tile.x, tile.y};
}

IntPoint ZamUtility::arcShiftPos(int x1, int y1, int x2, int y2) {
    const IsoSteps steps = TilePos{x1, y1}.stepsTo({x2, y2});
    return {steps.a, steps.b};
}

int ZamUtility::getClientPartsByPlistParts(int part) { return entryOrZero(kLayerOfPart, part); }

// Inverse of getClientPartsByPlistParts by linear search: layer 16 gives part 2. A result of 0
// means part 0 or a layer that is not in the table.
int ZamUtility::getPlistPartsByClientParts(int part) {
    const auto found = std::ranges::find(kLayerOfPart, part);
    return found != std::end(kLayerOfPart) ? static_cast<int>(found - kLayerOfPart) : 0;
}

int ZamUtility::convertNumWithInput(int itemType, int) { return entryOrZero(kLayerOfItemType, itemType); }

int ZamUtility::GetPlayerType(std::string_view text) {
    // Writing the number back and comparing it with the whole text rejects extra characters: "33"
    // gives 33, but "33a" and "033" give 0.
    const int type = leadingInt(text);
    return type >= kFirstPlayerType && type <= kLastPlayerType && text == IntToStr(type) ? type : 0;
}

int ZamUtility::getBabyGrowthStep() {
    // Counts the thresholds at or below the level: 7 gives 0, 8 gives 1, 19 gives 3 and 20 gives
    // 4. upper_bound needs the thresholds in ascending order.
    return static_cast<int>(std::ranges::upper_bound(kBabyStepLevels, levelOfHomeOnShow()) - kBabyStepLevels);
}

int ZamUtility::bpOrderOriginalTime(int code) { return beautyOrder(code).seconds; }

const char* ZamUtility::bpOrderFileName(int code) { return beautyOrder(code).image; }

const char* ZamUtility::bpOrderBrandName(int code) { return beautyOrder(code).name; }

int ZamUtility::CheckEventNoticShow() {
    const ZamGameData* player = ZamGameData::sharedData();
    if (settings().getBool(kNoticeHiddenKey)) {
        if (settings().getString(kNoticeHiddenDateKey) == player->getM_sYYMMDD()) return 0;
        // The notice was hidden on another date, so the flag is cleared and saved, and later calls
        // skip the date comparison.
        settings().setBool(kNoticeHiddenKey, false);
        settings().flush();
    }
    return player->m_eventNoticeNum;
}

void ZamUtility::openStoreURL() {
    logLine("안드로이드 마켓 주소: %s", appConfig().storePageUrl);
    ZMPManagerAndroid::getInstance()->openUrl(appConfig().storePageUrl.c_str());
}

void ZamUtility::appShutdown() { ZMPManagerAndroid::getInstance()->processKill(); }

// An empty url matches nothing, even if the configured address is empty as well.
bool ZamUtility::isEqualServer(std::string_view url) { return !url.empty() && url == appConfig().gameServerUrl; }

bool ZamUtility::isEqualCdn(std::string_view url) { return !url.empty() && url == appConfig().contentServerUrl; }

// The higher level comes first, then the higher experience: level 12 with 40 goes before level 11
// with 900. Equal friends give false both ways, as the sort requires.
bool ZamUtility::friendRankingCompareIsascending(const tFriendInfo* a, const tFriendInfo* b) {
    return std::pair(a->nLevel, a->nExp) > std::pair(b->nLevel, b->nExp);
}

void ZamUtility::friendRankingSorting(std::vector<tFriendInfo*>& friends) {
    std::ranges::stable_sort(friends, friendRankingCompareIsascending);
}

/*
 * Turns values from server replies into changes of the player record and the screen. Gold, hearts
 * and experience gain what the activity ledger still holds as unconfirmed and lose the rewards
 * that have yet to reach their counter; gems only lose the latter. The results are kept from going
 * below zero before they are stored. refreshMoney runs these steps for the three currencies, while
 * the remaining helpers read lists into vectors and compare dates with the server date in the
 * record.
 */
#include "game/net/replies/ReplyActions.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/Saturating.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/map/CIsometricMap.h"
#include "game/map/FurnitureDbRow.h"
#include "game/net/ActivityLedger.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"

ZMPManagerAndroid& platform() { return *ZMPManagerAndroid::getInstance(); }

cFriendManager& friends() { return *cFriendManager::GetInstance(); }

UIMain* mainMenu() { return gameHud() ? gameHud()->getMainMenu() : nullptr; }

void redraw(void (GameSceneUI::*refresh)()) {
    if (GameSceneUI* hud = gameHud()) (hud->*refresh)();
}

void redrawGoldAndGems() {
    redraw(&GameSceneUI::LabelTTFWithGold);
    redraw(&GameSceneUI::LabelTTFWithCash);
}

void redrawDecorationBar() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    const DecoPop* points = scene ? scene->getDecoPop() : nullptr;
    if (DecoPopPointUI* bar = points ? points->getDecoPopPointUI() : nullptr) bar->setLabelGoldCash();
}

// With 1000 from the server, 200 unconfirmed and 50 under way this gives 1150, and the counter
// reaches 1200 once the 50 arrive.
std::int64_t withUntoldGold(std::int64_t serverGold) {
    const int underWay = EffectManager::unbooked(EffectKind::Gold) + EffectManager::unbooked(EffectKind::GoldPocket);
    const std::int64_t gold = saturatingAdd(serverGold, ActivityLedger::shared().unconfirmed().gold);
    return std::max<std::int64_t>(0, saturatingSubtract(gold, underWay));
}

void adoptGems(int serverGems) {
    showGems(std::max(0, saturatingSubtract(serverGems, EffectManager::unbooked(EffectKind::Cash))));
}

void adoptHearts(int serverHearts) {
    const int hearts = saturatingAdd(serverHearts, ActivityLedger::shared().unconfirmed().hearts);
    playerRecord().m_socialHeart = std::max(0, saturatingSubtract(hearts, EffectManager::unbooked(EffectKind::Heart)));
    redraw(&GameSceneUI::LabelTTFWithHeart);
}

void adoptExp(int serverExp) {
    // Summed in 64 bits so that the terms cannot overflow before the clamp. A server value of -30
    // with 50 unconfirmed and 5 under way gives 15; with only 10 unconfirmed the sum is -25 and
    // becomes 0.
    const std::int64_t exp =
        std::int64_t{serverExp} + ActivityLedger::shared().unconfirmed().exp - EffectManager::unbooked(EffectKind::Exp);
    playerRecord().setEXP(static_cast<int>(std::clamp<std::int64_t>(exp, 0, std::numeric_limits<int>::max())));
}

void showGold(std::int64_t gold) {
    playerRecord().setGold(gold);
    redraw(&GameSceneUI::LabelTTFWithGold);
}

void showGems(int gems) {
    playerRecord().setCash(gems);
    redraw(&GameSceneUI::LabelTTFWithCash);
}

bool refreshMoney(const ReplyValue& state) {
    // All three are read before the first is stored, so a value that fails to convert leaves the
    // record as it was.
    const std::int64_t gold = state[StateField::Gold].toLong();
    const int gems = state[StateField::Gems].toInt();
    const int hearts = state[StateField::Hearts].toInt();

    ZamGameData& record = playerRecord();
    // Compares the adjusted amounts, so a server figure that leads to the same balance counts as
    // no change.
    const auto before = std::tuple(record.getM_gold(), record.getM_cash(), record.m_socialHeart);
    if (gold != kUnchanged) showGold(withUntoldGold(gold));
    if (gems != kUnchanged) adoptGems(gems);
    if (hearts != kUnchanged) adoptHearts(hearts);
    return before != std::tuple(record.getM_gold(), record.getM_cash(), record.m_socialHeart);
}

void storeServerDate(const std::string& time) {
    playerRecord().m_serverDate = time;
    playerRecord().m_sYYMMDD = time.substr(0, kDateLength);
}

Point rewardOrigin() {
    constexpr Point kOnScreen{300, 100};
    return CIsometricMap::sharedMap()->getMapPosFromScrPos(kOnScreen);
}

void showMessage(const std::string& text) {
    if (ZamUtility::getGameScenePtr()) PopupClever::showMessage(text);
}

std::vector<int> integersOf(const ReplyValue& list) { return readAll(list, &ReplyValue::toInt); }

std::vector<int> firstValues(const ReplyValue& rows) {
    return readAll(rows, [](const ReplyValue& row) { return row[0].toInt(); });
}

std::vector<std::pair<int, int>> pairsOf(const ReplyValue& rows) {
    return readAll(rows, [](const ReplyValue& row) { return std::pair(row[0].toInt(), row[1].toInt()); });
}

FurnitureDbRow furnitureRow(const ReplyValue& row) {
    FurnitureDbRow values;
    // Columns are taken by position, so the server's row has to follow the order of
    // FurnitureField.
    for (int field = 0; field < FurnitureDbRow::kSize; ++field) {
        values.set(static_cast<FurnitureField>(field), row[field].toText());
    }
    return values;
}

std::vector<FurnitureDbRow> furnitureRows(const ReplyValue& rows) { return readAll(rows, furnitureRow); }

bool isServerToday(const std::string& time) {
    // Without the length test an empty text would count as today, since every string starts with
    // it.
    return time.size() >= kDateLength && playerRecord().m_serverDate.starts_with(time.substr(0, kDateLength));
}

/*
 * Answers questions about the listed gifts and marks them received. A received gift stays in the
 * list and merely stops counting in getGiftCount; m_waitingCount is not changed here.
 */
#include "game/data/shop/GiftBoxManager.h"

#include "game/core/ZamUtility.h"

constexpr int kInvitationSource = 10;

void GiftBoxManager::addGift(GiftBoxData gift) { append(std::move(gift)); }

std::int64_t GiftBoxManager::getGiftRemainTimeByIndex(std::int64_t index) const {
    const GiftBoxData* gift = getItemByIndex(index);
    return gift ? ZamUtility::calcRemainTimeForSec(gift->expiryTime) : 0;
}

std::string GiftBoxManager::getGiftSenderByIndex(std::int64_t index) const {
    const GiftBoxData* gift = getItemByIndex(index);
    if (!gift) return {};
    return gift->source == kInvitationSource ? "好友邀請獎勵" : "序號獎勵";
}

std::string GiftBoxManager::getTypeStrByType(eGIFT_KIND kind) {
    // In the order of eGIFT_KIND, so a new kind needs its name at the matching position. A
    // negative kind becomes a huge index and gets the empty name.
    constexpr std::array kNames{"", "金幣", "寶石", "家具", "愛心", "經驗值", "材料"};
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

void GiftBoxManager::setReceiveItemByIndex(std::int64_t index) {
    for (GiftBoxData* gift : listIf(fieldIs(&GiftBoxData::index, index))) gift->received = true;
}

void GiftBoxManager::setReceiveAllItem() {
    for (GiftBoxData* gift : getList()) gift->received = true;
}

int GiftBoxManager::getGiftCount() const {
    return static_cast<int>(listIf(fieldIs(&GiftBoxData::received, false)).size());
}

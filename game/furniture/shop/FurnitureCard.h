// What the cards of the three furniture shops show in the same way.
#pragma once

#include "game/data/furniture/FurnitureData.h"
#include "game/data/player/ZamGameData.h"
#include "game/ui/Widgets.h"

#include <string>

namespace furniture_card {

inline bool isLocked(const FurnitureData& piece) { return ZamGameData::sharedData()->getM_level() < piece.Level; }

/// The word by which the scripts name the piece's currency.
inline std::string currencyName(const FurnitureData& piece) {
    if (piece.Price_type == eBUY_TYPE::Gold) return "gold";
    return piece.Price_type == eBUY_TYPE::Cash ? "cash" : "heart";
}

inline int price(const FurnitureData& piece) {
    if (piece.Price_type == eBUY_TYPE::Gold) return piece.Price;
    return piece.Price_type == eBUY_TYPE::Cash ? piece.Price_cash : piece.Price_heart;
}

inline std::string rewardText(int perMinute) { return format("1分鐘可獲得%d", perMinute); }

inline void addName(Node* card, const std::string& name) {
    constexpr TextStyle kText{11, kWhite, kAnchorCenter, {100, 100}};
    constexpr Point kPosition{63.5, 215};
    addLabel(card, name, kText, kPosition);
}

}  // namespace furniture_card

// What the reply handlers of all features share. A reply can arrive when there is no game layer, on the title
// scene; everything here then does nothing, or gives null.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/Reply.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ZamBaseLayer.h"

class cFriendManager;
class FurnitureDbRow;
class GameSceneUI;
class UIMain;
class ZMPManagerAndroid;

// In Reply::state(): the server leaves this value as the game has it.
inline constexpr int kUnchanged = -1;
// Of a time text, YYMMDDhhmmss, and of the date with which it begins.
inline constexpr std::size_t kTimeLength = 12;
inline constexpr std::size_t kDateLength = 6;

inline ZamGameData& playerRecord() { return *ZamGameData::sharedData(); }
inline QmSocialUserData& socialRecord() { return *QmSocialUserData::sharedQmSocialUserData(); }
ZMPManagerAndroid& platform();
cFriendManager& friends();

GameSceneUI* gameHud();
UIMain* mainMenu();

// redraw(&GameSceneUI::LabelTTFWithGold)
void redraw(void (GameSceneUI::*refresh)());
void redrawGoldAndGems();
// The top bar of decoration mode.
void redrawDecorationBar();

// The server's gold plus the gains that it has not been told of yet, less the rewards that are still on their way to
// the counter: those add themselves when they arrive.
std::int64_t withUntoldGold(std::int64_t serverGold);
// Takes over the server's experience likewise. The server's may be negative after a level-up that ran ahead of it.
void adoptExp(int serverExp);
void adoptGems(int serverGems);
void adoptHearts(int serverHearts);
// Each stores the value in the player record and redraws its label.
void showGold(std::int64_t gold);
void showGems(int gems);
// Takes over the gold, gems and hearts of Reply::state(), except those that are -1. True when any changed.
bool refreshMoney(const ReplyValue& state);
// Stores a reply's time text as the server date and today's date.
void storeServerDate(const std::string& time);
// Whether a time text, or just its date, is of the server's today.
bool isServerToday(const std::string& time);

// The point of the map from which a reply's rewards drop.
Point rewardOrigin();
// A one-button message over the game.
void showMessage(const std::string& text);

// Every element of a list through `read`, so that a faulty row throws before any row has been acted on.
template <class Read>
auto readAll(const ReplyValue& list, Read read) {
    std::vector<std::invoke_result_t<Read, const ReplyValue&>> results;
    for (const ReplyValue& element : list) results.push_back(std::invoke(read, element));
    return results;
}
std::vector<int> integersOf(const ReplyValue& list);
// The first number, and the first two numbers, of each row.
std::vector<int> firstValues(const ReplyValue& rows);
std::vector<std::pair<int, int>> pairsOf(const ReplyValue& rows);
FurnitureDbRow furnitureRow(const ReplyValue& row);
std::vector<FurnitureDbRow> furnitureRows(const ReplyValue& rows);

// The screen of that popup state, while it is the one that has the player's input.
template <class Screen>
Screen* activeScreen(GAME_POPUP_STATE state) {
    return ZamUtility::getGamePopupState() == state ? ZamUtility::findScreen<Screen>(state) : nullptr;
}

// Opens a popup over the game. One that comes out empty, for want of its script, is dropped again, since nothing
// could close it.
template <class Screen, class... Arguments>
Screen* openPopup(GAME_POPUP_STATE state, Entrance entrance, Arguments&&... arguments) {
    if (!ZamUtility::getGameScenePtr()) return nullptr;
    const GAME_POPUP_STATE before = ZamUtility::getGamePopupState();
    Screen* screen = openScreen<Screen>(state, zorder::kPopup, entrance, std::forward<Arguments>(arguments)...);
    if (!screen->getChildren().empty()) return screen;
    screen->removeFromParent();
    ZamUtility::setGamePopupState(before);
    return nullptr;
}

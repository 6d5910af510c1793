// What several of the shop screens draw or ask in the same way.
#pragma once

#include <string>

#include "game/scene/ScreenArguments.h"
#include "game/ui/UIBase.h"

class UIMain;
struct CatMtrlData;

inline constexpr const char* kSmallGemIcon = "UI_Resources/Image_Common/icon_cash_s.png";
inline constexpr const char* kSmallGoldIcon = "UI_Resources/Image_Common/icon_gold_s.png";
inline constexpr TextStyle kShopButtonText{11, color::kDarkBrown};
// Touch areas larger than the picture, for small buttons.
inline constexpr int kCloseTouchSize = 60;

// A label's style for the usual case here: centred, and standing on its position.
constexpr TextStyle standing(float size, Color color = kWhite) { return {size, color, kAnchorBottom}; }

// A material's picture: for popups and rewards, and for the material shop.
std::string materialIcon(const CatMtrlData& material);
std::string materialShopIcon(const CatMtrlData& material);

// A furniture picture by its file name; it moves if the piece with that id does.
DownloadedIcon* addLiveFurnitureIcon(Node* parent, const std::string& file, int furnitureId, Point position,
                                     float scale = 1);
std::string furnitureIconFile(int number);

// A clerk's portrait, or a stand-in when the clerk has none.
Texture* clerkPortrait(const std::string& file);
// A small moving figure of a clerk; nothing for an unknown id.
Node* addClerkFigure(Node* parent, int npcId, Point position);

bool canAffordGems(int price);
void openCashShop(tCashShop tab);
// Null outside the game, and before the heads-up display is built.
UIMain* shopMainMenu();

// What the friend screens share: the records that they read, photos, level digits and the way to each other.
#pragma once

#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/UIBase.h"

class UIFriendAdd;
class UIFriendList;

inline constexpr const char* kFriendImages = "UI_Resources/Image_Friend/";
inline constexpr int kCardPhotoWidth = 55;
inline constexpr int kThumbPhotoWidth = 42;
inline constexpr int kWindowCloseTouchSize = 60;
inline constexpr Color kSteelBlue{100, 123, 147};
inline constexpr Color kMenuTitleColor{73, 64, 65};
inline constexpr Color kRowNameColor{96, 67, 17};

/// Null while they are not open.
UIFriendList* friendListWindow();
UIFriendAdd* friendAddWindow();

/// A member's photo, standing on `corner`.
cZamSprite* addPhoto(Node* parent, const std::string& memberNo, int width, Point corner, int z = 0);
/// The photo with the script's frame over it. Gives the photo.
cZamSprite* addFramedPhoto(UIBase& panel, const UIResource& frame, const std::string& memberNo,
                           int width = kCardPhotoWidth, int z = 0);
/// Puts a photo that the player has just chosen in the place of the old one, at its size, whatever the picture's.
void replacePhoto(cZamSprite* photo, Texture* texture);

std::string levelDigitImage(int digit);
/// The level in the corner of a friend card's picture.
void addLevelDigits(Node* card, int level);

/// Hides the visit HUD during a visit, and otherwise the main one.
void hideHudForWindow();
void showHudAfterWindow();

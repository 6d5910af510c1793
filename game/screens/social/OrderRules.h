// What the six friend-order panels share: the order row and its states, the limits, the amounts, and the way they
// find their pictures.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/Widgets.h"

#include <array>
#include <optional>
#include <string>

/// The clothing categories of the catalogue; 0 lists every licence, k the licences of that `Kind`.
inline constexpr int kOrderCategoryCount = 6;
inline constexpr std::array<const char*, kOrderCategoryCount> gOrderCategory{"全部",   "上半身服裝", "下半身服裝",
                                                                             "連身裙", "鞋子",       "雜貨"};

namespace orders {

/// No player may have more orders open, placed and received together.
inline constexpr int kMaxOpenOrders = 30;
inline constexpr int kDeliveryOptions = 3;
/// Every card of the order lists is this wide.
inline constexpr int kCardWidth = 158;
/// Where the first card of a list stands, and the step to the next.
inline constexpr Point kFirstCard{4, 17};

enum class OrderState : int { Placed = 1, Accepted = 2, Made = 3, Closed = 4 };
/// Within `Made`: whether the maker has sent the clothes.
enum class Delivery : int { Unsent = 0, Sent = 1, SentAgain = 2 };

// The folders of the panels' pictures.
enum class Folder : int { Order = 0, Phone = 3, Popup = 4, Tutorial = 5 };
std::string imagePath(Folder folder, const std::string& name);
cZamSprite* addOrderImage(Node* parent, Folder folder, const std::string& name, Point position,
                          Point anchor = kAnchorCenter, int z = 0);

int stateOf(const PlistRow& order);
int deliveryOf(const PlistRow& order);
/// Rows at 4 and above are closed and shown by no panel.
bool isOpen(const PlistRow& order);
/// Placed or accepted: what the maker still answers.
bool awaitsMaker(const PlistRow& order);
/// Made, and not yet sent by the maker.
bool waitsToBeSent(const PlistRow& order);
/// Sent, and its delivery time has passed: `remaining` is the seconds until `MakeStartTime`.
bool hasArrived(const PlistRow& order, long long remaining);
/// The same by the server clock.
bool hasArrived(const PlistRow& order);

/// "衣服訂做次數： 3 / 30"
std::string orderCountText(int openOrders);
/// The sets that option `option` orders at that friendship score, for a licence bought with gold (`buyType` 1) or
/// with gems.
int setsOf(int friendship, int option, int buyType);
/// What the clothes earn when they are sold, a set at a time, by the licence's grade.
int earningsFactor(int licenceGrade);
/// "剩下01小時02分05秒"
std::string countdownText(long long remaining);
/// The first of the cards that a list builds at once, from the position that it remembered and the one it stands at.
int firstLoadedCard(int remembered, int current);
/// The picture of a built-in orderer or maker, by user id; nothing for a real player.
std::optional<std::string> npcPicture(int userId);

/// The licence rows of one catalogue category, sorted as the catalogue shows them.
using OrderCategories = std::array<PlistTable, kOrderCategoryCount>;
OrderCategories sortIntoCategories(const PlistTable& licences);

/// The licence's name, or an empty text for an unknown licence.
std::string licenceName(int licenceNumber);
/// The licence's picture on a card, downloaded on demand; null, and nothing added, for an unknown licence.
DownloadedIcon* addLicenceIcon(Node* box, int licenceNumber, Point position, float scale, int z);

}  // namespace orders

class cUIButtonAction;
class ZamBaseLayer;

namespace orders {

/// The panels are laid out on a 480 x 320 canvas in the middle of the window; this is its lower-left corner.
Point canvasOrigin();
/// Puts the panel over the canvas and gives it its background. Sliding, the background comes in from the left edge
/// of the window over `seconds`; with an overshoot it goes that much further and takes `settleSeconds` to come back.
Sprite* addBackground(Node* panel, bool slides, float seconds, float overshoot = 0, float settleSeconds = 0);
/// A button of the frame, named `id` for the scripts, polled by the panel.
cUIButtonAction* addFrameButton(Node* parent, Folder folder, const std::string& id, Point position,
                                const std::string& text = {}, const TextStyle& style = {});
/// Takes the HUD out of the panels' way; in a visit also the strip of friends along the bottom, which lies over the
/// cards. showHudAfterWindow brings both back.
void coverHud();
/// The line under a frame's tabs, with the panel's description on it.
void addDescription(Node* background, const std::string& text, Point position);
/// The two tabs of the order-check and management frame: the line with the description, the close button, the own
/// tab (a picture) and the other one (a button).
struct FrameTabs {
    cUIButtonAction* close = nullptr;
    cUIButtonAction* otherTab = nullptr;
};
inline constexpr Point kCheckTabPosition{48, 299};
inline constexpr Point kManageTabPosition{141, 299};
FrameTabs addFrameTabs(Node* background, const std::string& description, const std::string& ownTab,
                       const TextStyle& ownText, Point ownAt, const std::string& otherTab, Point otherAt);
/// The count of open orders at the top right of a frame: "衣服訂做次數： 3 / 30" beside its icon.
Label* addOrderCount(Node* background, int openOrders, int z);
/// Whether a visible node covers that point of the window.
bool isHit(const Node* node, Point point);

}  // namespace orders

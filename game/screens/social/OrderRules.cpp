/*
 * Decides what an order row means and builds the frame parts that order panels have in common. The
 * rules read a row's state and delivery through stateOf and deliveryOf, so panels need not know
 * the column names. The drawing half names its pictures through imagePath and places panels from
 * canvasOrigin, which centres a fixed canvas in the window. Nothing is remembered between calls:
 * rows, counts and parent nodes come from the caller.
 */
#include "game/screens/social/OrderRules.h"

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/FixedTables.h"

namespace orders {
namespace {

// Indexed by the value of Folder, so the entries must keep the order of that enum.
constexpr const char* kFolders[] = {"Image_UI_order/",         "", "", "Image_UI/phone/", "Image_UI_popup/phone/",
                                    "Image_UI/phone/Tutorial/"};
constexpr int kGradeOneFactor = 5;
constexpr int kOtherGradesFactor = 3;
constexpr int kLoadWindowReach = 19;
// Smaller than the reach, so a window that does not start at 0 starts at 20 - 15 = 5 or later and
// cannot turn negative.
constexpr int kLoadWindowLead = 15;
constexpr int kSecondsAnHour = 3600;
constexpr int kHoursShown = 24;

struct NpcPicture {
    int userId;
    const char* picture;
};
constexpr NpcPicture kNpcPictures[] = {{2, "Pic_39x39/pic_npc_3_32"},
                                       {3, "Pic_39x39/pic_npc_3_32"},
                                       {4, "Pic_39x39/pic_npc_5_32"},
                                       {5, "Pic_39x39/pic_npc_5_32"},
                                       {11, "Pic_39x39/pic_npc_1_32"}};

std::string twoDigits(long long value) { return value < 10 ? format("0%d", value) : format("%d", value); }

}  // namespace

std::string imagePath(Folder folder, const std::string& name) {
    return format("%s%s.png", kFolders[static_cast<int>(folder)], name);
}

cZamSprite* addOrderImage(Node* parent, Folder folder, const std::string& name, Point position, Point anchor, int z) {
    return addImage(parent, imagePath(folder, name), position, anchor, z);
}

int stateOf(const PlistRow& order) { return ZamUtility::valueForKeyInt("OrderState", order); }

int deliveryOf(const PlistRow& order) { return ZamUtility::valueForKeyInt("Confirm", order); }

// Compares by order, so a state that counts as open must have a value below Closed.
bool isOpen(const PlistRow& order) { return stateOf(order) < static_cast<int>(OrderState::Closed); }

bool awaitsMaker(const PlistRow& order) {
    const int state = stateOf(order);
    return state == static_cast<int>(OrderState::Placed) || state == static_cast<int>(OrderState::Accepted);
}

// Orders to send and orders on their way are both in state Made; the delivery column tells them
// apart.
bool waitsToBeSent(const PlistRow& order) {
    return stateOf(order) == static_cast<int>(OrderState::Made) &&
           deliveryOf(order) == static_cast<int>(Delivery::Unsent);
}

// The caller can pass a remaining time it already has; exactly 0 counts as arrived.
bool hasArrived(const PlistRow& order, long long remaining) {
    return stateOf(order) == static_cast<int>(OrderState::Made) &&
           deliveryOf(order) == static_cast<int>(Delivery::Sent) && remaining <= 0;
}

// Works the remaining time out from the row's own MakeStartTime, then applies the rule above.
bool hasArrived(const PlistRow& order) {
    return hasArrived(order, ZamUtility::calcRemainTime(ZamUtility::valueForKey("MakeStartTime", order)));
}

// The inner format puts a space before the number, so 2 open orders read " 2 / " followed by the
// limit.
std::string orderCountText(int openOrders) {
    return format("衣服訂做次數：%s / %d", format(" %d", openOrders), kMaxOpenOrders);
}

// The friendship is first turned into a grade. Buy type 1 reads one table and every other type the
// cash table, both by grade and option.
int setsOf(int friendship, int option, int buyType) {
    const int grade = FixedTables::getViralFriendLevel(friendship);
    return buyType == 1 ? FixedTables::getOrderManageViral(grade, option)
                        : FixedTables::getOrderManageCashViral(grade, option);
}

int earningsFactor(int licenceGrade) { return licenceGrade == 1 ? kGradeOneFactor : kOtherGradesFactor; }

// Whole days are dropped, as the hours wrap at 24: 3725 seconds give 01, 02 and 05, and 90061
// seconds, a day more than 3661, give 01, 01 and 01.
std::string countdownText(long long remaining) {
    const long long hours = remaining / kSecondsAnHour % kHoursShown;
    const long long minutes = remaining / 60 % 60;
    const long long seconds = remaining % 60;
    return format("剩下%s小時%s分%s秒", twoDigits(hours), twoDigits(minutes), twoDigits(seconds));
}

// The remembered card goes before the current one. Remembered 25 starts at 10; remembered 19 with
// current 20 starts at 5; with both at 19 or below loading starts from the first card.
int firstLoadedCard(int remembered, int current) {
    if (remembered > kLoadWindowReach) return remembered - kLoadWindowLead;
    if (current > kLoadWindowReach) return current - kLoadWindowLead;
    return 0;
}

// Ids outside the table give no value, which lets the caller tell a player from a listed
// character.
std::optional<std::string> npcPicture(int userId) {
    for (const NpcPicture& npc : kNpcPictures) {
        if (npc.userId == userId) return npc.picture;
    }
    return std::nullopt;
}

OrderCategories sortIntoCategories(const PlistTable& licences) {
    // A copy, because sorting happens in place and the caller's table must keep its order.
    PlistTable sorted = licences;
    ZamUtility::sewingSorting(sorted, "LicenseNum");
    OrderCategories categories;
    for (const PlistRow& licence : sorted) {
        // Category 0 lists every licence. One whose kind is outside 1 to kOrderCategoryCount - 1
        // appears there alone, which also keeps the index below within the array. Each category
        // inherits the sorted order.
        categories[0].push_back(licence);
        const int kind = ZamUtility::valueForKeyInt("Kind", licence);
        if (kind >= 1 && kind < kOrderCategoryCount) categories[kind].push_back(licence);
    }
    return categories;
}

std::string licenceName(int licenceNumber) {
    const std::string* name = ClicenseData::getLicenseName(licenceNumber);
    return name ? *name : std::string();
}

// The clothes that the licence makes carry the licence's own picture in their lower right corner: the card is labelled
// with the licence's name, which names a service rather than the clothes.
DownloadedIcon* addLicenceIcon(Node* box, int licenceNumber, Point position, float scale, int z) {
    constexpr float kBadgeShare = 0.45f;  // of the clothes' width
    constexpr Point kBadgeCentre{0.85f, 0.15f};
    const PlistTable* licences = ClicenseData::getLicensePtr();
    // The licence number is used directly as an index into the table, so it is checked against
    // both ends; without a box or a table there is no icon either.
    if (!box || !licences || licenceNumber < 0 || licenceNumber >= std::ssize(*licences)) return nullptr;
    const std::string image = ZamUtility::valueForKey("ImageName", (*licences)[licenceNumber]);
    // Captures by value, so the function can still run after addLicenceIcon has returned. The
    // badge is a child of the clothes and is scaled with them, hence the unscaled size: clothes
    // 100 wide get a badge 45 wide, centred at x 85.
    const auto dress = [scale, image](Sprite& clothes) {
        clothes.setScale(scale);
        const Size size = clothes.getContentSize();
        const float width = size.width * kBadgeShare;
        const Point centre{size.width * kBadgeCentre.x, size.height * kBadgeCentre.y};
        clothes.addChild(make<DownloadedIcon>("/UI_Resources/Icon_License", "Icon_" + image + ".png", centre,
                                              [width](Sprite& badge) {
                                                  // A picture without width would cause a division by
                                                  // zero. A badge 90 wide that should be 45 gets the
                                                  // scale 0.5.
                                                  if (badge.getContentSize().width > 0)
                                                      badge.setScale(width / badge.getContentSize().width);
                                              }));
    };
    auto* icon = make<DownloadedIcon>("/Icon/MannequinItem", image + ".png", position, dress);
    box->addChild(icon, z);
    return icon;
}

}  // namespace orders

#include "game/net/ZamSendData.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/cUIButton.h"

namespace orders {
namespace {
constexpr Size kCanvas{480, 320};
// Over every other part of a frame, the top strip of the management panel included.
constexpr int kFrameButtonZ = 416;
// One below the buttons, so that the frame's pictures and texts do not cover them.
constexpr int kFrameZ = 415;
constexpr TextStyle kDescriptionText{11, {183, 76, 101}};
}  // namespace

// In a 568 x 320 window the canvas starts at 284 - 240 = 44 from the left and 0 from the bottom.
Point canvasOrigin() { return ZamUtility::getPointCenterOfWindow() - kCanvas.center(); }

Sprite* addBackground(Node* panel, bool slides, float seconds, float overshoot, float settleSeconds) {
    panel->setPosition(canvasOrigin());
    Sprite* background = addOrderImage(panel, Folder::Phone, "main_back", {}, kAnchorBottomLeft);
    // The result is null when the picture could not be added, so callers have to expect that.
    if (!background || !slides) return background;
    // Includes the canvas's own offset, so that the picture starts wholly left of the window: with
    // an offset of 44 and a width of 480 it starts at -524 in the panel, which is -480 in the
    // window.
    const float width = canvasOrigin().x + background->getContentSize().width;
    background->setPositionX(-width);
    if (overshoot == 0) {
        background->runAction(act::moveBy(seconds, {width, 0}));
    } else {
        // The two moves add up to `width`, so the picture still comes to rest at x 0 after going
        // past it.
        background->runAction(
            act::sequence({act::moveBy(seconds, {width + overshoot, 0}), act::moveBy(settleSeconds, {-overshoot, 0})}));
    }
    return background;
}

cUIButtonAction* addFrameButton(Node* parent, Folder folder, const std::string& id, Point position,
                                const std::string& text, const TextStyle& style) {
    cUIButtonAction* button = cUIButtonAction::createButton(imagePath(folder, id), text, style.size, style.color);
    // The picture's id doubles as the node's name.
    button->setName(id);
    button->setAnchorPoint(kAnchorCenter);
    button->setPosition(position);
    parent->addChild(button, kFrameButtonZ);
    return button;
}

void coverHud() {
    hideHudForWindow();
    // On a visit to a friend the quick friend list is hidden too.
    if (ZamSendData::isVisitingFriend()) redraw(&GameSceneUI::hideFriendListQuick);
}

void addDescription(Node* background, const std::string& text, Point position) {
    // The strip is added before its text at the same z, so that the text lies over it.
    addOrderImage(background, Folder::Order, "line_note", position, kAnchorCenter, kFrameZ);
    addLabel(background, text, kDescriptionText, position, kFrameZ);
}

FrameTabs addFrameTabs(Node* background, const std::string& description, const std::string& ownTab,
                       const TextStyle& ownText, Point ownAt, const std::string& otherTab, Point otherAt) {
    constexpr Point kLinePosition{240, 269};
    constexpr Point kClosePosition{462, 302};
    constexpr TextStyle kOtherTabText{13, kWhite};
    addOrderImage(background, Folder::Phone, "main_line", kLinePosition, kAnchorCenter, kFrameZ);
    addDescription(background, description, kLinePosition);
    // The panel's own tab is a plain picture with a label, since it is already open; the other tab
    // and the close button are real buttons, returned for the caller to handle.
    FrameTabs tabs;
    tabs.close = addFrameButton(background, Folder::Phone, "btn_x", kClosePosition);
    addOrderImage(background, Folder::Phone, "tab_on", ownAt, kAnchorCenter, kFrameZ);
    addLabel(background, ownTab, ownText, ownAt, kFrameZ);
    tabs.otherTab = addFrameButton(background, Folder::Phone, "tab_off", otherAt, otherTab, kOtherTabText);
    return tabs;
}

Label* addOrderCount(Node* background, int openOrders, int z) {
    constexpr Point kIconPosition{373, 303};
    constexpr Point kLabelPosition{328, 297};
    constexpr TextStyle kCountText{10, kWhite, kAnchorBottomLeft};
    addOrderImage(background, Folder::Order, "order_count", kIconPosition, kAnchorCenter, z);
    return addLabel(background, orderCountText(openOrders), kCountText, kLabelPosition, z);
}

// The null test has to come first; a hidden node is not hit even when the point lies in its box.
bool isHit(const Node* node, Point point) { return node && node->isVisible() && node->worldBox().contains(point); }

}  // namespace orders

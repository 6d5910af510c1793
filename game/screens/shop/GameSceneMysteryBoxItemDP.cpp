/*
 * Builds one entry of a mystery box's list and answers taps on it. initDPBox only stores the
 * record and the position; the sprites appear later, when loadSprite reads the script and
 * createControl keeps the parts that suit the entry's kind and rarity. The name, picture and
 * values are then hung on those parts, so the script has to be loaded first. A tap on the info
 * mark toggles the bubble of values, and other taps are tested against the base. A stamp asked for
 * before loading is remembered in m_owned and drawn at the end of loadSprite.
 */
#include "game/screens/shop/GameSceneMysteryBoxItemDP.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/shop/BoxItemsDataManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/screens/shop/MysteryPrize.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {

enum Rarity { kNormal = 0, kRare = 1, kUnique = 2 };

constexpr int kWidth = 124;
// A reward of -1 marks an entry without values: loadSprite then hides the info mark, so its bubble
// cannot be opened.
constexpr int kNoValues = -1;
constexpr float kBubbleSeconds = 2;
constexpr float kFurnitureScale = 0.8f;
constexpr Point kNamePosition{60.5f, 103.5f};
constexpr Point kPicturePosition{55, 50};
constexpr Point kFigurePosition{30, 22.5f};
constexpr Color kClerkValueColor{79, 78, 101};
constexpr TextStyle kFurnitureValueText{10, {69, 69, 95}, kAnchorBottomLeft};

// The pictures that are not furniture.
constexpr std::pair<const char*, const char*> kCommonIcons[]{
    {"exp", "icon_exp_normal-hd.png"},
    {"gold", "icon_gold_normal-hd.png"},
    {"cash", "icon_cash_normal-hd.png"},
    {"material", "mbox_icon_fupgrade-hd.png"},
    {"cat_material", "mbox_icon_nupgrade-hd.png"},
};

// Each currency has its own price field, so the type picks which one is read. Any other type gives
// 0.
int priceOf(const FurnitureData& piece) {
    switch (piece.Price_type) {
        case eBUY_TYPE::Gold: return piece.Price;
        case eBUY_TYPE::Cash: return piece.Price_cash;
        case eBUY_TYPE::Heart: return piece.Price_heart;
        default: return 0;
    }
}

const char* incomeIconOf(const NpcData& clerk) {
    if (clerk.where == Place::Home) return "icon_exp_s.png";
    return clerk.where == Place::Salon ? "icon_gold_s.png" : "icon_exp_gold_s.png";
}

}  // namespace

int GameSceneMysteryBoxItemDP::getItemWidth() { return kWidth; }

bool GameSceneMysteryBoxItemDP::isClerk() const { return m_content->itemType == static_cast<int>(MysteryPrize::Clerk); }

void GameSceneMysteryBoxItemDP::initDPBox(const BoxItemsData* content, Point position) {
    m_content = content;
    setPosition(position);
}

// Needs initDPBox first, because createControl and the bubble fillers read m_content. If
// beginLoading refuses or the script fails to load, nothing is added.
void GameSceneMysteryBoxItemDP::loadSprite() {
    if (!beginLoading() || !load("UI_Resources/Xml/shop_mbox3_list.xml")) return;
    addLabel(this, m_content->name, standing(8), kNamePosition);
    initIcon();
    isClerk() ? fillClerkBubble() : fillFurnitureBubble();
    setShown(m_bubble, false);
    setBtnInfoVisible(m_content->reward != kNoValues);
    // An earlier setMarkOwn found no m_base and could only set the flag; this second call draws
    // the stamp.
    if (m_owned) setMarkOwn();
}

// Only mark 0 takes the plain frame; other marks take "bk_unq". Mark 1 adds "sp_back" and
// "sp_rare", mark 2 adds "sp_back" and "sp_unique".
void GameSceneMysteryBoxItemDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const int rarity = m_content->mark;
    if (id == "bg") m_base = addSprite(*resource);
    if (id == (rarity == kNormal ? "bk_nor" : "bk_unq")) m_frame = addSprite(*resource);
    if (id == "btn_mark") m_info = addSprite(*resource);
    if (id == (isClerk() ? "sp_bubble_npc" : "sp_bubble_fur")) m_bubble = addSprite(*resource, zorder::kLabel);
    if ((id == "sp_back" && rarity != kNormal) || (id == "sp_rare" && rarity == kRare) ||
        (id == "sp_unique" && rarity == kUnique))
        addSprite(*resource);
}

// Tries a clerk first, then the fixed names in kCommonIcons, and treats whatever is left as
// furniture, whose image name and id give the live icon.
void GameSceneMysteryBoxItemDP::initIcon() {
    if (isClerk()) {
        addClerkFigure(this, m_content->type1, kFigurePosition);
        return;
    }
    for (const auto& [name, icon] : kCommonIcons) {
        if (m_content->image != name) continue;
        addImage(m_frame, format("CH_UI_Resources/Image_Common/%s", icon), kPicturePosition);
        return;
    }
    addLiveFurnitureIcon(m_frame, m_content->image + ".png", m_content->type1, kPicturePosition, kFurnitureScale);
}

void GameSceneMysteryBoxItemDP::fillClerkBubble() {
    if (const NpcData* clerk = NpcManager::getInstance()->getItemByNpcID(m_content->type1))
        addImage(m_bubble, format("UI_Resources/Image_Common/%s", incomeIconOf(*clerk)), {16, 3.5f}, kAnchorBottomLeft);
    addLabel(m_bubble, "１分で", standing(10, kClerkValueColor), {30, 17});
    addLabel(m_bubble, format("+%d", m_content->reward), {11, kClerkValueColor, kAnchorBottomLeft}, {31, 4});
}

void GameSceneMysteryBoxItemDP::fillFurnitureBubble() {
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(m_content->type1);
    addImage(m_bubble, "UI_Resources/Image_ShopDeco/icon_interior", {67, 15.5f}, kAnchorBottomLeft);
    addLabel(m_bubble, IntToStr(m_content->reward), kFurnitureValueText, {86, 16});
    // A piece missing from the furniture table shows a price of 0 and gets no currency icon. Heart
    // prices show their number without an icon.
    addLabel(m_bubble, IntToStr(piece ? priceOf(*piece) : 0), kFurnitureValueText, {73, 4});
    if (piece && (piece->Price_type == eBUY_TYPE::Gold || piece->Price_type == eBUY_TYPE::Cash))
        addImage(m_bubble, piece->Price_type == eBUY_TYPE::Gold ? kSmallGoldIcon : kSmallGemIcon, {58, 4},
                 kAnchorBottomLeft);
}

void GameSceneMysteryBoxItemDP::setMarkOwn() {
    m_owned = true;
    // The m_stamp check keeps repeated calls from stacking stamps.
    if (m_base && !m_stamp)
        m_stamp = addImage(this, "UI_Resources/Image_Mbox/mshop_stamp.png", getContentSize().center(), kAnchorCenter,
                           zorder::kTopmost);
}

bool GameSceneMysteryBoxItemDP::touchEndedWithLocation(Point point) {
    // While the info mark is missing or hidden, the whole base serves as the tap area. Otherwise a
    // tap on the mark is used up here and does not select the row.
    if (!m_info || !m_bubble || !m_info->isVisible() || !ZamUtility::PtInRectToSpace(m_info, point))
        return fireIfInside(m_base, point);
    m_bubble->isVisible() ? hideBubble() : showBubble();
    return true;
}

void GameSceneMysteryBoxItemDP::showBubble() {
    setShown(m_bubble, true);
    playEffect(Sound::Tap);
    schedule(&GameSceneMysteryBoxItemDP::hideBubble, kBubbleSeconds);
}

void GameSceneMysteryBoxItemDP::hideBubble() {
    setShown(m_bubble, false);
    playEffect(Sound::Close);
    // Both ways of closing end here. Without this, the timer of a bubble closed early by a tap
    // could hide one reopened within the two seconds.
    unschedule(&GameSceneMysteryBoxItemDP::hideBubble);
}

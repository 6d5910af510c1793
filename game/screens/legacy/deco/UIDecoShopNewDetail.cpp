// The left side of the earlier furniture shop, which describes what is chosen, and its notice line.
#include "game/screens/legacy/deco/UIDecoShopNew.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/level/LevelCapManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/Furniture.h"

#include <algorithm>

namespace {

constexpr const char* kGoldIcon = "sp_main_dp_gold";
constexpr const char* kGemIcon = "sp_main_dp_cash";
constexpr const char* kHeartIcon = "sp_main_dp_heart";
/// Shown only while they have something to say.
constexpr const char* kDetailSprites[] = {"bg_ribbon", "bg_kindname", "bg_pop", "sp_pop_icon",
                                          "bg_count",  kGoldIcon,     kGemIcon, kHeartIcon};

constexpr Color kTeal{8, 89, 101};
constexpr Color kOchre{139, 78, 8};
constexpr TextStyle kBuyText{11, kTeal};
constexpr TextStyle kSellText{11, kOchre};
constexpr TextStyle kPriceText{11, kTeal, kAnchorBottom};
constexpr TextStyle kCountText{10, kOchre, kAnchorBottom};
constexpr TextStyle kNameText{10, kWhite, kAnchorBottom};
constexpr TextStyle kPointsText{10, kOchre, {1, 0}};
constexpr TextStyle kDescriptionText{9, {141, 70, 13}, kAnchorBottomLeft, {126, 23}};
constexpr TextStyle kNoticeText{10, {243, 220, 130}, kAnchorBottom};

constexpr Point kBuyTextPosition{13, 10.5}, kPricePosition{101, 10.5}, kCountPosition{29, 5};
constexpr Point kNamePosition{90, 223}, kKindNamePosition{91, 207};
constexpr Point kPointsPosition{147, 66}, kDescriptionPosition{28, 85}, kNoticePosition{223, 4};
constexpr Point kIconPosition{92.5, 150}, kCutPosition{92.5, 155};
constexpr float kIconScale = 1.5f;

constexpr int kLastCatCategory = 12;
/// In the order of the placed counts.
constexpr const char* kPlacedNotices[] = {"お手洗いの家具配置状況：%d / %d", "エサの器の配置状況：%d / %d",
                                          "おやつの器の配置状況：%d / %d", "給水器の配置状況：%d / %d",
                                          "配置可能なネコの家具：%d / %d"};

}  // namespace

void UIDecoShopNew::addDetailControl(const UIResource& resource) {
    const std::string& id = resource.id;
    if (id == "btn_buy") {
        m_buy = addButton(resource, "購買", kBuyText, &UIDecoShopNew::onBtnItemBuy);
        m_price = addLabel(m_buy, {}, kPriceText, kPricePosition);
    } else if (id == "btn_install") {
        m_install = addButton(resource, "設置", kBuyText, &UIDecoShopNew::onBtnItemBuy);
    } else if (id == "btn_sell") {
        m_sell = addButton(resource, "出售", kSellText, &UIDecoShopNew::onBtnItemSell);
    } else if (Sprite* added = m_sprites[id] = addSprite(resource)) {
        if (id == "bg_count") m_count = addLabel(added, {}, kCountText, kCountPosition);
        if (id == "bg_notice") m_notice = addLabel(added, {}, kNoticeText, kNoticePosition);
        if (id.starts_with("sp_main_dp_") && m_buy) {
            added->setPosition(added->getPosition() - getPositionControl("btn_buy"));
            m_buy->addChild(added);
        }
    }
}

Sprite* UIDecoShopNew::sprite(const char* id) const {
    const auto found = m_sprites.find(id);
    return found != m_sprites.end() ? found->second : nullptr;
}

void UIDecoShopNew::removeMainDP() {
    m_shown = nullptr;
    m_details->removeAllChildren();
    for (Node* button : {m_buy, m_install, m_sell}) setShown(button, false);
    for (const char* id : kDetailSprites) setShown(sprite(id), false);
}

void UIDecoShopNew::setMainDP(int objectNumber) {
    removeMainDP();
    m_shown = FurnituresManager::getInstance()->getItemByID(objectNumber);
    if (!m_shown) return;

    for (const char* id : {"bg_ribbon", "bg_pop", "sp_pop_icon"}) setShown(sprite(id), true);
    m_shown->isStructure() || m_shown->Cut.empty() ? initIconFur() : initIconFurCut();
    addLabel(m_details, m_shown->Name, kNameText, kNamePosition);
    addLabel(m_details, format("+ %d", m_shown->POP), kPointsText, kPointsPosition);
    if (!m_shown->isStructure()) {
        setShown(sprite("bg_kindname"), true);
        addLabel(m_details, m_shown->kind_name, kNameText, kKindNamePosition);
        addLabel(m_details, m_shown->Cut_ment, kDescriptionText, kDescriptionPosition);
    }
    if (!lastState().ownItems) return showOffer();

    const InvenFurnitureInfo* owned = FurnitureInven::getInstance()->get(objectNumber);
    setText(m_count, owned ? format("x %d個", owned->amount) : "");
    setShown(sprite("bg_count"), true);
    setShown(m_install, true);
    setShown(m_sell, m_shown->Price_type != eBUY_TYPE::Cash);
}

void UIDecoShopNew::initIconFur() { addFurnitureIcon(m_details, m_shown->ImgNum, kIconPosition, kIconScale); }

void UIDecoShopNew::initIconFurCut() {
    m_details->addChild(make<DownloadedIcon>("/CH_UI_Resources/Image_Furniture_Cut", m_shown->Cut, kCutPosition));
    addImage(m_details, "CH_UI_Resources/Image_Store/shop_furnitureshop_mask-hd", kCutPosition);
}

void UIDecoShopNew::showOffer() {
    if (!m_buy) return;
    if (ZamGameData::sharedData()->getM_level() < m_shown->Level) {
        m_buy->setVisible(true);
        m_buy->setLableString(format("Lv%d以上可以使用。", m_shown->Level));
        m_buy->setLabelPosition({m_buy->getContentSize().width / 2, kBuyTextPosition.y}, kAnchorBottom);
        return setText(m_price, {});
    }
    switch (m_shown->Price_type) {
        case eBUY_TYPE::Cash: return showPrice(kGemIcon, IntToStr(m_shown->Price_cash));
        case eBUY_TYPE::Heart: return showPrice(kHeartIcon, IntToStr(m_shown->Price_heart));
        default: return showPrice(kGoldIcon, IntToStr(m_shown->Price));
    }
}

void UIDecoShopNew::showPrice(const char* iconId, const std::string& price) {
    if (!m_buy) return;
    m_buy->setVisible(true);
    m_buy->setLableString("購買");
    m_buy->setLabelPosition(kBuyTextPosition, kAnchorBottomLeft);
    setShown(sprite(iconId), true);
    setText(m_price, price);
}

void UIDecoShopNew::setExtendMainDP() {
    removeMainDP();
    setShown(sprite("bg_ribbon"), true);
    if (Sprite* picture = addImage(m_details, kExtensionPicture, kIconPosition)) picture->setScale(kIconScale);
    addLabel(m_details, format("%dX%d 하우스 확장", m_extension->getInfoX(), m_extension->getInfoY()), kNameText,
             kNamePosition);
    showPrice(m_extension->costsHearts() ? kHeartIcon : kGemIcon, m_extension->priceText());
}

void UIDecoShopNew::furitureCountSet() {
    m_placed = {};
    decltype(m_placed) large{};
    for (const Furniture* piece : CFurnitureMng::sharedMng()->getM_furnitureObjectIDList()) {
        const int category = FurnituresManager::getInstance()->getKindByCategory(piece->getKind());
        if (category < kFirstCatCategory || category > kLastCatCategory) continue;
        const int group = std::min(category - kFirstCatCategory, kSingleCategories);
        // The large pieces of a group count as one.
        if (piece->getSize() == Footprint() || ++large[group] == 1) ++m_placed[group];
    }
}

int UIDecoShopNew::catFurnitureCap() const {
    const LevelCapData* caps = LevelCapManager::getInstance()->getItemByLevel(ZamGameData::sharedData()->getM_level());
    return caps ? caps->furniture : 0;
}

std::string UIDecoShopNew::noticeText() const {
    if (lastState().tab == kDecoTab) return {};
    if (lastState().tab == kExtendTab) return "ハウスを拡張するとよりたくさんの家具を置けます！";
    const int group = std::min(m_categoryIndex[kCatTab], kSingleCategories);
    return format(kPlacedNotices[group], m_placed[group], group < kSingleCategories ? 1 : catFurnitureCap());
}

// A tab without a notice shows no empty strip either.
void UIDecoShopNew::noticeLabelSet() {
    const std::string text = noticeText();
    setText(m_notice, text);
    if (const auto back = m_sprites.find("bg_notice"); back != m_sprites.end()) setShown(back->second, !text.empty());
}

/*
 * Draws one card of the furniture list, either a piece on sale or one the player owns, and turns
 * taps on it into a choice, a sale, an upgrade or a material balloon. Whether m_owned is set picks
 * the layout, the controls and the values. loadSprite builds the card, with createControl
 * collecting the parts in m_parts, and ends with resetDp, which fills in what can change: level,
 * bonus, materials and outline. resetDp can be called again for a loaded card, while removeSprites
 * drops the parts until the next load.
 */
#include "game/furniture/shop/UIDecoShopDP.h"

#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TaskManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/furniture/shop/FurnitureCard.h"
#include "game/furniture/shop/FurnitureShopPanel.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/PopupBuyMtrl.h"
#include "game/screens/shop/ShopWidgets.h"

#include <algorithm>

namespace {

/// The "Type" of the furniture that belongs to a set.
constexpr int kSpecialType = 2;

constexpr Point kIconPosition{65, 142.5};
constexpr Point kOwnedDecorationIconPosition{69, 145};
constexpr Point kOwnedIconPosition{50, 155};
constexpr float kBabyBoxIconScale = 0.7f;

constexpr TextStyle kValueText{12, kWhite};
constexpr Point kLeftValuePosition{55, 48};
constexpr Point kRightValuePosition{97.5, 48};
constexpr Point kOwnedPointsPosition{103, 143.5};
constexpr Point kOwnedLowPointsPosition{100, 25};
constexpr TextStyle kRewardText{11, color::kSlate, kAnchorLeft};
constexpr Point kRewardPosition{23, 71.5};
constexpr TextStyle kAmountText{13, color::kBrown};
constexpr Point kAmountPosition{61.5, 51};
constexpr TextStyle kUpgradedText{10, color::kCaramel};
constexpr Point kUpgradedPosition{66.5, 15};
constexpr TextStyle kBonusText{10, color::kYellow, kAnchorBottom};
constexpr Point kBonusPosition{69, 5};
constexpr Point kUpgradeTextPosition{81, 10.5};

constexpr float kPriceFontSize = 14;
constexpr Point kPricePosition{90, 10};
constexpr TextStyle kLockText{13, kWhite};
constexpr Point kLockTextPosition{61, 29.5};
constexpr TextStyle kDiscountText{15.5f, kWhite};
constexpr Point kDiscountPosition{27, 22};
/// The percentages from which the second and the third badge are used.
constexpr int kDiscountSteps[] = {31, 50};

constexpr Point kMaterialIconPosition{15, 16};
constexpr float kMaterialIconHeight = 22;
constexpr int kMissingOpacity = 100;
constexpr int kMostCounted = 99;
constexpr Point kCountCentre{15, 7.5};
constexpr float kCountDigitStep = 5;
constexpr TextStyle kBalloonText{10, color::kChestnut};
constexpr Point kBalloonTextLift{0, 3};
constexpr float kBalloonSeconds = 3;
constexpr float kOutlineOnSeconds = 0.8f;
constexpr float kOutlineOffSeconds = 0.3f;

/// A tap must be this high on the screen to choose a card; lower down are its materials and buttons.
constexpr float kLowestShopTap = 18;
constexpr float kLowestOwnedTap = 125;

/// The crib's picture follows the baby's growth, and from the second step on its sex.
int babyBoxImage(const FurnitureData& box) {
    constexpr int kLastStep = 3;
    const int step = ZamUtility::getBabyGrowthStep();
    const auto* crib =
        dynamic_cast<CFurnitureBaby*>(CFurnitureMng::sharedMng()->getTaskFurniture(FurnitureKind::BabyBox, true));
    // A step with no picture of its own, or no crib to take the look from, shows the crib's own icon, not none.
    if (step <= 1 || step > kLastStep || !crib) return box.ImgNum;
    // Step 2 gives ObjectNum + look + 1 and step 3 gives ObjectNum + look + 3. With looks 0 and 1
    // the pictures are therefore the four numbers after ObjectNum, two for each step.
    return box.ObjectNum + crib->m_babyLook + 2 * step - kLastStep;
}

void addCount(Node* box, int count) {
    const std::string digits = IntToStr(std::min(count, kMostCounted));
    // Half the width of the extra digits is taken off, so the number stays centred: "42" puts its
    // digits at x = 12.5 and 17.5, while a single digit sits at 15. The cap at 99 keeps it to two
    // digits.
    Point position = kCountCentre - Point((digits.size() - 1) * kCountDigitStep / 2, 0);
    for (const char digit : digits) {
        addImage(box, format("UI_Resources/Image_Common/text_information_%d.png", digit - '0'), position);
        position.x += kCountDigitStep;
    }
}

}  // namespace

UIDecoShopDP::UIDecoShopDP(const FurnitureData& item, const InvenFurnitureInfo* owned) : m_item(item) {
    // The card works on a copy of the inventory entry, which is why resetDp looks up the current
    // level by key.
    if (owned) m_owned = *owned;
}

bool UIDecoShopDP::isLifeGoods() const {
    // One matching zone is enough, even if the piece may also stand in others. The comparison
    // relies on the life zones of home to salon being numbered without a gap.
    return std::ranges::any_of(m_item.zone,
                               [](ZONE_NUM z) { return z >= zone::kFirstHomeLife && z <= zone::kLastSalonLife; });
}

// A piece already owned is never locked, whatever level the shop asks for.
bool UIDecoShopDP::isLocked() const { return !m_owned && furniture_card::isLocked(m_item); }

bool UIDecoShopDP::canSell() const {
    // Asked while the controls are created, so the choice between the sell button and its disabled
    // picture holds until the card is loaded again.
    return !isPlaced() && !isBabyBox() && m_item.Price_type != eBUY_TYPE::Cash && m_item.Price_type != eBUY_TYPE::Heart;
}

const char* UIDecoShopDP::script() const {
    if (!m_owned) return "UI_Resources/Xml/shopdeco_list.xml";
    // This test comes before the one for sets, so life goods get the plain layout even when their
    // Type is that of a set.
    if (!earns() || isLifeGoods()) return "UI_Resources/Xml/shopdeco_list_deco.xml";
    return m_item.Type == kSpecialType ? "UI_Resources/Xml/shopdeco_list_mySpecial.xml"
                                       : "UI_Resources/Xml/shopdeco_list_my.xml";
}

void UIDecoShopDP::loadSprite() {
    // The order below matters: load creates the parts, addValues adds a reward label that is still
    // empty, and resetDp then writes into both.
    if (!beginLoading()) return;
    load(script());
    addValues();
    addIcon();
    resetDp();
    startPolling();
}

void UIDecoShopDP::removeSprites() {
    cUIScrollitem::removeSprites();
    // The parts went with the sprites, so the pointers are cleared to keep later calls from using
    // them.
    m_parts = {};
}

void UIDecoShopDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_main_bg") {
        m_parts.background = addSprite(*resource);
        // The names are children of the background, so they can be added only once it exists.
        addNames();
    }
    if (id == "sp_outline") m_parts.outline = addSprite(*resource);
    if (id == "sp_newfur" && m_item.New == 1) addSprite(*resource, zorder::kTopmost);
    if (id == "sp_icon_work" && m_item.work_point > 0) addSprite(*resource);
    if (id == "sp_icon_points" && m_item.work_point <= 0) addSprite(*resource);
    // Experience wins over gold when a piece has both; resetDp chooses the amount by the same
    // test, and the two must agree or the icon would stand beside the wrong number.
    const std::string reward = m_item.standard_xp > 0 ? "exp" : "gold";
    if (earns() && (id == "sp_bonus_" + reward || id == "sp_reward_" + reward)) addSprite(*resource);
    m_owned ? createOwnedControl(*resource) : createShopControl(*resource);
}

void UIDecoShopDP::createShopControl(const UIResource& resource) {
    // The layout has a price box for each currency, and only the one matching the piece is
    // created.
    if (resource.id == "sp_purchase_" + furniture_card::currencyName(m_item)) {
        const Color ink = m_item.Price_type == eBUY_TYPE::Cash ? color::kYellow : color::kCaramel;
        addLabel(addSprite(resource), IntToStr(furniture_card::price(m_item)), {kPriceFontSize, ink, kAnchorRight},
                 kPricePosition);
    }
    if (resource.id == "sp_lock" && isLocked()) {
        addLabel(addSprite(resource, zorder::kOverIcon), format("Lv%d解鎖", m_item.Level), kLockText,
                 kLockTextPosition);
    }
    // Counts the steps that the discount has reached: 30 gives 0, 31 gives 1 and 50 gives 2, which
    // is the number in the badge's id. No discount would also give 0, hence the separate test for
    // more than zero.
    const auto badge = std::ranges::upper_bound(kDiscountSteps, m_item.sale_f) - kDiscountSteps;
    if (m_item.sale_f > 0 && resource.indexIn("sp_discount%d") == badge) {
        addLabel(addSprite(resource, zorder::kOverIcon), format("%d%%", m_item.sale_f), kDiscountText,
                 kDiscountPosition);
    }
}

void UIDecoShopDP::createOwnedControl(const UIResource& resource) {
    const std::string& id = resource.id;
    if (id == (isPlaced() ? "sp_placed_on" : "sp_placed_off")) addSprite(resource, zorder::kOverIcon);
    if (id == "bonus_rate_box") m_parts.bonus = addLabel(addSprite(resource), {}, kBonusText, kBonusPosition);
    if (id == "bonus_rate_tex" || id == "bonus_rate_icon3") addSprite(resource);
    // A piece with a cash price shows neither the sell button nor its disabled picture. For the
    // others canSell picks exactly one of the two.
    if (m_item.Price_cash == 0) {
        if (id.starts_with("btn_sell_on") && canSell()) m_parts.sell = addButton(resource, &UIDecoShopDP::onBtnSell);
        if (id.starts_with("btn_sell_off") && !canSell()) m_parts.cannotSell = addSprite(resource);
    }
    if (id == "btn_upgrade") {
        m_parts.upgrade = addButton(resource, format("+%d%%", 1), {}, &UIDecoShopDP::onBtnUpgrade);
        m_parts.upgrade->setLabelPosition(kUpgradeTextPosition);
    }
    // The ids in the layout count from 1, the slots from 0.
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        if (resource.indexIn("sp_mtrl_box%d") == slot + 1) m_parts.materials[slot].box = addSprite(resource);
        if (resource.indexIn("sp_mtrl_balloon%d") == slot + 1)
            m_parts.materials[slot].balloon = addSprite(resource, zorder::kOverIcon);
    }
}

void UIDecoShopDP::addNames() {
    furniture_card::addName(m_parts.background, isBabyBox() ? "私の赤ちゃん" : m_item.Name);
    if (!m_owned) return;
    // Pieces that don't earn show how many are owned in place of the upgrade text.
    if (!earns()) {
        addLabel(m_parts.background, format("%d個", m_owned->amount), kAmountText, kAmountPosition);
    } else if (!isLifeGoods() && m_item.Type != kSpecialType) {
        // Under the upgrade button, which goes at the highest level.
        addLabel(m_parts.background, "完成升級！", kUpgradedText, kUpgradedPosition);
    }
}

void UIDecoShopDP::addValues() {
    const auto addValue = [this](int value, Point position) {
        addLabel(this, format("+%d", value), kValueText, position);
    };
    if (m_owned) {
        addValue(m_item.POP, earns() && !isLifeGoods() ? kOwnedPointsPosition : kOwnedLowPointsPosition);
    } else if (m_item.work_point > 0) {
        addValue(m_item.POP, kLeftValuePosition);
        addValue(m_item.work_point, kRightValuePosition);
    } else {
        addValue(m_item.POP, kRightValuePosition);
    }
    // Created empty on purpose: resetDp takes an empty text as the sign that the amount is still
    // to be written.
    if (earns() && !(m_owned && isLifeGoods())) m_parts.reward = addLabel(this, {}, kRewardText, kRewardPosition);
}

void UIDecoShopDP::addIcon() {
    Point position = kIconPosition;
    if (m_owned && !isLifeGoods()) position = earns() ? kOwnedIconPosition : kOwnedDecorationIconPosition;
    addLiveFurnitureIcon(this, furnitureIconFile(isBabyBox() ? babyBoxImage(m_item) : m_item.ImgNum), m_item.ObjectNum,
                         position, isBabyBox() ? kBabyBoxIconScale : 1);
}

void UIDecoShopDP::resetDp() {
    // A card that isn't loaded has no parts to refresh; loadSprite calls this again when it is.
    if (!m_bLoaded) return;
    int bonus = 0;
    bool upgradable = false;
    if (m_owned) {
        const InvenFurnitureInfo* current = FurnitureInven::getInstance()->getByNo_Key(m_owned->key);
        // The id is compared as well, so that a different piece found under the same key doesn't
        // lend its level. Taking the larger value means the level shown never goes down.
        if (current && current->id == m_owned->id) m_owned->level = std::max(m_owned->level, current->level);
        bonus = FurnitureInven::getBonusByLevel(m_owned->level);
        // Without an upgrade button in the layout, or at the highest level, the card is neither
        // upgradable nor made to blink.
        upgradable = m_parts.upgrade && m_owned->level < m_item.IcMaxFurnitureNum;
        if (m_item.Type != kSpecialType) setText(m_parts.bonus, format("%d%%UP", bonus));
        setShown(m_parts.upgrade, upgradable);
        for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) drawMaterial(slot);
        hideBalloons();
    }
    // Written on the first refresh only: later ones, after an upgrade among them, leave the earning the card opened
    // with.
    if (m_parts.reward && m_parts.reward->getString().empty()) {
        const int base = m_item.standard_xp > 0 ? m_item.standard_xp : m_item.standard_gold;
        // The fraction is cut off: a base of 250 with a bonus of 5 percent is 262.5 and shows 262.
        // A piece on sale has a bonus of 0 and shows the base.
        setText(m_parts.reward, furniture_card::rewardText(static_cast<int>(base * (1.0 + bonus / 100.0f))));
    }

    if (!m_parts.outline) return;
    // Any blinking from an earlier refresh ends here, so that repeated refreshes don't pile up
    // actions and a piece that can no longer be upgraded falls back to its steady outline.
    m_parts.outline->stopAllActions();
    m_parts.outline->setVisible(m_outlined);
    // Blinking means the upgrade can be made right now, and it takes over from the steady outline,
    // even one that is switched off.
    if (upgradable && furniture_upgrade::holdsAllMaterials(m_item)) {
        m_parts.outline->runAction(act::forever(
            act::sequence({act::show(), act::delay(kOutlineOnSeconds), act::hide(), act::delay(kOutlineOffSeconds)})));
    }
}

void UIDecoShopDP::drawMaterial(int slot) {
    const auto [box, balloon] = m_parts.materials[slot];
    const MtrlData* material = MtrlManager::getInstance()->getItemByID(m_item.mtrl[slot]);
    // A slot the piece doesn't use has no material, and its balloon stays without children, which
    // toggleBalloon relies on.
    if (!material || !box || !balloon) return;
    const int held = MtrlInven::getInstance()->amountOf(material->id);

    // Emptied first because each refresh draws the icon and the count anew; otherwise they would
    // stack up.
    box->removeAllChildren();
    if (cZamSprite* icon = addImage(box, materialIcon(*material), kMaterialIconPosition)) {
        // The cap at 1 lets a tall picture shrink to the box but never enlarges a small one.
        icon->setScale(std::min(1.0f, icon->getScaleByHeight(kMaterialIconHeight)));
        icon->setOpacity(held > 0 ? kOpaque : kMissingOpacity);
    }
    addCount(box, held);
    balloon->removeAllChildren();
    // The balloon tells the full amount where the box stops at 99: with 250 held, the box shows 99
    // and the balloon 250.
    addLabel(balloon, format("%s %d個", material->name, held), kBalloonText,
             balloon->getContentSize().center() + kBalloonTextLift);
}

void UIDecoShopDP::toggleBalloon(int slot) {
    Sprite* balloon = m_parts.materials[slot].balloon;
    // Worked out before hideBalloons, which would otherwise make every balloon look closed, and a
    // second tap could no longer close an open one.
    const bool show = balloon && !balloon->isVisible() && !balloon->getChildren().empty();
    hideBalloons();
    setShown(balloon, show);
    if (show) schedule(&UIDecoShopDP::hideBalloons, kBalloonSeconds);
}

void UIDecoShopDP::hideBalloons() {
    // Removing the timer makes this a single call when the timer fires, and keeps the timer of an
    // earlier balloon from closing one opened later.
    unschedule(&UIDecoShopDP::hideBalloons);
    for (const MaterialSlot& slot : m_parts.materials) setShown(slot.balloon, false);
}

bool UIDecoShopDP::touchEndedWithLocation(Point point) {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::DecoShop) return false;
    // Materials are tested first, and a hit returns false, so that looking at a balloon doesn't
    // also choose the card.
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) {
        if (!ZamUtility::PtInRectToSpace(m_parts.materials[slot].box, point)) continue;
        toggleBalloon(slot);
        return false;
    }
    // The disabled sell picture isn't a button, so a tap on it has to be turned away here or it
    // would count as choosing the card.
    if (isLocked() || isPlaced() || ZamUtility::PtInRectToSpace(m_parts.cannotSell, point)) return false;
    if (point.y <= (m_owned ? kLowestOwnedTap : kLowestShopTap)) return false;
    if (!ZamUtility::PtInRectToSpace(m_parts.background, point)) return false;

    // Set before onCallFn so that the handler finds the right selection. Pieces on sale, and kinds
    // without a database key, store kNoId, which also clears the key of an earlier choice.
    CIsometricMap::sharedMap()->setM_selectedFurnitureKey(m_owned && isHasDbKey(m_item.Kind) ? m_owned->key : kNoId);
    playEffect(Sound::FurniturePick);
    onCallFn();
    return true;
}

void UIDecoShopDP::loopCheckTouched(float) {
    pollButtonsIn(GAME_POPUP_STATE::DecoShop, {m_parts.sell, m_parts.upgrade});
}

void UIDecoShopDP::onBtnSell() {
    GameSceneDeco* deco = ZamUtility::getGameScenePtr()->getM_gameDeco();
    if (!deco) return;
    // The piece and its key are handed over before the popup is opened. m_owned can be read
    // without a test because the sell button is created on owned cards only.
    FurnitureShopPanel::describeToDecoration(m_item);
    deco->m_sellKey = m_owned->key;
    deco->getM_decoProcess()->showYesNoPopup(TradeMode::Sell);
}

void UIDecoShopDP::onBtnUpgrade() {
    // With everything in hand the request goes out, and the card itself isn't changed here; a new
    // level shows when resetDp next reads it from the inventory. Otherwise the popup opens with
    // the materials that are lacking.
    if (furniture_upgrade::holdsAllMaterials(m_item)) {
        ZamSendDataItem::callFurUpgrade(m_owned->key);
    } else {
        openScreen<PopupBuyMtrl>(GAME_POPUP_STATE::BuyMaterial, zorder::kOverPopup, Entrance::None,
                                 furniture_upgrade::missingMaterials(m_item));
    }
}

void UIDecoShopDP::setPosCenterByLayer(Sprite* sprite, Label* label, Point point) {
    if (!sprite || !label) return;
    auto* group = make<Layer>();
    group->setRelativeAnchorPoint(true);
    group->setPosition(point);
    group->setAnchorPoint(kAnchorCenter);
    const Size picture = sprite->getContentSize(), text = label->getContentSize();
    // As wide as both parts together and as high as the taller one: a picture of 20 by 16 and a
    // text of 30 by 12 give 50 by 16. The centre anchor then puts the middle of the pair on the
    // given point.
    group->setContentSize({picture.width + text.width, std::max(picture.height, text.height)});
    sprite->setPosition({});
    for (Node* part : {static_cast<Node*>(sprite), static_cast<Node*>(label)}) {
        // Holds the part while it has no parent; without this, leaving the old parent could free
        // it before the group takes it over.
        const Ref<Node> keep = part;
        part->removeFromParent();
        group->addChild(part);
    }
    if (m_parts.background) m_parts.background->addChild(group);
}

void UIDecoShopDP::onBtnQuestion(Object*) {
    if (m_taskBubble) m_taskBubble->setVisible(!m_taskBubble->isVisible());
}

void UIDecoShopDP::setTaskInfoBubbleText() {
    constexpr int kValues[] = {10, 100, 1000};
    constexpr float kColumnX[] = {25.5f, 59, 101};
    constexpr TextStyle kTaskText{8, kWhite, {1, 0}};
    // Tasks are filed under the furniture kind they are done at; the shop category is another numbering.
    if (!m_taskBubble || TaskManager::getInstance()->getTaskDataForDecoshopDP(m_item.NPC, m_item.Kind).empty()) return;
    for (int row = 0; row < std::ssize(m_taskLabels); ++row) {
        // Rows go downwards in steps of 12.5: 28.5 for the first, then 16.
        const float y = static_cast<float>(57 - 25 * row) / 2;
        for (int column = 0; column < std::ssize(kValues); ++column) {
            Label*& label = m_taskLabels[row][column];
            // A label is made only where there is none yet, so repeated calls don't draw the
            // numbers twice.
            if (!label) label = addLabel(m_taskBubble, format("%d", kValues[column]), kTaskText, {kColumnX[column], y});
        }
    }
}

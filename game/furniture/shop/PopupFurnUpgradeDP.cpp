/*
 * Builds one card of the set window and reports taps on its button to the owner. The constructor
 * fixes the plan first, and both the controls and the labels follow from it. The owner sets the
 * command and polls the card, while the card itself handles taps on its materials, each of which
 * shows a name bubble for two seconds.
 */
#include "game/furniture/shop/PopupFurnUpgradeDP.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlInven.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {

constexpr Point kIconPosition{44, 81.5};
constexpr float kIconScale = 0.8f;
constexpr Point kNamePosition{58, 117};
constexpr Point kActionTextPosition{45, 9};
constexpr TextStyle kCompleteText{11, {191, 118, 68}};
constexpr Point kCompletePosition{58, 15};

constexpr Point kGaugeBedPosition{15, 42};
constexpr Point kGaugePosition{16, 43};
constexpr Point kLevelIconPosition{9, 42};
constexpr Point kLevelPosition{46, 42};

constexpr Point kFirstMaterialPosition{96, 102};
constexpr Point kMaterialStep{0, -26};
constexpr float kMaterialScale = 0.6f;
constexpr int kMissingOpacity = 102;
constexpr Point kBubbleTextPosition{29, 8};
constexpr float kBubbleSeconds = 2;

}  // namespace

PopupFurnUpgradeDP::PopupFurnUpgradeDP(int furnitureId)
    : m_item(FurnituresManager::getInstance()->getItemByID(furnitureId)) {
    // An unknown piece, or one without levels, leaves the card without controls. The check also
    // keeps a zero limit out of the division in Gauging.
    if (!m_item || m_item->IcMaxFurnitureNum <= 0) return;
    // Must come before the layout is loaded, because createControl reads the action to decide
    // which parts to make.
    m_plan = furniture_upgrade::planCard(*m_item);
    load("CH_UI_Resources/Xml/upgrade_furniture_list.xml");
    setDPBox();
}

void PopupFurnUpgradeDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_outline") m_outline = addSprite(*resource);
    if (id == "sp_upgrade" && m_plan.action == FurCardAction::Upgrade) addSprite(*resource, zorder::kLabel);
    if (id == "btn_action" && m_plan.action != FurCardAction::Complete) {
        // Apart from buying the piece, each action is captioned as an upgrade, even where the tap
        // leads to another set or to the materials popup.
        m_action = addButton(*resource, m_plan.action == FurCardAction::Buy ? "購買" : "升級", {11, color::kRosewood},
                             &PopupFurnUpgradeDP::onCallFn);
        m_action->setLabelPosition(kActionTextPosition, kAnchorBottom);
    }
    // The layout counts bubbles from 1, the arrays from 0: sp_bubble_3 goes to slot 2, and numbers
    // out of range are passed over.
    if (const int slot = resource->indexIn("sp_bubble_%d") - 1; slot >= 0 && slot < kUpgradeMaterialSlots) {
        m_bubbles[slot] = addSprite(*resource, zorder::kLabel);
    }
}

void PopupFurnUpgradeDP::setDPBox() {
    addFurnitureIcon(this, m_item->ImgNum, kIconPosition, kIconScale);
    addLabel(this, m_item->Name, standing(11, color::kBrown), kNamePosition);
    if (m_plan.action == FurCardAction::Complete) {
        addLabel(this, "升級完成", kCompleteText, kCompletePosition);
    } else if (const std::optional<int> level = furniture_upgrade::ownedLevel(m_item->ObjectNum)) {
        Gauging(*level);
    }
    for (int slot = 0; slot < kUpgradeMaterialSlots; ++slot) initMtrl(slot);
    setOutlineVisible(false);
    waitCloseMtrlBubble();
}

void PopupFurnUpgradeDP::Gauging(int level) {
    addImage(this, "CH_UI_Resources/Image_Upgrade/gauge_bg-hd", kGaugeBedPosition, kAnchorBottomLeft);
    if (Sprite* bar = addImage(this, "CH_UI_Resources/Image_Upgrade/gauge-hd", kGaugePosition, kAnchorBottomLeft)) {
        const Size full = bar->getContentSize();
        // Cuts the bar at the right instead of scaling it, so its left end keeps its shape: at
        // level 3 of 5, a bar 80 wide shows 80 * 3 / 5 = 48.
        bar->setTextureRect({0, 0, full.width * level / m_item->IcMaxFurnitureNum, full.height});
    }
    addImage(this, "CH_UI_Resources/Image_Main/main_lv_icon_lv-hd", kLevelIconPosition, kAnchorBottomLeft);
    addLabel(this, format("%d/%d", level, m_item->IcMaxFurnitureNum), standing(10), kLevelPosition);
}

void PopupFurnUpgradeDP::initMtrl(int slot) {
    const MtrlData* material = MtrlManager::getInstance()->getItemByID(m_item->mtrl[slot]);
    // A slot without a known material keeps a null button.
    if (!material) return;
    cUIButton* button = m_materials[slot] = cUIButton::createButton(materialIcon(*material));
    button->setPosition(kFirstMaterialPosition + kMaterialStep * slot);
    button->setScale(kMaterialScale);
    // One piece in stock is enough for full strength; the dimming does not tell how many an
    // upgrade needs.
    button->setOpacity(MtrlInven::getInstance()->amountOf(material->id) > 0 ? kOpaque : kMissingOpacity);
    button->setCallback([this, slot] { onTouchMtrl(slot); });
    addChild(button);
    addLabel(m_bubbles[slot], material->name, standing(9, color::kChestnut), kBubbleTextPosition);
}

void PopupFurnUpgradeDP::onTouchMtrl(int slot) {
    // Closes the other bubble and cancels its timer. After taps at 0 and 1.5 seconds the second
    // bubble lasts until 3.5; the old timer would have closed it at 2.
    waitCloseMtrlBubble();
    setShown(m_bubbles[slot], true);
    schedule(&PopupFurnUpgradeDP::waitCloseMtrlBubble, kBubbleSeconds);
}

void PopupFurnUpgradeDP::waitCloseMtrlBubble() {
    // Taking itself off the schedule makes the timer fire at most once for each tap.
    unschedule(&PopupFurnUpgradeDP::waitCloseMtrlBubble);
    for (Sprite* bubble : m_bubbles) setShown(bubble, false);
}

void PopupFurnUpgradeDP::setControlEnable(bool enabled) {
    if (!enabled) return;
    unselectButtons({m_action});
    unselectButtons(m_materials);
}

void PopupFurnUpgradeDP::loopCheckTouched(float) {
    // The materials are polled only if the action button did not fire, so one pass handles one
    // tap.
    if (!pollButtons({m_action})) pollButtons(m_materials);
}

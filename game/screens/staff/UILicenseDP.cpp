/*
 * Draws one licence cell in two stages. initDPBox works out the state from the licence, the
 * player's owned record and level, and looks up the materials, without building any picture;
 * loadSprite later loads the box for the grade, and setDPBox adds the parts for that state. Since
 * createControl adds just the background, the other parts are fetched from the script by id. The
 * state is not worked out again, but setMtrlIcon can refresh the icons later.
 */
#include "game/screens/staff/UILicenseDP.h"

#include "game/data/items/MtrlInven.h"
#include "game/scene/Gauge.h"
#include "game/scene/Shorthands.h"
#include "game/screens/staff/PopupLicense.h"
#include "game/screens/staff/StaffPanel.h"

namespace {

constexpr int kCostsGold = 1;
constexpr int kCostsGems = 2;
constexpr int kBubbleZ = 400;
constexpr int kMissingOpacity = 90;
constexpr TextStyle kActionText{10, color::kDarkBrown};

const char* scriptOf(eLICENSE_GRADE grade) {
    // The box numbers do not follow the grades: Higher takes box 3 and Highest box 2.
    if (grade == eLICENSE_GRADE::Higher) return "UI_Resources/license_box3.xml";
    return grade == eLICENSE_GRADE::Highest ? "UI_Resources/license_box2.xml" : "UI_Resources/license_box1.xml";
}

// An empty slot counts as not held, so the ready mark in setMtrlIcon needs three materials.
bool isHeld(const MtrlData* material) { return material && MtrlInven::getInstance()->get(material->id); }

}  // namespace

std::optional<UILicenseDP::Cost> UILicenseDP::costOf(const LicenseData& licence) {
    if (licence.LicenseCostType == kCostsGold) return Cost{licence.LicenseCostGold, false};
    if (licence.LicenseCostType == kCostsGems) return Cost{licence.LicenseCostCash, true};
    return std::nullopt;
}

LICESNE_DP_STATE UILicenseDP::stateOf(const LicenseData& licence, const InvenLicenseInfo* owned, int playerLevel) {
    using enum LICESNE_DP_STATE;
    // The order of the tests matters. Highest is finished whether owned or not, and a base licence
    // above the player's level is locked even if owned. Above the base grade, an unowned licence
    // gets None. Raisable is reached only with an owned record, on which setLevelPart relies. With
    // a maximum of 5, level 4 is raisable and level 5 finished.
    if (licence.IcType == eLICENSE_GRADE::Highest) return Finished;
    const bool isBase = licence.IcType == eLICENSE_GRADE::Base;
    if (isBase && playerLevel < licence.Level) return Locked;
    if (!owned) return isBase ? Learnable : None;
    return owned->level >= licence.IcMaxLicenseNum ? Finished : Raisable;
}

void UILicenseDP::initDPBox(const LicenseData& licence, Point position) {
    // Only the address is kept, so the licence data has to outlive the cell.
    m_licence = &licence;
    m_owned = LicenseInven::getInstance()->get(licence.LicenseNum);
    m_state = stateOf(licence, m_owned, shorthand::playerLevel());
    // A finished licence needs no more materials, so its slots stay null.
    for (int slot = 0; slot < kMaterialSlots && m_state != LICESNE_DP_STATE::Finished; ++slot) {
        m_materials[slot] = MtrlManager::getInstance()->getItemByID(licence.mtrl[slot]);
    }
    setPosition(position);
}

void UILicenseDP::loadSprite() {
    // beginLoading is asked first because loadCells can come to the same cell more than once.
    if (beginLoading() && load(scriptOf(m_licence->IcType))) setDPBox();
}

// The other elements are added by the state that shows them.
void UILicenseDP::createControl(UIResource* resource) {
    if (resource->id == "bg_box") addSprite(*resource);
}

cZamSprite* UILicenseDP::addPart(const std::string& id, int z) {
    const UIResource* resource = getScript()->find(id);
    return resource ? addSprite(*resource, z) : nullptr;
}

void UILicenseDP::addActionButton(const char* caption) {
    const UIResource* resource = getScript()->find("btn_action");
    if (resource) m_action = addButton(*resource, caption, kActionText, &UILicenseDP::onCallFn);
}

void UILicenseDP::setDPBox() {
    createDefaultTTF(m_licence->Name, {123, 12}, Align::Center, {0, 445}, 9, kPaleText);
    createDefaultTTF(format("%d회", m_licence->amount), {100, 12}, Align::Center, {-48, 213}, 9, color::kWalnut);
    addLicenseIcon(this, *m_licence, {21, 117}, 1.25f);
    switch (m_state) {
        case LICESNE_DP_STATE::Locked: return setLockDP();
        case LICESNE_DP_STATE::Learnable: return setLearnDP();
        case LICESNE_DP_STATE::Raisable: return setLevelupDP();
        case LICESNE_DP_STATE::Finished: return setAcquiredDP();
        case LICESNE_DP_STATE::None: return;
    }
}

void UILicenseDP::setLockDP() {
    setCostPart();
    addPart("icon_lock");
    createDefaultTTF(format(" Lv%d解鎖", m_licence->Level), {80, 10}, Align::Left, {84, 25}, 10, {150, 150, 150});
    setMaterialsDP();
    addServiceBubble();
}

void UILicenseDP::setLearnDP() {
    setCostPart();
    addActionButton("學習");
    addServiceBubble();
}

void UILicenseDP::setLevelupDP() {
    setLevelPart();
    addActionButton("升級");
    if (m_action) m_action->setBtnSprite("UI_Resources/btn_large_yellow.png");
    setMaterialsDP();
}

void UILicenseDP::setAcquiredDP() {
    addPart("icon_maxlevel");
    addLabel(this, "アップグレード完了", {10, kIdleText, kAnchorBottomLeft, {100, 12}}, {10, 15});
}

void UILicenseDP::setCostPart() {
    addPart("text_cost");
    // A free licence keeps the cost caption but gets neither icon nor amount.
    const auto cost = costOf(*m_licence);
    if (!cost) return;
    addPart(cost->inGems ? "icon_cash" : "icon_gold");
    createDefaultTTF(IntToStr(cost->amount), {cost->inGems ? 30 : 90, 12}, Align::Left, {140, 167}, 9, kMoneyText);
}

void UILicenseDP::setLevelPart() {
    const int highest = m_licence->IcMaxLicenseNum;
    addPart("text_level");
    addPart("gage_back_level");
    fillGauge(addPart("gage_level"), m_owned->level, highest);
    createDefaultTTF(format("%d/%d", m_owned->level, highest), {70, 9}, Align::Center, {130, 170}, 9, kWhite);
}

void UILicenseDP::addServiceBubble() {
    Node* bubble = addPart("bubble_service", kBubbleZ);
    addLabel(bubble, "每服務 1 次", {9, color::kWalnut}, {57, 31});
    addImage(bubble, "UI_Resources/gold_m", {13, 15.5});
    addLabel(bubble, IntToStr(m_licence->Price), {10, color::kWalnut}, {37, 16});
    addImage(bubble, "UI_Resources/xp_m", {68, 15.5});
    addLabel(bubble, IntToStr(m_licence->EXP), {10, color::kWalnut}, {93, 16});
}

void UILicenseDP::setMaterialsDP() {
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        // The box is drawn even for an empty slot, the name bubble only for a material. Bubbles
        // start hidden and show while a box is pressed. Slot 0 matches box_mtrl1.
        m_slots[slot].box = addPart(format("box_mtrl%d", slot + 1));
        cZamSprite* bubble = m_materials[slot] ? addPart(format("bubble_mtrl%d", slot + 1), kBubbleZ) : nullptr;
        if (!bubble) continue;
        bubble->setFlipX(slot == 0);
        bubble->setVisible(false);
        addLabel(bubble, m_materials[slot]->name, {9, color::kWalnut}, {47, 27});
        m_slots[slot].bubble = bubble;
    }
    setMtrlIcon();
}

void UILicenseDP::setMtrlIcon() {
    constexpr Point kFirstIcon{25.5, 57.5};
    constexpr Point kStep{39, 0};
    constexpr float kScale = 0.8f;
    // The boxes come from setMaterialsDP. Without them the cell is not built yet or shows no
    // materials, so the refresh after a purchase can call this on every cell.
    if (!m_slots.front().box) return;
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        const MtrlData* material = m_materials[slot];
        if (!material) continue;
        // The opacity is captured by value, so the function holds no reference to this loop if it
        // runs after the icon has been fetched.
        const auto dress = [opacity = isHeld(material) ? kOpaque : kMissingOpacity](Sprite& picture) {
            picture.setScale(kScale);
            picture.setOpacity(opacity);
        };
        // The former icon goes first, or each refresh would stack another on top. Icons are 39
        // apart: slot 2 lies at x 25.5 + 78 = 103.5.
        discard(m_slots[slot].icon);
        m_slots[slot].icon =
            make<DownloadedIcon>("/UI_Resources/Icon_Lmtrl", material->image, kFirstIcon + kStep * slot, dress);
        addChild(m_slots[slot].icon);
    }
    discard(m_readyMark);
    if (std::ranges::all_of(m_materials, isHeld)) m_readyMark = addImage(this, "UI_Resources/level-up-hd", {95, 190});
}

// A locked licence has boxes too, but they lie under the service bubble.
bool UILicenseDP::touchBeganWithLocation(Point point) {
    if (m_state != LICESNE_DP_STATE::Raisable) return false;
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        if (!m_slots[slot].box || !m_slots[slot].box->worldBox().contains(point)) continue;
        selectMtrlDP(slot);
        return true;
    }
    return false;
}

bool UILicenseDP::touchEndedWithLocation(Point) {
    // The lift point is ignored, so the bubble closes even if the finger has moved off the box.
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        if (!m_slots[slot].bubble || !m_slots[slot].bubble->isVisible()) continue;
        deselectMtrlDP(slot);
        return true;
    }
    return false;
}

/*
 * Holds the steps common to both kinds of cell: loadSprite loads the layout, lets the subclass
 * fill it through setDPBox, then starts polling.
 */
#include "game/screens/staff/UIEmployeesDP.h"

#include "game/character/CzamCharacter.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {
constexpr int kWidth = 121;
constexpr float kNameSize = 13;
constexpr Point kNamePosition{61, 225};
}  // namespace

int UIEmployeesDP::getItemWidth() { return kWidth; }

void UIEmployeesDP::loadSprite() {
    // A refused or failed load stops here, since setDPBox places its content on controls from the
    // layout.
    if (!beginLoading() || !load("UI_Resources/Xml/shop_character_list.xml")) return;
    setDPBox();
    startPolling();
}

UIEmployeesDP::RewardKind UIEmployeesDP::rewardKind() const {
    const int gold = m_clerk.task_gold, exp = m_clerk.task_xp;
    // A negative amount hides both rewards; 50 gold with 0 experience gives Gold.
    if (gold < 0 || exp < 0 || gold + exp == 0) return RewardKind::None;
    return exp == 0 ? RewardKind::Gold : gold == 0 ? RewardKind::Exp : RewardKind::Both;
}

void UIEmployeesDP::labelSetName(const std::string& name) {
    // Made on first use, so later calls only change the text.
    if (!m_name) m_name = addLabel(this, {}, standing(kNameSize), kNamePosition);
    m_name->setString(name);
}

void UIEmployeesDP::showCharacter(Point position, float scale) {
    CzamCharacter* figure =
        CzamCharacter::figure(m_clerk.sex, m_clerk.cloth, Random::below(2) ? anim::kStretch : anim::kIdle);
    figure->setTanning(m_clerk.npc_id == kTannedClerk);
    figure->setScale(scale);
    figure->setPosition(position);
    addChild(figure);
}

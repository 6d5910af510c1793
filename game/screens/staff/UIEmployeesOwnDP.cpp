/*
 * Shows one of the player's clerks with level, rewards, materials and upgrade button. Building
 * goes in two stages: setDPBox makes icons and mostly empty labels once, then refresh writes the
 * values that change, and the employees screen calls refresh again after a purchase or level-up.
 * Taps on the materials and the question button are polled here, but the upgrade button is polled
 * by the employees screen, which also sends the request.
 */
#include "game/screens/staff/UIEmployeesOwnDP.h"

#include "game/data/items/CatMtrlInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/PopupNpcInfo.h"

namespace {
constexpr Point kFigurePosition{15, 126};
constexpr float kFigureScale = 1.5f;

constexpr TextStyle kRewardText{12, {45, 71, 83}, kAnchorBottomLeft};
constexpr Point kOnlyReward{60.5, 72.5};
constexpr Point kFirstReward{40, 72.5};
constexpr Point kSecondReward{79.5, 72.5};
constexpr Point kRewardIconShift{-9, 7.5};
constexpr TextStyle kBonusText{10, kWhite, kAnchorBottomLeft};
constexpr Point kBonusPosition{70, 52};

// On the upgrade button.
constexpr TextStyle kUpgradeText = standing(12, color::kCaramel);
constexpr Point kNextBonusPosition{81, 10.5};
constexpr Point kMaxedPosition{49.5, 12};
constexpr float kMaxedScale = 0.8333f;
constexpr Point kUpgradeIconPosition{44.5, 10};
constexpr Point kUpgradeCaptionPosition{7.5, 13};

// On a material's button.
constexpr Point kMaterialIconPosition{13, 13};
constexpr float kMaterialIconScale = 0.6f;
constexpr int kMissingOpacity = 100;
constexpr int kLargestAmount = 99;
constexpr Point kAmountPosition{20, 7.5};
constexpr float kDigitStep = 5;
constexpr TextStyle kBubbleText = standing(8, {54, 75, 90});
constexpr float kBubbleTextY = 5;
constexpr float kBubbleSeconds = 5;

Node* addAmount(Node* button, int amount) {
    auto* number = make<Node>();
    // Amounts above 99 are shown as 99, so there are at most two digits.
    const std::string digits = IntToStr(std::min(amount, kLargestAmount));
    // Shifts the start left by half a step for each extra digit to keep the number centred: 7
    // stands at x 20, while 12 stands at 17.5 and 22.5.
    Point position = kAmountPosition - Point{kDigitStep * (digits.size() - 1) / 2, 0};
    for (char digit : digits) {
        addImage(number, format("UI_Resources/Image_Common/text_information_%d.png", digit - '0'), position);
        position.x += kDigitStep;
    }
    button->addChild(number);
    return number;
}
}  // namespace

// The base class takes a reference to the clerk's record, so owned.data must not be null.
UIEmployeesOwnDP::UIEmployeesOwnDP(const InvenNpcInfo& owned) : UIEmployeesDP(*owned.data), m_owned(owned) {}

// Here level_exp acts as the highest level: with 5, a clerk at level 5 is done.
bool UIEmployeesOwnDP::isMaxLevel() const { return m_owned.level >= m_clerk.level_exp; }

void UIEmployeesOwnDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Tested before the mynpc_ prefix, which this id also matches; the other way round it would
    // become a plain picture that cannot be tapped.
    if (id == "mynpc_qm") {
        m_question = addButton(*resource, &UIEmployeesOwnDP::onBtnQuestion);
    } else if (id.starts_with("mynpc_") || id == (m_owned.isPlaced() ? "icon_use_on" : "icon_use_off")) {
        addSprite(*resource);
    } else if (id == "btn_upgrade_on") {
        // Gets no handler, because UIEmployees polls it through getBtnUpgrade.
        m_upgrade = addButton(*resource);
    } else if (id == "icon_all_big" || id == "bonus_txt") {
        const Point position = id == "bonus_txt" ? kUpgradeCaptionPosition : kUpgradeIconPosition;
        // The captions are children of the upgrade button, so the layout must list btn_upgrade_on
        // before them. They are collected so that setBtnUpgrade can hide them at the top level.
        m_upgradeCaptions.push_back(addImage(m_upgrade, resource->img, position, kAnchorBottomLeft));
    } else {
        createMaterialControl(*resource);
    }
}

void UIEmployeesOwnDP::createMaterialControl(const UIResource& resource) {
    // Layout ids count from 1 and slots from 0, so mtrl_1 and mtrl_bubble1 both belong to the
    // first slot.
    for (int number = 1; MaterialSlot & slot : m_materials) {
        if (resource.indexIn("mtrl_%d") == number) slot.button = addPlainButton(resource, &UIEmployeesOwnDP::onBtnMtrl);
        if (resource.indexIn("mtrl_bubble%d") == number) slot.bubble = addSprite(resource, zorder::kLabel);
        ++number;
    }
}

void UIEmployeesOwnDP::setDPBox() {
    showCharacter(kFigurePosition, kFigureScale);
    setRewardGoldCash();
    setCatMtrl();
    hideBubbles();
    // Last, because it writes into the labels and icons that the steps above have made.
    refresh();
}

void UIEmployeesOwnDP::setRewardGoldCash() {
    const auto addReward = [this](const char* icon, Point position) {
        addImage(this, std::string("UI_Resources/Image_ShopDeco/") + icon, position + kRewardIconShift);
        return addLabel(this, {}, kRewardText, position);
    };
    const bool both = rewardKind() == RewardKind::Both;
    // A reward the clerk does not give leaves its label null. resetRewardGoldExpForInven still
    // passes both labels to setText, which therefore has to accept null.
    if (both || rewardKind() == RewardKind::Gold)
        m_gold = addReward("icon_bonus_gold", both ? kFirstReward : kOnlyReward);
    if (both || rewardKind() == RewardKind::Exp)
        m_exp = addReward("icon_bonus_exp", both ? kSecondReward : kOnlyReward);
    m_bonus = addLabel(this, {}, kBonusText, kBonusPosition);
    m_upgradeText = addLabel(m_upgrade, format("+%d%%", m_clerk.upgrade_bonus), kUpgradeText, kNextBonusPosition);
}

void UIEmployeesOwnDP::setCatMtrl() {
    for (int index = 0; MaterialSlot & slot : m_materials) {
        // Slots and clerk.mtrl are walked in step, so the record needs an entry for each slot. An
        // id without a material leaves the icon null, which hides the button below and marks the
        // slot as unused for setStateCatMtrl.
        if (const CatMtrlData* material = CatMtrlManager::getInstance()->getItemByID(m_clerk.mtrl[index++])) {
            slot.icon = addImage(slot.button, materialIcon(*material), kMaterialIconPosition);
        }
        setShown(slot.button, slot.icon);
        if (slot.icon) slot.icon->setScale(kMaterialIconScale);
        if (slot.bubble)
            slot.bubbleText =
                addLabel(slot.bubble, {}, kBubbleText, {slot.bubble->getContentSize().width / 2, kBubbleTextY});
    }
}

void UIEmployeesOwnDP::refresh() {
    setNpcName();
    setBonusRate();
    resetRewardGoldExpForInven();
    setStateCatMtrl();
    setBtnUpgrade();
}

// Level 1 has no bonus; an upgrade_bonus of 5 gives 10 percent at level 3.
int UIEmployeesOwnDP::bonusPercent() const { return m_clerk.upgrade_bonus * (m_owned.level - 1); }

void UIEmployeesOwnDP::setNpcName() { labelSetName(m_owned.name.empty() ? m_clerk.npc_nm : m_owned.name); }

void UIEmployeesOwnDP::setBonusRate() { setText(m_bonus, format("%d%%UP", bonusPercent())); }

void UIEmployeesOwnDP::resetRewardGoldExpForInven() {
    // Multiplies before dividing, as whole numbers would otherwise turn any bonus under 100
    // percent into 0. The result is rounded down: 33 with 10 percent gives 33 + 3 = 36.
    const auto raised = [this](int reward) { return IntToStr(reward + reward * bonusPercent() / 100); };
    setText(m_gold, raised(m_clerk.task_gold));
    setText(m_exp, raised(m_clerk.task_xp));
}

void UIEmployeesOwnDP::setStateCatMtrl() {
    for (int index = 0; MaterialSlot & slot : m_materials) {
        const int id = m_clerk.mtrl[index++];
        // An icon exists only where the manager found the material, so this test also covers the
        // lookup of its name below, which has no null check.
        if (!slot.icon) continue;
        const int amount = CatMtrlInven::getInstance()->amountOf(id);
        slot.icon->setOpacity(amount > 0 ? kOpaque : kMissingOpacity);
        setText(slot.bubbleText, format("%s %d個", CatMtrlManager::getInstance()->getItemByID(id)->name, amount));
        // The old number is removed first, or the new digits would be drawn over it.
        discard(slot.amount);
        slot.amount = addAmount(slot.button, amount);
    }
}

void UIEmployeesOwnDP::setBtnUpgrade() {
    // The label is still null in a cell that has not been built, and refresh can reach such a cell
    // through the employees screen. At the top level the button turns into a notice, and nothing
    // here turns it back.
    if (!isMaxLevel() || !m_upgradeText) return;
    for (Node* caption : m_upgradeCaptions) setShown(caption, false);
    m_upgradeText->setString("アップグレード完了");
    m_upgradeText->setScale(kMaxedScale);
    m_upgradeText->setPosition(kMaxedPosition);
}

void UIEmployeesOwnDP::loopCheckTouched(float) {
    // A material's bubble belongs to the list: it goes when a window opens over it.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Employees) hideBubbles();
    // The binding requires m_materials to have exactly three slots, so another slot means changing
    // this line and the list of polled buttons.
    const auto& [first, second, third] = m_materials;
    if (pollButtonsIn(GAME_POPUP_STATE::Employees, {m_question, first.button, second.button, third.button}))
        playEffect(Sound::Tap);
}

void UIEmployeesOwnDP::onBtnMtrl(Node* button) {
    // Also cancels the timer of an earlier tap. Without that, a second tap after 4 seconds would
    // lose its bubble after 1 second instead of 5.
    hideBubbles();
    for (const MaterialSlot& slot : m_materials) setShown(slot.bubble, slot.button == button);
    schedule(&UIEmployeesOwnDP::hideBubbles, kBubbleSeconds);
}

void UIEmployeesOwnDP::hideBubbles(float) {
    // Serves both as the timer's callback and as a direct call; unscheduling makes the timer fire
    // once per tap instead of repeating.
    unschedule(&UIEmployeesOwnDP::hideBubbles);
    for (const MaterialSlot& slot : m_materials) setShown(slot.bubble, false);
}

void UIEmployeesOwnDP::onBtnQuestion() {
    openScreen<PopupNpcInfo>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn, m_clerk.npc_id,
                             GAME_POPUP_STATE::Employees);
}

/*
 * Shows one randomly drawn letter from a child who has left, with the reward it encloses, and
 * requests that reward when the popup is closed. The constructor loads the layout, through which
 * createControl finds the paper and the close button; initData then looks up the reward row for
 * the child's type, draws a letter from its posts and writes both on the page. The child's type
 * and number are kept for onBtnClose, which sends them to the server.
 */
#include "game/screens/family/PopupBabyLetter.h"

#include "game/data/family/BabyManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr TextStyle kTitleText{25, color::kLetterInk, kAnchorBottomLeft};
constexpr TextStyle kBodyText{9, color::kLetterInk, {0.5, 1}, {220, 70}};
constexpr TextStyle kAmountText = standing(10, color::kYellow);
constexpr TextStyle kEnclosedText = standing(10);
constexpr TextStyle kSignatureText = standing(12.5, {126, 107, 90});
constexpr TextStyle kFromText = standing(9, {61, 70, 79});
constexpr Point kTitlePosition{22, 193.5};
constexpr Point kBodyPosition{137.5, 188};
constexpr Point kIconPosition{78, 99};
constexpr Point kAmountPosition{126, 100};
constexpr Point kEnclosedPosition{204, 100};
constexpr Point kSignaturePosition{161, 62};
constexpr Point kFromPosition{221, 62};

// One of the letters that this kind of child writes; null when the table holds none of them.
const babyLetterData* drawLetter(const babyPeriodicReward& reward) {
    // Posts without an entry are left out before the draw, so the index hits a real letter: with
    // three posts and one missing, below(2) picks place 0 or 1.
    std::vector<const babyLetterData*> letters;
    for (const int post : reward.posts) {
        if (const babyLetterData* letter = BabyManager::instance()->getBabyLetterDataByPostID(post))
            letters.push_back(letter);
    }
    return letters.empty() ? nullptr : letters[Random::below(std::ssize(letters))];
}

std::string amountText(const babyPeriodicReward& reward) {
    const std::string amount = IntToStr(reward.reward_amount);
    switch (reward.reward_type) {
        case BabyRewardType::Gold: return amount + "ゴールド";
        case BabyRewardType::Exp: return amount + "経験値";
        case BabyRewardType::Heart: return amount + "ハート";
        case BabyRewardType::Cash: return amount + "cash";
        // A material is named before its count, while the other named kinds put the unit after the
        // number, as in 500ゴールド.
        case BabyRewardType::Material:
            return format("%s %dつ", materialName(reward.reward_mtrlNum), reward.reward_amount);
        default: return amount;
    }
}

}  // namespace

PopupBabyLetter::PopupBabyLetter() {
    // Must match the state in loopCheckTouched, or the close button is not polled.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::BabyNote);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/baby_letter.xml");
}

void PopupBabyLetter::createControl(UIResource* resource) {
    if (resource->id == "paper") m_paper = addSprite(*resource);
    if (resource->id == "closeBtn") m_close = addButton(*resource, &PopupBabyLetter::onBtnClose);
}

void PopupBabyLetter::initData(const std::string& childName, int babyType, int babyNumber) {
    // Stored before the early return below, because onBtnClose sends both even when no letter was
    // drawn.
    m_babyType = babyType;
    m_babyNumber = babyNumber;
    const babyPeriodicReward* reward = BabyManager::instance()->getPeriodicRewardDataByBabyID(babyType);
    const babyLetterData* letter = reward ? drawLetter(*reward) : nullptr;
    if (!letter || !m_paper) return;
    addLabel(m_paper, letter->post_title, kTitleText, kTitlePosition);
    addLabel(m_paper, letter->post_ment, kBodyText, kBodyPosition);
    showReward(*reward);
    addLabel(this, childName, kSignatureText, kSignaturePosition);
    addLabel(this, "より", kFromText, kFromPosition);
}

void PopupBabyLetter::showReward(const babyPeriodicReward& reward) {
    // A reward type without an icon is still told by the text.
    if (const char* icon = babyRewardIcon(reward.reward_type))
        addImage(m_paper, icon, kIconPosition, kAnchorBottomLeft);
    addLabel(this, amountText(reward), kAmountText, kAmountPosition);
    addLabel(this, "も一緒に送ります。", kEnclosedText, kEnclosedPosition);
}

void PopupBabyLetter::onBtnClose() {
    closeTo(GAME_POPUP_STATE::Play);
    ZamSendDataBaby::callZamSendDataBabyCompleteReward(m_babyType, m_babyNumber, false);
    ZamGameData::sharedData()->setm_BabyPostChecked(1);
}

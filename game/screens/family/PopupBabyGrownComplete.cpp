/*
 * Shows the farewell of a child who is leaving home and asks the server for its reward once the
 * player confirms. Loading the layout hands its resources to createControl, which collects the
 * panels and the button; initData then fills them, so it must run after construction. The reward
 * row it finds decides both whether showReward runs and whether onBtnConfirm sends a request.
 */
#include "game/screens/family/PopupBabyGrownComplete.h"

#include "game/data/family/BabyManager.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
// On the cut-scene panel.
constexpr Point kPicturePosition{156, 141};
constexpr Point kTitlePosition{156, 108.5};
constexpr Point kQuestionPosition{156, 97};
constexpr Point kNotePosition{156.5, 130};
constexpr TextStyle kTitleText = standing(17.5, color::kLetterInk);
constexpr TextStyle kQuestionText = standing(10, {108, 110, 135});
constexpr TextStyle kNoteText = standing(9, {148, 157, 180});

constexpr TextStyle kFutureText{12.5};
constexpr float kRewardTextSize = 11.5;
// The icon and the material name are placed on the popup itself, the caption and the amount on the
// reward plate, so these points have different origins.
constexpr Point kRewardIconPosition{211, 86.5};
constexpr Point kMaterialPosition{195, 87};  // further right, the name runs into the amount
constexpr Point kRewardCaptionPosition{16, 11.75};
constexpr Point kAmountPosition{131, 11.75};
}  // namespace

PopupBabyGrownComplete::PopupBabyGrownComplete() {
    // Both instance() and loopCheckTouched go by this state.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::BabyFarewell);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/baby5.xml");
}

void PopupBabyGrownComplete::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "cutscene_panel") m_cutScenePanel = addSprite(*resource);
    if (id == "reward_plate") m_rewardPlate = addSprite(*resource);
    if (id == "roadmap_plate") m_futurePlate = addSprite(*resource);
    if (id == "confirmBtn") m_confirm = addButton(*resource, &PopupBabyGrownComplete::onBtnConfirm);
}

void PopupBabyGrownComplete::initData(const std::string& name, int babyType, int babyNumber) {
    const BabyManager& babies = *BabyManager::instance();
    const babyCharacterData* child = babies.getGrownBabyAtBabyNum(babyNumber);
    if (!child || child->letterCount > 0) return closeTo(GAME_POPUP_STATE::Play);
    m_babyNumber = babyNumber;
    m_reward = babies.getPeriodicRewardDataByBabyID(babyType);

    // A type with no road map entry leaves the plate without text.
    if (const babyRoadMap* future = babies.getBabyRoadMapByBabyID(babyType))
        addLabel(m_futurePlate, future->ment, kFutureText, pointOf(m_futurePlate, kAnchorCenter));
    addFarewellPicture(m_cutScenePanel, babyType, kPicturePosition, kAnchorBottom);
    addLabel(m_cutScenePanel, name + "的獨立宣言!", kTitleText, kTitlePosition);
    addLabel(m_cutScenePanel, name + "的職業是?", kQuestionText, kQuestionPosition);
    addLabel(m_cutScenePanel, "※孩子獨立時就會離開家裡", kNoteText, kNotePosition);
    if (m_reward) showReward();
}

void PopupBabyGrownComplete::showReward() {
    // A type with an icon of its own shows that; otherwise the reward is taken as a material and
    // named by its number.
    if (const char* icon = babyRewardIcon(m_reward->reward_type)) {
        addImage(this, icon, kRewardIconPosition, kAnchorBottomLeft);
    } else {
        addLabel(this, materialName(m_reward->reward_mtrlNum), standing(kRewardTextSize), kMaterialPosition);
    }
    addLabel(m_rewardPlate, "報酬", {kRewardTextSize, color::kYellow}, kRewardCaptionPosition);
    addLabel(m_rewardPlate, IntToStr(m_reward->reward_amount), {kRewardTextSize}, kAmountPosition);
}

void PopupBabyGrownComplete::onBtnConfirm() {
    closeTo(GAME_POPUP_STATE::Play);
    // The flag is true here and false when PopupBabyLetter sends the same request. Without a
    // reward row nothing is sent, but allUserCreate still runs.
    if (m_reward) ZamSendDataBaby::callZamSendDataBabyCompleteReward(m_reward->baby_ID, m_babyNumber, true);
    ZamUtility::getGameScenePtr()->allUserCreate();
}

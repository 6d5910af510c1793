/*
 * Shows the old and the new career grade side by side with a line of congratulation. The texts are
 * added after the script has loaded, from the player's current work level and the grade table. The
 * state to return to is taken at construction and used when OK is pressed.
 */
#include "game/screens/staff/PopupWorkLevelUp.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {
constexpr TextStyle kGradeText = standing(13);
constexpr TextStyle kLineText = standing(13, {91, 84, 75});
constexpr Point kOldGradePosition{171.5, 123.5};
constexpr Point kNewGradePosition{258.5, 123.5};
constexpr Point kPraisePosition{213.5, 105};
constexpr Point kClosingPosition{213.5, 91.5};
constexpr int kPraisedBonuses[] = {3, 5, 7, 10};  // percent
}  // namespace

PopupWorkLevelUp::PopupWorkLevelUp() : m_stateBelow(stateBelow(GAME_POPUP_STATE::WorkLevelUp)) {
    playEffect(Sound::Tap);
    takePanelTouches();
    if (loadCentered("UI_Resources/Xml/levelup_promotion.xml")) setLabelText();
}

void PopupWorkLevelUp::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") m_pBtnOk = addButton(*resource, &PopupWorkLevelUp::BackToGamePlay);
}

void PopupWorkLevelUp::setLabelText() {
    const ZamGameData& player = *ZamGameData::sharedData();
    const WorkPointDataManager& grades = *WorkPointDataManager::getInstance();
    // The work level must already have been raised when this opens: at level 4 the popup shows
    // grade 3 turning into grade 4.
    const WorkPointData* before = grades.getItemById(player.getM_WorkLevel() - 1);
    const WorkPointData* now = grades.getItemById(player.getM_WorkLevel());
    // Without two different grades there is no promotion to show, so the texts are left out.
    if (!before || !now || before == now) return;

    addLabel(this, before->work_name, kGradeText, kOldGradePosition);
    addLabel(this, now->work_name, kGradeText, kNewGradePosition);
    // The rate comes from the player's level, not from the work level. A rate of 5 is in the list
    // and brings the extra line; a rate of 4 leaves that label empty.
    const bool praised = std::ranges::count(kPraisedBonuses, grades.getBuffRateByMyLevel(player.getM_level())) > 0;
    addLabel(this, praised ? "恭喜您!" : "", kLineText, kPraisePosition);
    addLabel(this, "每日的辛苦終於有所回報!", kLineText, kClosingPosition);
}

void PopupWorkLevelUp::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::WorkLevelUp, {m_pBtnOk}); }

void PopupWorkLevelUp::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(m_stateBelow);
}

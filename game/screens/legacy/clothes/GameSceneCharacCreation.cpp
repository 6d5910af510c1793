// What the earlier clothes shop shows a new player.
#include "game/screens/legacy/clothes/GameSceneCharac.h"

#include "game/character/CharacterTypes.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/staff/UIClerkDressShop.h"

using hand_built::addButton;

namespace {

constexpr const char* kTitle = "UI_Resources/create-characterTXT";
constexpr Point kTitleOfChoice{30, 300}, kHintPosition{240, 260};
constexpr Point kManPosition{140, 160}, kWomanPosition{340, 160};

constexpr Point kConfirmCorner{120, 80}, kTitleOfConfirm{10, 161};
// The confirmation has no ribbon: its title hangs from that point into the window, not across its top edge.
constexpr Point kTitleOfConfirmAnchor = kAnchorTopLeft;
// The question sits between the title and the answers, inside the panel; higher up it would leave the window.
constexpr Point kQuestionOfConfirm{137, 110};
constexpr Point kYesPosition{93, 55}, kNoPosition{185, 55};
constexpr TextStyle kAnswerText{13};

constexpr Point kTabPosition{48, 299}, kSavePosition{410, 19};
constexpr TextStyle kTabText{13, {255, 63, 129}};
constexpr TextStyle kSaveText{12};

}  // namespace

// Takes any earlier popup down first, so two never stand on top of each other. The buttons are
// children of the panel, which makes their positions relative to its corner and lets them
// disappear with it.
void GameSceneCharac::GenerateSpritesCreatePopup() {
    RemovespritesFromCreatePopup();
    if (m_step == CreationStep::ChooseSex) {
        Node* back = m_creationPopup = addImage(this, "UI_Resources/sub_back", kOldScreenCentre);
        addImage(back, kTitle, kTitleOfChoice, kAnchorLeft);
        addImage(back, "UI_Resources/sub_text_ch", kHintPosition);
        m_creationAnswers = {
            addButton(back, "UI_Resources/man.png", kManPosition, {this, &GameSceneCharac::onBtnCreateMale}),
            addButton(back, "UI_Resources/woman.png", kWomanPosition, {this, &GameSceneCharac::onBtnCreateFemale})};
        return;
    }
    // This panel hangs by its bottom left corner in the window layer, above the widgets of the
    // creation screen, while the choice of sex is centred on the screen.
    Node* back = m_creationPopup =
        addImage(this, "Image_UI_popup/phone/pop_s/popup_main", kConfirmCorner, kAnchorBottomLeft, zorder::kWindowPart);
    addImage(back, kTitle, kTitleOfConfirm, kTitleOfConfirmAnchor);
    addImage(back, "UI_Resources/sub_text_ch", kQuestionOfConfirm);
    m_creationAnswers = {addButton(back, "CH_UI_Resources/Image_Common/btn_pink.png", kYesPosition,
                                   {this, &GameSceneCharac::onBtnCreateYes}, "是", kAnswerText),
                         addButton(back, "CH_UI_Resources/Image_Common/btn_orange.png", kNoPosition,
                                   {this, &GameSceneCharac::onBtnCreateNo}, "不是", kAnswerText)};
}

// Also runs when no popup is open, as on the first call from GenerateSpritesCreatePopup(). The
// answers are emptied too, since they were children of the panel that has just gone.
void GameSceneCharac::RemovespritesFromCreatePopup() {
    if (m_creationPopup) make<Array<>>()->add(m_creationPopup);  // one of its buttons may be being polled
    discard(m_creationPopup);
    m_creationAnswers = {};
}

void GameSceneCharac::GenerateSpritesCreateMode() {
    m_creationTab = addImage(this, "Image_UI/phone/tab_on", kTabPosition);
    // The text is centred by the size of the tab picture, so it needs the picture to have loaded.
    if (m_creationTab) addLabel(m_creationTab, "創建角色", kTabText, m_creationTab->getContentSize().center());
    m_save = addButton(this, "Image_UI/phone/btn_pink_s.png", kSavePosition, {this, &GameSceneCharac::onBtnCreateSave},
                       "儲存", kSaveText);
}

void GameSceneCharac::RemovespritesFromCreateMode() {
    discard(m_creationTab);
    discard(m_save);
}

// The sex is stored in the shared player data before allUserCreate() is called, so that call
// already finds it there. The choice popup is gone and the step is Confirm before the user is
// created, so the next popup built here is the question.
void GameSceneCharac::chooseSex(int sex) {
    ZamGameData::sharedData()->m_avatarType = m_sex = sex;
    RemovespritesFromCreatePopup();
    m_step = CreationStep::Confirm;
    ZamUtility::getGameScenePtr()->allUserCreate();
}

// A man goes on in this same screen: showUI() and showAssistant() run after chooseSex(), when the
// step and the sex are already set.
void GameSceneCharac::onBtnCreateMale() {
    chooseSex(kMan);
    showUI();
    showAssistant(0);
}

// A woman goes on in the newer dress shop. From leaveScreen() on, no member of this screen is
// used; the steps that follow are static calls and a local pointer.
void GameSceneCharac::onBtnCreateFemale() {
    chooseSex(kWoman);
    BackToGamePlay();
    leaveScreen();
    UIClerkDressShop::open(0);
    // open() hands nothing back that is used here, so the new shop is looked up by its popup
    // state. If it is not found, the slide is left out and nothing else changes.
    if (auto* shop = ZamUtility::findScreen<UIClerkDressShop>(GAME_POPUP_STATE::ClothesShop)) {
        ZamUtility::MoveUiAnimation(shop, SlideIn::FromRight, shop->getPosition());
    }
}

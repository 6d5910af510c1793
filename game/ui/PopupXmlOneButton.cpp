/*
 * Shows one-button popups, from plain messages to gifts, tutorial pages and rewards, and carries
 * out what follows when they are closed. A constructor notes the state below and builds the layout
 * for its kind, while createControl picks the parts that kind needs. The polled OK button leads to
 * onBtnOk, which closes the popup and then calls followUp. There the kind decides which popup
 * state comes next and whether a reward is paid or a quest moves on.
 */
#include "game/ui/PopupXmlOneButton.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSoundManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/quest/TutorialDataManager.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/social/UIFriendShop.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Typewriter.h"

using enum tPopXmlOneBtn;
using State = GAME_POPUP_STATE;

namespace {

constexpr const char* kMessageScript = "UI_Resources/Xml/popup_maxlevel.xml";
constexpr TextStyle kMessageText{13, kWhite, kAnchorBottom};
constexpr Point kMessagePosition{122, 100};
constexpr float kMessageWidth = 212;

constexpr TextStyle kNoticeText{12, kWhite, kAnchorBottom};
constexpr Point kNoticePosition{122, 116};
// The second line stands 26 below the first.
constexpr Point kSecondNoticePosition{122, 90};

// The house reward, measured from the centre of the popup.
constexpr TextStyle kHouseTitleText{14, color::kWalnut, kAnchorCenter, {180, 20}};
constexpr TextStyle kHouseText{11, color::kWalnut, kAnchorCenter, {230, 20}};
constexpr TextStyle kHouseAmountText{14, color::kWalnut, kAnchorCenter, {50, 20}, Align::Left};
constexpr Point kHouseTitleOffset{0, 35};
constexpr Point kHouseTextOffset{0, 12};
constexpr Point kHouseAmountOffset{30, -15};

constexpr int kPhotoWidth = 55;
// The same amount goes to the gold effect and to the server, so the two agree.
constexpr int kPhotoRewardGold = 500;
// A screen position; mapPointUnder turns it into map coordinates before the effect uses it.
constexpr Point kPhotoRewardOrigin{300, 100};

constexpr TextStyle kGiftText{10, color::kDarkBrown};
constexpr Point kGiftTitlePosition = kOldScreenCentre + Point(-100, 60);
constexpr Point kGiftNamePosition = kOldScreenCentre + Point(-100, -80);
constexpr Point kGiftPosition{140, 140};
constexpr Point kOpenBoxPosition{140, 147};
constexpr Point kBoxPosition{140, 125};
// Four by four gives 16 frames, which at 0.2 seconds each play for 3.2 seconds.
constexpr int kBoxSheetSide = 4;
constexpr float kBoxFrameSeconds = 0.2f;

// An empty picture means that only the text is shown.
struct Gift {
    std::string picture;
    std::string text;
};

// For most types the value is an amount: Experience with 30 gives the text "経験値 30". For Material
// it is the id of an item, which supplies both picture and name.
Gift describeGift(PopupXmlOneButton::GiftType type, int value) {
    switch (type) {
        using enum PopupXmlOneButton::GiftType;
        case Gold: return {"UI_Resources/Image_UI/gold_m-hd", format("골드 %d", value)};
        case Experience: return {"UI_Resources/xp_m-hd", format("経験値 %d", value)};
        case BeautyMaterial: return {"UI_Resources/material_L", format("미용재료 %d", value)};
        case Material:
            // An unknown id leaves the switch and gets the general text below, without a picture.
            if (const MtrlData* material = MtrlManager::getInstance()->getItemByID(value)) {
                return {format("UI_Resources/Icon_Lmtrl/%s", material->image), material->name};
            }
    }
    return {"", "プレゼント名"};
}

// Null when the slot holds no quest, so callers must test the result.
const TutorialData* tutorialOf(int slot) {
    const QuestData* quest = QuestBook::getInstance()->get_cur_quest(slot);
    return quest ? TutorialDataManager::getInstance()->getItemByStoryNo(quest->storyNumber) : nullptr;
}

// The reward effects are added to the game layer and take map coordinates, while their starting
// points are given on the screen.
Point mapPointUnder(Point screen) { return CIsometricMap::sharedMap()->getMapPosFromScrPos(screen); }

}  // namespace

// The state below is noted before anything is built, because followUp gives it back for the kinds
// that name no state of their own. Adding a friend is asked for from FriendCode, the others from
// SystemMessage.
PopupXmlOneButton::PopupXmlOneButton(tPopXmlOneBtn kind, int questIndex)
    : m_kind(kind),
      m_questIndex(questIndex),
      m_stateBelow(stateBelow(kind == FriendAddError ? State::FriendCode : State::SystemMessage)) {
    playEffect(Sound::Tap);
    switch (kind) {
        case HouseReward: buildHouseReward(); break;
        case TutorialTalk: buildTalk(); break;
        case TutorialMovie: buildMovie(); break;
        case AddPhoto: build("UI_Resources/Xml/popup_photo.xml"); break;
        case PhotoReward: build("UI_Resources/Xml/popup_photo_reward.xml"); break;
        case VisitReward: buildNotice("拜訪好友家即可獲得獎勵！", "+1", "UI_Resources/Xml/popup_visit.xml"); break;
        case HighestClass: buildNotice("您的等級已達上限", "請等待次回更新", kMessageScript); break;
        case BeautyStockLimit: buildMessage("美容用品已達持有上限。"); break;
        case BeautyBought: buildMessage("美容材料已滿，\n請先使用後再領取。"); break;
        case InvitationReward: buildMessage("已獲得邀請獎勵！"); break;
        case FriendAddError: buildMessage("無法新增這位好友。"); break;
        case MysteryBoxError: buildMessage("無法開啟神秘箱。\n請稍後再試。"); break;
        // A kind without a case still gets the message layout and its button, with an empty text.
        default: buildMessage({}); break;
    }
}

// Has the kind Message, so closing it usually leaves the popup state alone; see followUp.
PopupXmlOneButton::PopupXmlOneButton(const std::string& message)
    : m_kind(Message), m_stateBelow(stateBelow(State::SystemMessage)) {
    buildMessage(message);
}

// Counts as a Message when it closes. The layout has to be built first and the gift added next,
// since setEnableBoxAni needs both the box and the OK button.
PopupXmlOneButton::PopupXmlOneButton(GiftType type, int value)
    : m_kind(Message), m_stateBelow(stateBelow(State::SystemMessage)) {
    build("UI_Resources/popup_L_gift_btn1.xml");
    addLabel(this, "您得到禮物了！", kGiftText, kGiftTitlePosition);
    addGift(type, value);
    // Hides the OK button until the box has played. Without box frames this does nothing, and the
    // button is there from the start.
    setEnableBoxAni(true);
}

// The way every constructor loads its layout. m_kind must be set before, as createControl asks for
// it.
void PopupXmlOneButton::build(const char* script) {
    loadCentered(script);
    takePanelTouches();
}

void PopupXmlOneButton::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The layouts use two names for the same button.
    if (id == "btn_ok" || id == "btn_one_ok") m_ok = addAnswerButton(*resource, &PopupXmlOneButton::onBtnOk);
    if (id == "sub_pop" || id == "tuto_balloon" || id == "photo_bg") addSprite(*resource);
    // These parts are used for the house reward only; other kinds pass over them.
    if (m_kind == HouseReward && (id == "sp_mtrl" || id == "sp_title")) addSprite(*resource);
    if (m_kind == PhotoReward && id == "dmy") {
        addSprite(*resource);
        const std::string self = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
        // The player's own photo is laid over the dummy picture, from the same position. When
        // there is none, the dummy is all that shows.
        if (cZamSprite* photo = UserPhotoManager::getInstance()->getUserPhoto(self, kPhotoWidth)) {
            photo->setAnchorPoint(kAnchorBottomLeft);
            photo->setPosition(resource->position);
            addChild(photo);
        }
    }
}

void PopupXmlOneButton::buildMessage(const std::string& message) {
    build(kMessageScript);
    // Only the width is limited, to 212 about x = 122, that is from 16 to 228.
    shrinkToWidth(addLabel(this, message, kMessageText, kMessagePosition), kMessageWidth);
}

// Both texts keep their size here, unlike those of buildMessage, so a longer text has to be
// checked against the layout.
void PopupXmlOneButton::buildNotice(const std::string& text, const std::string& secondText, const char* script) {
    build(script);
    addLabel(this, text, kNoticeText, kNoticePosition);
    addLabel(this, secondText, kNoticeText, kSecondNoticePosition);
}

void PopupXmlOneButton::buildHouseReward() {
    build("UI_social/popup_S14.xml");
    // The texts are placed by offsets from this centre, so they follow the size of the popup. The
    // amount, for example, stands 30 to the right and 15 below.
    const Point centre = getContentSize().center();
    addLabel(this, "將給予好友房屋獎勵！", kHouseTitleText, centre + kHouseTitleOffset);
    addLabel(this, "好友的等級越高，可獲得獎勵也越多。", kHouseText, centre + kHouseTextOffset);
    addLabel(this, format("+ %d", ZamGameData::sharedData()->m_visitShopValue), kHouseAmountText,
             centre + kHouseAmountOffset);
}

void PopupXmlOneButton::buildTalk() {
    build("UI_Resources/Xml/tutorial_startpopup.xml");
    const TutorialData* row = tutorialOf(m_questIndex);
    const bool goalMet = QuestBook::getInstance()->IsQuestOK(m_questIndex);
    // Three cases: no tutorial row gives an empty text, a quest whose goal is met gives the
    // closing words, any other the opening words. The typewriter is made in each case, so onBtnOk
    // always goes through it for a talk.
    m_talk = make<Typewriter>(!row ? "" : goalMet ? row->comp_ment : row->start_ment);
    addChild(m_talk);
}

void PopupXmlOneButton::buildMovie() {
    build("CH_UI_Resources/Xml/tutorial_mov.xml");
    // Without a tutorial row the name stays as it was.
    if (const TutorialData* row = tutorialOf(m_questIndex)) m_movieName = row->movie;
    logLine("movie name = %s", m_movieName);
}

void PopupXmlOneButton::addGift(GiftType type, int value) {
    const Gift gift = describeGift(type, value);
    // The text is added in any case, the picture only when there is a path for it.
    if (!gift.picture.empty()) addImage(this, gift.picture, kGiftPosition, kAnchorCenter, zorder::kIcon);
    addLabel(this, gift.text, kGiftText, kGiftNamePosition);

    const auto frames =
        SpriteFrame::grid(ZamUtility::initTexture("UI_Resources/ani_box.png"), kBoxSheetSide, kBoxSheetSide);
    // Without frames m_box stays null, which setEnableBoxAni and loopCheckTouched take as a gift
    // without animation.
    if (frames.empty()) return;
    m_openBox = addImage(this, "UI_Resources/OpenBox", kOpenBoxPosition, kAnchorCenter, zorder::kIcon);
    // Added after the open box at the same z order, so it is drawn over it.
    m_box = make<Sprite>(frames.front().get());
    m_box->setPosition(kBoxPosition);
    addChild(m_box, zorder::kIcon);
    // Only prepared here; setEnableBoxAni runs it.
    m_boxAnimation = act::animate(frames, kBoxFrameSeconds);
}

// Switches between two views: the box playing without an OK button, or the button without the box.
void PopupXmlOneButton::setEnableBoxAni(bool enable) {
    if (!m_box) return;
    // Stopped first, so that enabling twice does not run two animations on one sprite.
    m_box->stopAllActions();
    if (enable) m_box->runAction(m_boxAnimation);
    setShown(m_box, enable);
    setShown(m_openBox, enable);
    setShown(m_ok, !enable);
}

void PopupXmlOneButton::loopCheckTouched(float) {
    // A press may have closed the popup, so nothing more is done in that round.
    if (pollButtons({m_ok})) return;
    // No running action means that the animation has ended. Hiding the box makes the visibility
    // test fail from then on, so the switch to the OK button happens once.
    if (m_box && m_box->isVisible() && m_box->runningActionCount() == 0) setEnableBoxAni(false);
}

void PopupXmlOneButton::onBtnOk() {
    if (m_talk) {
        playEffect(Sound::Open);
        // The text is hurried along before mayClose is asked. When that says no, the popup stays
        // open and the next press tries again.
        m_talk->fastForward();
        if (!m_talk->mayClose()) return;
    }
    // Closing comes before followUp, so that followUp has the last word on the popup state and its
    // search for an open popup layer comes after this one has left.
    BackToGamePlay();
    leaveScreen();
    followUp();
}

// Kinds with a fixed destination name it, whatever was below. The default gives back the state
// noted in the constructor, for AddPhoto or FriendAddError for example.
void PopupXmlOneButton::followUp() {
    switch (m_kind) {
        case HouseReward: return ZamUtility::setGamePopupState(State::Visiting);
        case BeautyStockLimit: return ZamUtility::setGamePopupState(State::BeautyProducts);
        case BeautyBought: return ZamUtility::setGamePopupState(State::Play);
        case HighestClass: return ZamUtility::setGamePopupState(State::ShopClass);
        case TutorialTalk:
        case TutorialMovie: return finishTutorialPage();
        case PhotoReward: return payPhotoReward();
        case VisitReward: return payVisitReward();
        case Message:
            // It leaves the state alone, unless that would be a system message with nothing open.
            if (ZamUtility::getGamePopupState() != State::SystemMessage) return;
            // Another popup is open and still needs the state SystemMessage.
            if (PopupManager::sharedManager()->getCurrentPopupLayer()) return;
            [[fallthrough]];
        default: return ZamUtility::setGamePopupState(m_stateBelow);
    }
}

// The gold is shown and sent to the server in one go, and the flag for the photo reward is taken
// back afterwards.
void PopupXmlOneButton::payPhotoReward() {
    ZamUtility::setGamePopupState(m_stateBelow);
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), kPhotoRewardGold,
                                                    mapPointUnder(kPhotoRewardOrigin), {}, true);
    ZamSendDataUser::callSaveActivityNew(kPhotoRewardGold, 0, 0, true, false);
    ZamGameData::sharedData()->set_bCanGetPhotoReward(false);
}

void PopupXmlOneButton::payVisitReward() {
    ZamUtility::setGamePopupState(State::Visiting);
    EffectManager::sharedMng()->addEffectActionHeart(ZamUtility::getGameLayer(),
                                                     ZamGameData::sharedData()->m_visitShopValue,
                                                     mapPointUnder(ZamUtility::getPointCenterOfWindow()), {});
    // The effect plays in any case; the reward is dropped only when the visiting screen is found.
    if (auto* visit = ZamUtility::findScreen<UIFriendShop>(State::Visiting)) visit->dropVisitReward(0);
}

void PopupXmlOneButton::finishTutorialPage() {
    QuestBook* book = QuestBook::getInstance();
    // A talk whose goal is met leads on to the reward. A movie goes to the second branch even when
    // its quest is done, as does a talk that only opens a quest.
    if (m_kind == TutorialTalk && book->IsQuestOK(m_questIndex)) {
        book->Change_Quest_Now();
        book->slotData(m_questIndex).goTo(QuestState::OpenReward);
    } else if (quest_slot::isValid(m_questIndex)) {
        // The slot is checked because it indexes the quest data. With an invalid one the quest
        // stays untouched, and only the sound and the state below are dealt with.
        book->slotData(m_questIndex).goTo(QuestState::Check);
        book->Change_Quest_Read(m_questIndex);
    }
    ZamSoundManager::sharedData()->StopSoundEffecIdx();
    // Only a movie gives the touches back to the main menu; a talk leaves them as they are.
    if (m_kind == TutorialMovie) restoreMainMenuTouches();
    ZamUtility::setGamePopupState(State::Play);
}

/*
 * Runs the buttons, counters and decoration quiz that lie over a visited friend's map. The
 * constructor finds the host and settles whether there is a quiz before it loads the layout,
 * because createControl() adds the quiz parts only while m_quizActive is set. From then on
 * loopCheckTouched() works out which buttons are visible and polls them, and their handlers send
 * requests, open popups or switch maps. m_hidden, m_profilesShown and the presence of the friend
 * list together decide what showButtons() leaves on screen.
 */
#include "game/screens/social/UIFriendShop.h"

#include "game/data/level/LevelCapManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/furniture/CFurnitureData.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/UIMain.h"
#include "game/screens/social/CCareMng.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/PopupInteriorQuizResult.h"
#include "game/screens/social/QmPopupGuestBook.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/Visit.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupXmlOneButton.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr int kLastBuiltInUserId = 1000;
constexpr const char* kNpcWithoutGuestBook = "100";

constexpr Point kAutoTrashTitlePosition{25, 15};
constexpr Point kAutoTrashNotePosition{23, 6};
constexpr TextStyle kAutoTrashNoteText{8, {255, 255, 142}};
constexpr float kAutoTrashNoteScale = 0.75f;
constexpr float kCareLabelLift = 0.03f;

// One answer for each tier, so this has to stay one more than the number of thresholds: four
// limits separate five tiers, 0 to 4.
constexpr int kQuizAnswers = 5;
constexpr int kQuizlessHost = 101;
constexpr int kMostQuizzes = 19;
constexpr TextStyle kQuizButtonText{10, kWhite};
// The lowest share of the cap that reaches each tier above the first.
constexpr std::array<float, 4> kTierThresholds{0.26f, 0.51f, 0.76f, 1.0f};
// The answers, from the lowest tier up.
constexpr std::array<const char*, kQuizAnswers> kQuizCaptions{"這是蝦米", "差強人意", "勉強可以", "還不錯喔！",
                                                              "太棒了！"};

// What the furniture on the loaded map is worth in decoration points.
int mapDecorationPoints() {
    int points = 0;
    for (const int type : CIsometricMap::sharedMap()->searchAllShopDecoFurnitureObjectNum())
        points += CFurnitureData::getDecoPopPoint(type);
    return points;
}

bool showsHome() { return playerRecord().m_place == Place::Home; }

tFriendInfo* findHost() {
    tFriendInfo* host = ZamSendData::visitedFriend();
    // Without a visited friend the default NPC stands in as host. The result is still tested for
    // null wherever m_host is used.
    return host ? host : friends().GetFriendInfoByMemberNo(cFriendManager::kDefaultNpcMemberNo);
}

std::string careCountText() { return format("%u/%d", playerRecord().m_careCount, CCareMng::kCaresPerDay); }

void showDigit(Sprite* sprite, int digit) {
    Texture* texture = ZamUtility::initTexture(format("friend_allclean_num_%d", digit), kFriendImages);
    // If the texture cannot be had, the sprite keeps the digit it showed before.
    if (sprite && texture) sprite->setTexture(texture);
}

}  // namespace

UIFriendShop::UIFriendShop() : m_host(findHost()) {
    sInstance = this;
    redraw(&GameSceneUI::hideTopUI);
    takePanelTouches();
    const QmSocialUserData& social = *QmSocialUserData::sharedQmSocialUserData();
    const int roll = Random::below(100);
    // The order of the conditions matters: the host is checked before its id is read, and the quiz
    // info is asked for only once the offer stands.
    m_quizActive = m_host &&
                   offersQuiz(roll, ZamRuleData::sharedData()->interior_quiz_rate, m_host->nUserID,
                              playerRecord().m_place, social.m_homeQuizCount, social.m_officeQuizCount) &&
                   friends().getQuizInfo(m_host->nUserID, playerRecord().m_place);
    m_decoPoints = mapDecorationPoints();
    load("UI_Resources/Xml/friend_home.xml");
    // This and updateAlbaState() come after load(), which brings in the buttons and digit sprites
    // they work on.
    showButtons();
    updateAlbaState();
    startPolling();
}

void UIFriendShop::onEnter() {
    UIBase::onEnter();
    AllCleanDataManager::getInstance()->setLeftTime();
}

void UIFriendShop::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Makes a button and enters it in m_buttons, so that it is polled and hidden with the others.
    const auto button = [&](Handler handler) {
        cUIButton* made = addButton(*resource, std::move(handler));
        m_buttons.push_back(made);
        return made;
    };
    if (id == "btn_home") button(&UIFriendShop::onBtnHome);
    if (id == "btn_friend") button(&UIFriendShop::onBtnFriend);
    if (id == "btn_wall") button(&UIFriendShop::onBtnWall);
    if (id == "btn_order") button(&UIFriendShop::onBtnOrder);
    // Only one of the two building buttons is made: the way to the office at home, and the way
    // home anywhere else.
    if (id == (showsHome() ? "btn_f_office" : "btn_f_home")) button(&UIFriendShop::onBtnBuilding);
    if (id == "btn_profile_on") m_profileOn = button(&UIFriendShop::onBtnProfileOn);
    if (id == "btn_profile_off") m_profileOff = button(&UIFriendShop::onBtnProfileOff);
    if (id == "bbs_alarm") m_guestBook = button(&UIFriendShop::onBtnGuestBook);
    if (id == "btn_autoclean") addAutoTrashButton(*resource);
    if (id == "img_carecount") addCareCounter(*resource);
    if (id == "img_albacount") addSprite(*resource);
    if (id == "numone") m_albaUnits = addSprite(*resource);
    if (id == "numten") m_albaTens = addSprite(*resource);
    if (m_quizActive) addQuizControl(*resource);
}

void UIFriendShop::addQuizControl(const UIResource& resource) {
    if (resource.id == "quiz_bg" || resource.indexIn("qzicon_%d") >= 1) m_quizParts.push_back(addSprite(resource));
    // The ids count from 1, but tags, captions and tiers count from 0: qzbtn_3 gets caption 2 and
    // tag 2, so onBtnQuiz() can compare the tag with the tier directly. The range check below
    // keeps the caption index inside the array.
    const int answer = resource.indexIn("qzbtn_%d");
    if (answer < 1 || answer > kQuizAnswers) return;
    cUIButton* button = addButton(resource, kQuizCaptions[answer - 1], kQuizButtonText, &UIFriendShop::onBtnQuiz);
    button->setTag(answer - 1);
    // Kept in one list for polling and in the other for hiding. Being left out of m_buttons keeps
    // showButtons() from bringing the answers back after the quiz is over.
    m_quizButtons.push_back(button);
    m_quizParts.push_back(button);
}

void UIFriendShop::addAutoTrashButton(const UIResource& resource) {
    cUIButton* button = addButton(resource, &UIFriendShop::onBtnBuyAutoTrash);
    m_buttons.push_back(button);
    m_autoTrashTitle = addLabel(button, {}, {8}, kAutoTrashTitlePosition);
    m_autoTrashNote = addLabel(button, {}, kAutoTrashNoteText, kAutoTrashNotePosition);
    m_autoTrashNote->setScale(kAutoTrashNoteScale);
    // Three empty texts give the labels their wording for a service that is not running, until
    // real times are passed in.
    updateAutoTrashInfo({}, {}, {});
}

void UIFriendShop::addCareCounter(const UIResource& resource) {
    cZamSprite* plate = addSprite(resource);
    if (!plate) return;
    const Size size = plate->getContentSize();
    m_careLabel =
        addLabel(plate, careCountText(), {10, kWhite, kAnchorBottom}, {size.center().x, size.height * kCareLabelLift});
}

bool UIFriendShop::hasGuestBook() const {
    // A guest book needs a member number, and the NPC numbered "100" has none to open.
    return m_host && !m_host->strMemberNo.empty() && m_host->strMemberNo != kNpcWithoutGuestBook;
}

// They also go while the friend list lies over them, or they would take the taps on its cards.
void UIFriendShop::showButtons() {
    const bool shown = !m_hidden && !friendListWindow();
    // The profile and guest book buttons are in m_buttons too, so this loop may show them all. The
    // lines below then apply their own conditions and have to stay after it.
    for (ZamSpriteTouch* button : m_buttons) setShown(button, shown);
    setShown(m_profileOn, shown && !m_profilesShown);
    setShown(m_profileOff, shown && m_profilesShown);
    setShown(m_guestBook, shown && hasGuestBook());
}

void UIFriendShop::hideUI() {
    // Set before the friend list closes. Otherwise showButtons() would find the list gone and put
    // the buttons back under the window that is opening.
    m_hidden = true;
    if (friendListWindow()) gameHud()->BackToGameFromFriendList(false);
    showButtons();
}

void UIFriendShop::showUI() {
    m_hidden = false;
    showButtons();
}

void UIFriendShop::loopCheckTouched(float) {
    // Repeated on each pass, so the buttons follow friendListWindow() without having to be told
    // that the list has opened or closed.
    showButtons();
    const bool inPlay = ZamUtility::getGamePopupState() == State::Play;
    // A true result ends the pass, so the quiz answers are polled only when the main buttons
    // report nothing. They are polled for Visiting alone, not for Play.
    if (pollButtonsIn(inPlay ? State::Play : State::Visiting, m_buttons)) return;
    if (m_quizActive) pollButtonsIn(State::Visiting, m_quizButtons);
}

// ---- The interior quiz

bool UIFriendShop::offersQuiz(int roll, int rate, int hostUserId, Place place, int homeQuizzes, int salonQuizzes) {
    // A rate of 30 accepts the rolls 0 to 29, and a rate of 0 accepts none.
    if (roll >= rate || hostUserId == kQuizlessHost) return false;
    // The limit is inclusive: with 19 quizzes counted another is offered, with 20 it is not. Home
    // and salon are counted apart, and any other place has no limit.
    if (place == Place::Home) return homeQuizzes <= kMostQuizzes;
    if (place == Place::Salon) return salonQuizzes <= kMostQuizzes;
    return true;
}

// With no cap for the level, any points at all are the top tier.
int UIFriendShop::decorationTier(int points, int cap) {
    if (cap <= 0) return points > 0 ? kQuizAnswers - 1 : 0;
    // Both numbers become floats first, as whole-number division would give 0 for any points below
    // the cap.
    const float share = static_cast<float>(points) / static_cast<float>(cap);
    // The tier is the number of thresholds reached. 130 points against a cap of 200 make 0.65,
    // which passes 0.26 and 0.51 and gives tier 2; the full 200 pass all four and give tier 4.
    return static_cast<int>(std::ranges::count_if(kTierThresholds, [share](float least) { return share >= least; }));
}

int UIFriendShop::getFriendshopDecoLevel() {
    // The map is counted again here, so an answer is judged by the furniture on it now and not by
    // the count from the constructor. Without a host the cap of level 0 is used.
    m_decoPoints = mapDecorationPoints();
    const int level = m_host ? m_host->nLevel : 0;
    return decorationTier(m_decoPoints, LevelCapManager::getInstance()->getLevelCapPop(level));
}

void UIFriendShop::onBtnQuiz(cUIButton* button) {
    // hideQuizPannel() clears m_quizActive after the first answer, so a further tap is ignored.
    if (!m_quizActive || !m_host) return;
    const int answer = button->getTag();
    const int tier = getFriendshopDecoLevel();
    // Taken out of Visiting before the popup is added, so that the polling in loopCheckTouched(),
    // which asks for Play or Visiting, does not match this state.
    ZamUtility::setGamePopupState(State::SystemMessage);
    // Only the exact tier is right; being one off counts as wrong. The popup receives both numbers
    // as well as the verdict.
    addChild(make<PopupInteriorQuizResult>(answer == tier, tier, answer, m_host), zorder::kPopup);
    hideQuizPannel();
}

// For the rest of this map the quiz is over.
void UIFriendShop::hideQuizPannel() {
    for (Node* part : m_quizParts) setShown(part, false);
    m_quizActive = false;
}

void UIFriendShop::setCareCount() {
    // Once the day's number of cares is reached, further calls change neither the count nor the
    // label.
    if (playerRecord().m_careCount >= CCareMng::kCaresPerDay) return;
    ++playerRecord().m_careCount;
    setText(m_careLabel, careCountText());
}

void UIFriendShop::updateAlbaState() {
    // A negative count is shown as 0. A count of 7 hides the tens sprite, while 23 shows a 2 and a
    // 3.
    const int count = std::max(playerRecord().getAlbaCount(), 0);
    showDigit(m_albaUnits, count % 10);
    showDigit(m_albaTens, count / 10 % 10);
    setShown(m_albaTens, count >= 10);
}

void UIFriendShop::updateAutoTrashInfo(const std::string& days, const std::string& hours, const std::string& minutes) {
    // The days alone decide whether the service is running, so "0" still counts as running, and
    // the other two texts are used only then.
    const bool isRunning = !days.empty();
    setText(m_autoTrashTitle, isRunning ? format("剩下%s天", days) : "自動打掃");
    setText(m_autoTrashNote, isRunning ? format(" %s小時 %s分鐘", hours, minutes) : "進行購買");
}

void UIFriendShop::dropVisitReward(int hearts) {
    // The number of hearts decides only whether the popup opens. Below 1 the popup state is left
    // alone too.
    if (hearts < 1) return;
    ZamUtility::setGamePopupState(State::VisitReward);
    showScreen(make<PopupXmlOneButton>(tPopXmlOneBtn::VisitReward), State::SystemMessage, zorder::kPopup,
               Entrance::PopIn);
}

void UIFriendShop::onBtnHome() {
    playEffect(Sound::Tap);
    returnFromVisit();
}

void UIFriendShop::onBtnBuilding() {
    playEffect(Sound::SwitchMap);
    // The HUD goes before the other map is requested. What follows reads the player record and no
    // member of this object.
    removeVisitHud();
    ZamSendDataUser::callInitMap(showsHome() ? Place::Salon : Place::Home);
}

void UIFriendShop::onBtnFriend() {
    playEffect(Sound::Tap);
    // The same button opens and closes the list, depending on whether it is there.
    friendListWindow() ? gameHud()->BackToGameFromFriendList(true) : gameHud()->showFriendList();
}

void UIFriendShop::onBtnOrder() {
    playEffect(Sound::Tap);
    CPannelOrder::open(false);
}

void UIFriendShop::onBtnWall() {
    if (mainMenu()) mainMenu()->onBtnWall();
}

void UIFriendShop::showProfileBalloons(bool shown) {
    playEffect(Sound::Tap);
    // Remembered so that showButtons() can offer the opposite action: the off button while the
    // balloons are visible, the on button while they are not.
    m_profilesShown = shown;
    CCareMng::sharedCareMng()->setVisibleProfileBalloon(shown);
    showButtons();
}

void UIFriendShop::onBtnBuyAutoTrash() {
    using Service = AllCleanDataManager;
    Service& service = *Service::getInstance();
    // A service that has ended leads to the shop for cleaning tickets. One that is counting with
    // automatic cleaning off is switched on, and in any other case the tap changes nothing.
    if (service.m_state == Service::State::Ended)
        ZamUtility::getGameScenePtr()->onStartAddCashGold(tCashShop::CleaningTickets);
    if (service.m_state == Service::State::Counting && service.m_autoClean == Service::AutoClean::Off)
        service.m_autoClean = Service::AutoClean::Cleaning;
}

// The book opens once the host's profile is here, which its other tab shows.
void UIFriendShop::onBtnGuestBook() {
    if (hasGuestBook()) ZamSendDataSocial::callGetUserProfile(m_host->strSocialID, ProfilePurpose::FriendFromSalon);
}

void UIFriendShop::onBtnGuestBookCallBack() {
    if (m_host) QmPopupGuestBook::open(m_host->nUserID);
}

void UIFriendShop::onBtnProfile_Callback(PROFILE_TYPE whose) {
    // A profile that arrives when the popup state is no longer Visiting is dropped, so it does not
    // open over something else.
    if (ZamUtility::getGamePopupState() == State::Visiting) QmPopupProfile::open(whose);
}

// Only sends the request; the message to the player comes from addFavoriteFriend().
void UIFriendShop::setAddFavoriteFriend(int userId) { ZamSendDataSocial::callSetFavoriteFriend(userId); }

void UIFriendShop::addFavoriteFriend() { PopupClever::showMessage("已標記為摯友"); }

void UIFriendShop::setDelFriend(int userId) {
    // The limit itself is excluded: id 1000 is ignored and 1001 is sent.
    if (userId > kLastBuiltInUserId) ZamSendDataSocial::calldelfriend(userId);
}

void UIFriendShop::delFriendServerReturn() { PopupClever::showMessage("已解除好友關係"); }

/*
 * Pages through the grown children in a ring and shows each one's farewell picture, future and
 * weekly reward. The widgets are made once while the layout loads; initPage then refills them from
 * m_pageIndex, and turnPage only moves that index and calls initPage again. The picture and the
 * reward icon differ by child, so they are discarded and added anew for each page. With no grown
 * child the page is locked instead, with its turning controls and plates hidden.
 */
#include "game/screens/family/PopupBabyNoteAlbum.h"

#include "game/data/family/BabyManager.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr Point kCutScenePosition{29.5, 63.5};
constexpr Point kRewardIconPosition{82, 11};
// Shares of the plate's width and height: the weekday starts a tenth of the way in, and the amount
// ends at 95 percent.
constexpr Point kWeekdayShares{0.1f, 0.5f};
constexpr Point kAmountShares{0.95f, 0.5f};
constexpr float kPlateTextSize = 10;
constexpr float kFutureTextSize = 8;  // any smaller, and the line is hard to read on a phone

const BabyManager::Babies& grownChildren() { return BabyManager::instance()->getGrownBabies(); }

// Sunday is day 1.
const char* weekdayName(int day) {
    constexpr const char* kNames[] = {"日", "一", "二", "三", "四", "五", "六"};
    // Day 1 gives 日 and day 7 gives 六; 0 or 8 falls outside the table and gives UNKNOWN.
    return day >= 1 && day <= std::ssize(kNames) ? kNames[day - 1] : "UNKNOWN";
}

// The caption starts empty; initPage writes it, and setLockState reaches the plate through the
// caption's parent.
Label* captionOf(Node* plate, float size = kPlateTextSize) {
    return addLabel(plate, "", {size}, pointOf(plate, kAnchorCenter));
}

}  // namespace

PopupBabyNoteAlbum::PopupBabyNoteAlbum() : BabyNotePage(GAME_POPUP_STATE::BabyAlbum) {
    loadCentered("UI_Resources/Xml/baby2_album.xml");
    // This writes into the widgets that createControl has made, so the layout must be loaded
    // first.
    initPage();
}

void PopupBabyNoteAlbum::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "album_close") m_close = addButton(*resource, &PopupBabyNoteAlbum::BackToGamePlay);
    if (id == "btn_prev") m_previous = addTurnButton(*resource, "小孩", [this] { turnPage(-1); });
    if (id == "btn_next") m_next = addTurnButton(*resource, "小孩", [this] { turnPage(1); });
    if (id == "arrowL" || id == "arrowR") m_arrows.push_back(addTurnArrow(*resource, id == "arrowR"));
    if (id == "btn_profile") m_profile = addPlainButton(*resource, &PopupBabyNoteAlbum::turnToProfile);
    if (id == "btn_stamp") m_stamps = addPlainButton(*resource, &PopupBabyNoteAlbum::turnToStamps);
    // Stays hidden until initPage meets a child whose letter is unread; the locked page does not
    // show it.
    if (id == "btn_letter") m_letter = hidden(addButton(*resource, &PopupBabyNoteAlbum::onBtnLetter));
    if (id == "letter_off") m_letterOff = addSprite(*resource);
    if (id == "empty_album") m_emptyMark = addSprite(*resource);
    if (id == "name_plate") m_name = captionOf(addSprite(*resource));
    if (id == "page_plate") m_pageNumber = captionOf(addSprite(*resource));
    if (id == "roadmap_plate") m_future = captionOf(addSprite(*resource), kFutureTextSize);
    if (id == "reward_plate") {
        m_rewardPlate = addSprite(*resource);
        m_weekday =
            addLabel(m_rewardPlate, "", {kPlateTextSize, kWhite, kAnchorLeft}, pointOf(m_rewardPlate, kWeekdayShares));
        m_amount =
            addLabel(m_rewardPlate, "", {kPlateTextSize, kWhite, kAnchorRight}, pointOf(m_rewardPlate, kAmountShares));
    }
}

void PopupBabyNoteAlbum::loopCheckTouched(float) {
    pollButtonsIn(GAME_POPUP_STATE::BabyAlbum, {m_close, m_letter, m_next, m_previous, m_stamps, m_profile});
}

void PopupBabyNoteAlbum::initPage() {
    // This return also keeps the modulo below from dividing by zero.
    if (grownChildren().empty()) return setLockState();
    const int pages = static_cast<int>(grownChildren().size());
    // Adding the page count before the modulo lets a step back from the first page wrap: with 3
    // children, -1 becomes 2, and 3 becomes 0.
    m_pageIndex = (m_pageIndex + pages) % pages;
    const babyCharacterData& child = *grownChildren()[m_pageIndex];
    const babyRoadMap* future = BabyManager::instance()->getBabyRoadMapByBabyID(child.babyType);

    initCutScene(child.babyType);
    showReward(child);
    setText(m_pageNumber, format("%d/%d", m_pageIndex + 1, pages));
    setText(m_name, child.name);
    setText(m_future, future ? future->ment : "");
    setShown(m_letterOff, child.letterRead);
    setShown(m_letter, !child.letterRead);
    setShown(m_emptyMark, false);
}

void PopupBabyNoteAlbum::setLockState() {
    setShown(m_next, false);
    setShown(m_previous, false);
    for (Node* arrow : m_arrows) setShown(arrow, false);
    // With no child to name, the plates would stand empty around the notice that there is none.
    for (Label* caption : {m_name, m_pageNumber, m_future}) {
        if (caption) setShown(caption->getParent(), false);
    }
    setShown(m_rewardPlate, false);
}

void PopupBabyNoteAlbum::initCutScene(int babyType) {
    discard(m_cutScene);
    m_cutScene = addFarewellPicture(this, babyType, kCutScenePosition, kAnchorBottomLeft);
}

void PopupBabyNoteAlbum::showReward(const babyCharacterData& child) {
    const babyPeriodicReward* reward = BabyManager::instance()->getPeriodicRewardDataByBabyID(child.babyType);
    discard(m_rewardIcon);
    // Without a reward row the page goes without icon and amount, while the weekday line is still
    // written.
    if (const char* icon = reward ? babyRewardIcon(reward->reward_type) : nullptr)
        m_rewardIcon = addImage(m_rewardPlate, icon, kRewardIconPosition, kAnchorLeft);
    setText(m_weekday, format("星期%s的獎勵", weekdayName(child.leaveDay)));
    setText(m_amount, reward ? IntToStr(reward->reward_amount) : "");
}

void PopupBabyNoteAlbum::turnPage(int step) {
    m_pageIndex += step;
    initPage();
}

void PopupBabyNoteAlbum::onBtnLetter() {
    BackToGamePlay();
    BabyManager::instance()->AppearBabyRewards(false, 1);
}

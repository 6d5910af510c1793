/*
 * Puts care and profile bubbles over a friend's furniture and runs the care itself. A tap on the
 * care bubble opens a popup whose gauge is driven by a timer; the request leaves on the first
 * tick, and setResult only stores the answer for a later tick to find. A positive result ends with
 * gold, a heart and the carer's profile bubble, while any other just cleans up. CCareMng's
 * care-allowed flag is off in the meantime, so a second care cannot start.
 */
#include "game/screens/social/CCareBalloon.h"

#include "game/character/balloon/BalloonLayout.h"
#include "game/character/effect/EffectManager.h"
#include "game/net/replies/ZamCallBackCare.h"
#include "game/net/requests/ZamSendDataCare.h"
#include "game/screens/social/CCareMng.h"
#include "game/screens/social/CarePopups.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

constexpr const char* kBubbleImages = "UI_Resources/Image_Care/";
constexpr float kCareBubbleWidth = 44;
constexpr float kCareBubbleY = 63;
constexpr float kProfileBubbleSink = 12;
constexpr Point kPhotoCorner{5.5, 10.5};
constexpr int kPhotoWidth = 36;

constexpr float kTickSeconds = 0.05f;
// At 5 percent every 0.05 seconds the gauge needs about one second to fill.
constexpr int kPercentPerTick = 5;
constexpr int kFull = 100;
constexpr int kHeartsPerCare = 1;

CCareMng& care() { return *CCareMng::sharedCareMng(); }
bool showsHome() { return playerRecord().m_place == Place::Home; }

BalloonLayout& layout() { return *BalloonLayout::getInstance(); }

// A balloon stands for the piece of furniture that it is added to.
void layOut(CCareBalloon* balloon, Sprite* bubble) {
    if (!bubble) return;
    layout().place(balloon, bubble, bubble->getPosition());
    layout().hangOverPicture(balloon, balloon->getParent());
}

}  // namespace

void CCareBalloon::CareBalloonWithKind() {
    // Centres the bubble over the piece: a width of 100 leaves 56 spare and a left edge at 28. On
    // a piece narrower than the bubble it starts at 0 instead of a negative x.
    const float spare = std::max(getParent()->getContentSize().width - kCareBubbleWidth, 0.0f);
    m_careBubble = addImage(this, std::string(kBubbleImages) + (showsHome() ? "bubble_home-hd" : "bubble_company-hd"),
                            {spare / 2, kCareBubbleY}, kAnchorBottomLeft);
    if (m_careBubble) m_careBubble->setName("care_bubble");
    layOut(this, m_careBubble);
}

void CCareBalloon::CareProfileWithKind(const std::string& carerMemberNo) {
    m_carerMemberNo = carerMemberNo;
    // Called again for another carer, it replaces the earlier bubble.
    discard(m_profileBubble);
    const Size piece = getParent()->getContentSize();
    m_profileBubble = addImage(this, std::string(kBubbleImages) + "bubble_profile-hd",
                               {piece.center().x, piece.height - kProfileBubbleSink}, kAnchorBottom);
    addPhoto(m_profileBubble, carerMemberNo, kPhotoWidth, kPhotoCorner, -1);
    if (m_profileBubble) m_profileBubble->setName("profile_bubble");
    layOut(this, m_profileBubble);
}

void CCareBalloon::showCareBubble(bool visible) { setShown(m_careBubble, visible); }

void CCareBalloon::showProfileBubble(bool visible) { setShown(m_profileBubble, visible); }

void CCareBalloon::ClearSprite() {
    // The layout forgets the balloon before the bubbles it placed are discarded.
    layout().forget(this);
    discard(m_careBubble);
    discard(m_profileBubble);
    discard(m_popup);
}

Rect CCareBalloon::screenRect() const { return ZamUtility::getRectInMapWithBalloonSprite(bubble(), getParent()); }

Rect CCareBalloon::drawnRect() const { return bubble() && getParent() ? bubble()->worldBox() : Rect(); }

bool CCareBalloon::isBalloonVisible() const { return bubble() && bubble()->isVisible(); }

void CCareBalloon::showCareFurniture() {
    if (!care().getCareAllowed()) return;
    care().setTouchedBalloon(this);
    CareSelectPopup::open(m_objectNum);
}

void CCareBalloon::onTouchBalloon() {
    if (!care().getCareAllowed()) return;
    // Stays off until finish turns it on again, so every way out of the care must go through
    // finish.
    care().setCareAllowed(false);
    care().setTouchedBalloon(this);
    discard(m_careBubble);
    m_popup = make<QmCarePopup>(showsHome() ? "好友家具管理中…" : "好友辦公家具管理中…");
    ZamUtility::setPopupAnimation(m_popup);
    ZamUtility::getGameLayer()->addChild(m_popup, zorder::kPopup);
    // Progress sends the request when the percentage is 0, and a result left from an earlier care
    // would count as this one's answer.
    m_percent = m_result = m_gold = 0;
    schedule(&CCareBalloon::progress, kTickSeconds);
}

void CCareBalloon::setResult(int result, int gold) {
    m_result = result;
    m_gold = gold;
}

// An answer that has not come one tick after the gauge is full counts as a refusal.
void CCareBalloon::progress() {
    const tFriendInfo* host = ZamSendData::visitedFriend();
    if (m_percent == 0 && host)
        ZamSendDataCare::callFriendCareCall(IntToStr(host->nUserID), m_furnitureKey, m_objectNum);
    // The tick that draws 100 moves the count to 105 and ends the care if a good answer is there.
    // If not, the next tick gives up here, unless the answer came in between. An early answer
    // still waits for the full gauge.
    if (m_percent > kFull && m_result <= 0) return finish();
    if (m_popup) m_popup->setGaugeShare(static_cast<float>(std::min(m_percent, kFull)) / kFull);
    m_percent += kPercentPerTick;
    if (m_percent > kFull && m_result > 0) EndProgress();
}

void CCareBalloon::EndProgress() {
    Node* gameLayer = ZamUtility::getGameLayer();
    const Point origin = getParent()->getPosition();
    EffectManager::sharedMng()->addEffectActionGold(gameLayer, m_gold, origin, {}, true);
    EffectManager::sharedMng()->addEffectActionHeart(gameLayer, kHeartsPerCare, origin, {});
    // Must come before the profile bubble is made, because finish discards that bubble along with
    // the rest.
    finish();
    CareProfileWithKind(socialRecord().getSocialID());
    care().setVisibleCareBalloon(false);
}

void CCareBalloon::finish() {
    unschedule(&CCareBalloon::progress);
    ClearSprite();
    care().setTouchedBalloon(nullptr);
    care().setCareAllowed(true);
}

void CCareBalloon::getFriendProfile() {
    // Players do not ask for their own profile, and nobody's is fetched during a care.
    if (care().getCareAllowed() && m_carerMemberNo != socialRecord().getSocialID())
        ZamSendDataSocial::callGetUserProfile(m_carerMemberNo, ProfilePurpose::Friend);
}

void CCareBalloon::onTouchProfile() {
    // The position is noted before addProcessReward_Profile starts the reward.
    ZamCallBackCare::CareIconPosition = getParent()->getPosition();
    finish();
    care().addProcessReward_Profile(m_furnitureKey);
}

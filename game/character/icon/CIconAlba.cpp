/*
 * Keeps one bubble on the map over a clerk and rebuilds it whenever the state or the clerk
 * changes. The state, user id and visibility flag are stored first, and makeBubble then reads them
 * to choose the picture. The bubble is a child of the map layer, not of this node, and is
 * registered with BalloonLayout under this icon, so both ties have to be undone when it goes.
 * After that, update moves it along with the clerk frame by frame.
 */
#include "game/character/icon/CIconAlba.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonLayout.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/scene/GameScene.h"
#include "game/screens/staff/PopupAlbaRequest.h"
#include "game/ui/UIBase.h"

namespace {
constexpr const char* kFolder = "UI_Resources/Image_Alba/";
constexpr Point kAboveClerk{0, 50};
constexpr Point kFramePosition{4, 10};
constexpr Point kPhotoPosition{4, 4};
constexpr PHOTO_SCALE_TYPE kPhotoWidth = 34;

Sprite* makePart(const char* name, Point position = {}) {
    Sprite* part = ZamUtility::makeZamSprite(name, kFolder, position, kAnchorBottomLeft);
    if (part) part->setName(name);
    return part;
}
}  // namespace

CIconAlba::CIconAlba() { scheduleUpdate(); }

// The layout knows this icon by its address, so the entry must go before the object does.
CIconAlba::~CIconAlba() { ClearSprite(); }

GCharacter* CIconAlba::getCharacter() const { return m_character; }

void CIconAlba::setIconSpriteWithType(eICON_ALBA_STATE state, GCharacter* character, const std::string& userId,
                                      bool isUpdate) {
    m_userId = userId;
    // The id and state must be in place before setIconSprite, which builds the bubble from them.
    // The furniture id is reset to 0 on this path.
    InitIconWithType(state, 0, isUpdate);
    setIconSprite(character);
}

void CIconAlba::InitIconWithType(eICON_ALBA_STATE state, int furnitureId, bool isUpdate) {
    m_state = state;
    m_furnitureId = furnitureId;
    m_isUpdate = isUpdate;
}

// Keeps the user id, furniture id and visibility flag. If the clerk is gone, the state still
// changes but the bubble is not rebuilt.
void CIconAlba::chagneIconSpriteWithState(eICON_ALBA_STATE state) {
    m_state = state;
    setIconSprite(m_character);
}

void CIconAlba::setIconSprite(GCharacter* character) {
    if (!character) return;
    m_character = character;
    // The old bubble goes before the new one is made. A state without a picture, such as None,
    // therefore leaves the clerk with no bubble.
    ClearSprite();
    m_bubble = makeBubble();
    if (!m_bubble) return;
    m_bubble->setVisible(m_isUpdate);
    addBalloonToLayer(*character);
}

Sprite* CIconAlba::makeBubble() {
    if (m_state == eICON_ALBA_STATE::MayRequest) return makePart("img_alba_bubble");
    if (m_state == eICON_ALBA_STATE::Accepted) {
        Sprite* gauge = makePart("img_time_gagebg");
        if (gauge) gauge->addChild(makePart("img_time_gage_pin"));
        return gauge;
    }
    if (m_state != eICON_ALBA_STATE::Photo) return nullptr;

    // An empty id stands for the player, and the result is stored, so getUserId and
    // getFriendProfile use it from then on.
    if (m_userId.empty()) m_userId = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
    Sprite* bubble = makePart("img_bubble_photo");
    Sprite* frame = makePart("img_bubble_photoline", kFramePosition);
    // Without the frame there is nothing to hold the photo, so the plain bubble is used.
    if (!bubble || !frame) return bubble;
    bubble->addChild(frame);
    if (Sprite* photo = UserPhotoManager::getInstance()->getUserPhoto(m_userId, kPhotoWidth)) {
        photo->setAnchorPoint(kAnchorBottomLeft);
        photo->setPosition(kPhotoPosition);
        frame->addChild(photo);
    }
    return bubble;
}

void CIconAlba::addBalloonToLayer(GCharacter& character) {
    // Remembered so that the first update can tell whether the clerk has moved since the bubble
    // was placed.
    m_characterPosition = character.getM_zamCharacter()->getPosition();
    m_bubble->setPosition(m_characterPosition + kAboveClerk);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getLayerMap()->addChild(m_bubble, zorder::kBalloon);
    BalloonLayout::getInstance()->place(this, m_bubble, m_characterPosition + kAboveClerk);
    BalloonLayout::getInstance()->hangOver(this, character.getM_zamCharacter());
    logLine(">> %s -> balloon(%f, %f)", __func__, m_bubble->getPosition().x, m_bubble->getPosition().y);
}

void CIconAlba::ClearSprite() {
    logText("start ClearSprite (CIconAlba)");
    BalloonLayout::getInstance()->forget(this);
    discard(m_bubble);
}

void CIconAlba::update(float) {
    if (!m_character || !m_bubble) return;
    const Point position = m_character->getM_zamCharacter()->getPosition();
    // The exchange stores the new position while comparing it with the old one, so movement is
    // measured from one frame to the next.
    const bool moved = position != std::exchange(m_characterPosition, position);
    // A clerk who is found at work takes no step until it is over, and that is when help can be offered.
    if (!moved && !WorkInven::getInstance()->work_get(m_character->getCatKey())) return;
    BalloonLayout::getInstance()->place(this, m_bubble, position + kAboveClerk);
    if (!m_isUpdate) m_bubble->setVisible(true);
}

void CIconAlba::showPopup() {
    if (!m_character) return;
    openScreen<PopupAlbaRequest>(GAME_POPUP_STATE::Confirm, zorder::kPrompt, Entrance::PopIn,
                                 eALABA_POPUP_STATE::Request, m_character.get());
}

void CIconAlba::getFriendProfile() { ZamSendDataSocial::callGetUserProfile(m_userId, ProfilePurpose::Friend); }

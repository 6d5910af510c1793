/*
 * Asks whether to care for a piece of furniture, and shows a gauge with a message for the care
 * itself. Opening the question bars further care through CCareMng, and closing it by either button
 * allows care again; the care button then hands over to the touched balloon. Both popups get their
 * controls from layout files, through createControl.
 */
#include "game/screens/social/CarePopups.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/screens/social/CCareMng.h"

namespace {

constexpr Point kNamePosition{160, 120}, kHeartsPosition{140.5, 96}, kGoldPosition{187.5, 96};
constexpr Point kIconFromCentre{-60, 15};
constexpr float kSmallScale = 0.8f;
constexpr TextStyle kRewardText{16};
constexpr Point kMessageFromGauge{82, 43};

}  // namespace

void CareSelectPopup::open(int objectNum) {
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(objectNum);
    // This exit has to come before care is barred: with no popup open, no close would allow it
    // again.
    if (!piece) return;
    CCareMng::sharedCareMng()->setCareAllowed(false);
    openScreen<CareSelectPopup>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn, *piece);
}

CareSelectPopup::CareSelectPopup(const FurnitureData& piece) {
    loadCentered("UI_Resources/Xml/popup_spy.xml");
    addLabel(this, piece.Name, {}, kNamePosition);
    addLabel(this, "1", kRewardText, kHeartsPosition);
    addLabel(this, IntToStr(piece.spy_reward), kRewardText, kGoldPosition)->setScale(kSmallScale);
    addFurnitureIcon(this, piece.ImgNum, getContentSize().center() + kIconFromCentre, kSmallScale);
}

void CareSelectPopup::createControl(UIResource* resource) {
    if (resource->id == "btn_close") m_close = addButton(*resource, &CareSelectPopup::BackToGamePlay);
    if (resource->id == "btn_care") m_care = addButton(*resource, &CareSelectPopup::onBtnCare);
}

void CareSelectPopup::onBtnCare() {
    // Closing comes first, so care is allowed again by the time the balloon gets the touch.
    BackToGamePlay();
    if (CCareBalloon* balloon = CCareMng::sharedCareMng()->touchedBalloon()) balloon->onTouchBalloon();
}

void CareSelectPopup::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Visiting);
    CCareMng::sharedCareMng()->setCareAllowed(true);
}

QmCarePopup::QmCarePopup(const std::string& message) {
    playEffect(Sound::Care);
    takePanelTouches(PanelTouches::Swallow);
    load("UI_Resources/Xml/popup_spy2.xml");
    // load has set m_gauge through createControl, unless the layout has no gauge. The full size is
    // kept before the share of 0 narrows the sprite, since later shares are taken from it.
    if (!m_gauge) return;
    m_fullGauge = m_gauge->getContentSize();
    setGaugeShare(0);
    addLabel(this, message, {12}, m_gauge->getPosition() + kMessageFromGauge);
}

void QmCarePopup::createControl(UIResource* resource) {
    if (resource->id == (ZamGameData::sharedData()->m_place == Place::Home ? "home" : "office")) addSprite(*resource);
    if (resource->id == "gauge_img") m_gauge = addSprite(*resource);
}

void QmCarePopup::setGaugeShare(float share) {
    // Crops the picture from its left edge instead of squeezing it: a gauge 200 wide shows its
    // first 50 at a share of 0.25.
    if (m_gauge) m_gauge->setTextureRect({0, 0, m_fullGauge.width * share, m_fullGauge.height});
}

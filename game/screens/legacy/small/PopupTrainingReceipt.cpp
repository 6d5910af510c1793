/*
 * Shows the picture of a training order and, once the button is pressed, reports the order through
 * one of two requests. Which one depends on the init overload that opened the popup. Both
 * overloads store their record and kind before initCommon, because loading the layout already
 * builds the picture from that record. The state to return to is noted in onEnter and given back
 * on closing.
 */
#include "game/screens/legacy/small/PopupTrainingReceipt.h"

#include "game/data/staff/TrainingInven.h"
#include "game/net/requests/ZamSendDataTraining.h"

namespace {

constexpr TextStyle kButtonText{11, color::kDarkBrown};
constexpr float kPictureScale = 1.4f;
constexpr Point kPicturePosition{85, 55};
constexpr Point kPhotoInFrame{2.5f, 2.5f};

}  // namespace

void PopupTrainingReceipt::init(const InvenSendRequestTrainingInfo* sent) {
    m_sent = sent;
    m_kind = Kind::Sent;
    initCommon();
}

void PopupTrainingReceipt::init(const InvenReceiveRequestTrainingInfo* received) {
    m_received = received;
    m_kind = Kind::Received;
    initCommon();
}

void PopupTrainingReceipt::initCommon() {
    takePanelTouches();
    startPolling();
    load("UI_Resources/popup_L7.xml");
    setPositionCenter();
}

void PopupTrainingReceipt::onEnter() {
    UIBase::onEnter();
    m_stateBelow = stateBelow(GAME_POPUP_STATE::SystemMessage);
}

bool PopupTrainingReceipt::load(const std::string& path) {
    const bool loaded = UIBase::load(path);
    // Has to follow the base load, during which createControl makes the photo frame that initIcon
    // attaches.
    initIcon();
    return loaded;
}

void PopupTrainingReceipt::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") {
        m_yes = addButton(*resource, "確認", kButtonText, &PopupTrainingReceipt::onSelectYes);
    } else if (resource->id == "gold_m") {
        m_gold = addSprite(*resource);
    } else if (resource->id == "xp_m") {
        m_exp = addSprite(*resource);
    } else if (resource->id == "photo_back") {
        // Added with the training picture, so that it lies above it.
        m_photoFrame = uiutil::SpriteZamWithResource(resource);
    }
}

void PopupTrainingReceipt::initIcon() {
    // The cast gives both arms of the choice one common base type. With neither record set, order
    // is null and the picture is left out.
    const TrainingOrder* order = m_sent ? static_cast<const TrainingOrder*>(m_sent) : m_received;
    if (order && order->data) {
        m_picture =
            addImage(this, format("UI_Resources/Image_UI_Training/%s", order->data->TrainningImage), kPicturePosition);
        if (m_picture) m_picture->setScale(kPictureScale);
    }
    // The parent check keeps a frame that is already attached from being added twice.
    if (m_photoFrame && !m_photoFrame->getParent()) addChild(m_photoFrame);
    if (m_photoFrame && m_photo) {
        m_photo->setAnchorPoint(kAnchorBottomLeft);
        m_photo->setPosition(kPhotoInFrame);
        m_photoFrame->addChild(m_photo);
    }
}

// Whichever screen lies below gets its state back.
void PopupTrainingReceipt::onSelectYes() {
    closeTo(m_stateBelow);
    // Kind and pointer are both tested, so a popup opened with a null record closes without
    // sending anything.
    if (m_kind == Kind::Sent && m_sent) ZamSendDataTraining::callDataTrainingGreceipt(m_sent);
    if (m_kind == Kind::Received && m_received) ZamSendDataTraining::callDataTrainingComplete(m_received);
}

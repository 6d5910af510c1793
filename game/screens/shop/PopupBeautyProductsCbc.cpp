/*
 * Asks the player to confirm finishing, restoring or cancelling a beauty-product delivery, and
 * sends the matching gather request. The constructor only stores the kind and value; initPopup
 * must follow, to load the kind's script and add its texts. Either button closes the popup and
 * goes back to the play state below. Accepting then checks gems and room where a gem is to be
 * spent, and sends the request built by gatherOf.
 */
#include "game/screens/shop/PopupBeautyProductsCbc.h"

#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataBeautyProducts.h"
#include "game/scene/GameSceneTouch.h"
#include "game/screens/shop/PopupChargeCash.h"
#include "game/ui/PopupKinds.h"
#include "game/ui/PopupXmlOneButton.h"

namespace {

constexpr TextStyle kButtonText{11, color::kDarkBrown};
constexpr float kTextSize = 14;
// On the design canvas.
constexpr Point kBuyNowPosition{270, 240};
constexpr Point kRestorePosition{270, 220};
constexpr Point kCancelPosition{275, 240};
constexpr float kGemIconLeft = 7;

const char* scriptOf(POPUP_BP_TYPE kind) {
    switch (kind) {
        case POPUP_BP_TYPE::BuyNow: return "UI_Resources/popup_S4.xml";
        case POPUP_BP_TYPE::Restore: return "UI_Resources/popup_S5.xml";
        case POPUP_BP_TYPE::Cancel: return "UI_Resources/popup_S6.xml";
    }
    // Reached by a value outside the three kinds, which other code can produce by casting an int.
    // initPopup then stops before it loads or polls anything.
    return nullptr;
}

const char* yesCaptionOf(POPUP_BP_TYPE kind) {
    switch (kind) {
        case POPUP_BP_TYPE::BuyNow: return "  1的時候購買";
        case POPUP_BP_TYPE::Restore: return "  1的時候復原";
        case POPUP_BP_TYPE::Cancel: return "確認";
    }
    return nullptr;
}

bool costsAGem(POPUP_BP_TYPE kind) { return kind == POPUP_BP_TYPE::BuyNow || kind == POPUP_BP_TYPE::Restore; }

ZamGameData& player() { return *ZamGameData::sharedData(); }

// The popups over the game return to plain play, in either of its states.
bool returnToPlay() {
    // False means that the popup was not opened over plain play; the popup state is then left as
    // it was.
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    if (!isPlayState(below)) return false;
    ZamUtility::setGamePopupState(below);
    return true;
}

}  // namespace

// Cancel and Restore share request kind 3 and differ only in the gem: Restore gives {3, 1}, Cancel
// gives {3, 0}, and BuyNow gives {1, 1}.
PopupBeautyProductsCbc::Gather PopupBeautyProductsCbc::gatherOf(POPUP_BP_TYPE kind) {
    return {kind == POPUP_BP_TYPE::Cancel ? static_cast<int>(POPUP_BP_TYPE::Restore) : static_cast<int>(kind),
            costsAGem(kind) ? 1 : 0};
}

PopupBeautyProductsCbc::PopupBeautyProductsCbc(POPUP_BP_TYPE kind, int value) : m_kind(kind), m_value(value) {
    takePanelTouches();
}

void PopupBeautyProductsCbc::initPopup() {
    const char* script = scriptOf(m_kind);
    if (!script || !load(script)) return;
    setPositionCenter();
    startPolling();

    // The picture is optional: an unknown product or a missing background still leaves a working
    // popup with its text and buttons.
    const BeautyMtrlData* product = BeautyMtrlManager::getInstance()->getItemByBpMtrl(m_value);
    if (product && m_background) {
        if (cZamSprite* picture = addImage(m_background, "UI_Resources/" + product->name, {})) {
            constexpr float kPictureScale = 0.6f;
            picture->setScale(kPictureScale);
            const Size room = m_background->getContentSize();
            // Sits below the centre by a third of the scaled height, leaving more space above. A
            // picture 90 high is drawn 54 high and lowered by 18.
            picture->setPosition(
                {room.width / 2, room.height / 2 - picture->getContentSize().height * kPictureScale / 3});
        }
    }
    switch (m_kind) {
        case POPUP_BP_TYPE::BuyNow:
            createDefaultTTF("是否要以1寶石立即購買？", kBuyNowPosition, kTextSize, color::kWalnut);
            break;
        case POPUP_BP_TYPE::Restore:
            createDefaultTTF("美容材料全部被退貨，\n是否要復原？", kRestorePosition, kTextSize, color::kWalnut);
            break;
        case POPUP_BP_TYPE::Cancel:
            createDefaultTTF("訂購的材料是否要取消？", kCancelPosition, kTextSize, color::kWalnut);
            break;
    }
    // Comes after loading because the icon is hung on the yes button, which createControl makes.
    if (costsAGem(m_kind)) addGemIcon();
}

void PopupBeautyProductsCbc::addGemIcon() {
    if (!m_yes) return;
    addImage(m_yes, "UI_Resources/cash_m", {kGemIconLeft, m_yes->getContentSize().height / 2 - 1}, kAnchorLeft,
             zorder::kLabel);
}

void PopupBeautyProductsCbc::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_pop") m_background = addSprite(*resource);
    if (id == "btn_yes") {
        if (const char* caption = yesCaptionOf(m_kind))
            m_yes = addButton(*resource, caption, kButtonText, &PopupBeautyProductsCbc::onBuyYes);
    }
    if (id == "btn_no") m_no = addButton(*resource, "取消", kButtonText, &PopupBeautyProductsCbc::onBuyNo);
}

// The popup is closed and the play state restored before anything else, so that the gem shop or
// the notice opens over plain play. If the state below was not play, nothing is sent.
void PopupBeautyProductsCbc::onBuyYes() {
    leaveScreen();
    if (!returnToPlay()) return;
    // Cancelling costs no gem, so it skips both the gem check and the limit check.
    if (m_kind == POPUP_BP_TYPE::Cancel) return sendMsg_BeautyProductsGather();
    if (player().getM_cash() == 0) {
        // The order of the checks decides what the player sees: with no gems and m_BMP at its
        // limit, the gem shop opens, not the notice. Reaching the limit exactly already blocks the
        // request.
        PopupChargeCash::open(tCashShop::Gems);
    } else if (player().m_BMP >= player().getM_BMPlimit()) {
        openScreen<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn,
                                      tPopXmlOneBtn::BeautyBought);
    } else {
        sendMsg_BeautyProductsGather();
    }
}

// Refusing the restore gives the materials up, as a cancellation does.
void PopupBeautyProductsCbc::onBuyNo() {
    if (m_kind == POPUP_BP_TYPE::Restore) {
        // Spelled out because gatherOf(Restore) would ask for a gem. Kind 3 with 0 gems is the
        // same request that Cancel sends. Refusing either of the other kinds sends nothing.
        ZamSendDataBeautyProducts::callDataBeautyProductsgather(GameSceneTouch::getBpKey(),
                                                                static_cast<int>(POPUP_BP_TYPE::Restore), 0, m_value);
    }
    leaveScreen();
    returnToPlay();
}

void PopupBeautyProductsCbc::sendMsg_BeautyProductsGather() {
    const Gather gather = gatherOf(m_kind);
    ZamSendDataBeautyProducts::callDataBeautyProductsgather(GameSceneTouch::getBpKey(), gather.kind, gather.useGems,
                                                            m_value);
}

/*
 * Offers one furniture reward of a collection for points and sends the exchange to the server on
 * yes. The slot picks both the furniture and its cost from the record's two lists.
 * recvCompletePurchase then turns the question into a notice with a single button, and m_done
 * keeps a further yes from sending anything.
 */
#include "game/screens/shop/PopupCollectItem.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/CollectDataManager.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/ui/CDownloadObjIcon.h"

namespace {

constexpr const char* kDownloads = "/Icon_Resources/Image_Collection";
constexpr TextStyle kButtonText{14, color::kCaramel};
constexpr TextStyle kMessageText{13, {71, 89, 99}, kAnchorCenter, {250, 40}};
constexpr TextStyle kValueText{13, {248, 52, 127}, kAnchorBottom};
constexpr Point kMessagePosition{153.5f, 190};
constexpr Point kValuePosition{161.5f, 73};
constexpr Point kCollectionIconPosition{135, 80};
constexpr Point kFurniturePosition{158, 138};

}  // namespace

// The slot is used as an index without a check, so it must be valid in both rewards and
// rewardValues.
PopupCollectItem::PopupCollectItem(const CollectData* collection, int slot, bool done)
    : m_record(collection), m_slot(slot), m_done(done) {
    playEffect(Sound::Tap);
    if (m_record) m_furniture = FurnituresManager::getInstance()->getItemByID(m_record->rewards[m_slot]);
    takePanelTouches();
    loadCentered("CH_UI_Resources/Xml/collection_buy_popup.xml");
    // Without the record or its furniture the popup stays a frame with buttons, and m_message,
    // m_value and m_icon remain null.
    if (!m_record || !m_furniture) return;
    m_message = addLabel(this, format("%s를 구매하시겠어요?", m_furniture->Name), kMessageText, kMessagePosition);
    // The cost reads as a deduction: a reward value of 300 shows as "-300".
    m_value = addLabel(this, format("-%d", m_record->rewardValues[m_slot]), kValueText, kValuePosition);
    m_icon = make<DownloadedIcon>(kDownloads, format("icon_%d.png", m_record->id), kCollectionIconPosition);
    addChild(m_icon, zorder::kIcon);
    if (Node* piece = addFurnitureIcon(this, m_furniture->ImgNum, kFurniturePosition, 1))
        reorderChild(piece, zorder::kIcon);
    // The confirm button waits until recvCompletePurchase swaps it for the other two.
    setShown(m_ok, false);
}

void PopupCollectItem::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Ahead of the page's boxes, which the exchange's answer builds again under this popup.
    if (id == "btn_yes") m_yes = addAnswerButton(*resource, &PopupCollectItem::onSelectYes, "購買", kButtonText);
    if (id == "btn_no") m_no = addAnswerButton(*resource, &PopupCollectItem::onSelectNo, "取消", kButtonText);
    // Confirming after the exchange only closes the popup, so it shares the handler of the cancel
    // button.
    if (id == "btn_buy") m_ok = addAnswerButton(*resource, &PopupCollectItem::onSelectNo, "確認", kButtonText);
}

// The server takes the cost from its table, whatever is sent.
void PopupCollectItem::onSelectYes() {
    if (m_done || !m_record) return;
    ZamSendDataSocial::callExchangeCollectItem(m_record->id, m_record->rewards[m_slot], m_record->rewardValues[m_slot]);
}

void PopupCollectItem::onSelectNo() {
    // The state below is read before the screen is left. Only over the collection page is it set
    // again; otherwise whatever leaveScreen leaves behind stands.
    const bool overThePage = ZamUtility::getGameOldPopupState() == GAME_POPUP_STATE::CollectItem;
    leaveScreen();
    if (overThePage) ZamUtility::setGamePopupState(GAME_POPUP_STATE::CollectItem);
}

void PopupCollectItem::recvCompletePurchase() {
    // From here on onSelectYes returns at once.
    m_done = true;
    setShown(m_yes, false);
    setShown(m_no, false);
    setShown(m_ok, true);
    setText(m_message, "購入が完了しました。");
    setShown(m_value, true);
    setShown(m_icon, true);
}

/*
 * Shows the missing materials and their gem total, and on yes hands the purchase to the staff
 * screen, to the question about charging gems, or to the server. The layout has to be loaded
 * before fillSlots runs, because createControl gathers the hidden slots that fillSlots then shows.
 */
#include "game/screens/shop/PopupBuyMtrl.h"

#include "game/furniture/shop/UIDecoShop.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/ui/PopupClever.h"

constexpr Point kIconPosition{13, 14};
constexpr float kIconScale = 0.6f;
constexpr Color kCaptionColor{206, 214, 235};

PopupBuyMtrl::PopupBuyMtrl(std::vector<const CatMtrlData*> missing)
    : MaterialConfirmation(GAME_POPUP_STATE::BuyMaterial), m_missing(known(std::move(missing))) {
    loadCentered("UI_Resources/Xml/my_deco_pop.xml");
    addLabel(this, "材料不足。", standing(10), {124.5f, 139});
    addLabel(this, "是否要購買所需的材料？", standing(10), {124.5f, 129});
    addLabel(this, "寶石總數量", standing(11, kCaptionColor), {86, 81.5f});
    // Whatever the count, the total is what the purchase costs, never a bare 0.
    addLabel(this, format("%d 寶石", gemTotal(m_missing)), standing(11), {155.5f, 81.5f});
    fillSlots();
}

void PopupBuyMtrl::createControl(UIResource* resource) {
    MaterialConfirmation::createControl(resource);
    // The layout counts from 1: mtrl_1 goes to m_slots[0] and mtrl_5 to m_slots[4]. An index
    // outside 1 to 5 is passed over.
    if (const int slot = resource->indexIn("mtrl_%d") - 1; slot >= 0 && slot < kSlots) {
        m_slots[slot] = addSprite(*resource);
        setShown(m_slots[slot], false);
    }
}

// Up to three stand in every other slot, about the middle; more stand side by side.
void PopupBuyMtrl::fillSlots() {
    constexpr int kMostSpreadOut = 3;
    // Only the icons stop at five; the total and the order cover the whole of m_missing.
    const int count = std::min<int>(std::ssize(m_missing), kSlots);
    const bool spread = count <= kMostSpreadOut;
    for (int i = 0; i < count; ++i) {
        // One material takes slot 2, two take 1 and 3, three take 0, 2 and 4. Four or five fill
        // the slots from 0 on.
        Sprite* slot = m_slots[spread ? kMostSpreadOut - count + 2 * i : i];
        setShown(slot, true);
        if (Sprite* icon = addImage(slot, materialIcon(*m_missing[i]), kIconPosition)) icon->setScale(kIconScale);
    }
}

void PopupBuyMtrl::onSelectYes() {
    playEffect(Sound::Tap);
    const bool enough = canAffordGems(gemTotal(m_missing));
    closeTo(m_stateBelow);
    // The staff screen takes over with the list whether or not the gems suffice, so neither the
    // charge question nor the order below runs for it.
    if (auto* employees = ZamUtility::findScreen<UIEmployees>(m_stateBelow))
        return employees->onPopupBuyCatMtrl(enough, m_missing);
    if (!enough) {
        // The popup is already closed here, so the callback captures nothing and calls a static
        // method.
        PopupClever::askToChargeGems([] { onSelectYesCashPopup(); });
        return;
    }
    std::vector<MtrlUnit> lines;
    // Each entry becomes a line for one piece, and an empty list sends no request.
    for (const CatMtrlData* material : m_missing)
        lines.push_back(ZamSendDataMtrl::makeMtrlUnit(material->id, 1, MSG_BUY_FMTRL::Gold));
    if (!lines.empty()) ZamSendDataMtrl::callMtrlBuy(lines);
}

void PopupBuyMtrl::onSelectYesCashPopup() {
    if (auto* shop = ZamUtility::findScreen<UIDecoShop>(GAME_POPUP_STATE::DecoShop))
        shop->UIDecoShopBackToGamePlay(false);
    openCashShop(tCashShop::Gems);
}

// Buying, installing and selling in the earlier furniture shop. Only an extension is paid for here.
#include "game/screens/legacy/deco/UIDecoShopNew.h"

#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupClever.h"

namespace {

/// The popup's own place for a picture is that of its price.
constexpr Point kConfirmPicturePosition{42, 108};

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }
const ZamGameData& player() { return *ZamGameData::sharedData(); }
int nextShopSize() { return UIDecoShopNew::getShopSizeWithShopLevel(player().m_mapExtendLevel + 1); }
int decorationPoints() { return scene().getDecoPop() ? scene().getDecoPop()->getCurrentPopPoint() : 0; }

}  // namespace

bool UIDecoShopNew::isLimitForFuncFuniture(int category) const {
    const int group = category - kFirstCatCategory;
    return group >= 0 && group < kSingleCategories && m_placed[group] > 0;
}

void UIDecoShopNew::onBtnItemBuy() {
    const LastState& state = lastState();
    if (m_extension) return processExtendBuy();
    if (!m_shown || (!state.ownItems && player().getM_level() < m_shown->Level)) return;

    const bool isCapped = state.tab == kCatTab && m_categoryIndex[kCatTab] >= kSingleCategories;
    if (isLimitForFuncFuniture(state.category)) {
        PopupClever::showMessage("１つのみ設置できます。\n配置された家具を保管してから設置");
    } else if (isCapped && m_placed.back() >= catFurnitureCap()) {
        PopupClever::showMessage("レベルアップするともっと置けます。");
    } else {
        handOver(*m_shown, state.ownItems);
    }
}

void UIDecoShopNew::onBtnItemSell() {
    if (!m_shown || !m_row || !scene().getM_gameDeco()) return;
    GameSceneDeco& deco = *scene().getM_gameDeco();
    describeToDecoration(*m_shown);
    deco.m_sellKey = m_row->getKey();
    deco.getM_decoProcess()->showYesNoPopup(TradeMode::Sell);
}

void UIDecoShopNew::processExtendBuy() {
    const UIDecoShopNewExtendDP& row = *m_extension;
    const Callback resume{this, &UIDecoShopNew::onBtnHeartPopup_Yes};
    setControlEnable(false);
    if (!row.isNextShopLevel()) {
        pushExtendMapSize();
    } else if (!row.costsHearts() && player().getM_cash() < row.getPriceCash()) {
        pushWarnigPopup(tCashShop::Gems);
    } else if (row.costsHearts() && player().m_socialHeart < row.getPriceHeart()) {
        PopupClever::showMessage("ハートが足りません。", zorder::kPopup, resume);
    } else if (row.costsHearts() && decorationPoints() < row.getDecoPoint()) {
        PopupClever::showMessage("全体のハッピー点数が足りません。", zorder::kPopup, resume);
    } else {
        pushConfirmPopup(row);
    }
}

void UIDecoShopNew::pushExtendMapSize() {
    PopupClever::showMessage(format("%d X %d 需要先進行擴張。", nextShopSize(), nextShopSize()), zorder::kPrompt,
                             {this, &UIDecoShopNew::onBtnMapSizePopup_Yes});
}

void UIDecoShopNew::pushWarnigPopup(tCashShop lacking) {
    m_lacking = lacking;
    const auto ask = lacking == tCashShop::Gold ? PopupClever::askToChargeGold : PopupClever::askToChargeGems;
    ask({this, &UIDecoShopNew::onBtnWarnigPopup_Yes}, {this, &UIDecoShopNew::onBtnWarnigPopup_No});
}

void UIDecoShopNew::onBtnWarnigPopup_Yes() {
    BackToGamePlay();
    scene().onStartAddCashGold(m_lacking);
}

void UIDecoShopNew::pushConfirmPopup(const UIDecoShopNewExtendDP& row) {
    auto* popup = make<PopupClever>(format("是否要購買%dX%d？", row.getInfoX(), row.getInfoY()), POPUP_BTN_CNT::Two);
    popup->initPrice(row.costsHearts() ? POPUP_PRICE_TYPE::Hearts : POPUP_PRICE_TYPE::Gems, row.priceText());
    popup->setYesSelector(this, &UIDecoShopNew::onBtnConfirmPopup_Yes);
    popup->setNoSelector(this, &UIDecoShopNew::onBtnConfirmPopup_No);
    popup->open(zorder::kPrompt);
    addImage(popup, kExtensionPicture, kConfirmPicturePosition);
}

void UIDecoShopNew::onBtnConfirmPopup_Yes() {
    ZamSendDataUser::callExtendMap(nextShopSize(), static_cast<int>(m_extension->getMoneyType()));
    BackToGamePlay();
    scene().setGameState(GameState::Playing);
    scene().allUserCreate();
}

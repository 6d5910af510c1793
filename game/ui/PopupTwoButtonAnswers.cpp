// What the answers of PopupTwoButton do to the screen below it.
#include "game/ui/PopupTwoButton.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/legacy/panels/CPannelNPCPromotion.h"
#include "game/screens/legacy/shops/GameSceneMTRL.h"

#include <algorithm>

using enum ConfirmPopup;
using State = GAME_POPUP_STATE;

namespace {

/// The openers of these kinds poll the popup themselves and take it away.
constexpr ConfirmPopup kPolledByOpener[] = {BuyWideForGems,
                                            BuyWideForGold,
                                            BuyWithPointsForGold,
                                            BuyWithPointsForGems,
                                            BuyAll,
                                            UseFreeItem,
                                            ExtendLimit,
                                            FireClerk,
                                            LearnLicense,
                                            License1,
                                            License2,
                                            License3};

// The pointer is dereferenced as it comes, so the answers below need a running game scene.
GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

// False also when there is no decoration object, so a true result tells the caller that
// getM_gameDeco() can be dereferenced. acceptCharge relies on that.
bool isPlacing() {
    const GameSceneDeco* deco = scene().getM_gameDeco();
    return deco && deco->getM_popupCategoryLocation() == DecoLocation::Placing;
}

// Does nothing when no screen is found for the state, which lets declineCharge call it without
// knowing what lies below.
void enableScreen(State state) {
    if (auto* screen = ZamUtility::findScreen<ZamBaseLayer>(state)) screen->setControlEnable(true);
}

/// The older material shop, listening again; null when it is not the screen below.
GameSceneMTRL* resumeMaterialShop() {
    auto* shop = ZamUtility::findScreen<GameSceneMTRL>(State::MaterialShop);
    if (!shop) return nullptr;
    shop->setControlEnable(true);
    shop->clearPurchaseStep();
    return shop;
}

// Null when the panel is not open. Unlike the material shop, the panel gets no setControlEnable
// call; only its pending choice is dropped.
CPannelNPCPromotion* resumeHiringPanel() {
    auto* panel = ZamUtility::findScreen<CPannelNPCPromotion>(State::NpcHiring);
    if (panel) panel->clearPendingChoice();
    return panel;
}

}  // namespace

// True for a kind missing from kPolledByOpener. BuyAll, for instance, is counted once there and
// gives false.
bool PopupTwoButton::hasOwnAnswers() const { return std::ranges::count(kPolledByOpener, m_nPopupType) == 0; }

void PopupTwoButton::answer(bool ok) {
    // Every answer first goes back to the screen below, so that none can leave the game in this popup's state.
    // Over decoration mode the HUD stays hidden.
    const State below = scene().getGameOldPopupState();
    // m_nPopupType and the quest fields are still read after the popup has left the screen, so the
    // object has to outlive leaveScreen.
    removePopupWindow();
    leaveScreen();
    const bool keepHud = below == State::PlayUnderNotice || m_nPopupType == QuitGame;
    // The second argument is false only in interior mode with Play below. The third is false for
    // QuitGame, or when PlayUnderNotice is below. Several answers called next read the state set
    // here to learn which screen they act on, so it must be set before the switch.
    scene().setGamePopupState(below, !scene().getM_isInteriorMode() || below != State::Play, !keepHud);

    // A kind without a case ends here, with the state given back and nothing more.
    switch (m_nPopupType) {
        case ChargeGems:
        case ChargeGold: return ok ? acceptCharge() : declineCharge();
        case BuyMaterialForGems:
        case BuyMaterialForGold: return answerMaterialPurchase(ok);
        case BuyFurnitureForGems:
        case BuyFurnitureForGold:
        case SellForGold:
        case SellForGems: return answerDecoration(ok);
        case ActionPointsForGems:
        case WingsForGems: return answerWings(ok);
        case ChargeGoldOrGems: return answerClothesCharge(ok);
        case HangerLimit:
        case DressRoomLimit:
        case MannequinLimit:
        case MachineLimit: return answerPlacementLimit(ok);
        case EventNotice: return answerEventNotice(ok);
        case QuitGame: return answerQuit(ok);
        case FinishQuestForGems: return answerQuest(ok);
        default: return;
    }
}

// Both answers lead to the quest state, whatever lay below. The quest is updated only after a yes
// with both numbers set, since -1 marks a missing one.
void PopupTwoButton::answerQuest(bool ok) {
    if (ok && m_nQuestIndex != kUnset && m_nQuestCondition != kUnset) {
        QuestBook::getInstance()->Update_Quest_Cash(m_nQuestIndex, m_nQuestCondition);
    }
    scene().setGamePopupState(State::Quest);
}

// The shop listens again after either answer: a yes sends its bucket list, a no removes it.
// Without the shop neither happens.
void PopupTwoButton::answerMaterialPurchase(bool ok) {
    GameSceneMTRL* shop = resumeMaterialShop();
    if (shop) ok ? shop->sendBuyBucketList() : shop->removeBuyBucketList();
}

// Closes what belongs to the state that answer() has just given back, then starts the charge shop.
// Cases that break share the call at the end, which asks for the gem tab. The decoration cases
// return early because they have made their own call with ownTab. ChargeGold over DecoShop thus
// passes Gold, but over Sales it passes Gems.
void PopupTwoButton::acceptCharge() {
    const tCashShop ownTab = m_nPopupType == ChargeGold ? tCashShop::Gold : tCashShop::Gems;
    switch (scene().getGamePopupState()) {
        case State::MaterialShop:
            if (GameSceneMTRL* shop = resumeMaterialShop()) shop->BackToGamePlay();
            break;
        case State::NpcHiring:
            if (CPannelNPCPromotion* panel = resumeHiringPanel()) {
                panel->RemoveSpriteUI();
                panel->removeFromParent();
            }
            // The employees stood below the hiring panel, and would be left behind the shop with no way out.
            if (auto* employees = ZamUtility::findScreen<ZamBaseLayer>(State::Employees)) employees->BackToGamePlay();
            // answer() had set NpcHiring again, and that panel is gone by now, so the state has to
            // move on to Play.
            scene().setGamePopupState(State::Play);
            restoreMainMenuTouches();
            break;
        case State::DecoShop:
            if (auto* shop = ZamUtility::findScreen<ZamBaseLayer>(State::DecoShop)) shop->BackToGamePlay();
            scene().onStartAddCashGold(ownTab);
            scene().allUserCreate();
            scene().setGameState(GameState::Playing);
            return;
        case State::Play:
            // Over Play, a yes has an effect only while furniture is being placed. isPlacing()
            // also vouches for the pointer used in the next line.
            if (!scene().getM_isInteriorMode() || !isPlacing()) return;
            scene().getM_gameDeco()->exitDecoMode();
            scene().onStartAddCashGold(ownTab);
            return;
        case State::ClothesShop: scene().removeChildByTag(State::ClothesShop); break;
        case State::Sales: break;
        default: return;
    }
    scene().onStartAddCashGold(tCashShop::Gems);
}

// Tries all three screens without asking for the state, as each call does nothing when its screen
// is not open.
void PopupTwoButton::declineCharge() {
    resumeMaterialShop();
    resumeHiringPanel();
    enableScreen(State::DecoShop);
}

void PopupTwoButton::answerQuit(bool ok) {
    if (ok) return director().end();
    // Only the remembered state changes here; the current one stays InstantSale.
    if (scene().getGamePopupState() == State::InstantSale && m_bReturnToShop)
        scene().SetGameOldPopupState(State::Sales);
    if (scene().getM_isAddCashGold()) logLine("POPUP_GAME_END No -> CashGold touchOn");
}

void PopupTwoButton::answerWings(bool ok) {
    auto* wings = ZamUtility::findScreen<CPannelAddAngel>(State::AngelWings);
    if (!wings) return;
    // buyWing hears both answers, but the busy mark is lifted here only after a no.
    wings->buyWing(ok);
    if (!ok) wings->setBusy(false);
}

void PopupTwoButton::answerDecoration(bool ok) {
    // With anything but the decoration shop below, the state becomes Play with the same arguments
    // that answer() uses over decoration mode. This comes before the question is passed on, so a
    // state set by its handler is not overwritten here.
    if (scene().getGamePopupState() != State::DecoShop) scene().setGamePopupState(State::Play, false, true);
    const GameSceneDeco* deco = scene().getM_gameDeco();
    if (GameSceneDecoPopup* question = deco ? deco->getBuySellPopup() : nullptr) {
        question->processTouchPopupBuySell(ok ? TradeAnswer::Yes : TradeAnswer::No);
    }
}

// A no leaves the clothes shop open and listening again. A yes removes it before the charge shop
// starts.
void PopupTwoButton::answerClothesCharge(bool ok) {
    if (!ok) return enableScreen(State::ClothesShop);
    scene().removeChildByTag(State::ClothesShop);
    scene().onStartAddCashGold(tCashShop::Gems);
}

// A no is the answer that goes to the decoration process, and it leaves the state as answer() set
// it. A yes only sets the state: Play while placing, otherwise DecoShop.
void PopupTwoButton::answerPlacementLimit(bool ok) {
    const GameSceneDeco* deco = scene().getM_gameDeco();
    if (!deco) return;
    if (!ok) {
        deco->getM_decoProcess()->processSelectLimitOverFurniture(true);
    } else if (isPlacing()) {
        scene().setGamePopupState(State::Play, false, true);
    } else {
        scene().setGamePopupState(State::DecoShop);
    }
}

void PopupTwoButton::answerEventNotice(bool ok) {
    // These three states stay as answer() gave them back; from any other one the game goes to
    // Play.
    if (!isOneOf(scene().getGamePopupState(), {State::PlayUnderNotice, State::SystemMessage, State::License})) {
        scene().setGamePopupState(State::Play);
    }
    if (ok) {
        scene().alertView(0);
    } else {
        // Only a no stores the server's date. The flush writes it out at once instead of leaving
        // it to a later save.
        settings().setString("EventSystemNoticeDate", ZamGameData::sharedData()->m_serverDate);
        settings().flush();
    }
    // Cleared after either answer, so the notice no longer counts as pending.
    scene().eventNotice().pending = false;
}

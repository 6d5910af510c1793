#include "desktop/script/OlderScreens.h"

#include <stdexcept>

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/older/CmyMtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/Screens.h"
#include "game/screens/legacy/shops/CPannelMagicBox.h"
#include "game/screens/legacy/shops/GameSceneMTRL.h"
#include "game/screens/legacy/shops/GameSceneMTRLNew.h"
#include "game/screens/legacy/small/CPannelMBox.h"
#include "game/screens/legacy/small/CPannelMapBoard.h"
#include "game/screens/legacy/small/CPannelReviewNew.h"
#include "game/screens/legacy/small/GameLogoScene.h"
#include "game/screens/legacy/small/PopupDailyBonus.h"
#include "game/screens/legacy/small/PopupNotice.h"
#include "game/screens/legacy/small/PopupTrainingReceipt.h"
#include "game/screens/legacy/small/UIMenuBalloon.h"
#include "game/screens/legacy/small/popupGiveGift.h"

namespace desktop::older {
namespace {

using State = GAME_POPUP_STATE;

GameScene& gameScene() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) throw std::runtime_error("the game scene is not showing");
    return *scene;
}

// The player's first part-time order of that side, or else one about the first job, as a friend's reply would
// have left it. The server knows nothing of such a made-up order.
template <class Order>
const Order* someOrder(const std::vector<Order*>& orders, Order* (TrainingInven::*keep)(Order)) {
    if (!orders.empty()) return orders.front();
    Order order;
    order.requestId = "0";
    order.data = TrainingManager::getInstance()->at(0);
    if (order.data) order.trainingNumber = order.data->TrainningNum;
    order.state = TrainingOrderState::Done;
    return (TrainingInven::getInstance()->*keep)(order);
}

void openTrainingReceipt(bool sentByPlayer) {
    TrainingInven& orders = *TrainingInven::getInstance();
    auto* popup = make<PopupTrainingReceipt>();
    if (sentByPlayer) {
        popup->init(someOrder(orders.getSendRequestList(), &TrainingInven::setSendRequest));
    } else {
        popup->init(someOrder(orders.getReceiveRequestList(), &TrainingInven::setReceiveRequest));
    }
    ZamUtility::setGamePopupState(State::SystemMessage);
    showScreen(popup, State::SystemMessage, zorder::kPopup, Entrance::PopIn);
}

void openGiveGift() {
    ZamUtility::setGamePopupState(State::Confirm);
    auto* popup = make<popupGiveGift>(0);
    popup->load();
    showScreen(popup, State::Confirm, zorder::kPopup, Entrance::PopIn);
}

// Nothing in the game tells the player record its city yet, so the map is asked first, as it would be on loading.
void openMapBoard() {
    CIsometricMap::sharedMap()->checkCityType(ZamGameData::sharedData()->getM_level());
    ZamUtility::setGamePopupState(State::MapBoard);
    auto* board = make<CPannelMapBoard>();
    board->initWithScene();
    board->showMapBoard();
}

Weak<UIMenuBalloon>& menuBalloon() {
    static Weak<UIMenuBalloon> balloon;
    return balloon;
}

void showMenuBalloon(bool show) {
    if (!menuBalloon()) {
        auto* balloon = make<UIMenuBalloon>();
        if (Node* layer = ZamUtility::getGameLayer()) layer->addChild(balloon, zorder::kPanel);
        menuBalloon() = balloon;
    }
    menuBalloon()->setUIMenuBallon(show);
}

Weak<CPannelMBox>& giftBox() {
    static Weak<CPannelMBox> box;
    return box;
}

void placeGiftBox(GameScene& scene) {
    if (giftBox()) return;
    auto* box = make<CPannelMBox>();
    box->init(&scene);
    if (Node* layer = ZamUtility::getGameLayer()) layer->addChild(box);
    box->generateSprites();
    giftBox() = box;
}

CPannelMBox& placedGiftBox() {
    if (!giftBox()) throw std::runtime_error("no gift box has been placed");
    return *giftBox();
}

// Nothing in the game binds the older material table, and no server answers the older list of the materials owned
// and on sale today. So the table is bound as on loading, and the list is laid out as such an answer would leave it.
void prepareOlderMaterials(GameScene& scene) {
    if (!CmtrlItem::getM_MTRITEMS()) CmtrlItem::getData();
    auto& today = CmtrlManager::g_toDayItem;
    if (std::ranges::all_of(today, &std::string::empty)) {
        for (std::size_t i = 0; i < today.size(); ++i) today[i] = IntToStr(CmtrlItem::codeOfRow(2 * i));
    }
    CmyMtrlInven& owned = *scene.get_myMtrlInven();
    if (owned.getOwned().empty()) {
        owned.addMtrl({CmtrlItem::codeOfRow(1), 3});
        owned.addMtrl({CmtrlItem::codeOfRow(3), 1});
    }
}

void openOlderMaterialShop(GameScene& scene) {
    prepareOlderMaterials(scene);
    openScreen<GameSceneMTRL>(State::MaterialShop, zorder::kPanel, Entrance::None);
}

// The loader fills no table of the earlier mystery shop. Its boxes and their contents were the same lists as the
// current shop's, so they are read from those files, as that loader would have.
void prepareOlderBoxes() {
    cZamPlistManager& tables = *cZamPlistManager::GetInstance();
    for (const auto& [slot, file] :
         {std::pair(Table::MagicBox, "BoxList.plist"), std::pair(Table::MagicBoxItem, "BoxItems.plist")}) {
        if (tables.table(slot)) continue;
        const SharedTable read = ZamUtility::getListFromXml(ZamUtility::getResourceFilePath("/Plist", file));
        if (!read) throw std::runtime_error(std::string("the content lacks ") + file);
        tables.setTable(slot, *read);
    }
}

void openOlderMysteryShop(GameScene& scene) {
    prepareOlderBoxes();
    ZamUtility::setGamePopupState(State::MysteryShop);
    auto* shop = make<CPannelMagicBox>();
    shop->initWithScene(&scene);
    shop->ShowMagicBox();
}

}  // namespace

std::optional<Command> parseOpen(Words& words) {
    const auto inGame = [](auto open) -> Command { return [open](Player&) { open(gameScene()); }; };
    if (words.accept("hiringnotice")) {
        return inGame(
            [](GameScene&) { openScreen<PopupNotice>(State::SystemMessage, zorder::kPopup, Entrance::PopIn); });
    }
    if (words.accept("trainingreceipt")) {
        const bool sent = !words.accept("received");
        return inGame([sent](GameScene&) { openTrainingReceipt(sent); });
    }
    if (words.accept("givegift")) return inGame([](GameScene&) { openGiveGift(); });
    if (words.accept("mapboard")) return inGame([](GameScene&) { openMapBoard(); });
    if (words.accept("menuballoon")) {
        const bool show = !words.accept("hidden");
        return inGame([show](GameScene&) { showMenuBalloon(show); });
    }
    if (words.accept("olddaily")) {
        return inGame([](GameScene&) { tryOpenPopup<PopupDailyBonus>(State::DailyReward); });
    }
    if (words.accept("review")) {
        return inGame(
            [](GameScene&) { showScreen(make<CPannelReviewNew>(), State::Review, zorder::kPopup, Entrance::PopIn); });
    }
    if (words.accept("oldmaterials2")) {
        return inGame(
            [](GameScene&) { openScreen<GameSceneMTRLNew>(State::MaterialShop, zorder::kPanel, Entrance::None); });
    }
    if (words.accept("oldmaterials")) return inGame(openOlderMaterialShop);
    if (words.accept("oldmystery")) return inGame(openOlderMysteryShop);
    if (words.accept("oldlogo")) {
        return [](Player&) { director().replaceScene(GameLogoScene::scene()); };
    }
    if (words.accept("giftboxsprite")) {
        if (words.accept("hidden")) return inGame([](GameScene&) { placedGiftBox().hideBoxUI(); });
        if (words.accept("shown")) return inGame([](GameScene&) { placedGiftBox().showBoxUI(); });
        if (words.accept("closed")) return inGame([](GameScene&) { placedGiftBox().BackToGamePlay(); });
        return inGame(placeGiftBox);
    }
    return std::nullopt;
}

}  // namespace desktop::older

#include "desktop/script/OlderPanels.h"

#include <ctime>
#include <stdexcept>

#include "game/core/AppConfig.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/friends/CPannelFriendShop.h"
#include "game/screens/legacy/friends/CPannelInbox.h"
#include "game/screens/legacy/panels/CPannelCacao.h"
#include "game/screens/legacy/panels/CPannelSales.h"
#include "game/screens/legacy/panels/PopupFurnitureTask.h"
#include "game/screens/legacy/quest/CPannelQuestEpisode.h"
#include "game/screens/legacy/quest/GameSceneQuest.h"

namespace desktop::older {
namespace {

using State = GAME_POPUP_STATE;

// The first functional piece on the map, as a delivery would show it.
const FurnitureFunc& firstFunctional() {
    const std::vector<FurnitureFunc*> pieces = CFurnitureMng::sharedMng()->getFuncFurnitures();
    if (pieces.empty()) throw std::runtime_error("no functional furniture stands on the map");
    return *pieces.front();
}

}  // namespace

// Over the employees panel, where the game's own opener wants it.
void openNpcHiring(GameScene& scene) {
    if (scene.getGamePopupState() != State::Employees) throw std::runtime_error("the employees are not open");
    scene.onStartNPCPromotion();
}

void openInvitation(GameScene& scene) {
    scene.setGamePopupState(State::Invitation, true, true);
    auto* panel = make<CPannelCacao>();
    panel->initWithScene(&scene);
    panel->GenerateSpritesUI();
}

void openDelivery(GameScene&) {
    openScreen<PopupFurnitureTask>(State::Confirm, zorder::kPopup, Entrance::PopIn, 0,
                                   firstFunctional().getM_objectID());
}

// The first functional piece as though it were delivered with 25 hours and 10 seconds to go of 50.
void openDeliveryUnderWay(GameScene& scene) {
    constexpr long long kLeft = 25 * 3600 + 10;
    constexpr long long kWhole = 50 * 3600;
    CFurnitureMng& furniture = *CFurnitureMng::sharedMng();
    FurnitureFunc& piece = *furniture.getFuncFurniture(firstFunctional().getM_objectID());
    const std::time_t complete = ZamUtility::getCurrentTimeSecond() + kLeft;
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", std::localtime(&complete));
    std::vector<FurnitureDbRow> rows = furniture.getFuncDbList();
    for (FurnitureDbRow& row : rows) {
        if (row.tile() == piece.getTilePos()) row.set(FurnitureField::CompleteTime, std::string(text));
    }
    furniture.setFuncDbList(std::move(rows));
    piece.setTimeForDB(kWhole);
    openDelivery(scene);
}

// The first slot whose quest has a condition.
void openQuestWindow(GameScene&) {
    const QuestBook& book = *QuestBook::getInstance();
    for (int slot = 1; slot <= quest_slot::kCount; ++slot) {
        const QuestData* quest = book.get_cur_quest(slot);
        if (!quest || !quest->condition(1).exists()) continue;
        openScreen<GameSceneQuest>(State::QuestTalk, zorder::kPanel, Entrance::None, slot);
        return;
    }
    throw std::runtime_error("no quest is held");
}

// The first slot whose quest has a story number above the tutorial's, or the first that has a quest at all.
int storySlot(int aboveStory) {
    const QuestBook& book = *QuestBook::getInstance();
    for (int slot = 1; slot <= quest_slot::kCount; ++slot) {
        const QuestData* quest = book.get_cur_quest(slot);
        if (quest && quest->condition(1).exists() && quest->storyNumber > aboveStory) return slot;
    }
    std::string held;
    for (int slot = 1; slot <= quest_slot::kCount; ++slot) {
        if (const QuestData* quest = book.get_cur_quest(slot)) held += format(" %d:%d", slot, quest->storyNumber);
    }
    throw std::runtime_error("no quest past story " + std::to_string(aboveStory) +
                             " is held; slots and stories:" + held);
}

// No file fills the episode records any more; these stand in for the ninth episode's.
void writeEpisode(int slot) {
    QuestStateData& data = QuestBook::getInstance()->slotData(slot);
    data.episode = {9, "小店的新朋友", "今天店裡來了一位新朋友，\n她想請你幫忙布置她的新家。\n一起完成三個任務吧！", 1};
    data.episodeSet.sets = {{{"迎接客人", -1, -1}, {"準備點心", 3, 5008}, {"布置新家", 0, 100}}};
    data.nextState = data.state;
}

void openEpisode(GameScene&) {
    const int slot = storySlot(0);
    writeEpisode(slot);
    openScreen<CPannelQuestEpisode>(State::QuestTalk, zorder::kPanel, Entrance::None, tQuestEpisode::Story, slot);
}

void openShopUpgrade(GameScene& scene) {
    constexpr int kPastTutorial = 5;
    QuestBook& book = *QuestBook::getInstance();
    const int slot = storySlot(kPastTutorial);
    book.slotData(quest_slot::kTutorial).episode.episode = 4;
    EpShopSet& set = book.episodeShopSet();
    set.tabs = {"新手", "成長", "人氣", "名店", "夢想", "傳說"};
    set.sets = {{{"小店開張", 4, -1}, {"常客來了", 5, 1}, {"人氣上升", 6, -1}}};
    scene.onStartShopUpgrade(slot);
}

// Nothing fills the letters any more; these are what four visits would have left: gold from the built-in friend,
// experience, a material, and a reward of a kind that is paid as gold. The three visitors have photos of their own,
// which the content server keeps, as a friend list would have told.
void openLetters(GameScene& scene) {
    ZamGameData::sharedData()->m_inboxList = {
        {{"idx", "11"}, {"wid", "1004"}, {"nickname", "小貓咪"}, {"msg", "gold,120"}},
        {{"idx", "12"}, {"wid", "2001"}, {"nickname", "阿花"}, {"msg", "exp,30"}},
        {{"idx", "13"}, {"wid", "2002"}, {"nickname", "小白"}, {"msg", "mtrl,2"}},
        {{"idx", "14"}, {"wid", "2003"}, {"nickname", "大熊"}, {"msg", "hearts,7"}}};
    for (const auto& [writer, photo] :
         {std::pair{"2001", "friend_108"}, {"2002", "friend_109"}, {"2003", "friend_110"}})
        cFriendManager::GetInstance()->addPhotoList(
            writer, appConfig().contentServerUrl + "/patch_new/Photos/" + photo + ".png");
    auto* panel = make<CPannelInbox>();
    scene.addChild(panel, zorder::kPanel, tagOf(State::Letters));
    panel->initWithScene(&scene);
    panel->showInbox();
}

// In place of the visit's own menu, with the player's friends in its strip and an add cell after them; nothing
// fills that strip any more.
void openFriendShop(GameScene& scene) {
    if (scene.getGamePopupState() != State::Visiting) throw std::runtime_error("no visit is under way");
    scene.removeChildByTag(State::Visiting);
    PlistTable friends;
    for (const tFriendInfo* known : cFriendManager::GetInstance()->gameFriends()) {
        friends.push_back({{"siteID", known->strMemberNo}, {"Name", known->strNickName}, {"vdt", "0"}});
    }
    auto* panel = make<CPannelFriendShop>();
    scene.addChild(panel, zorder::kPanel, tagOf(State::Visiting));
    panel->initWithScene(&scene);
    panel->setFriendLists(std::move(friends), {{{"siteID", ""}}});
    panel->showFriendShop();
}

// Over the sales state, as for the nail licence that has made 250 sets of its nail tips.
void openSales(GameScene& scene) {
    scene.setGamePopupState(State::Sales, true, true);
    scene.setGamePopupState(State::InstantSale, true, true);
    auto* panel = make<CPannelSales>();
    scene.addChild(panel, zorder::kPopup, tagOf(State::InstantSale));
    panel->ShowSalesWithLicense({{"Name", "法式美甲"},
                                 {"LicenseNum", "3"},
                                 {"EA", "250"},
                                 {"Price", "40"},
                                 {"EXP", "2"},
                                 {"ImageName", "license_3"}});
}

}  // namespace desktop::older

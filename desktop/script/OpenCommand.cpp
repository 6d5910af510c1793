// The `open` word, for the screens that no control leads to. It calls their own openers.

#include "desktop/script/EarlierScreens.h"
#include "desktop/script/OlderPanels.h"
#include "desktop/script/OlderScreens.h"
#include "desktop/script/Player.h"
#include "desktop/script/ShopScreens.h"
#include "game/app/kakao/QmKakaoMain.h"
#include "game/core/ZamUtility.h"
#include "game/data/items/CollectDataManager.h"
#include "game/data/licence/LicenseSetManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/DecoPopBonus.h"
#include "game/furniture/deco/DecoPopBonusUI.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataCommunion.h"
#include "game/net/requests/ZamSendDataMagicBox.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/scene/GameScene.h"
#include "game/scene/MiniGameOffer.h"
#include "game/screens/family/cats/PopupCatLevelup.h"
#include "game/screens/family/cats/UIInteractionTrigger.h"
#include "game/screens/quest/PopupDailyQuestCount.h"
#include "game/screens/shop/PopupLCBuyMtrl.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/UIClerkDressShop.h"
#include "game/screens/staff/UIStyleGuideDP.h"
#include "game/screens/staff/UITraining.h"
#include "game/ui/PopupManager.h"

namespace desktop {
namespace {

// As the licence screen does for a licence that lacks three materials.
void offerLicenceMaterials(GameScene&) {
    // These are the entries at positions 0, 1 and 2 of the material table, whatever the player
    // owns, so the popup has the same three to offer each time.
    const MtrlManager& materials = *MtrlManager::getInstance();
    openScreen<PopupLCBuyMtrl>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn,
                               std::vector{materials.at(0), materials.at(1), materials.at(2)});
}

// As after two weeks and a day of daily quests, with the rewards as the server has them.
void showAdvancedComboCard(GameScene&) {
    constexpr int kDays = 15;
    // open() takes no arguments, so the day count can reach the card only through this shared user
    // record. It has to be written first, and nothing here puts the earlier value back afterwards.
    QmSocialUserData::sharedQmSocialUserData()->setDailyQuestRewardState(0, kDays);
    PopupDailyQuestCount::open();
}

// Opens the job list of whoever owns the map on show. During a visit the host's user ID goes
// along; at home kNoSelection takes its place.
void showJobs(GameScene& scene) {
    // visitedFriend() is asked only during a visit. If it gives null even then, both arguments
    // below fall back together, so the player's own jobs open and the friends' list is never asked
    // for without an ID.
    const tFriendInfo* host = scene.isVisiting() ? visitedFriend() : nullptr;
    scene.onStartTrainingScene(host ? UITraining::kFriendsJobs : UITraining::kOwnJobs,
                               host ? host->nUserID : kNoSelection);
}

void showBondingCard(GameScene&) {
    // The card goes up before the request is made, so it is already there when a reply arrives.
    // Both calls must name the same clerk.
    openScreen<UIInteractionTrigger>(GAME_POPUP_STATE::TaskPopup, zorder::kPopup, Entrance::None, tutorial::kHomeClerk);
    ZamSendDataCommunion::callCommLv(tutorial::kHomeClerk);
}

// As the reply does for a cat that has grown from its first stage to its second.
void showCatGrowth(GameScene&) {
    // The 1 and 2 are the stages before and after. They are fixed here and not read from a cat's
    // record, so the popup shows this step whatever the player's cats have reached.
    openScreen<PopupCatLevelup>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::None, 0, 0, 1, 2,
                                tutorial::kHomeClerk, tutorial::kHomeClerk);
}

// The popularity bonus at its full, with its box popping out, over the map.
void showPopularityBonus(GameScene& scene) {
    // The panel and the bonus are both set up with this one object from the scene, so they work
    // from the same popularity.
    DecoPop* popularity = scene.getDecoPop();
    auto* panel = make<DecoPopBonusUI>();
    panel->initVariable(popularity);
    auto* bonus = make<DecoPopBonus>();
    bonus->init(popularity);
    // As a child of the panel, the bonus is drawn with it and leaves the scene when the panel is
    // removed.
    panel->addChild(bonus);
    bonus->schedule(&DecoPopBonus::updateFrame);
    scene.addChild(panel, zorder::kPanel);
    // The bonus is filled to its maximum before the gauge, the talk and the box are asked for
    // below; the gauge set any earlier would come before the amount it is meant to show.
    bonus->addBonus(DecoPop::getPopBonusMax());
    panel->setProgressBarGauge();
    panel->showDecoBonusTalk();
    panel->makeAndShowBonusBox();
}

// The style guide's cells for the first licence set, in a row over the map: no screen of the game lists them yet.
void showStyleGuide(GameScene& scene) {
    // Cells run to the right from here, 75 apart: index 0 stands at x 145, index 1 at 220 and
    // index 2 at 295, all at y 150.
    constexpr Point kFirstCell{145, 150};
    constexpr float kCellSpacing = 75;
    const LicenseSetData* set = LicenseSetManager::getInstance()->getItemByIndex(0);
    if (!set) throw std::runtime_error("there is no licence set");
    // std::ssize gives a signed count, so the comparison with the int index mixes no signs. A set
    // without licences adds no cells and raises no error.
    for (int index = 0; index < std::ssize(set->License); ++index) {
        auto* cell = make<UIStyleGuideDP>();
        cell->initDPBox(set, kFirstCell + Point{kCellSpacing * index, 0}, index);
        // The cells hang directly on the scene, without a tag or a popup state. Running the word
        // again lays a second row over the first.
        scene.addChild(cell, zorder::kPanel);
    }
}

// One row for each word that needs nothing but the scene. The openers are plain function pointers,
// so a lambda in this table cannot capture; whatever else it needs must come from constants or
// shared objects. A screen whose word takes further words belongs in a parser such as
// older::parseOpen.
constexpr struct {
    const char* word;
    void (*open)(GameScene&);
} kScreens[] = {
    {"expiry", [](GameScene&) { showSystemPopup(SystemPopup::LoginExpired); }},
    {"materials", [](GameScene& scene) { scene.onStartMetetial(); }},
    {"licencematerials", offerLicenceMaterials},
    {"codygame", earlier::openCodyGame},
    {"styleadvice", earlier::openStyleAdvice},
    {"stylebook", earlier::openStyleBook},
    {"catalbum", earlier::openCatAlbum},
    {"catrename", earlier::openCatRename},
    {"decopoints", earlier::openDecoPointNotice},
    {"oldclothes", earlier::openClothesShop},
    {"characterchoice", earlier::openCharacterChoice},
    {"creation", earlier::openCreation},
    {"customizing", earlier::openCustomizing},
    {"olddecoshop", earlier::openDecoShop},
    {"catfurniture", [](GameScene& scene) { scene.onStartDecoShopCategory(); }},
    {"decobonus", showPopularityBonus},
    {"npchiring", older::openNpcHiring},
    {"invitation", older::openInvitation},
    {"delivery", older::openDelivery},
    {"delivering", older::openDeliveryUnderWay},
    {"oldquest", older::openQuestWindow},
    {"sales", older::openSales},
    {"letters", older::openLetters},
    {"friendshop", older::openFriendShop},
    {"episode", older::openEpisode},
    {"shopupgrade", older::openShopUpgrade},
    {"messengerfriends", [](GameScene&) { QmKakaoMain::sharedQmKakaoMain()->kakaoGetFrienList(); }},
    {"itemrequest",
     [](GameScene&) {
         // UIFriendAdd::open is given only the tab, so the item to ask for travels through the
         // player record and must be set before the call. The first collection item serves as the
         // sample.
         ZamGameData::sharedData()->m_collectId = CollectDataManager::getInstance()->at(0)->id;
         UIFriendAdd::open(tTabItem::CollectRequest);
     }},
    {"cathelp", [](GameScene&) { UIFriendAdd::open(tTabItem::CatSearchHelp); }},
    {"earlieraccount", [](GameScene&) { ZamSendDataSocial::callSearchLastPlay(cFriendManager::kDefaultNpcMemberNo); }},
    {"goldkey", [](GameScene&) { ZamSendDataMagicBox::callSetMagicBox(); }},
    {"bonding", showBondingCard},
    {"catgrowth", showCatGrowth},
    {"cribs",
     [](GameScene& scene) {
         // The starting tab is a static of the shop and not an argument of its opener, so it has
         // to be chosen before the shop starts.
         UIPetShop::startingTab = tPetShop::Baby;
         scene.onStartPetShop(kNoSelection, kNoSelection);
     }},
    {"licences", [](GameScene& scene) { scene.onStartLicenses(false, nullptr); }},
    {"styleguide", showStyleGuide},
    {"jobs", showJobs},
    {"dresses", [](GameScene&) { UIClerkDressShop::open(0); }},
    {"combo", [](GameScene&) { ZamSendDataQuest::callGetDailyQuestComboCount(); }},
    {"combo15", showAdvancedComboCard},
    {"minigame", [](GameScene& scene) { scene.onStartMiniGame(MiniGameOffer(shorthand::player().m_place).kind()); }},
    {"sets", [](GameScene& scene) { scene.onStartSpecialFC(kNoSelection); }},
    {"clerkgifts", shop::openClerkGifts},
    {"screenshot", shop::openScreenshot},
    {"collection", shop::openCollection},
    {"oldlevelup", shop::openOlderLevelUp},
    {"collectionicon", shop::openCollectionIcon},
    {"beautyorder", shop::openBeautyOrder},
    {"beautydelivery", shop::openBeautyDelivery},
    {"beautycollect", shop::openBeautyCollect},
    {"beautyrestore", shop::openBeautyRestore},
    {"termsofuse", shop::openTermsOfUse},
    {"privacypolicy", shop::openPrivacyPolicy},
    {"statutorynotice", shop::openStatutoryNotice},
    {"currencyterms", shop::openCurrencyTerms},
    {"ordercheck", [](GameScene&) { CPannelOrderCheck::open(false); }},
    {"arrivals", [](GameScene&) { CPannelOrderCompleteO::open(); }},
    {"sending", [](GameScene&) { CPannelOrderCompleteR::open(); }},
};

}  // namespace

// Works in two steps: the word is matched now, and the returned command opens the screen when it
// is run. For "jobs", older::parseOpen gives nullopt, the loop stops at the jobs row, and the
// command keeps showJobs for later. An unknown word therefore fails here, while a missing game
// scene fails only at the run.
Command parseOpenCommand(Words& words) {
    // The older screens are tried first, so a word listed in both places would open theirs and its
    // row in kScreens would never be reached.
    if (auto older = older::parseOpen(words)) return *older;
    for (const auto& screen : kScreens) {
        if (!words.accept(screen.word)) continue;
        // Only the function pointer is captured, so the command does not depend on the words after
        // parsing ends.
        return [open = screen.open](Player&) {
            // The scene is looked up at each run and not kept from parsing, because a command run
            // in between can replace it, as "oldlogo" does.
            GameScene* scene = ZamUtility::getGameScenePtr();
            if (!scene) throw std::runtime_error("the game scene is not showing");
            open(*scene);
        };
    }
    throw std::runtime_error("there is no opener for " + words.text("the screen"));
}

}  // namespace desktop

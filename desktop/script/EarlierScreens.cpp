/*
 * Brings up the dressing, cat and furniture screens for a script, first setting up by hand what a
 * screen depends on. Screens about somebody borrow a character already on the map, a male clerk or
 * a walking passer-by, and throw std::runtime_error when there is none. Others change the scene
 * first, as openCreation and openDecoShop do, and nothing here puts that state back afterwards.
 */
#include "desktop/script/EarlierScreens.h"

#include <stdexcept>

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/character/GCharacterManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameScene.h"
#include "game/scene/Screens.h"
#include "game/screens/legacy/PlacedClerks.h"
#include "game/screens/legacy/cats/PopupCatRename.h"
#include "game/screens/legacy/cats/PopupDecoPointNotice.h"
#include "game/screens/legacy/cats/UIAlbum.h"
#include "game/screens/legacy/clothes/GameSceneCharac.h"
#include "game/screens/legacy/clothes/PopupCustomizing.h"
#include "game/screens/legacy/clothes/UICreateCharacter.h"
#include "game/screens/legacy/cody/CmainProccess.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"

namespace desktop::earlier {
namespace {

using State = GAME_POPUP_STATE;

// He stands in for a customer.
GCharacter& maleClerk(GameScene& scene) {
    GCharacter* clerk = scene.getM_charManager()->findCharacter(
        [](const GCharacter& character) { return character.isClerk() && character.getM_sex() == kMan; });
    if (!clerk) throw std::runtime_error("no male clerk is on the map");
    return *clerk;
}

// The style advice is for a customer who walks by, a person, whose hair the advice may change; a clerk would stand
// in for one as a cat with a person's hairstyle.
GCharacter& walkingPasserby(GameScene& scene) {
    // Both conditions must hold: a passer-by in any other passerby state is passed over, even if
    // nobody else is on the map.
    GCharacter* customer = scene.getM_charManager()->findCharacter([](const GCharacter& character) {
        return character.getM_peopleType() == PeopleType::Passerby &&
               character.getM_passerbyType() == passerby::kWalking;
    });
    if (!customer) throw std::runtime_error("nobody walks by");
    return *customer;
}

}  // namespace

// The fixed kMan agrees with the index because maleClerk accepts no other sex; a change to one
// needs the same change to the other.
void openCodyGame(GameScene& scene) { CmainProccess::start(maleClerk(scene).getM_chaIndex(), kMan); }

void openStyleAdvice(GameScene& scene) {
    const GCharacter& customer = walkingPasserby(scene);
    scene.onStartStyleAdvice(customer.getM_chaIndex(), customer.getM_sex());
}

void openStyleBook(GameScene& scene) {
    // The popup call below is given no character, so the clerk is marked as the touched one
    // beforehand.
    scene.getM_charManager()->setTouchedCharacter(&maleClerk(scene));
    scene.onStartStyleBookPopup(0);
}

void openCatAlbum(GameScene&) { tryOpenPanel<UIAlbum>(State::CatAlbum); }

void openCatRename(GameScene& scene) {
    // The clerk on the map supplies only a key; the name to show comes from the inventory entry
    // under it.
    const InvenNpcInfo& cat = *NpcInven::getInstance()->getInvenCatId(maleClerk(scene).getCatKey());
    tryOpenScreen<PopupCatRename>(State::Confirm, zorder::kPopup, Entrance::None, 0, cat.key, calledName(cat));
}

void openDecoPointNotice(GameScene&) {
    // A fixed sample figure, not worked out from what the player owns.
    constexpr int kPointsNeeded = 120;
    tryShowPopup(make<PopupDecoPointNotice>(kPointsNeeded), State::SystemMessage);
}

void openClothesShop(GameScene&) { openScreen<GameSceneCharac>(State::ClothesShop, zorder::kPanel, Entrance::None); }

void openCharacterChoice(GameScene&) {
    openScreen<UICreateCharacter>(State::NewCharacter, zorder::kPanel, Entrance::None);
}

void openCreation(GameScene& scene) {
    // This flag is all that sets the word apart from openClothesShop, so it has to be set before
    // the screen is built.
    scene.setNewPlayer(true);
    openClothesShop(scene);
}

// In place of a new player's nickname popup.
void openCustomizing(GameScene& scene) {
    // Clears whatever sits under the Confirm tag, which the cat rename screen uses as well.
    scene.removeChildByTag(State::Confirm);
    ZMPManagerAndroid::getInstance()->setNickName("小貓");
    showScreen(make<PopupCustomizing>(kMan), State::CharacterCreation, zorder::kPopup);
}

// It belongs to decoration mode, and lists what the server says is in storage.
void openDecoShop(GameScene& scene) {
    // Decoration is set up and its mode entered before the panel opens; the item list is requested
    // last, with the panel already asked for.
    scene.initDeco();
    scene.openInteriorMode();
    tryOpenPanel<UIDecoShopNew>(State::DecoShop, 0, kNoId, true);
    ZamSendDataItem::callMyShopItem(ItemListPurpose::Shop);
}

}  // namespace desktop::earlier

// The `open` word, for the screens that no control leads to. It calls their own openers.

#include "desktop/script/Player.h"
#include "game/core/ZamUtility.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/net/requests/ZamSendDataMagicBox.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupManager.h"

namespace desktop {
namespace {

constexpr struct {
    const char* word;
    void (*open)(GameScene&);
} kScreens[] = {
    {"expiry", [](GameScene&) { showSystemPopup(SystemPopup::LoginExpired); }},
    {"materials", [](GameScene& scene) { scene.onStartMetetial(); }},
    {"goldkey", [](GameScene&) { ZamSendDataMagicBox::callSetMagicBox(); }},
    {"cribs",
     [](GameScene& scene) {
         UIPetShop::startingTab = tPetShop::Baby;
         scene.onStartPetShop(kNoSelection, kNoSelection);
     }},
    {"sets", [](GameScene& scene) { scene.onStartSpecialFC(kNoSelection); }},
};

}  // namespace

Command parseOpenCommand(Words& words) {
    for (const auto& screen : kScreens) {
        if (!words.accept(screen.word)) continue;
        return [open = screen.open](Player&) {
            GameScene* scene = ZamUtility::getGameScenePtr();
            if (!scene) throw std::runtime_error("the game scene is not showing");
            open(*scene);
        };
    }
    throw std::runtime_error("there is no opener for " + words.text("the screen"));
}

}  // namespace desktop

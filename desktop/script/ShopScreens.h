// The `open` words of the shop, gift and reward screens that no control leads to. Each calls the screen's own
// opener, from the screen on which the game would open it.
#pragma once

class GameScene;

namespace desktop::shop {

// Asks for the player's gifts to clerks; the answer opens the gift screen.
void openClerkGifts(GameScene& scene);
void openScreenshot(GameScene& scene);
// The earlier level-up window, as the system popups open it for the older protocol's level-up answer.
void openOlderLevelUp(GameScene& scene);
// The page of the first collection, as the main screen's collection icon opens it.
void openCollection(GameScene& scene);
// The main screen's icon of the first collection, which the HUD keeps no list of.
void openCollectionIcon(GameScene& scene);
// The beauty-product screens by the opener's kinds: the order screen, a delivery of the first product an hour and
// a minute from arriving, collecting it, and restoring returned materials.
void openBeautyOrder(GameScene& scene);
void openBeautyDelivery(GameScene& scene);
void openBeautyCollect(GameScene& scene);
void openBeautyRestore(GameScene& scene);
void openTermsOfUse(GameScene& scene);
void openPrivacyPolicy(GameScene& scene);
void openStatutoryNotice(GameScene& scene);
void openCurrencyTerms(GameScene& scene);

}  // namespace desktop::shop

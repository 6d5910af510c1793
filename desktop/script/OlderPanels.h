// The `open` words of the older panels of hiring, invitations, deliveries, quests, letters, sales and visits, which
// have no opener in the game.
#pragma once

class GameScene;

namespace desktop::older {

void openNpcHiring(GameScene& scene);
void openInvitation(GameScene& scene);
void openDelivery(GameScene& scene);
void openDeliveryUnderWay(GameScene& scene);
void openQuestWindow(GameScene& scene);
void openSales(GameScene& scene);
void openLetters(GameScene& scene);
void openFriendShop(GameScene& scene);
void openEpisode(GameScene& scene);
void openShopUpgrade(GameScene& scene);

}  // namespace desktop::older

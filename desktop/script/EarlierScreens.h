// The `open` words of the earlier dressing, cat and furniture screens, which have no opener in the game.
#pragma once

class GameScene;

namespace desktop::earlier {

void openCodyGame(GameScene& scene);
void openStyleAdvice(GameScene& scene);
void openStyleBook(GameScene& scene);
void openCatAlbum(GameScene& scene);
void openCatRename(GameScene& scene);
void openDecoPointNotice(GameScene& scene);
void openClothesShop(GameScene& scene);
void openCharacterChoice(GameScene& scene);
void openCreation(GameScene& scene);
void openCustomizing(GameScene& scene);
void openDecoShop(GameScene& scene);

}  // namespace desktop::earlier

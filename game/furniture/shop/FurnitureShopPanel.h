// What the three furniture shops share. None of them sells: each hands the chosen piece to decoration mode, which
// charges for it once it is placed.
#pragma once

#include "game/data/furniture/FurnitureData.h"
#include "game/ui/UIBase.h"

class FurnitureShopPanel : public UIBase {
public:
    /// Closes the shop; decoration mode ends too, unless a piece is about to be placed.
    virtual void UIDecoShopBackToGamePlay(bool stayInDeco) = 0;
    void BackToGamePlay() override { UIDecoShopBackToGamePlay(false); }

    /// Makes it decoration mode's item to buy or sell.
    static void describeToDecoration(const FurnitureData& piece);
    /// Life goods belong to the grounds of one of the two buildings: that one, or Any for other furniture.
    static Place lifeGoodsPlace(const FurnitureData& piece);

protected:
    /// Puts the piece on the map and closes the shop, as soon as its pictures are there.
    void handOver(const FurnitureData& piece, bool fromStorage);
    /// The steps of closing that come before leaving the screen.
    void settleDecoration(bool stayInDeco);
    /// Adds the "?" button beside a title.
    void addHelpButton(const Sprite* title);

private:
    void placeWhenReady();
    bool awaitPictures();
    void finishDownloadIconResourceFurniture();

    /// The piece whose pictures are awaited.
    const FurnitureData* m_chosen = nullptr;
};

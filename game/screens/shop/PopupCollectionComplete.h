// Says that a purchase has completed a collection set, and leads to its screen.
#pragma once

#include "game/screens/shop/CollectionPopup.h"

class PopupCollectionComplete : public CollectionPopup {
public:
    PopupCollectionComplete() : CollectionPopup("UI_Resources/Xml/pop_collection2.xml") {}
    static PopupCollectionComplete* create() { return make<PopupCollectionComplete>(); }
    // Opens it if a purchase in decoration mode has left a completed set waiting.
    static void showIfWaiting();

    void initData(int npcId);
    void onBtnConfirm() override;
};

// The clerk that a collection set earns: as a preview, or to be received.
#pragma once

#include "game/screens/shop/CollectionPopup.h"

class PopupCollectionReward : public CollectionPopup {
public:
    PopupCollectionReward() : CollectionPopup("UI_Resources/Xml/pop_collection.xml") {}
    static PopupCollectionReward* create() { return make<PopupCollectionReward>(); }

    void initData(int npcId, bool receive);
    void onBtnConfirm() override;

private:
    bool m_receive = false;
};

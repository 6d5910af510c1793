/*
 * Offers the two sections of the mystery shop as buttons and moves on to the list of boxes for the
 * one tapped. The shared panel creates its own controls first, and this screen adds its greeting,
 * buttons and section names to them.
 */
#include "game/screens/shop/GameSceneMysteryBox.h"

#include "game/screens/shop/GameSceneMysteryBoxMenu.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr Point kGreetingPosition{267, 13.5f};
constexpr Point kSectionNamePosition{87.5f, 1.5f};
constexpr int kCloseTouchSizeHere = 50;  // a little less than on the two panels after this one

GameSceneMysteryBox::GameSceneMysteryBox() {
    playEffect(Sound::MysteryShop);
    // Set ahead of build, because the controls are created during it.
    setCloseTouchSize(kCloseTouchSizeHere);
    build("UI_Resources/Xml/shop_mbox1.xml");
}

void GameSceneMysteryBox::createControl(UIResource* resource) {
    MysteryPanel::createControl(resource);
    const std::string& id = resource->id;
    if (id == "text_box")
        addLabel(addSprite(*resource), "內含許多獨家商品! 請挑選自己喜歡的組合箱吧!", kMysteryPromptText,
                 kGreetingPosition);
    if (id == "set_box") m_setBoxes = addButton(*resource, &GameSceneMysteryBox::onBtnIconBox);
    if (id == "random_box") m_randomBoxes = addButton(*resource, &GameSceneMysteryBox::onBtnIconBox);
    if (id == "set_textbox") addLabel(addSprite(*resource), "SET BOX", standing(12), kSectionNamePosition);
    if (id == "random_textbox") addLabel(addSprite(*resource), "RANDOM BOX", standing(12), kSectionNamePosition);
}

// Serves both buttons and tells them apart by the sender: whatever is not the set button counts as
// random.
void GameSceneMysteryBox::onBtnIconBox(cUIButton* sender) {
    playEffect(Sound::MysterySection);
    goTo<GameSceneMysteryBoxMenu>(GAME_POPUP_STATE::MysteryBoxList,
                                  sender == m_setBoxes ? tMysteryShop::Set : tMysteryShop::Random);
}

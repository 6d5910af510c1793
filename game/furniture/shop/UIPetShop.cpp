/*
 * Sells animals and baby boxes. A card looks up its pet data once, when constructed, and that data
 * decides its layout, its text, its figure and what the price button does. For a baby box the
 * button first compares the boxes with the baby slots: with a slot free the base class handles the
 * purchase, otherwise a popup offers one more slot for gems or says that the limit is reached.
 */
#include "game/furniture/shop/UIPetShop.h"

#include "game/character/CzamCharacter.h"
#include "game/core/cZamIcon.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/world/PetDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/shop/FurnitureCard.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

constexpr Point kFigurePosition{-10, 90};
constexpr float kFigureScale = 3;
constexpr TextStyle kBirthText{12, kWhite};

constexpr int kMostBabies = 3;
constexpr float kLimitFontSize = 11;
constexpr float kOfferFontSize = 9;

int babyBoxCount() { return CFurnitureMng::sharedMng()->getBabyFurnitureCount(); }

// The price goes by the boxes already owned: one box gives `grownote_1`, two give `grownote_2`. No
// box, or three and more, gives 0.
int nextSlotPrice() {
    const ZamRuleData* rules = ZamRuleData::sharedData();
    const int prices[] = {0, rules->grownote_1, rules->grownote_2};
    return babyBoxCount() < std::ssize(prices) ? prices[babyBoxCount()] : 0;
}

}  // namespace

// The lookup may find nothing. The card then counts as no baby box and goes without a figure.
UIPetShopDP::UIPetShopDP(const FurnitureData& item)
    : SupplyShopCell(item), m_pet(PetDataManager::getInstance()->getPetDataByObjtNum(item.ObjectNum)) {}

bool UIPetShopDP::isBabyBox() const { return m_pet && m_pet->baby == 1; }

void UIPetShopDP::loadSprite() {
    if (!beginLoading()) return;
    // The layout has to be built before the label, which is centred on the text box.
    build(isBabyBox() ? "UI_Resources/Xml/shop_baby_list.xml" : kScript);
    if (isBabyBox())
        addLabel(m_textBox, "生產", kBirthText, ZamUtility::getRect(m_textBox).size().center());
    else
        addEarnings();
    addFigure();
    startPolling();
}

void UIPetShopDP::initIcon() {
    constexpr Point kIconPosition{64, 142.5};
    m_icon = addFurnitureIcon(this, m_item.ImgNum, kIconPosition);
}

void UIPetShopDP::endDownFurnIcon() {
    if (!m_icon) return;
    m_icon->removeFromParent();
    m_icon = nullptr;
    initIcon();
}

Sprite* UIPetShopDP::addPricePlate(const UIResource& resource) {
    // Kept so that `loopCheckTouched` can poll it.
    m_priceButton = addButton(resource, &UIPetShopDP::onCallFn);
    return m_priceButton;
}

void UIPetShopDP::addFigure() {
    if (!m_pet) return;
    // A crib shows the baby that will lie in it, a newborn with no clothes.
    CzamCharacter* figure = isBabyBox() ? CzamCharacter::figure(0, {}, m_pet->Pet_Ani) : make<CzamCharacter>();
    if (!isBabyBox()) {
        figure->setContentNumber(CzamCharacter::kPetContent);
        figure->readyToRender(0, m_pet->Pet_Ani);
        figure->setPetClothes(m_pet->Pet_Feather, false);
    }
    figure->setPosition(kFigurePosition);
    figure->setScale(kFigureScale);
    addChild(figure);
}

void UIPetShopDP::onCallFn() {
    // With one slot and one box the offer opens; with two slots and one box the purchase goes
    // ahead. A locked box goes to the base class even when the slots are full.
    if (isBabyBox() && !furniture_card::isLocked(m_item) && babyBoxCount() >= BabyManager::getBabySlotCount()) {
        offerBabySlot();
    } else {
        SupplyShopCell::onCallFn();
    }
}

void UIPetShopDP::offerBabySlot() {
    if (babyBoxCount() >= kMostBabies) {
        auto* limit = make<PopupClever>("可同時養育3名小孩。", POPUP_BTN_CNT::One);
        limit->setMentFontSize(kLimitFontSize);
        return limit->open();
    }
    auto* offer = make<PopupClever>("已沒有空間養育小孩, 想再養育更多小孩的話\n請使用寶石增加養育空間。",
                                    POPUP_BTN_CNT::Two, CleverLayout::Purchase);
    offer->setMentFontSize(kOfferFontSize);
    offer->setCost(nextSlotPrice());
    // The handler is static and holds no card. It works out the price again when the player
    // agrees, from the number of boxes at that moment.
    offer->setYesSelector(onBtnBuyNewSlot);
    offer->open();
}

void UIPetShopDP::onBtnBuyNewSlot() {
    if (!canAffordGems(nextSlotPrice())) {
        // Passes on `Exit`, which closes this shop before it opens the gem shop.
        PopupClever::askToChargeGems({ZamUtility::findScreen<UIPetShop>(GAME_POPUP_STATE::PetShop), &UIPetShop::Exit});
    } else if (BabyManager::getBabySlotCount() <= kMostBabies) {
        ZamSendDataBaby::callZamSendDataBuyBabySlot();
    }
}

UIPetShop::UIPetShop(int, int objectNumber)
    : SupplyShop(GAME_POPUP_STATE::PetShop, {"tab_dog", "tab_cat"}, objectNumber) {
    build("UI_Resources/Xml/shop_pet.xml", static_cast<int>(std::exchange(startingTab, tPetShop::Dog)));
}

void UIPetShop::Exit() {
    onBtnX();
    openCashShop(tCashShop::Gems);
}

std::vector<const FurnitureData*> UIPetShop::itemsOfTab(int tab) const {
    return FurnituresManager::getInstance()->getListByPerItems(PetShopPage{tab});
}

bool UIPetShop::admits(const FurnitureData& item) const {
    // Tested first, so in the salon even a locked piece gets this message.
    if (ZamGameData::sharedData()->m_place == Place::Salon) {
        PopupClever::showMessage("在家裡才能購買。");
        return false;
    }
    return !furniture_card::isLocked(item) && lifeGoodsPlace(item) != Place::Salon;
}

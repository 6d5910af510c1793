/*
 * Shows the breeding screens over a dimmed or plain game and leads back to play. The pair is shown
 * for three seconds before the request goes out with both inventory keys. The result popup then
 * presents the kitten or books a consolation material, and the waiting popup follows the manager's
 * countdown and offers to skip it for gems. The constructors set their fields before loading a
 * layout, because createControl() reads them while the elements are being added.
 */
#include "game/screens/family/cats/CatBreedingPopups.h"

#include "game/character/CzamCharacter.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr Color kBackdropColour{51, 50, 46};
constexpr int kBackdropOpacity = 128;
constexpr Point kCatPosition{40, 20};
constexpr float kCatScale = 1.7f;

constexpr float kCourtshipSeconds = 3;
constexpr float kSmallLight = 0.5f;
constexpr float kLargeLight = 1.5f;
constexpr Point kLightPosition{320, 200};

constexpr float kNameSize = 13;
constexpr Point kNamePosition{60, 8};
constexpr TextStyle kParentNameText = standing(kNameSize, {102, 60, 60});
constexpr TextStyle kMessageText = standing(11, color::kBrown);
constexpr TextStyle kButtonText = standing(11, color::kYesCaption);
constexpr Point kCongratulationPosition{90, 140};
constexpr Point kRegretPosition{70, 75};
constexpr Point kMaterialPosition{70, 44};
constexpr Point kGainPosition{70, 5};
constexpr float kMaterialScale = 0.9f;

constexpr Point kWaitPosition{75, 45};
constexpr Point kTimeCaptionPosition{40, 12};
constexpr Point kTimePosition{110, 12};
constexpr Point kInstantCaptionPosition{65, 12};
constexpr Point kPricePosition{128, 12};

}  // namespace

void CatBreedingScreen::dimTheGame() {
    Node* layer = ZamUtility::getGameLayer();
    if (!layer) return;
    auto* backdrop = make<ColorLayer>(kBackdropColour);
    backdrop->setOpacity(kBackdropOpacity);
    // The backdrop is a child of the game layer and not of this screen, so it does not go away
    // with the screen; onExit() has to remove it through m_backdrop.
    layer->addChild(backdrop);
    m_backdrop = backdrop;
}

// The backdrop goes at the end of the frame, as its parent may be walking its children just now.
void CatBreedingScreen::onExit() {
    // Hides it at once, since the removal itself comes later.
    setShown(m_backdrop, false);
    if (m_backdrop) m_backdrop->runAction(act::removeSelf());
    UIBase::onExit();
}

void CatBreedingScreen::closePopup() {
    closeTo(GAME_POPUP_STATE::Play);
    // Brings the game's own controls back, if there is a HUD at this moment.
    if (gameHud()) gameHud()->setVisibleAllUI(true);
}

CzamCharacter* CatBreedingScreen::addCat(Node* box, int npcId, bool isFirst) {
    CzamCharacter* cat = addFigure(box, catFigure(npcId), kCatPosition, kCatScale);
    // The first cat is mirrored, so the two of a pair face opposite ways.
    if (cat && isFirst) cat->setAnimation(anim::kIdle, CzamCharacter::kMirrored);
    return cat;
}

// ---- The pair

UICatBreedingPopup::UICatBreedingPopup(int firstKey, int partnerKey) : m_keys{firstKey, partnerKey} {
    takePanelTouches();
    dimTheGame();
    loadCentered("CH_UI_Resources/Xml/breeding_effect.xml");
    // The request waits for the animation and not for a press, as this popup adds no buttons.
    runAction(after(kCourtshipSeconds, this, &UICatBreedingPopup::sendServer));
}

void UICatBreedingPopup::createControl(UIResource* resource) {
    // Each element becomes a picture, whatever its id; the checks below only add to some of them.
    Sprite* picture = addSprite(*resource);
    if (picture && resource->id == "bg_effect_light") {
        picture->setAnchorPoint(kAnchorCenter);
        picture->setPosition(kLightPosition);
        // Begins at the small end of the pulse, which swings between half and one and a half times
        // the size.
        picture->setScale(kSmallLight);
        picture->runAction(pulse(kLargeLight, kSmallLight));
    }
    for (int side = 0; side < kPair; ++side) {
        const InvenNpcInfo* cat = NpcInven::getInstance()->getInvenCatUserKey(m_keys[side]);
        // A key without a cat in the inventory leaves its box and title empty, while the other
        // side is still filled.
        if (!cat) continue;
        // Sides count from 0 and element names from 1: side 0 takes "box_01" and "title_01".
        if (resource->id == format("box_%02d", side + 1)) addCat(picture, cat->data->npc_id, side == 0);
        if (resource->id == format("title_%02d", side + 1))
            addLabel(picture, cat->name.empty() ? cat->data->npc_nm : cat->name, kParentNameText, kNamePosition);
    }
}

void UICatBreedingPopup::sendServer() { ZamSendDataClerk::callNpcBreeding(m_keys[0], m_keys[1]); }

// ---- The result

UICatBreedingSuccPopup::UICatBreedingSuccPopup(Breeding_Popup_Type kind, int id, int value)
    : m_succeeded(kind == Breeding_Popup_Type::Success), m_value(value) {
    // Follows the initializer list, which sets m_succeeded before the layout is chosen and before
    // createControl() picks the button's caption.
    takePanelTouches(PanelTouches::Swallow);
    dimTheGame();
    loadCentered(m_succeeded ? "CH_UI_Resources/Xml/breeding_popup_complete.xml"
                             : "CH_UI_Resources/Xml/breeding_popup_fail.xml");
    // Has to come after loading, as both methods put their contents into m_box, and a success also
    // uses m_boxTitle.
    m_succeeded ? showPopupSucc(id) : showPopupFail(id);
}

void UICatBreedingSuccPopup::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_effect_light") addSprite(*resource);
    // Both ids share one field, so if a layout has the two, the one added last holds the contents.
    if (id == "box" || id == "box_white") m_box = addSprite(*resource);
    if (id == "box_title") m_boxTitle = addSprite(*resource);
    if (id == "btn_ok")
        m_ok = addButton(*resource, m_succeeded ? "ネコを見に行く" : "確　認", kButtonText,
                         &UICatBreedingSuccPopup::closePopup);
}

void UICatBreedingSuccPopup::showPopupSucc(int kitten) {
    // Sits on the popup itself and before the lookup, so the good news appears even for an unknown
    // kitten.
    addLabel(this, "おめでとう。飼育に成功しました！", kMessageText, kCongratulationPosition);
    const NpcData* cat = NpcManager::getInstance()->getItemByNpcID(kitten);
    if (!cat) return;
    addLabel(m_boxTitle, cat->npc_nm, standing(kNameSize), kNamePosition);
    // A kitten shown alone is not mirrored.
    addCat(m_box, kitten, false);
}

void UICatBreedingSuccPopup::showPopupFail(int material) {
    const CatMtrlData* consolation = CatMtrlManager::getInstance()->getItemByID(material);
    // An unknown material ends here, before anything is added to the inventory or written in the
    // box.
    if (!consolation) return;
    // The popup itself books the material, so each time it is opened with a known one, the
    // inventory gains one.
    CatMtrlInven::getInstance()->add(material, 1);
    if (Sprite* icon = addImage(m_box, materialIcon(*consolation), kMaterialPosition)) icon->setScale(kMaterialScale);
    addLabel(m_box, "残念ながら飼育に失敗しました。", kMessageText, kRegretPosition);
    addLabel(m_box, format("%s 1つ 獲得", consolation->name), kMessageText, kGainPosition);
}

void UICatBreedingSuccPopup::closePopup() {
    // Returns the game to the play state first, so that the kitten's screen is opened from there.
    // After a failure nothing more follows.
    CatBreedingScreen::closePopup();
    if (!m_succeeded) return;
    GameScene& scene = *ZamUtility::getGameScenePtr();
    // Comes before onStartEmployee(), which is meant to find the new cat already among the
    // figures.
    scene.allUserCreate();  // the kitten moves in
    scene.onStartEmployee(m_value, UIEmployees_TYPE::Own, false);
}

// ---- The wait

UICatBreedingTimePopup::UICatBreedingTimePopup() {
    takePanelTouches();
    loadCentered("CH_UI_Resources/Xml/breeding_popup_remain.xml");
}

int UICatBreedingTimePopup::priceOf(int seconds) {
    constexpr int kLeastPrice = 5;
    constexpr int kSecondsPerGem = 600;
    // Whole periods of 600 seconds add one gem each to the base of 5: 599 seconds cost 5, 600 cost
    // 6, and an hour costs 11.
    return kLeastPrice + seconds / kSecondsPerGem;
}

void UICatBreedingTimePopup::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_effect_light" || id == "icon_cash") addSprite(*resource);
    if (id == "btn_cancel")
        m_cancel = addButton(*resource, "取 消 し", kButtonText, &UICatBreedingTimePopup::closePopup);
    if (id == "box") {
        Sprite* box = addSprite(*resource);
        addLabel(box, "今は飼育できません。", kMessageText, kWaitPosition);
        addLabel(box, "のこり時間", standing(12, color::kBrown), kTimeCaptionPosition);
        // checkTimePopup() rewrites this text and the price whenever the remaining seconds change.
        m_time = addLabel(box, "59:55", standing(13, color::kBrown), kTimePosition);
    }
    if (id == "btn_ok") {
        m_ok = addButton(*resource, &UICatBreedingTimePopup::cashBreeding);
        addLabel(m_ok, "지금 바로 브리딩", kButtonText, kInstantCaptionPosition);
        m_price = addLabel(m_ok, "99", kButtonText, kPricePosition);
    }
}

void UICatBreedingTimePopup::loopCheckTouched(float) {
    // Follows the countdown only while this popup's state is current, so the check stops once
    // closePopup() has gone back to play.
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::CatBreeding)
        checkTimePopup(CatBreedingMng::sharedBreedingMng()->getBreedingTime());
    pollButtonsIn(GAME_POPUP_STATE::CatBreeding, {m_ok, m_cancel});
}

void UICatBreedingTimePopup::checkTimePopup(int seconds) {
    // Stores the new value and returns if it was already shown, so the labels are not rewritten on
    // each pass and reaching zero closes the popup once.
    if (std::exchange(m_secondsShown, seconds) == seconds) return;
    // With no wait left there is nothing to sell, so the popup closes before a price for 0
    // seconds, still 5 gems, could be shown.
    if (seconds == 0) return closePopup();
    setText(m_price, IntToStr(priceOf(seconds)));
    setText(m_time, breedingTimeText(seconds));
}

void UICatBreedingTimePopup::cashBreeding() {
    // While a request holds the network, a further press is dropped and does not send a second
    // purchase.
    if (ZamUtility::isNetworkLocked()) return;
    // Uses the seconds on display, so the price sent is the one the player sees, even if the
    // manager has counted on since.
    const int price = priceOf(m_secondsShown);
    if (canAffordGems(price)) return ZamSendDataClerk::callNpcBreedingIns(price);
    // Reached when the gems fall short; closePopup() is handed over as the callback, so closing is
    // left to that offer.
    offerGemsInsteadOf(this, {this, &UICatBreedingTimePopup::closePopup});
}

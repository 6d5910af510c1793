/*
 * Turns the server's answers about babies into changes to BabyManager, the cribs on the map and
 * the open baby note. Most of the work runs through callBackGetBabyInfo: the purpose sent with the
 * request comes back as the echo and decides how the rows are stored and what follows. Other
 * handlers don't carry the list themselves but request it with a purpose of their own, so their
 * effect is completed there. AfterStatus leads to one more request with Letters, and Letters sends
 * nothing further, which ends the chain.
 */
#include "game/net/replies/ZamCallBackBaby.h"

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/furniture/shop/SupplyShop.h"
#include "game/map/CIsometricMap.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/CPopupGetBaby.h"
#include "game/screens/family/PopupBabyGrownComplete.h"
#include "game/screens/family/PopupBabynote.h"

namespace {

using Babies = std::vector<babyCharacterData>;
using enum BabyListPurpose;

BabyManager& babyManager() { return *BabyManager::instance(); }
PopupBabynote* babyNote() { return PopupBabynote::instance(); }

// Field 0 serves only as the end mark; babyOf reads from field 1 onwards.
bool endsTheList(const ReplyValue& row) { return row[0].toInt() == -1; }

// The enum gives column positions, and its gaps are columns that are not read. The step times sit
// side by side from column 14, so with step 0, 1 and 2 they fill 14 to 16. A kLastGrowingStep
// above 3 would run into LetterRead at 17.
babyCharacterData babyOf(const ReplyValue& row) {
    enum Field {
        Type = 1,
        Name,
        Sex,
        Step = 5,
        Intelligence = 7,
        Con,
        Sens,
        Number = 11,
        Crib,
        GrowthStart,
        FirstStepTime,
        LetterRead = 17,
        LetterCount,
        LeaveDay = 20
    };
    babyCharacterData baby;
    baby.furnitureKey = row[Crib].toInt();
    baby.babyNumber = row[Number].toInt();
    baby.growthStart = row[GrowthStart].toText();
    for (int step = 0; step < kLastGrowingStep; ++step) baby.stepTimes[step] = row[FirstStepTime + step].toInt();
    baby.con = row[Con].toInt();
    baby.sens = row[Sens].toInt();
    baby.intelligence = row[Intelligence].toInt();
    baby.letterRead = row[LetterRead].toInt() != 0;
    baby.letterCount = row[LetterCount].toInt();
    baby.babyType = row[Type].toInt();
    baby.growthStep = row[Step].toInt();
    baby.sex = row[Sex].toInt();
    baby.name = row[Name].toText();
    baby.leaveDay = row[LeaveDay].toInt();
    return baby;
}

void recreateBabies(GameScene& scene) {
    scene.babyDelete();
    scene.babyCreate();
}

// Null when its crib is not on the map.
CFurnitureBaby* putInCrib(const babyCharacterData& baby) {
    // The cast gives null both when no piece has this key and when the piece is some other kind of
    // furniture, so one check covers both.
    auto* crib =
        dynamic_cast<CFurnitureBaby*>(CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(baby.furnitureKey));
    if (!crib) return nullptr;
    crib->m_babyId = baby.babyNumber;
    crib->m_babyLook = baby.sex;
    crib->setBabySprite();
    return crib;
}

// Answers a list whose first row is already the end mark. Home takes the babies off the map, while
// AfterStatus and AfterUpdate empty the growing list and go on to ask for Letters. Any other
// purpose changes nothing, so an empty answer to Letters does not start another request.
void applyNoBabies(GameScene& scene, BabyListPurpose purpose) {
    if (purpose == Home) scene.babyDelete();
    if (purpose != AfterStatus && purpose != AfterUpdate) return;
    babyManager().clearGrowingBabies();
    if (babyNote()) babyNote()->switchBabyAtIndex(0);
    ZamSendDataBaby::callZamSendDataGetBabyInfo(Letters);
}

// True when one of them is still at home, so that the babies on the map have to be made anew.
bool storeGrown(const Babies& babies) {
    // The grown list is rebuilt from each answer, so babies from the previous one do not pile up.
    babyManager().clearGrownBabies();
    bool isAnyAtHome = false;
    for (const babyCharacterData& baby : babies) {
        babyManager().addGrownBaby(baby);
        // A grown baby that has not left yet still has its crib. It is taken out of the growing
        // list by that crib's key, so it does not count as grown and growing at once.
        if (baby.isStillAtHome()) babyManager().removeGrowingBaby(baby.furnitureKey);
        CFurnitureBaby* crib = baby.growthStep == kGrownStep && baby.isStillAtHome() ? putInCrib(baby) : nullptr;
        // The crib has just received the baby's number and look; only the piece itself is made
        // transparent.
        if (crib) crib->setOpacity(0);
        isAnyAtHome |= crib != nullptr;
    }
    return isAnyAtHome;
}

// Stores the babies under the keys of their cribs. For Growing and Home a count that differs from
// the stored one empties the list first, so that babies the server no longer names do not linger.
// The count is that of the raw rows, end mark included: two babies and a mark make 3.
void storeGrowing(Babies& babies, std::size_t rowCount, BabyListPurpose purpose) {
    if ((purpose == Growing || purpose == Home) && rowCount != babyManager().getGrowingBabies().size()) {
        babyManager().clearGrowingBabies();
    }
    for (babyCharacterData& baby : babies) {
        // The babies are held by reference, so the raised step is also what settleInCribs sees
        // later.
        if (purpose == Home && baby.growthStep == 0) baby.growthStep = 1;
        babyManager().insertGrowingBaby(baby.furnitureKey, baby);
    }
}

void settleInCribs(GameScene& scene, Babies& babies) {
    bool isAnyOnMap = false;
    for (babyCharacterData& baby : babies) {
        baby.isFirst = baby.babyNumber == 1;
        // Stored a second time because isFirst is only worked out here, after storeGrowing has
        // run.
        babyManager().insertGrowingBaby(baby.furnitureKey, baby);
        isAnyOnMap |= putInCrib(baby) != nullptr;
        // Sends one request for each baby, so three babies cause three requests.
        ZamSendDataBaby::callZamSendDataCheckBabyReward(baby.babyNumber);
    }
    const GCharacterManager* people = scene.getM_charManager();
    // The babies are made anew only while the map has room for another character. At the limit the
    // cribs and the stored data are still up to date, but the characters stay as they were.
    if (isAnyOnMap && std::ssize(people->getM_stackChar()) < people->getM_maxChar()) recreateBabies(scene);
}

// The note goes back to its first baby, and the babies are remade, only while it is open. The
// crying balloon is refreshed either way.
void showGrowth(GameScene& scene) {
    if (babyNote()) {
        babyNote()->switchBabyAtIndex(0);
        recreateBabies(scene);
    }
    scene.updateBabyCryingBalloon();
}

// Works on the raw rows: column 1, which babyOf takes as the baby's type, is here the key under
// which NpcInven keeps the name.
void renameCats(const ReplyValue& rows) {
    enum Field { Key = 1, Name };
    for (const ReplyValue& row : rows) NpcInven::getInstance()->setNameQm(row[Key].toInt(), row[Name].toText());
}

// Runs after the babies are stored. The popup for a grown baby reads babies.front() without a
// check, so the caller must pass at least one baby.
void followUp(GameScene& scene, BabyListPurpose purpose, Babies& babies, const ReplyValue& rows) {
    switch (purpose) {
        case GrownUpPopup:
            if (auto* popup = PopupBabyGrownComplete::instance()) {
                popup->initData(babies.front().name, babies.front().babyType, babies.front().babyNumber);
            }
            break;
        case Rename: renameCats(rows); break;
        case LastGrown:
        case Letters: break;
        case AfterStatus:
            showGrowth(scene);
            ZamSendDataBaby::callZamSendDataGetBabyInfo(Letters);
            break;
        case AfterUpdate:
            showGrowth(scene);
            // showGrowth remakes the babies only with the note open; this call covers a closed
            // note.
            recreateBabies(scene);
            break;
        default: settleInCribs(scene, babies); break;
    }
    // Each case ends in a break, so the letter balloons are taken down and put up again whatever
    // the purpose was.
    CFurnitureMng::sharedMng()->removeBalloonByKind(balloon::kLetter);
    CFurnitureMng::sharedMng()->showLetterBalloon();
}

}  // namespace

void ZamCallBackBaby::callBackGetBabyInfo(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.succeeded()) return;
    const auto purpose = static_cast<BabyListPurpose>(reply.echo().toInt());
    const ReplyValue& rows = reply.data();
    if (endsTheList(rows[0])) return applyNoBabies(*scene, purpose);
    Babies babies;
    // Only the rows before the first end mark become babies; anything behind it is ignored.
    std::transform(rows.begin(), std::find_if(rows.begin(), rows.end(), endsTheList), std::back_inserter(babies),
                   babyOf);

    bool needsNewBabies = false;
    if (listsGrownBabies(purpose)) {
        needsNewBabies = storeGrown(babies);
    } else {
        storeGrowing(babies, rows.size(), purpose);
    }
    // Fewer babies than rows means that an end mark cut the list short. With three rows, the last
    // one starting with -1, two babies are stored and the handler stops here, without remaking
    // babies or following up.
    if (babies.size() < rows.size()) return;
    if (needsNewBabies) recreateBabies(*scene);
    followUp(*scene, purpose, babies, rows);
}

void ZamCallBackBaby::callBackPutBabyInfo(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int crib = reply.echo().toInt();
    const int cost = reply.data().asInt();
    if (auto* popup = CPopupGetBaby::instance()) {
        popup->recvBabynameConfirmed();
    }
    CFurnitureMng::sharedMng()->setBoxInstallComplete(crib);
    // A negative cost such as -1 is turned into 0 before it reaches the player's cash.
    playerRecord().reduceCash(std::max(cost, 0));
    redraw(&GameSceneUI::LabelTTFWithCash);
    // The new baby is not stored here. The Home list brings it in and settles it in its crib.
    ZamSendDataBaby::callZamSendDataGetBabyInfo(Home);
}

void ZamCallBackBaby::callBackCheckBabyReward(const Reply& reply) {
    enum Field { Intelligence, Con, Sens };
    if (!reply.succeeded()) return;
    const ReplyValue& data = reply.data();
    // The server sends intelligence, con, sens, but updateRewardState takes con first, so the
    // fields are picked by name. The echo holds the crib's key, from which the baby's index is
    // found.
    babyManager().updateRewardState(babyManager().getGrowingBabyIndexByFurnKey(reply.echo().toInt()), data[Con].toInt(),
                                    data[Intelligence].toInt(), data[Sens].toInt());
    if (!babyNote()) return;
    babyNote()->initPointMark();
    babyNote()->initRewardState();
}

void ZamCallBackBaby::callBackUpdateBabyReward(const Reply& reply) {
    enum Field { Choice, State, Gold };
    // The server numbers the three choices from 1, and in another order than the note.
    constexpr int kNoteChoices[] = {0, 1, 0, 2};
    if (!reply.succeeded() || !babyNote()) return;
    const int sent = reply.data()[Choice].toInt();
    // Sent 1 gives 1, 2 gives 0 and 3 gives 2. A number outside the table, such as 0 or 4, is
    // passed on unchanged.
    const int choice = sent > 0 && sent < std::ssize(kNoteChoices) ? kNoteChoices[sent] : sent;
    const int state = reply.data()[State].toInt();
    const int gold = reply.data()[Gold].toInt();

    PopupBabynote* note = babyNote();
    note->initPointMark();
    // With a state of 0 or below the marks stay as initPointMark left them, but the state is still
    // handed to the note.
    if (state > 0) note->updatePointMark(choice, state);
    note->setRewardState(choice, state);
    note->showRewardPopup();
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), gold, rewardOrigin(), {}, true);
}

void ZamCallBackBaby::callBackBabyCompleteReward(const Reply& reply) {
    enum Field { Kind, Values };
    Node* layer = ZamUtility::getGameLayer();
    if (!layer || !reply.succeeded()) return;
    const auto kind = static_cast<BabyRewardType>(reply.data()[Kind].toInt());
    const std::vector<int> values = integersOf(reply.data()[Values]);
    const int amount = reply.data()[Values][0].toInt();

    EffectManager* effects = EffectManager::sharedMng();
    // The window's centre is a screen position, while the effects are added to the game layer,
    // hence the conversion.
    const Point point = CIsometricMap::sharedMap()->getMapPosFromScrPos(ZamUtility::getPointCenterOfWindow());
    // More than one value means a list of materials, whatever the kind says: values 12 and 15 give
    // two material effects. A single value is an amount, and the kind decides which effect shows
    // it.
    if (values.size() > 1) {
        for (const int material : values) effects->addEffectActionFurMtrl(layer, material, point, {});
    } else if (kind == BabyRewardType::Gold) {
        effects->addEffectActionGold(layer, amount, point, {}, true);
    } else if (kind == BabyRewardType::Exp) {
        effects->addEffectActionExp(layer, amount, point, {}, true);
    } else if (kind == BabyRewardType::Heart) {
        effects->addEffectActionHeart(layer, amount, point, {});
    }
    babyManager().AppearBabyRewards(false, BabyManager::kLeaveLetterPopups);
}

void ZamCallBackBaby::callBackBuyBabySlot(const Reply& reply) {
    enum Field { Slots, Cost };
    constexpr int kMostSlots = 3;
    if (!reply.succeeded()) return;
    const int slots = reply.data()[Slots].toInt();
    playerRecord().reduceCash(reply.data()[Cost].toInt());
    // A count above 3 is not taken over: an answer of 4 leaves the slots as they were, though the
    // cost has been deducted.
    if (slots <= kMostSlots) BabyManager::setBabySlotCount(slots);
    redraw(&GameSceneUI::LabelTTFWithCash);
    redrawDecorationBar();
    if (auto* shop = ZamUtility::findScreen<SupplyShop>(GAME_POPUP_STATE::PetShop)) shop->resetAccumUI();
}

// The answer is not looked at, not even for success; its arrival is the signal to fetch the list.
void ZamCallBackBaby::callBackGetBabyStat(const Reply&) { ZamSendDataBaby::callZamSendDataGetBabyInfo(AfterStatus); }

// A refused update falls back to asking for the babies' status.
void ZamCallBackBaby::callBackGetUpdateBabyInfo(const Reply& reply) {
    reply.succeeded() ? ZamSendDataBaby::callZamSendDataGetBabyInfo(AfterUpdate)
                      : ZamSendDataBaby::callZamSendDataGetBabyStat();
}

bool ZamCallBackBaby::compareWeek(const std::string& text) {
    constexpr int kYearZero = 1900;
    const std::time_t now = Clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    // Only the year counts, in local time. tm_year starts at 1900, so in 2024 it is 124 and the
    // sum is 2024: "2023-12-31" gives true, "2024-01-01" gives false.
    return leadingInt(text) < kYearZero + local.tm_year;
}

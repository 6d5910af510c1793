// Creating and deleting the people of the map, and the balloons over them.
#include "game/character/GCharacterManager.h"
#include "game/character/animation/CtextureManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/behaviour/NpcAI.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/looks/ExpansionMapDataManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/data/world/PetDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/ui/PopupClever.h"

using namespace shorthand;

namespace {

// A figure that stands on a shop tile when setCharacterSprite adds it gets z order 30, so it is
// drawn over those added outside at 10.
constexpr int kIndoorZ = 30;
constexpr int kOutdoorZ = 10;
constexpr float kRevealDelay = 0.6f;
constexpr float kBalloonCheckInterval = 1;

constexpr int kPapa = 21;  // gives the story quests
constexpr float kPetScale = 1.3f;

// The motions of a baby, by its growth step.
constexpr std::array<std::array<int, 3>, kLastGrowingStep> kBabyMotions{
    {{1815, 1835, 1840}, {15, 20, 25}, {30, 35, 40}}};

constexpr TilePos kGuestEntry{0, 41};
constexpr TilePos kFirstSeat{5, 23};
constexpr TilePos kLastSeat{14, 41};
constexpr int kSeatDraws = 501;
constexpr int kWomenShare = 70;  // percent of the guests

bool hasFixedPlace(const InvenNpcInfo& clerk) {
    return clerk.data->where != Place::Any && clerk.data->where != Place::Both;
}

// Changes the place held locally and sends the same place on, so callers need not do both.
void moveClerkTo(InvenNpcInfo& clerk, Place place) {
    clerk.map = place;
    ZamSendDataClerk::callDataNpcPlace(clerk.key, place);
}

void standStill(GCharacter& visitor, const ClothIds& clothes, int passerbyId, int passerbyType) {
    visitor.setM_AIState(AIStep::VisitorStand);
    visitor.setM_AIStartTime();
    visitor.getM_zamCharacter()->setSetClothes(clothes);
    visitor.setM_passerbyId(passerbyId);
    visitor.setM_passerbyType(passerbyType);
}

// Outside decoration mode the baby or the pet is drawn in place of its furniture.
void moveIn(GCharacter& resident, FurnitureFunc& piece) {
    // The index is how residentOf later gets from the piece to its figure. Opacity 0 hides the
    // piece but leaves it on the map.
    piece.m_residentIndex = resident.getM_chaIndex();
    piece.setOpacity(0);
}

}  // namespace

// ---- One character

int GameScene::addPlayer(PeopleType type, int tileX, int tileY, int sex, int contentId, int job) {
    logLine("%s start", __func__);
    const int index = m_charManager->addChar(type, sex, contentId, tileX, tileY, job);
    GCharacter* character = m_charManager->getM_character(index);
    if (!character) return kNoCharacter;
    m_map->setCharacterObjectIDFromTile(index, {tileX, tileY});
    // The tile has to be set before setCharacterSprite, which reads it to choose the z order.
    placeCharacter(*character, {tileX, tileY});
    NpcAI::SetCurScene();
    setCharacterSprite(index);
    return index;
}

GCharacter* GameScene::addCharacter(PeopleType type, TilePos tile, int sex, int contentId, int job) {
    return m_charManager->getM_character(addPlayer(type, tile.x, tile.y, sex, contentId, job));
}

void GameScene::setCharacterSprite(int index) {
    const GCharacter* character = m_charManager->getM_character(index);
    if (!character) return;
    character->getM_zamCharacter()->startRendering();
    m_objectLayer->addChild(character->getM_zamCharacter(),
                            m_map->isCharacterInShop(character->getTilePos()) ? kIndoorZ : kOutdoorZ);
}

// Tile and map position are stored before setStartTile and ChangeAniPos, which take no arguments
// and so depend on what the character already holds.
void GameScene::placeCharacter(GCharacter& character, TilePos tile) {
    character.setCurrentTile(tile);
    character.setMapPos(m_map->getNextMapPosFromTilePos(tile));
    character.setStartTile();
    character.ChangeAniPos();
}

void GameScene::movePlayer(GCharacter* character, int tileX, int tileY) {
    if (character && character->getTilePos() != TilePos{tileX, tileY}) placeCharacter(*character, {tileX, tileY});
}

GCharacter* GameScene::getCharacterByNpcId(int key) const {
    return m_charManager->findCharacter([key](const GCharacter& character) { return character.getCatKey() == key; });
}

GCharacter* GameScene::residentOf(const FurnitureFunc* piece) const {
    return piece ? m_charManager->getM_character(piece->m_residentIndex) : nullptr;
}

// ---- Clerks

void GameScene::allUserCreate(float) {
    unschedule(&GameScene::allUserCreate);
    ZamSendDataClerk::callClerkList();
    scheduleStateBalloon();
}

// Rebuilds the people from nothing. The old ones must go first, as clerkCreate adds a character
// for each clerk of this place and would otherwise double them. The deletion also precedes the
// texture check, so the broken data path ends with the old people gone.
void GameScene::processForAllClerkCreate() {
    if (!m_charManager->getM_charInstance().empty()) deleteAllPlayer();
    if (!CtextureManager::sharedCtextureManager()) {
        onZamDataBroken();
        return;
    }
    clerkCreate();
    AddPasserByStand();
    if (m_popupState != State::Employees) return;
    if (auto* screen = childByTag<UIEmployees>(tagOf(State::Employees))) screen->setLabelEmployeesNotice();
}

// More than a query: it can move the clerk. Take one whose data says Both and whose stored map is
// another place: if he is placed, has no work and this is no visit, moveClerkTo brings him here
// and the result is true. A clerk with a fixed place is not moved; the answer is just whether his
// map matches.
bool GameScene::getIsNpcInMap(InvenNpcInfo* holding, Place place) {
    if (hasFixedPlace(*holding) || holding->map == place) return holding->map == place;
    if (!holding->isPlaced() || m_visiting || WorkInven::getInstance()->work_get(holding->key)) return false;
    moveClerkTo(*holding, place);
    return true;
}

void GameScene::clerkCreate() {
    // createClerk adds to these counts clerk by clerk, so without the reset a rebuild would count
    // on top of the previous one.
    m_charManager->ClearClerkJobCount();
    for (InvenNpcInfo* clerk : NpcInven::getInstance()->getList()) {
        // Brings a stored place into line with the clerk's fixed one. This must precede
        // getIsNpcInMap, which compares the stored place and would otherwise leave the clerk out
        // of his own map.
        if (clerk->isPlaced() && hasFixedPlace(*clerk) && clerk->map != clerk->data->where) {
            moveClerkTo(*clerk, clerk->data->where);
        }
        if (getIsNpcInMap(clerk, player().m_place)) createClerk(*clerk);
    }
    // Every clerk shown counts, the first of the run too, so that he is never missed while he stands there.
    const NpcData* papa = NpcManager::getInstance()->getItemByNpcID(kPapa);
    if (papa && !getCharacterByNpcId(kPapa) && isOneOf(m_popupState, {State::Play, State::Visiting}) &&
        quests().showPopupPapaNotHere()) {
        PopupClever::showMessage(format("%s不在，任務無法繼續。\n請把他叫回來吧！", papa->npc_nm));
    }

    // Clerks are created hidden, and this delayed call shows them 0.6 seconds later. Babies and
    // pets are created below, before it runs, so it can also hide those whose furniture is in use.
    schedule(&GameScene::showAllCharacterVisible, kRevealDelay);
    logLine("퀘스트 완료 점원수 체크  %d", m_charManager->GetClerkCount());
    UpdatePopularPoint();
    quests().showNewQuestOnNpc();
    if (!BabyManager::getInstance()->getGrowthStep().empty()) babyCreate();
    petCreate();
    expandMapNpcCreate();
    AlbaManager::getInstance()->initAlbaState();
}

// A clerk does the job of the licence it works under, so that its guests find it; without one it has none.
void GameScene::createClerk(InvenNpcInfo& holding) {
    // An id of 0 or below skips the lookup; the null licence still goes through
    // ClerkJobForLicense, which settles the job.
    const int licenseId = WorkInven::getInstance()->work_get_License(holding.key);
    const LicenseData* license = licenseId > 0 ? LicenseManager::getInstance()->getItemByID(licenseId) : nullptr;
    const auto job = static_cast<int>(GCharacterManager::ClerkJobForLicense(license));
    GCharacter* clerk =
        addCharacter(PeopleType::Clerk, m_map->getRandomShopTilePosForCharac(), holding.data->sex, holding.key, job);
    // Written on failure too, so that the holding does not keep the index of a character from an
    // earlier run.
    holding.characterIndex = clerk ? clerk->getM_chaIndex() : kNoCharacter;
    if (!clerk) return;

    CzamCharacter* figure = clerk->getM_zamCharacter();
    if (holding.key == kTannedClerk) figure->setTanning(true);
    figure->setSetClothes(holding.data->cloth);
    figure->m_isShowable = false;
    clerk->setM_NickName(holding.name);
    clerk->setCatKey(holding.key);
    const WorkData* liveWork = WorkInven::getInstance()->work_get_live(holding.key);
    // Task number and units left both become 0 when there is no live work. Whether the clerk goes
    // to furniture depends on the separate work_get lookup below.
    clerk->setM_can_serv_id(liveWork ? liveWork->taskNumber : 0, liveWork ? liveWork->unitsLeft() : 0);
    clerk->setM_AIState(AIStep::Rest);
    logLine("--------catKey------[%d]", holding.key);
    m_charManager->AddClerkJobCount(clerk->getM_job() - 1);

    const WorkData* work = WorkInven::getInstance()->work_get(holding.key);
    if (!work) return;
    clerk->setM_furDbKey(work->furnitureKey);
    clerk->setM_furnitureNum(work->furnitureNumber);
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    const TilePos spot = furniture->getLocationForAI(work->targetKind, work->furnitureKey, FurnitureLookup::ByDbKey);
    // An empty TilePos stands for no place found. The clerk then stays at Rest on his random shop
    // tile, with furniture key and number already set; target, task and the GoToFurniture step are
    // set only with a real spot.
    if (spot == TilePos{}) return;
    clerk->setFlipped(isMirrored(furniture->GetDirFurniture(work->furnitureKey)));
    clerk->setM_curTargetKind(work->targetKind);
    clerk->setM_curTaskNum(work->taskNumber);
    movePlayer(clerk, spot.x, spot.y);
    clerk->setM_AIState(AIStep::GoToFurniture);
    setTaskSoundLock();
}

void GameScene::UpdatePopularPoint() {
    if (m_decoPop) m_decoPop->getDecoPopPoint()->setM_ClerkClothPopularPoint(0);
    player().setM_createClientTime(ZamGameData::getTimeForNewGuest());
}

// A baby or a pet whose furniture is in use is in a clerk's arms, and stays hidden.
void GameScene::showAllCharacterVisible(float) {
    unschedule(&GameScene::showAllCharacterVisible);
    for (const Ref<GCharacter>& character : m_charManager->getM_charInstance()) {
        character->getM_zamCharacter()->m_isShowable = true;
    }
    // Has to follow the loop above, which shows everybody: a resident whose piece has m_isUsing
    // set is hidden again here.
    for (const FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) {
        GCharacter* resident = residentOf(piece);
        if (resident && piece->m_isUsing) resident->getM_zamCharacter()->m_isShowable = false;
    }
}

// ---- Babies, pets and standing visitors

void GameScene::babyCreate() {
    if (player().m_place == Place::Salon) return;
    for (FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) {
        auto* box = dynamic_cast<CFurnitureBaby*>(piece);
        // The cast gives null for other furniture. Parts other than the main one are passed over,
        // so that they do not each yield a baby.
        if (box && box->isMainFurniture() && !box->isBoxSprite()) createBaby(*box);
    }
}

void GameScene::createBaby(CFurnitureBaby& box) {
    const int key = box.getKeyForDB();
    const int step = BabyManager::getInstance()->getGrowthStep(key);
    // Returning at step 0 or below also keeps step - 1 from pointing before the first row of
    // motions.
    if (step <= 0) return;
    const babyCharacterData* record = BabyManager::getInstance()->getGrowingBabyAtFurnKey(key);
    // Without a record the look kept in the box decides the sex. Such a baby cannot ask to grow,
    // since wantsToGrow needs the record.
    const int sex = record ? record->sex : box.m_babyLook;
    GCharacter* baby = addCharacter(PeopleType::Baby, box.getTilePos(), sex);
    if (!baby) return;

    baby->setM_furDbKey(key);
    if (step >= kLastGrowingStep) {
        baby->getM_zamCharacter()->setSetClothes(sex == babyCharacterData::kBoy ? rules().cloth_boy
                                                                                : rules().cloth_girl);
    }
    // Step 1 uses row 0, so 1815, 1835 or 1840; step 2 uses row 1. Steps beyond kLastGrowingStep
    // are held to the last row, which keeps the index inside the table.
    const auto& motions = kBabyMotions[std::min(step, kLastGrowingStep) - 1];
    baby->getM_zamCharacter()->setAnimationById(motions[Random::below(std::ssize(motions))]);

    const bool undisturbed = m_popupState == State::Play && !m_hud->isFriendListShown() && !getM_isInteriorMode() &&
                             !getM_isRelocateMode() && !box.m_isUsing;
    const bool wantsToGrow = undisturbed && record && hasOutgrownStep(*record);
    // From kGrownStep on the quest balloon shows even during decoration or relocation. The growth
    // balloon needs undisturbed play and an elapsed step time. On a visit neither appears.
    if (!m_visiting && (wantsToGrow || step >= kGrownStep)) {
        baby->showBalloon(step >= kGrownStep ? balloon::kQuest : balloon::kBabyGrown);
        baby->setM_AIState(AIStep::None);
        baby->setM_nextAIState(AIStep::Idle);
    }
    moveIn(*baby, box);
}

// A baby in step 2 is measured against stepTimes[1], and reaching that time exactly is enough.
// Step 0 and the last growing step return early, so the index stays valid and no baby is asked to
// grow past the last step.
bool GameScene::hasOutgrownStep(const babyCharacterData& baby) {
    if (baby.growthStep < 1 || baby.growthStep >= kLastGrowingStep) return false;
    return ZamUtility::getCurrentTimeSecond() - ZamUtility::calcTotalSec(baby.growthStart) >=
           baby.stepTimes[baby.growthStep - 1];
}

void GameScene::petCreate() {
    if (player().m_place == Place::Salon) return;
    for (FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) {
        auto* bed = dynamic_cast<CFurniturePet*>(piece);
        const PetData* record = bed ? PetDataManager::getInstance()->getPetDataByObjtNum(bed->getM_type()) : nullptr;
        GCharacter* pet = record ? addCharacter(PeopleType::Pet, bed->getTilePos(), kWoman) : nullptr;
        if (!pet) continue;
        pet->getM_zamCharacter()->setPetClothes(record->Pet_Feather, false);
        pet->getM_zamCharacter()->setAnimationById(record->Pet_Ani);
        pet->getM_zamCharacter()->setScaleObject(kPetScale);
        pet->setM_petId(record->Pet_Id);
        bed->m_petId = record->Pet_Id;
        moveIn(*pet, *bed);
    }
}

void GameScene::AddPasserByStand() {
    for (const OutNpcData* npc : OutNpcDataManager::getInstance()->getAllOutNpcList()) {
        if (npc->npc_type == OutNpcData::kWalksPast || npc->npc_where != player().m_place) continue;
        if (GCharacter* visitor =
                addCharacter(PeopleType::Passerby, {npc->npc_place[0], npc->npc_place[1]}, npc->npc_sex)) {
            standStill(*visitor, npc->npc_cloth, npc->npc_id, npc->npc_type);
        }
    }
}

void GameScene::expandMapNpcCreate() {
    for (const FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) {
        // Only the main piece counts, so the other parts of an expansion do not bring visitors of
        // their own.
        if (!piece->isMainFurniture() || !isExpandFur(piece->getKind())) continue;
        const auto* record = ExpansionMapDataManager::getInstance()->getExpansionMapDataByObjtNum(piece->getM_type());
        if (!record) continue;
        const TilePos tile = piece->getTilePos().shifted(-record->firstAxisOffset(), -record->secondAxisOffset());
        if (GCharacter* visitor = addCharacter(PeopleType::Passerby, tile, record->NPC_SEX)) {
            standStill(*visitor, record->cloth, passerby::kExpansionId, passerby::kScenery);
            // Expansion visitors share one passerby id and type, so the furniture type kept here
            // is what ties each to its piece.
            visitor->setM_furnitureNum(piece->getM_type());
        }
    }
}

// ---- Guests

void GameScene::addPlayersInShop() {
    // The count is an upper limit, since each guest gets one try and seatGuest may give up. At
    // home it comes from the clerks with a licence, on a visit from the clerk count.
    const int guests = m_visiting ? m_charManager->GetClerkCount() : m_charManager->ClerkTotalHaveLicense();
    for (int guest = 0; guest < guests; ++guest) seatGuest();
    reorderObjectInShop();
}

// Draws random tiles until one is shop floor, unoccupied and reachable from the door. Draws can
// repeat, so nullopt after 501 misses does not prove that the shop is full.
std::optional<TilePos> GameScene::findGuestSeat(TilePos door) const {
    for (int draw = 0; draw < kSeatDraws; ++draw) {
        const TilePos seat{Random::between(kFirstSeat.x, kLastSeat.x), Random::between(kFirstSeat.y, kLastSeat.y)};
        if (m_map->isRealShopTile2(seat) && !m_map->isCharacterExist(seat) && m_map->checkAccessableTile(door, seat)) {
            return seat;
        }
    }
    return std::nullopt;
}

// If both sexes can be served, about 70 in 100 guests are women. If only men can, the first test
// fails and the result is kMan; if only women can, a failed roll still ends in kWoman. With
// neither it is kWoman, and chooseService has to find out whether there is a service.
int GameScene::drawGuestSex() const {
    const auto canServe = [this](int sex) {
        return m_visiting ? LicenseManager::HaveLicenseGenderOwn(sex)
                          : m_charManager->Can_Use_ClerkHaveLicenseAndFur(sex, 0);
    };
    if (rollPercent(kWomenShare) && canServe(kWoman)) return kWoman;
    return canServe(kMan) ? kMan : kWoman;
}

// Prefers a service whose clerk and furniture are both idle, then one whose furniture is.
const LicenseData* GameScene::chooseService(int sex) const {
    if (m_visiting) return LicenseManager::getOwnListByRandomOne(sex);
    // The last pair asks for nothing to be idle, so a busy service is still taken before the
    // fallback below. The result can be null, which seatGuest checks.
    constexpr std::pair<bool, bool> kClerkAndFurnitureIdle[] = {{true, true}, {false, true}, {false, false}};
    for (const auto& [clerkIdle, furnitureIdle] : kClerkAndFurnitureIdle) {
        if (const auto* license = m_charManager->getM_ClerkHaveLicense_Number(sex, clerkIdle, furnitureIdle, 0))
            return license;
    }
    return m_charManager->getM_ClerkHaveLicense(sex);
}

void GameScene::seatGuest() {
    // Sets a guest up as already seated: choose a service, reserve a clerk, find furniture, then
    // place the guest and call the clerk. A return after addCharacter leaves the guest created at
    // kGuestEntry.
    const std::optional<TilePos> door = m_map->getDoorOpenPosition();
    // findGuestSeat serves only as a test for room. Its tile is dropped, because the guest ends up
    // at the furniture of the service.
    if (!door || !findGuestSeat(*door)) return;
    GCharacter* guest = addCharacter(PeopleType::Guest, kGuestEntry, drawGuestSex());
    if (!guest) return;
    if (!guest->m_guestLicense) guest->m_guestLicense = chooseService(guest->getM_sex());
    if (!guest->m_guestLicense) return;

    guest->make_direct_serv_AI();
    guest->make_next_serv_AI();
    const int index = guest->getM_chaIndex();
    const auto reserve = m_visiting ? &GCharacterManager::GetFreeClerk_Friend : &GCharacterManager::GetFreeClerk;
    const ClerkSearch found =
        (m_charManager.get()->*reserve)(guest->GetM_WaitService(), guest->m_guestLicense->LicenseNum, index);
    if (found != ClerkSearch::Reserved) return;

    const TilePos spot = CFurnitureMng::sharedMng()->getLocationForAI(guest->getM_nextTargetKind(), index,
                                                                      FurnitureLookup::AnyForCharacter);
    if (spot == TilePos{}) {
        // The clerk was reserved under this guest's index just above. Without the release he would
        // stay tied to a guest who has no furniture to be served at.
        m_charManager->setUnusedFClerk(index);
        return;
    }
    guest->setM_curTargetKind(guest->getM_nextTargetKind());
    guest->setM_state(MoveState::Arrived);
    guest->setM_AIState(AIStep::Seated);
    movePlayer(guest, spot.x, spot.y);
    guest->setM_curAIWork(AI_SERV_MOVE);
    m_charManager->Call_Clerk_Position(guest, this);
    m_charManager->Call_Clerk_Move(guest, GuestOrder::ClerkCalled);
    guest->getBehaviour()->initRepeatCnt();
    guest->setM_delayTime(0);
    guest->setM_restTime(0);
}

// ---- Deleting

void GameScene::deletePlayer(int index) { m_charactersToDelete.push_back(index); }

// Deletion has two stages: deletePlayer only queues an index, so loops over getM_charInstance can
// mark characters while that list stays unchanged. An index whose character is already gone is
// skipped.
void GameScene::characterDelete() {
    while (!m_charactersToDelete.empty()) {
        const int index = m_charactersToDelete.back();
        m_charactersToDelete.pop_back();
        if (m_charManager->getM_character(index)) m_charManager->deleteChar(index);
    }
}

void GameScene::deleteAllPlayer() {
    logLine("%s start", __func__);
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    furniture->resetAllUsingValueForAllFurniture();
    // The slots are about to be handed out again.
    for (FurnitureFunc* piece : furniture->getFuncFurnitures()) piece->m_residentIndex = kNoCharacter;
    // Balloons and icons go first, while the characters they belong to still exist.
    DeleteNameBalloon();
    DeleteStateBalloonForce();
    AlbaManager::getInstance()->removeAllAlbaIcon();
    for (const Ref<GCharacter>& character : m_charManager->getM_charInstance()) {
        character->setEnableFinishAni(false);
        deletePlayer(character->getM_chaIndex());
    }
    // The queue is emptied before reset, because an index left in it could later hit a new
    // character given the same slot.
    characterDelete();
    m_charManager->reset();
    CatEventDataManager::getInstance()->set_bIsCatOnMap(false);
    logLine("m_catDelayTime : %d", static_cast<int>(m_catDelayTime));
    logLine("%s end", __func__);
}

// Ends balloon and behaviour at once but only queues the babies; they are deleted when
// characterDelete next runs.
void GameScene::babyDelete() {
    for (const Ref<GCharacter>& character : m_charManager->getM_charInstance()) {
        if (character->getM_peopleType() != PeopleType::Baby) continue;
        character->removeBalloon();
        character->enterStep(AIStep::None);
        deletePlayer(character->getM_chaIndex());
    }
}

// ---- Balloons

void GameScene::AddStateBalloonWithKind(int kind, GCharacter* character, int life, int offset, bool flag) {
    if (!character) return;
    const Ref<CStateBalloon> bubble = makeRef<CStateBalloon>();
    addChild(bubble);
    character->setM_stateBalloon(bubble);
    // The kinds are split by rising limits, so the order of the tests counts: a kind from
    // kNeedWork up to just below kTalkBase goes to BalloonWithKindAni. Life and offset are not
    // passed to BalloonWithKindPop, and only BalloonWithKindTalk receives flag.
    if (kind < balloon::kMarkerBase) {
        bubble->BalloonWithKind(kind, character, life, offset);
    } else if (kind < balloon::kNeedWork) {
        bubble->BalloonWithKindPop(kind, character);
    } else if (kind < balloon::kTalkBase) {
        bubble->BalloonWithKindAni(kind, character, life, offset);
    } else if (kind == balloon::kEventCat) {
        bubble->BalloonWithKindCat(kind, character, life, offset, true);
    } else {
        bubble->BalloonWithKindTalk(kind, character, life, offset, flag);
    }
    m_balloons.push_back(bubble);
}

// Compares addresses without reading the balloon, so it can also be asked about a pointer whose
// balloon has been removed.
bool GameScene::IsBalloonObject(const CStateBalloon* balloon) const {
    return std::ranges::find(m_balloons, balloon, &Ref<CStateBalloon>::get) != m_balloons.end();
}

void GameScene::DeleteStateBalloonDirect(CStateBalloon* balloon) {
    const auto listed = std::ranges::find(m_balloons, balloon, &Ref<CStateBalloon>::get);
    if (listed == m_balloons.end()) return;
    // This reference keeps the balloon alive after its list entry is erased, so that
    // removeFromParent still has an object to work on.
    const Ref<CStateBalloon> held = std::move(*listed);
    m_balloons.erase(listed);
    held->removeFromParent();
}

void GameScene::DeleteStateBalloonForce() {
    // The list is emptied before the first removal, so anything that looks at m_balloons meanwhile
    // finds it empty and the loop is not disturbed.
    for (const Ref<CStateBalloon>& balloon : std::exchange(m_balloons, {})) balloon->removeFromParent();
}

void GameScene::DeleteStateBalloon(float) {
    // Walks a copy, because DeleteStateBalloonDirect erases from m_balloons and would invalidate a
    // loop over the list itself.
    for (const Ref<CStateBalloon>& balloon : std::vector(m_balloons)) {
        if (!balloon->isLive()) DeleteStateBalloonDirect(balloon);
    }
}

void GameScene::scheduleStateBalloon() { schedule(&GameScene::DeleteStateBalloon, kBalloonCheckInterval); }

void GameScene::unscheduleStateBalloon() { unschedule(&GameScene::DeleteStateBalloon); }

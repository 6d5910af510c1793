// What happens on the map by itself: visitors, accidents, the family's wishes and the mini-game offers.
#include <cmath>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/MiniGameOffer.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"

using namespace shorthand;

namespace {

// Periods in seconds: those before the first map, and those that make an event come soon after a map is loaded.
constexpr float kFirstVisitorPeriod = 30;
constexpr float kFirstIntruderPeriod = 60;
constexpr float kFirstBabyPlayPeriod = 60;
constexpr float kFirstBabyTaskPeriod = 12;
constexpr float kPrimedVisitorPeriod = 2;
constexpr float kPrimedFamilyTime = 6;
constexpr float kGrowthCheckPeriod = 60;
constexpr float kPetBalloonLife = 15;

constexpr TilePos kHomeIntruderEntry{14, 29};
constexpr TilePos kSalonIntruderEntry{15, 29};
constexpr int kShortestShelterWork = 30;  // seconds that a task must still run

constexpr TilePos kFirstRewardTile{10, 30};
constexpr int kRewardRows = 3;
constexpr std::array kViralPoints{2, 10, 40, 0, 0, 4};  // by ViralKind

// The product stays in whole numbers and the division is done in float, so fractions of a second
// survive. With 20 and 50, a draw of half of kHundredPercent gives 20 + 15 = 35 seconds.
float drawPeriod(int shortest, int longest) {
    return shortest + static_cast<float>((longest - shortest) * Random::between(0, kHundredPercent)) / kHundredPercent;
}

// The chance grows with the logarithm of the number of candidates; without any there is none.
int crowdChance(int count, double base, double growth) {
    // The test for 0 must come first: log(0) is minus infinity, which can't be cast to int. One
    // candidate gives just the base, since log(1) is 0, and the cast drops the fraction.
    return count > 0 ? static_cast<int>(base + growth * std::log(count)) : 0;
}

// The result holds plain pointers in the order of the manager's list and keeps nobody alive, so
// use it at once and don't store it across frames.
template <class Test>
std::vector<GCharacter*> charactersWhere(const GCharacterManager& manager, Test test) {
    std::vector<GCharacter*> found;
    for (const Ref<GCharacter>& character : manager.getM_charInstance()) {
        if (test(*character)) found.push_back(character);
    }
    return found;
}

// Null for an empty list, which also keeps Random::below from being asked for a number below 0.
GCharacter* anyOf(const std::vector<GCharacter*>& characters) {
    return characters.empty() ? nullptr : characters[Random::below(std::ssize(characters))];
}

FurnitureFunc* anyPieceOf(FurnitureKind kind) { return CFurnitureMng::sharedMng()->getTaskFurniture_old(kind, true); }

// Picks one of the two kinds that belong to the current place. The second member is a reference
// into the rules, so the caller reads rate and clothes of the very kind drawn.
std::pair<IntruderKind, const IntruderRules&> drawIntruder() {
    const bool second = Random::below(2) == 1;
    if (atHome()) return {second ? IntruderKind::Drunk : IntruderKind::Thief, second ? rules().drunk : rules().thief};
    return {second ? IntruderKind::Carman : IntruderKind::Salesman, second ? rules().carman : rules().sales};
}

// Empty while that part of the map is no floor.
std::optional<Point> randomRewardSpot(const CIsometricMap& map) {
    // Tries one of the tiles (10, 30), (10, 31) and (10, 32). If that one is missing, the first
    // floor tile stands in, so a map with a different floor plan still gets a spot.
    const ZamSpriteMap* tile =
        map.getShopTileZamSpriteMap({kFirstRewardTile.x, kFirstRewardTile.y + Random::below(kRewardRows)});
    if (!tile && !map.getM_arrayShopTiles().empty()) tile = map.getM_arrayShopTiles().front();
    return tile ? std::optional(tile->getPosition()) : std::nullopt;
}

}  // namespace

// ---- Timers

void GameScene::initWorldTimers() {
    m_passerbyTimer.restart(kFirstVisitorPeriod);
    m_accidentTimer.restart(kFirstVisitorPeriod);
    m_intruderTimer.restart(kFirstIntruderPeriod);
    m_babyPlayTimer.restart(kFirstBabyPlayPeriod);
    m_babyTaskTimer.restart(kFirstBabyTaskPeriod);
    m_babyGrowthTimer.restart(kGrowthCheckPeriod);
}

void GameScene::resetPasserbyTime(bool primed) {
    // Each unprimed call draws a new length, so the gaps between visitors vary.
    m_passerbyTimer.restart(primed ? kPrimedVisitorPeriod
                                   : drawPeriod(rules().out_npc_add_min_delay, rules().out_npc_add_max_delay));
}

void GameScene::resetPasserbyAccidentTime(bool primed) {
    m_accidentTimer.restart(primed ? kPrimedVisitorPeriod
                                   : drawPeriod(rules().out_npc_min_delay, rules().out_npc_max_delay));
}

void GameScene::resetIntruderTime(bool primed) {
    // The kind of intruder is drawn when the timer fires, not here, so the delay comes from the
    // thief's or the salesman's rules even if a drunk or a carman turns up.
    const IntruderRules& usual = atHome() ? rules().thief : rules().sales;
    m_intruderTimer.restart(primed ? kPrimedVisitorPeriod : drawPeriod(usual.min_delay, usual.max_delay));
}

void GameScene::resetShelterTime() { m_shelterTimer.restart(drawPeriod(rules().shelter_min, rules().shelter_max)); }

void GameScene::resetBabyPlayTime(bool primed) {
    if (atHome()) m_babyPlayTimer.restart(primed ? kPrimedFamilyTime : rules().baby_accident_time);
}

void GameScene::resetBabyTaskTime(bool primed) {
    if (atHome()) m_babyTaskTimer.restart(primed ? kPrimedFamilyTime : rules().baby_act_time);
}

void GameScene::resetPetCommGameTime(bool primed) {
    if (!atHome()) return;
    // The fields are set directly here: priming changes the period as well, while the plain call
    // rewinds the elapsed time and leaves the period as it was.
    if (primed) m_petTimer.period = rules().pet_min;
    m_petTimer.elapsed = primed ? kPrimedFamilyTime : 0;
}

// Runs with the frame's time. A timer behind one of the returns isn't advanced, so it pauses and
// later goes on from where it stood: intruders and shelter during a visit, pets and babies also
// while the salon is shown. Passersby, their accidents and the event cat come before the check
// because they run on a friend's map too.
void GameScene::controlByTimer() {
    if (inTutorial()) return;
    if (m_passerbyTimer.advance(m_frameDelta)) {
        // Restarted before the visitor is made, so when no visitor can be added the next try waits
        // for a whole new period.
        resetPasserbyTime(false);
        AddPasserByMove();
    }
    tickEventCat();
    tickPasserbyAccident();
    if (m_visiting) return;
    tickIntruder();
    tickShelter();
    if (!atHome()) return;
    tickPets();
    tickBabyGrowth();
    tickBabyPlay();
    tickBabyTask();
}

// ---- Visitors

void GameScene::AddPasserByMove() {
    const OutNpcData* npc = OutNpcDataManager::getInstance()->getRandomMoveOutNcp();
    if (!npc) return;
    const auto [start, goal] = GCharacterManager::drawPasserbyRoute();
    GCharacter* visitor = addCharacter(PeopleType::Passerby, start, npc->npc_sex);
    if (!visitor) return;
    visitor->setTarget(goal);
    visitor->setM_AIState(AIStep::Start);
    visitor->getM_zamCharacter()->setSetClothes(npc->npc_cloth);
    visitor->setM_passerbyId(npc->npc_id);
    // tickPasserbyAccident passes over kScenery, so this type is what makes the visitor a possible
    // victim.
    visitor->setM_passerbyType(passerby::kWalking);
}

void GameScene::tickEventCat() {
    const CatEventDataManager* event = CatEventDataManager::getInstance();
    const bool eventHasStrays =
        event->get_iEventNumber() == cat_event::kCats || event->get_iEventNumber() == cat_event::kMonkeys;
    if (playerLevel() < unlock_level::kEventCat || !eventHasStrays) return;
    m_catDelayTime += m_frameDelta;
    // Time goes on adding up during a visit but isn't spent there. With a check time of 60, a
    // player who comes back at 100 gets the try on the next tick.
    if (m_catDelayTime < event->get_iCheckTime() || m_visiting) return;
    createEventCat();
    m_catDelayTime = 0;
}

void GameScene::createEventCat() {
    CatEventDataManager* event = CatEventDataManager::getInstance();
    // The flag keeps a second cat from being made while one is on the map. It is set below only if
    // the character was really created, so a failed creation leaves the next try open.
    if (!event->get_bIsCatEventActive() || event->get_bIsCatOnMap()) return;
    if (event->get_iCreateRate() < Random::below(kHundredPercent)) return;
    const int plainRate = event->m_buffActive ? event->get_iCatchRateSpecial() : event->get_iGoldCatNormal();
    // The rate is that of the plain cat, so a higher number means fewer golden ones: with 90, a
    // draw of 95 is golden and a draw of 90 is plain.
    const bool golden = plainRate < Random::below(kHundredPercent);
    if (m_charManager->createEventCat(golden ? 1 : 0)) event->set_bIsCatOnMap(true);
}

void GameScene::tickPasserbyAccident() {
    const bool forced = getBpasserbyAccidentForced();
    // advance() stands first so that the timer also moves on in a frame where the accident is
    // forced. Forcing skips both this wait and the percentage roll below.
    if (!m_accidentTimer.advance(m_frameDelta) && !forced) return;
    resetPasserbyAccidentTime(false);
    // Cleared before a victim is looked for: a forced accident is used up even if nobody on the
    // map can have one.
    setBpasserbyAccidentForced(false);
    if (!rollPercent(rules().out_npc_rate) && !forced) return;
    GCharacter* victim = anyOf(charactersWhere(*m_charManager, [](const GCharacter& character) {
        return character.getM_peopleType() == PeopleType::Passerby &&
               character.getM_passerbyType() != passerby::kScenery;
    }));
    if (victim) victim->setM_AIState(AIStep::PasserbyAccident);
}

void GameScene::tickIntruder() {
    const bool forced = getBintruderForced();
    if (!m_intruderTimer.advance(m_frameDelta) && !forced) return;
    resetIntruderTime(false);
    setBintruderForced(false);
    // Drawn before the roll, because each kind has its own rate.
    const auto [kind, habits] = drawIntruder();
    if (rollPercent(habits.rate) || forced) {
        const TilePos entry = atHome() ? kHomeIntruderEntry : kSalonIntruderEntry;
        if (GCharacter* intruder = addCharacter(PeopleType::Intruder, entry, kMan, 0, static_cast<int>(kind))) {
            intruder->getM_zamCharacter()->setSetClothes(habits.cloth);
            intruder->setM_curAIWork(AI_INTRUDER_IN);
        }
    }
    // This check rides on the intruder's timer and runs whether or not an intruder came. The flag
    // that checkShowNoticeNPC sets stops further calls.
    if (!player().getIsShowNoticeNPC()) checkShowNoticeNPC();
}

void GameScene::checkShowNoticeNPC() {
    constexpr std::size_t kTimeTextLength = 12;
    // Set before the dates are compared, so a check outside the period counts as done as well and
    // isn't repeated at the next intruder.
    player().setIsShowNoticeNPC(true);
    // The rules hold bare days; the added digits stretch the period from the first second of the
    // start day to the last second of the end day. A rule of 0 becomes "0000000", 7 characters
    // long, and the length test below turns it away.
    const std::string start = format("%d000000", rules().noticeNPC_start);
    const std::string end = format("%d235959", rules().noticeNPC_end);
    if (start.size() < kTimeTextLength || end.size() < kTimeTextLength) return;
    const long long now = ZamUtility::calcTotalSec(player().m_serverDate);
    if (ZamUtility::calcTotalSec(start) < now && now < ZamUtility::calcTotalSec(end)) m_charManager->createNoticeNPC();
}

// ---- Clerks

// One of the busy clerks stops and asks for help.
void GameScene::tickShelter() {
    // Written with 5.0 because 5 / 20 in whole numbers would be 0. Growth is a quarter of the
    // rate: with a rate of 20, one busy clerk gives 20 percent, and eight give 20 + 5 * 2.08, cut
    // to 30.
    constexpr double kGrowthOverBase = 5.0 / 20;
    if (!m_shelterTimer.advance(m_frameDelta)) return;
    resetShelterTime();
    const std::vector<GCharacter*> busy = charactersWhere(*m_charManager, [](const GCharacter& clerk) {
        if (!clerk.isClerk() || clerk.getM_state() != MoveState::Standing) return false;
        // The clerk must be standing at a running task. A task with exactly kShortestShelterWork
        // seconds left no longer counts.
        if (clerk.getM_curAIWork() == AI_WAIT || clerk.getM_AIState() != AIStep::Working) return false;
        const WorkData* work = WorkInven::getInstance()->work_get_live(clerk.getCatKey());
        return work && work->timeLeft > kShortestShelterWork;
    });
    const int rate = rules().shelter_rate;
    // With no busy clerk the chance is 0 and anyOf would return null, so this line depends on
    // rollPercent failing for 0.
    if (rollPercent(crowdChance(std::ssize(busy), rate, rate * kGrowthOverBase)))
        anyOf(busy)->setM_AIState(AIStep::HelpReady);
}

// ---- Pets and babies

void GameScene::tickPets() {
    // One timer serves two ends: its period spaces the wishes, and the time elapsed since the last
    // reset measures how long a balloon has been up. The period must therefore be longer than
    // kPetBalloonLife, or the balloon is never taken down by the second branch. A balloon life of
    // 0 means that nothing is waiting to be cleared.
    if (m_petTimer.advance(m_frameDelta)) {
        resetPetCommGameTime(false);
        if (m_popupState == State::PetGame) return;
        m_petBalloonLife = kPetBalloonLife;
        askToPlayWithPet();
    } else if (m_petBalloonLife != 0 && m_petTimer.elapsed >= m_petBalloonLife) {
        m_petBalloonLife = 0;
        calmDown(AI_PET_WANTS_PLAY);
    }
}

void GameScene::askToPlayWithPet() {
    const CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    const int pets =
        furniture->getFurnitureCount(FurnitureKind::Cat) + furniture->getFurnitureCount(FurnitureKind::Dog);
    if (!rollPercent(crowdChance(pets, rules().pet_accident, rules().pet_control))) return;
    // A draw may hit a kind that the home doesn't have, so it is repeated, but a bounded number of
    // times. With a single cat there are 3 tries, and one in eight rounds misses with all of them.
    for (int tries = 0; tries < pets + 2; ++tries) {
        const bool cat = Random::below(2) == 1;
        const FurnitureFunc* bed = anyPieceOf(cat ? FurnitureKind::Cat : FurnitureKind::Dog);
        if (!bed) continue;
        if (GCharacter* pet = residentOf(bed)) {
            pet->showBalloon(cat ? balloon::kCatWantsPlay : balloon::kDogWantsPlay);
            pet->setM_curAIWork(AI_PET_WANTS_PLAY);
        }
        // The first bed found ends the search, even if no pet lives in it.
        return;
    }
}

// Ends a wish that went unanswered. The work value marks who has it, so balloons of characters
// with other work stay.
void GameScene::calmDown(AIWork wish) {
    for (const Ref<GCharacter>& character : m_charManager->getM_charInstance()) {
        if (character->getM_curAIWork() != wish) continue;
        character->removeBalloon();
        character->setM_curAIWork(AI_WAIT);
    }
}

void GameScene::tickBabyGrowth() {
    if (!m_babyGrowthTimer.advance(m_frameDelta)) return;
    // Rewinds the elapsed time alone; the period set by initWorldTimers stays.
    m_babyGrowthTimer.elapsed = 0;
    for (const auto& record : BabyManager::getInstance()->getGrowingBabies()) {
        GCharacter* baby = residentOf(CFurnitureMng::sharedMng()->getBabyFurniture(record->furnitureKey, false));
        // A balloon already shown is not replaced. The baby is looked at again a minute later, for
        // as long as its step is outgrown.
        if (baby && !baby->getM_stateBalloon() && hasOutgrownStep(*record)) baby->showBalloon(balloon::kBabyGrown);
    }
}

void GameScene::tickBabyPlay() {
    // Works like tickPets: the reset comes first, so the elapsed time then measures the age of the
    // balloon. The timer starts anew even if the level, the roll or an open game prevents the
    // wish.
    if (m_babyPlayTimer.advance(m_frameDelta)) {
        resetBabyPlayTime(false);
        if (playerLevel() >= unlock_level::kBabies && rollPercent(rules().baby_accident_probability) &&
            m_popupState != State::PlayBaby) {
            startBabyAccident();
        }
    } else if (m_babyBalloonLife != 0 && m_babyPlayTimer.elapsed >= m_babyBalloonLife) {
        m_babyBalloonLife = 0;
        calmDown(AI_BABY_WANTS_PLAY);
    }
}

void GameScene::startBabyAccident() {
    const FurnitureFunc* box = anyPieceOf(FurnitureKind::BabyBox);
    GCharacter* baby = residentOf(box);
    // box is dereferenced right after this, so a missing box has to come out of residentOf as a
    // null baby.
    if (!baby || baby->getM_stateBalloon()) return;
    const int key = box->getKeyForDB();
    if (BabyManager::getInstance()->getGrowthStep(key) > kLastGrowingStep) return;
    const auto isAskingCarer = [key](const GCharacter& clerk) {
        return clerk.isClerk() && clerk.getM_furDbKey() == key && clerk.getM_stateBalloon();
    };
    // A box in use still allows the wish, unless a clerk tied to this same box is already showing
    // a balloon.
    if (box->m_isUsing && m_charManager->findCharacter(isAskingCarer)) return;
    baby->showBalloon(balloon::kBabyWantsPlay);
    baby->setM_curAIWork(AI_BABY_WANTS_PLAY);
    // Set last, so a wish that was refused above starts no countdown.
    m_babyBalloonLife = rules().wait_baby_accident_ready;
}

void GameScene::tickBabyTask() {
    if (!m_babyTaskTimer.advance(m_frameDelta)) return;
    resetBabyTaskTime(false);
    const int youngest = BabyManager::getInstance()->getGrowthStepMinimum();
    // Only steps 1 and 2 of the youngest baby lead to crying, each with its own probability. On
    // any other step, or after a failed roll, m_babyCrying keeps its value.
    if (youngest != 1 && youngest != 2) return;
    if (!rollPercent(youngest == 1 ? rules().baby_active_probability1 : rules().baby_active_probability2)) return;
    const FurnitureFunc* box = anyPieceOf(FurnitureKind::BabyBox);
    m_babyCrying = box && !box->m_isUsing;
    updateBabyCryingBalloon();
}

// The idle clerks, while a baby cries that nobody looks after.
std::vector<GCharacter*> GameScene::clerksWhoHearTheBaby() const {
    const FurnitureFunc* box = m_babyCrying ? anyPieceOf(FurnitureKind::BabyBox) : nullptr;
    const auto isCarer = [](const GCharacter& character) { return character.getM_furnitureNum() == kBabyBoxObjectNum; };
    // The order matters: residentOf weeds out the null box, which is also what a quiet baby
    // yields, before m_isUsing is read. One character at a baby box is enough for nobody to hear
    // the baby.
    if (!residentOf(box) || box->m_isUsing || m_charManager->findCharacter(isCarer)) return {};
    return charactersWhere(*m_charManager,
                           [](GCharacter& clerk) { return clerk.isClerk() && !clerk.Is_Clerk_Working(); });
}

// Each clerk is asked separately, so one may offer help while another shows that it lacks the
// task.
void GameScene::updateBabyCryingBalloon() {
    for (GCharacter* clerk : clerksWhoHearTheBaby()) {
        const bool canHelp = TaskManager::getInstance()->npcGotCurrentBabyTask(clerk->getCatKey());
        clerk->showBalloon(canHelp ? balloon::kBabyCrying : balloon::kNeedWork);
        m_babyBalloonLife = rules().wait_baby_accident_ready;
    }
}

void GameScene::deleteBabyCryingBalloon() {
    // The clerks are worked out afresh, not remembered. Call this while m_babyCrying is still set
    // and nobody has taken the box; afterwards the list is empty and the balloons stay up.
    for (GCharacter* clerk : clerksWhoHearTheBaby()) clerk->removeBalloon();
}

// ---- Mini-games

void GameScene::miniGameTimer() {
    if (quests().IsOnTutorial() || m_visiting) return;
    // Both clocks run wherever the player is, but below only the game of the current place is
    // settled. The other one's time keeps adding up until its map is shown.
    if (playerLevel() >= unlock_level::kRecycleGame) m_homeGameTime += m_frameDelta;
    if (playerLevel() >= unlock_level::kBoxGame) m_workGameTime += m_frameDelta;

    const Place place = player().m_place;
    const MiniGameOffer offer(place);
    if (!offer.isUnlocked() || getMiniGameTime(place) <= offer.interval()) return;
    setMiniGameTime(place, 0);
    // The time is spent even when the stack is full: with a limit of 3, a stack of 2 becomes 3 and
    // then stays there.
    if (offer.stack() < offer.limit()) offer.setStack(offer.stack() + 1);
    Furniture* object = offer.object();
    // An object that already has a balloon keeps it, and the menu button is left alone too.
    if (offer.stack() <= 0 || !object || object->getBalloon()) return;
    CFurnitureMng::sharedMng()->createBalloon(object, offer.balloonKind());
    m_hud->getMainMenu()->removeBtnMiniGame();
    m_hud->getMainMenu()->createBtnMiniGame();
}

// ---- Rewards from friends

void GameScene::createRandomViralPoint(const std::vector<std::string>& friendIds, ViralKind kind) {
    // Kind 1 is row 0, so kind 3 earns 40 points. Kind 0 wraps round to a huge number, which the
    // size test turns into 0 points.
    const std::size_t row = static_cast<std::size_t>(kind) - 1;
    const int points = row < kViralPoints.size() ? kViralPoints[row] : 0;
    // Drawn once, so the icons of all friends appear at the same spot. Without a spot the points
    // are still added.
    const std::optional<Point> spot = randomRewardSpot(*m_map);
    for (const std::string& id : friendIds) {
        tFriendInfo* other = cFriendManager::GetInstance()->GetFaFriendInfoByUserID(leadingInt(id));
        if (!other || points <= 0) continue;
        if (spot) EffectManager::sharedMng()->addEffectActionViralIcon(id, points, *spot);
        other->nViral += points;
    }
    // The server is told even if the kind earns no points or no friend was found.
    if (kind == ViralKind::OrderSent || kind == ViralKind::OrderCompleted) {
        ZamSendData::callViralUpdate(0, friendIds);
    } else {
        ZamSendDataSocial::callAllCleanFriendShop();
    }
}

void GameScene::addEffectRandomPosition(RandomReward kind, int amount) {
    const std::optional<Point> spot = randomRewardSpot(*m_map);
    // Without a floor there is nowhere to show the effect, and the call does nothing.
    if (!spot) return;
    EffectManager* effects = EffectManager::sharedMng();
    switch (kind) {
        case RandomReward::Gold: effects->addEffectActionGold(this, amount, *spot, {}, false); break;
        case RandomReward::Experience: effects->addEffectActionExp(this, amount, *spot, {}, false); break;
        case RandomReward::Material: effects->addEffectActionMtrl(this, amount, *spot, {}); break;
    }
}

// The slots, the lookups and the visitors that the manager sends in itself.
#include "game/character/GCharacterManager.h"

#include <algorithm>
#include <numeric>

#include "game/character/behaviour/EventCatAction.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/scene/GameScene.h"

namespace {
// The ends of the streets around each building.
constexpr std::array<TilePos, 4> kHomeStreetEnds{{{0, 54}, {20, 13}, {35, 50}, {10, 1}}};
constexpr std::array<TilePos, 4> kSalonStreetEnds{{{0, 52}, {20, 1}, {30, 38}, {12, 7}}};

// Clothes items; the rarer animal of each is the next item.
constexpr int kEventCatItem = 111;
constexpr int kEventMonkeyItem = 117;
constexpr float kEventCatScale = 1.3f;
}  // namespace

// Until this has run, the stack of free slots is empty and addChar answers kNoCharacter. The scene
// is kept as a plain pointer, so it has to outlive its use here.
bool GCharacterManager::init(GameScene* scene) {
    m_scene = scene;
    reset();
    return true;
}

// Ends only because deleteChar shortens m_live each time, which needs a character's own index to
// be the slot that holds it. The job counts and the last licence pick are left as they are.
void GCharacterManager::reset() {
    while (!m_live.empty()) deleteChar(m_live.back()->getM_chaIndex());
    m_freeSlots.resize(kMaxCharacters);
    // Overwrites whatever order the deletions left with 0 to 299. As addChar takes from the back,
    // a fresh map hands out 299 first, then 298.
    std::iota(m_freeSlots.begin(), m_freeSlots.end(), 0);
    Clear_Clerk_Call();
}

// The slot freed last is given out first, so an index kept after its character was deleted may
// soon mean somebody else.
int GCharacterManager::addChar(PeopleType peopleType, int sex, int contentId, int tileX, int tileY, int job) {
    if (m_freeSlots.empty()) return kNoCharacter;
    const int index = m_freeSlots.back();
    m_freeSlots.pop_back();

    const Ref<GCharacter> character = makeRef<GCharacter>();
    character->init(index, sex, peopleType, contentId, job);
    character->setCurrentTile({tileX, tileY});
    // The slot is a plain pointer for lookup by index, while m_live holds the owning reference.
    // The two must be filled and emptied together.
    m_slots[index] = character;
    m_live.push_back(character);

    CzamCharacter* sprite = character->getM_zamCharacter();
    sprite->prepareForRendering(sex);
    sprite->setContentNumber(contentId);
    sprite->setAnimation(anim::kIdle);
    return index;
}

// An index that is free or out of range is ignored, so a second deletion cannot put the same slot
// on the stack twice.
void GCharacterManager::deleteChar(int index) {
    // This reference keeps the character alive to the end of the method, even if m_live held the
    // last other one.
    const Ref<GCharacter> character = getM_character(index);
    if (!character) return;
    character->removeBalloon();
    character->getM_zamCharacter()->removeFromParent();
    // Keeps the order of creation for the rest, but shifts them, so no loop over m_live may be
    // running here.
    std::erase(m_live, character.get());
    m_slots[index] = nullptr;
    m_freeSlots.push_back(index);
}

GCharacter* GCharacterManager::getM_character(int index) const {
    return index >= 0 && index < kMaxCharacters ? m_slots[index] : nullptr;
}

// When several characters share a key, the oldest one is the answer.
GCharacter* GCharacterManager::getGCharByNpcId(int npcId) const {
    return findCharacter([npcId](const GCharacter& character) { return character.getCatKey() == npcId; });
}

// Does not check that the character is a clerk: the tile of anyone with that key is given.
std::optional<TilePos> GCharacterManager::GetPosClerk(int catKey) const {
    const GCharacter* clerk = getGCharByNpcId(catKey);
    return clerk ? std::optional(clerk->getTilePos()) : std::nullopt;
}

// Compares the current tile only. Somebody still walking into the tile does not count yet.
bool GCharacterManager::IsCharExist(int tileX, int tileY) const {
    return findCharacter([=](const GCharacter& character) { return character.getTilePos() == TilePos{tileX, tileY}; });
}

// Only the sex and the clothes are read from the original, not its animation or its place on the
// map.
CzamCharacter* GCharacterManager::copyCharacterWithIndex(int index) const {
    const GCharacter* character = getM_character(index);
    if (!character) return nullptr;
    CzamCharacter* copy = CzamCharacter::figure(character->getM_sex(), {});
    const CzamCharacter::Clothes& clothes = character->getM_zamCharacter()->getClothesInfo();
    for (int slot = 0; slot < part::kCount; ++slot) copy->setClothesWithSubParts(slot, clothes[slot]);
    copy->goOneFrame();  // so that the very first frame is dressed
    return copy;
}

// A step seldom ends exactly on the point, so the test is for reaching or passing it. Walking
// right at 4 points a tick from x 98 to a point at 100, the next position is 102, so past.x is 2
// and the answer is true. Up means a growing y.
bool GCharacterManager::isOverMoved(const GCharacter& character) {
    const Point past = character.mapPos() - character.nextPathPoint();
    switch (character.getM_direction()) {
        case WalkDirection::Right: return past.x >= 0;
        case WalkDirection::Left: return past.x <= 0;
        case WalkDirection::Up: return past.y >= 0;
        case WalkDirection::Down: return past.y <= 0;
        // A diagonal walk has arrived only when both axes have: with past at (1, -2) an UpRight
        // walker goes on.
        case WalkDirection::UpRight: return past.y >= 0 && past.x >= 0;
        case WalkDirection::UpLeft: return past.y >= 0 && past.x <= 0;
        case WalkDirection::DownRight: return past.y <= 0 && past.x >= 0;
        case WalkDirection::DownLeft: return past.y <= 0 && past.x <= 0;
        default: return false;
    }
}

void GCharacterManager::createAllClerk() { m_scene->clerkCreate(); }

void GCharacterManager::CreateClerkName() {
    for (GCharacter* character : m_live) {
        if (character->isClerk()) m_scene->AddNameBalloonWithJob(character);
    }
}

// Every place other than Home uses the salon's ends.
TilePos GCharacterManager::getPasserbyStartPos() {
    const auto& ends = ZamGameData::sharedData()->m_place == Place::Home ? kHomeStreetEnds : kSalonStreetEnds;
    return ends[Random::below(std::ssize(ends))];
}

// Draws again until the goal differs. This ends because the four tiles of each table differ; a
// table with one repeated tile would loop forever.
std::pair<TilePos, TilePos> GCharacterManager::drawPasserbyRoute() {
    const TilePos start = getPasserbyStartPos();
    TilePos goal = start;
    while (goal == start) goal = getPasserbyStartPos();
    return {start, goal};
}

// Goes through the scene's addPlayer instead of addChar. If the index that comes back has no
// character, the visitor is null, and both callers test for that.
GCharacter* GCharacterManager::addWalkingVisitor(PeopleType peopleType, int sex, int passerbyId) {
    const auto [start, goal] = drawPasserbyRoute();
    GCharacter* visitor = getM_character(m_scene->addPlayer(peopleType, start.x, start.y, sex, 0, 0));
    if (!visitor) return nullptr;
    visitor->setTarget(goal);
    visitor->setM_passerbyId(passerbyId);
    visitor->setM_passerbyType(passerby::kWalking);
    return visitor;
}

GCharacter* GCharacterManager::createNoticeNPC() {
    const OutNpcData* record = OutNpcDataManager::getInstance()->getRandomMoveOutNcp();
    // No record and no visitor both end in null, so the record is certain to exist where the
    // clothes are put on below.
    GCharacter* visitor = record ? addWalkingVisitor(PeopleType::NoticeNpc, record->npc_sex, record->npc_id) : nullptr;
    if (visitor) visitor->getM_zamCharacter()->setSetClothes(record->npc_cloth);
    return visitor;
}

GCharacter* GCharacterManager::createEventCat(int kind) {
    GCharacter* cat = addWalkingVisitor(PeopleType::EventCat, kWoman, passerby::kEventCatId);
    if (!cat) return nullptr;
    // Set only once the visitor exists, so a failed creation leaves the earlier kind active.
    CatEventDataManager::getInstance()->set_iActiveCatKind(kind);
    const bool monkey = EventCatAction::isMonkeyEvent();
    CzamCharacter* sprite = cat->getM_zamCharacter();
    // The comparison adds 0 or 1: a cat of kind 0 wears item 111, and one of kind 2 wears 112.
    sprite->setPetClothes((monkey ? kEventMonkeyItem : kEventCatItem) + (kind != 0), false);
    sprite->setAnimation(monkey ? anim::kMonkeyWalk : anim::kCatWalk);
    sprite->setScale(kEventCatScale);
    return cat;
}

// Any step but Wait counts as a request, and exp matters to Wait alone. False means an unknown key
// or the clerk's own refusal.
bool GCharacterManager::Set_Clerk_Collect(int catKey, ClerkCollect step, int exp) {
    GCharacter* clerk = getGCharByNpcId(catKey);
    if (!clerk) return false;
    return step == ClerkCollect::Wait ? clerk->ChangeState_COLLECT_WAIT(exp) : clerk->ChangeState_COLLECT_REQUEST();
}

// Reaches every character with the key, where Set_Clerk_Collect stops at the first.
void GCharacterManager::Set_Clerk_Collect_Clear(int catKey) {
    for (GCharacter* character : m_live) {
        if (character->getCatKey() == catKey) character->ChangeState_COLLECT_CLEAR();
    }
}

void GCharacterManager::Set_Clerk_TeskEnd(int catKey) {
    if (GCharacter* clerk = getGCharByNpcId(catKey)) clerk->ChangeState_Task_End();
}

// An index outside the three counters is dropped, such as the -1 that job number 0 would give.
void GCharacterManager::AddClerkJobCount(int jobIndex) {
    if (jobIndex >= 0 && jobIndex < std::ssize(m_jobCounts)) ++m_jobCounts[jobIndex];
}

int GCharacterManager::GetClerkJobCount(int jobIndex) const {
    return jobIndex >= 0 && jobIndex < std::ssize(m_jobCounts) ? m_jobCounts[jobIndex] : 0;
}

/*
 * Keeps the player's children in two lists, growing and grown, beside four tables that supply
 * remarks, grown types, rewards and letters. A grown child with letterCount 0 and letterRead false
 * counts as still at home. offerTargettedBabyOut() clears its crib and shows the farewell, which
 * raises the count to 1; from then on AppearBabyRewards() finds it whenever it has an unread
 * letter. Growing children are looked up by crib key, child number, step or list position, and a
 * position shifts when an earlier child is removed.
 */
#include "game/data/family/BabyManager.h"

#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/core/ZamUtility.h"
#include "game/data/Columns.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/map/CIsometricMap.h"
#include "game/map/LayoutRecords.h"
#include "game/net/requests/ZamSendDataTask.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/PopupBabyGrownComplete.h"
#include "game/screens/family/PopupBabyLetter.h"

namespace {

using Baby = babyCharacterData;

// Adds the six bounds to the columns of a record derived from babyAttributeBounds. A row that
// lacks a pair keeps -1 at both ends, so it fits only an attribute of -1.
template <class Record>
Columns<Record> withBounds(Columns<Record> columns) {
    columns.insert(columns.end(), {
                                      {"attribute_con_min", &Record::attribute_con_min},
                                      {"attribute_con_max", &Record::attribute_con_max},
                                      {"attribute_sens_min", &Record::attribute_sens_min},
                                      {"attribute_sens_max", &Record::attribute_sens_max},
                                      {"attribute_int_min", &Record::attribute_int_min},
                                      {"attribute_int_max", &Record::attribute_int_max},
                                  });
    return columns;
}

// Keeps the first 16 letters of the list; a row with 20 loses its last four.
void readPosts(babyPeriodicReward& reward, const std::string& text) {
    constexpr std::size_t kMostPosts = 16;
    parseField(text, reward.posts);
    reward.posts.resize(std::min(reward.posts.size(), kMostPosts));
}

const Columns<babyJudgeData> kJudgeColumns{
    {"thrical", &babyJudgeData::thrical},
    {"ment", &babyJudgeData::ment},
};

const Columns<babyRoadMap> kRoadMapColumns{
    {"type", &babyRoadMap::type},
    {"baby_name", &babyRoadMap::baby_name},
    {"ment", &babyRoadMap::ment},
    {"farewell_cutScene", &babyRoadMap::farewell_cutScene},
};

const Columns<babyPeriodicReward> kRewardColumns{
    {"baby_ID", &babyPeriodicReward::baby_ID},
    {"reward_type", &babyPeriodicReward::reward_type},
    {"reward_amount", &babyPeriodicReward::reward_amount},
    {"reward_mtrlNum", &babyPeriodicReward::reward_mtrlNum},
    {"post", readPosts},
};

const Columns<babyLetterData> kLetterColumns{
    {"NUM", &babyLetterData::NUM},
    {"post_title", &babyLetterData::post_title},
    {"post_ment", &babyLetterData::post_ment},
};

// The children live on the heap behind unique_ptr, so the result stays valid while the list grows,
// until that child is removed.
template <class Test>
Baby* findBaby(const BabyManager::Babies& babies, Test test) {
    const auto found = std::ranges::find_if(babies, [&](const auto& baby) { return test(*baby); });
    return found == babies.end() ? nullptr : found->get();
}

bool isCribFree(const Baby& baby) { return CFurnitureMng::sharedMng()->isBabyFurnitureCanUse(baby.furnitureKey); }

// Marks the news as read and counts it. For a farewell the count goes from 0 to 1, which ends
// isStillAtHome() and lets later letters be found.
template <class Popup>
void showNewsOf(Baby& baby, GAME_POPUP_STATE state) {
    auto* popup = make<Popup>();
    popup->initData(baby.name, baby.babyType, baby.babyNumber);
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->addChild(popup, zorder::kPopup, tagOf(state));
    baby.letterRead = true;
    ++baby.letterCount;
}

// A clerk and a child can share one crib key, so `baby` decides which of the two is wanted.
GCharacter* characterAtCrib(GameScene& scene, int key, bool baby) {
    for (GCharacter* character : scene.getM_charManager()->getM_charInstance())
        if (character->getM_furDbKey() == key && (character->getM_peopleType() == PeopleType::Baby) == baby)
            return character;
    return nullptr;
}

// Takes the child and its crib off the map. False when a clerk is at work there, whose work is then collected.
bool vacateCrib(int key) {
    // True here means that nothing stands in the way of the farewell, not that a crib was removed:
    // there may be no scene, no such crib, or one with a completion time, which stays on the map.
    GameScene* scene = ZamUtility::getGameScenePtr();
    const Ref<FurnitureFunc> crib = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(key);
    if (!scene || !crib || crib->getType() != kBabyBoxObjectNum ||
        crib->getDataForDBlist().number64(FurnitureField::CompleteTime) > 0)
        return true;

    // Returns before anything is removed, so child and crib stay and a later call can try again.
    if (const GCharacter* clerk = characterAtCrib(*scene, key, false); clerk && crib->m_isUsing) {
        CIconCollectingMng::sharedMng()->ActiveIconCollectingWithFurnitureKey(key);
        ZamSendDataTask::callDataNpcTaskCollect(key, CollectKind::AtBabyBox, crib->getKind(), clerk->getCatKey());
        return false;
    }
    // The balloon is reached through the child, so it goes before the child is deleted.
    if (GCharacter* child = characterAtCrib(*scene, key, true)) {
        scene->DeleteStateBalloonDirect(child->getM_stateBalloon());
        scene->deletePlayer(child->getM_chaIndex());
    }
    CIsometricMap::sharedMap()->removeFurnitureProcessing(crib);
    scene->getM_furnitureData()->removeByTypeWithXY(kBabyBoxObjectNum, crib->getTilePos());
    CFurnitureMng::sharedMng()->removeFromFuncListByDbKey(key);
    return true;
}

}  // namespace

// Reading takes the four tables out of the store, so this works once, after loading; a missing
// table gives an empty list.
BabyManager::BabyManager()
    : m_judgements(readRecords(Table::GrowTable, withBounds(kJudgeColumns))),
      m_roadMaps(readRecords(Table::BabyTable, withBounds(kRoadMapColumns))),
      m_periodicRewards(readRecords(Table::BabyReward, kRewardColumns)),
      m_letters(readRecords(Table::Post, kLetterColumns)) {}

const babyRoadMap* BabyManager::getBabyRoadMapByBabyID(int type) const {
    return m_roadMaps.findBy(&babyRoadMap::type, type);
}

const babyPeriodicReward* BabyManager::getPeriodicRewardDataByBabyID(int type) const {
    return m_periodicRewards.findBy(&babyPeriodicReward::baby_ID, type);
}

const babyLetterData* BabyManager::getBabyLetterDataByPostID(int number) const {
    return m_letters.findBy(&babyLetterData::NUM, number);
}

// Rows count steps from 0, so step 2 is judged by rows whose thrical is 1. Where ranges overlap,
// the last fitting row wins.
std::string BabyManager::judgeBaby(int intAttr, int sensAttr, int conAttr, int step) const {
    const auto fits = [&](const babyJudgeData& row) {
        return row.thrical + 1 == step && row.contains(intAttr, sensAttr, conAttr);
    };
    return fieldOr(m_judgements.findLastIf(fits), &babyJudgeData::ment, "沒有孩子, 請按下\"帶他過來\"");
}

std::string BabyManager::judgeBaby(int index) const {
    const Baby* baby = getGrowingBabyByIndex(index);
    return baby ? judgeBaby(baby->intelligence, baby->sens, baby->con, baby->growthStep) : "Nowhere boy";
}

Baby* BabyManager::getGrowingBabyAtFurnKey(int key) const {
    return findBaby(m_growing, fieldIs(&Baby::furnitureKey, key));
}

Baby* BabyManager::getGrowingBabyAtBNumber(int number) const {
    return findBaby(m_growing, fieldIs(&Baby::babyNumber, number));
}

Baby* BabyManager::getGrowingBabyAtGrowingStep(int step) const {
    return findBaby(m_growing, fieldIs(&Baby::growthStep, step));
}

// The index is a position in the list, so don't keep it across removeGrowingBaby(). A position
// outside the list gives null.
Baby* BabyManager::getGrowingBabyByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_growing) ? m_growing[index].get() : nullptr;
}

int BabyManager::getGrowingBabyIndexByFurnKey(int key) const {
    const auto found = std::ranges::find(m_growing, key, &Baby::furnitureKey);
    return found == m_growing.end() ? -1 : static_cast<int>(found - m_growing.begin());
}

int BabyManager::getGrowingBabyFurnKeyByIndex(int index) const {
    return fieldOr(getGrowingBabyByIndex(index), &Baby::furnitureKey, -1);
}

// Steps start at 1, so 0 means that there is no child at this position.
int BabyManager::getGrowthStepAtIndex(int index) const {
    return fieldOr(getGrowingBabyByIndex(index), &Baby::growthStep, 0);
}

// Capped at 3, unlike the maximum: children at steps 4 and 4 give 3 here and 4 there. 0 means no
// growing child.
int BabyManager::getGrowthStepMinimum() const {
    if (m_growing.empty()) return 0;
    return std::min((*std::ranges::min_element(m_growing, {}, &Baby::growthStep))->growthStep, kLastGrowingStep);
}

int BabyManager::getGrowthStepMaximum() const {
    return m_growing.empty() ? 0 : (*std::ranges::max_element(m_growing, {}, &Baby::growthStep))->growthStep;
}

int BabyManager::getNonUseGrowingBabyCount() const {
    return static_cast<int>(std::ranges::count_if(m_growing, [](const auto& baby) { return isCribFree(*baby); }));
}

// Task types 3, 4 and 5 belong to steps 1, 2 and 3; a child at step 2 is listed for type 4 if its
// crib can be used.
std::vector<Baby*> BabyManager::getCanUseBabyList(int taskType) const {
    constexpr int kTaskTypeAboveStep = 2;
    std::vector<Baby*> babies;
    for (const auto& baby : m_growing)
        if (baby->growthStep + kTaskTypeAboveStep == taskType && isCribFree(*baby)) babies.push_back(baby.get());
    return babies;
}

// One growing child per crib: a known key is overwritten in place, so its position and pointers to
// it stay good.
Baby* BabyManager::insertGrowingBaby(int key, const Baby& baby) {
    if (Baby* known = getGrowingBabyAtFurnKey(key)) return &(*known = baby);
    return m_growing.emplace_back(std::make_unique<Baby>(baby)).get();
}

void BabyManager::removeGrowingBaby(int key) { std::erase_if(m_growing, fieldIs(&Baby::furnitureKey, key)); }

// Stored as con, intelligence, sens, the order that setRewardState() indexes with 0, 1 and 2.
// judgeBaby() takes its attributes in another order.
void BabyManager::updateRewardState(int index, int con, int intelligence, int sens) {
    if (Baby* baby = getGrowingBabyByIndex(index)) baby->rewardStates = {con, intelligence, sens};
}

void BabyManager::setRewardState(int index, int which, int value) {
    Baby* baby = getGrowingBabyByIndex(index);
    if (baby && which >= 0 && which < std::ssize(baby->rewardStates)) baby->rewardStates[which] = value;
}

// Adds without looking for an earlier entry, so successive children of one crib can stand side by
// side; isRecentBaby() tells them apart.
Baby* BabyManager::addGrownBaby(const Baby& baby) { return m_grown.emplace_back(std::make_unique<Baby>(baby)).get(); }

Baby* BabyManager::getGrownBabyAtBabyNum(int number) const {
    return findBaby(m_grown, fieldIs(&Baby::babyNumber, number));
}

int BabyManager::getLeaveDayOfWeekById(int number) const {
    return fieldOr(getGrownBabyAtBabyNum(number), &Baby::leaveDay, -1);
}

// A higher number means a later child: of numbers 5 and 8 from the same crib, only 8 is recent.
bool BabyManager::isRecentBaby(const Baby& baby) const {
    return !findBaby(m_grown, [&](const Baby& other) {
        return other.furnitureKey == baby.furnitureKey && other.babyNumber > baby.babyNumber;
    });
}

// A growing child comes first, then a grown one that has not left. Those already sent out don't
// count, and an empty crib gives 0.
int BabyManager::getGrowthStep(int key) const {
    const Baby* resident = getGrowingBabyAtFurnKey(key);
    if (!resident)
        resident =
            findBaby(m_grown, [key](const Baby& baby) { return baby.furnitureKey == key && baby.isStillAtHome(); });
    return fieldOr(resident, &Baby::growthStep, 0);
}

std::vector<int> BabyManager::getGrowthStep() const {
    std::vector<int> steps;
    for (const auto& baby : m_growing) steps.push_back(baby->growthStep);
    for (const auto& baby : m_grown)
        if (baby->isStillAtHome()) steps.push_back(baby->growthStep);
    return steps;
}

bool BabyManager::AppearBabyRewards(bool onlyAsk, int enable) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    Baby* writer = nullptr;
    // On a visit no writer is sought and the popup switch keeps its value, so the letter balloon
    // is removed and the answer is false.
    if (!scene || !scene->isVisiting()) {
        if (enable != kLeaveLetterPopups) m_letterPopupsOn = enable >= 1;
        // A count above 0 leaves out children whose farewell is still due; offerTargettedBabyOut()
        // handles those.
        writer = findBaby(m_grown, [](const Baby& baby) {
            return baby.growthStep == kGrownStep && !baby.letterRead && baby.letterCount > 0;
        });
    }
    if (!writer) {
        CFurnitureMng::sharedMng()->removeBalloonByKind(balloon::kLetter);
        return false;
    }
    // One letter per call. Showing it marks it read, so the next call moves on to another writer.
    // The answer is true even when no popup is opened.
    if (!onlyAsk && m_letterPopupsOn) showNewsOf<PopupBabyLetter>(*writer, GAME_POPUP_STATE::BabyNote);
    return true;
}

// True only when a clerk's work at the crib held up the farewell. False covers both a farewell
// shown and no child ready to leave.
bool BabyManager::offerTargettedBabyOut(int key) {
    Baby* leaving = findBaby(m_grown, [key](const Baby& baby) {
        return baby.furnitureKey == key && baby.growthStep == kGrownStep && baby.isStillAtHome();
    });
    if (!leaving) return false;
    if (!vacateCrib(key)) return true;
    showNewsOf<PopupBabyGrownComplete>(*leaving, GAME_POPUP_STATE::BabyFarewell);
    leaving->leaveDay = ZamGameData::get_DayOfWeek();
    return false;
}

int BabyManager::getBabySlotCount() { return ZamGameData::sharedData()->getm_babySlotCount(); }

void BabyManager::setBabySlotCount(int count) { ZamGameData::sharedData()->setm_babySlotCount(count); }

// The content tables stay, since their slots in the store were emptied when they were read.
// Pointers to children end here.
void BabyManager::forgetChildren() {
    clearGrowingBabies();
    clearGrownBabies();
    m_letterPopupsOn = false;
}

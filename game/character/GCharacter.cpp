// A character's life, steps, balloon and furniture.
#include "game/character/GCharacter.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/character/behaviour/CatAction.h"
#include "game/character/behaviour/EventCatAction.h"
#include "game/character/behaviour/IntruderAction.h"
#include "game/character/behaviour/PasserbyAction.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/scene/GameScene.h"

namespace {
constexpr int kShortNameLength = 10;
// Characters of at least this many UTF-8 bytes count as two columns in the width of the short
// name.
constexpr std::size_t kWideCharacterBytes = 3;

constexpr Point kChairBackPosition{25, 18};
constexpr float kChairBackShift = 4.4f;

constexpr Point kFinishEffectPosition{26, 40};
constexpr int kFinishEffectFrames = 8;
constexpr float kFinishEffectFrameTime = 0.1f;

// The temporary reference lives until the returned one has been made from its pointer, so the
// object stays held while its type changes to the base. A type not named here behaves as a cat.
Ref<NpcAI> makeBehaviour(PeopleType type) {
    switch (type) {
        case PeopleType::Passerby:
        case PeopleType::NoticeNpc: return makeRef<PasserbyAction>().get();
        case PeopleType::Intruder: return makeRef<IntruderAction>().get();
        case PeopleType::EventCat: return makeRef<EventCatAction>().get();
        default: return makeRef<CatAction>().get();
    }
}

// Number 12 with the suffix B asks for Furniture12B.png. A missing file gives null, on which the
// callers leave the furniture looking as it does.
Texture* loadFurniturePicture(int imageNumber, const char* suffix) {
    const std::string file = format("Furniture%d%s.png", imageNumber, suffix);
    if (!ZamUtility::isExistFile("/Furniture", file)) return nullptr;
    return textureCache().load(ZamUtility::getResourceFilePath("/Furniture", file));
}
}  // namespace

GCharacter::GCharacter() = default;

GCharacter::~GCharacter() {
    if (m_zamCharacter) m_zamCharacter->kill();
}

// Must come before most other calls, which use the behaviour and the figure without testing them.
// The figure gets a plain pointer back to this character and loads its clothes synchronously.
bool GCharacter::init(int index, int sex, PeopleType peopleType, int contentId, int job) {
    m_chaIndex = index;
    m_sex = sex;
    m_peopleType = peopleType;
    m_contentId = contentId;
    m_job = job;
    m_behaviour = makeBehaviour(peopleType);
    m_zamCharacter = makeRef<CzamCharacter>(this, false);
    return true;
}

// Cuts after ten whole characters, never inside one, and adds up the columns they take: ten
// three-byte characters give a width of 20, "Anna" gives 4.
void GCharacter::setM_NickName(const std::string& name) {
    m_nickName = name;
    m_shortNameWidth = 0;
    std::size_t end = 0;
    for (int count = 0; count < kShortNameLength && end < name.size(); ++count) {
        const std::size_t bytes = utf8CharLength(name, end);
        m_shortNameWidth += bytes >= kWideCharacterBytes ? 2 : 1;
        end += bytes;
    }
    m_shortName = name.substr(0, end);
}

// An unknown id changes neither the key nor the clothes.
void GCharacter::changeCharByNpcId(int npcId) {
    if (const NpcData* npc = NpcManager::getInstance()->getItemByNpcID(npcId)) {
        m_catKey = npcId;
        m_zamCharacter->setSetClothes(npc->cloth);
    }
}

// A step to decide is processed first, and the walking follows in the same call. A standing
// character with no step gets through only once its wait is over: with a delay time of 5000 it
// returns at 4999 and moves at 5000. A delay time of 0 means that no wait is set, so it stays put.
void GCharacter::think() {
    if (m_AIState != AIStep::None) {
        m_behaviour->ProcessAI(*this);
    } else if (m_state == MoveState::Standing && (m_delayTime == 0 || ZamUtility::getCurrentTime() < m_delayTime)) {
        return;  // waiting, with nothing to decide and no wait over
    }
    // The walking is the same for every behaviour, and is called without a look at the behaviour object: a crowd's
    // walkers, which have no step to decide, read none of theirs.
    m_behaviour->movePlayer(*this);
}

void GCharacter::ChangeAniPos() { m_zamCharacter->setCoord(m_mapPos.x, m_mapPos.y); }

void GCharacter::setM_AIStartTime() {
    // The added 1 keeps the end of the wait later than now even when the random part is 0.
    m_delayTime =
        ZamUtility::getCurrentTime() + 1 + Random::below(static_cast<int>(ZamRuleData::sharedData()->wait_wait));
}

// Clearing the current step keeps think from calling ProcessAI, and the standing state holds the
// character until the delay time. The next step is only noted meanwhile. goOnTo and walkThen
// differ from this in the state they set and in having no wait.
void GCharacter::waitThen(std::int64_t milliseconds, AIStep next) {
    m_AIState = AIStep::None;
    m_nextAIState = next;
    m_state = MoveState::Standing;
    m_delayTime = ZamUtility::getCurrentTime() + milliseconds;
}

// Any state but standing passes the test in think, so the next call goes straight to movePlayer,
// whatever delay time is left over.
void GCharacter::goOnTo(AIStep next) {
    m_AIState = AIStep::None;
    m_nextAIState = next;
    m_state = MoveState::Arrived;
}

void GCharacter::walkThen(AIStep next) {
    m_AIState = AIStep::None;
    m_nextAIState = next;
    m_state = MoveState::PathWanted;
}

// A balloon that the scene has dropped may linger until the end of the frame.
CStateBalloon* GCharacter::getM_stateBalloon() const {
    return m_stateBalloon && m_stateBalloon->getParent() ? m_stateBalloon.get() : nullptr;
}

void GCharacter::setM_stateBalloon(CStateBalloon* balloon) { m_stateBalloon = balloon; }

// Asks through getM_stateBalloon, so a balloon already taken out of the scene doesn't count.
bool GCharacter::hasBalloon(int kind) const {
    const CStateBalloon* balloon = getM_stateBalloon();
    return balloon && balloon->getKind() == kind;
}

// The old balloon goes first, so a character doesn't gather several. Without a scene it still
// goes, and none takes its place.
void GCharacter::showBalloon(int kind, unsigned life, int yOffset, bool highlight) {
    removeBalloon();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) {
        scene->AddStateBalloonWithKind(kind, this, static_cast<int>(life), yOffset, highlight);
    }
}

// The reference is dropped even when there is no scene or the balloon has already left it.
void GCharacter::removeBalloon() {
    CStateBalloon* balloon = getM_stateBalloon();
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (balloon && scene) scene->DeleteStateBalloonDirect(balloon);
    m_stateBalloon.reset();
}

void GCharacter::LoadTask() {
    if (m_task.targetKind != kNoTargetKind) m_task = m_savedTask;
}

void GCharacter::clearTask() {
    m_task = {};
    m_beforeTargetKind = kNoTargetKind;
}

// Null without a task, so callers have to test the result.
const TaskData* GCharacter::currentTask() const {
    return m_task.number == kNoTask ? nullptr : TaskManager::getInstance()->getTask(m_task.number);
}

// Shows the M picture while the furniture is in use and the plain one afterwards, but only for a
// task whose funiture_change is 1. The furniture is looked up by its key on each call and may not
// be found, in which case nothing changes.
void GCharacter::changeFuncFurnSp(bool inUse) {
    const TaskData* task = currentTask();
    if (!task || task->funiture_change != 1) return;
    const Furniture* furniture = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(m_task.furDbKey);
    Sprite* sprite = furniture ? furniture->getIso_Sprite() : nullptr;
    if (!sprite) return;
    if (Texture* picture = loadFurniturePicture(CFurnitureData::getImgNum(furniture->getType()), inUse ? "M" : "")) {
        sprite->initWithTexture(picture);
        sprite->setAnchorPoint(kAnchorBottom);
        sprite->setFlipX(m_flipped);
    }
}

// Repeated calls are harmless: a back already shown is kept, and hiding without one does nothing.
// Showing needs the task's furniture number, so it has to come before clearTask.
void GCharacter::showChairBack(bool show) {
    if (!show) {
        if (m_chairBack) m_chairBack->removeFromParent();
        m_chairBack.reset();
        return;
    }
    if (m_chairBack || m_task.furnitureNum == kNoFurniture) return;
    Texture* picture = loadFurniturePicture(m_task.furnitureNum, "B");
    if (!picture) return;
    auto* back = make<Sprite>(picture);
    back->setFlipX(m_flipped);
    // The shift follows the facing: x is 29.4 when flipped and 20.6 otherwise, with y at 18 either
    // way.
    back->setPosition(kChairBackPosition + Point{m_flipped ? kChairBackShift : -kChairBackShift, 0});
    m_zamCharacter->addChild(back, zorder::kIcon);
    m_chairBack = back;
}

std::optional<TilePos> GCharacter::Get_Service_Side() const {
    return CFurnitureMng::sharedMng()->GetPosOccupiedFurniture(m_chaIndex, m_nextTargetKind);
}

// One effect at a time: asking again while it plays doesn't restart it. It takes itself away after
// its frames, 8 of 0.1 seconds or 0.8 seconds in all, so nobody has to switch it off.
void GCharacter::setEnableFinishAni(bool enable) {
    if (!enable) return removeFinishEffect();
    if (m_finishEffect) return;
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture("complete_fx", "UI_Resources/"), kFinishEffectFrames);
    if (frames.empty()) return;
    auto* effect = make<Sprite>(frames.front().get());
    effect->setPosition(kFinishEffectPosition);
    m_zamCharacter->addChild(effect);
    effect->runAction(act::sequence(
        {act::animate(frames, kFinishEffectFrameTime), act::call(this, &GCharacter::removeFinishEffect)}));
    m_finishEffect = effect;
}

// Reached both from the end of the animation and from an early switch-off. Dropping the reference
// is what lets setEnableFinishAni start the effect again.
void GCharacter::removeFinishEffect() {
    if (m_finishEffect) m_finishEffect->removeFromParent();
    m_finishEffect.reset();
}

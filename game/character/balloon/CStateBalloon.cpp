/*
 * Keeps speech bubbles, state pictures and edge-of-screen markers in step with the characters they
 * belong to, and supplies the bubble pictures for furniture. One of the BalloonWith methods calls
 * begin, which stores kind, life and owner and starts a timer on a pooled Follower record, and
 * then adds the pictures to the map layer. From then on tick drives update, which either follows
 * the owner, swaps a visitor's speech for a marker, or pins a marker on a ring round the screen's
 * centre. A balloon whose owner stays still is put on a list held by the figure with its timer
 * paused, until wakeAll or wakeAlone takes it off.
 */
#include "game/character/balloon/CStateBalloon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <span>
#include <utility>

#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonLayout.h"
#include "game/character/balloon/CStatePopup.h"
#include "game/character/behaviour/EventCatAction.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/furniture/Furniture.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"

namespace {
constexpr const char* kCareFolder = "CH_UI_Resources/Image_Care/";
constexpr const char* kBubbleFolder = "UI_Resources/Image_Care/";
constexpr const char* kMainFolder = "UI_Resources/Image_Main/";
constexpr const char* kGameFolder = "UI_Resources/Image_Game/";
constexpr const char* kCatFolder = "UI_Resources/Image_Cat/";

struct Picture {
    int kind;
    const char* name;
    const char* folder = kCareFolder;
};

// The first entry with a matching kind wins, so a kind must appear once. A picture's name alone
// does not identify it: kinds 40 and 46 share a name and differ by folder.
constexpr Picture kCharacterPictures[] = {
    {30, "cashback_bubble-hd"},
    {31, "gage_bubble_text1"},
    {32, "gage_bubble_text2"},
    {33, "gage_bubble_text3"},
    {34, "gage_bubble_text4"},
    {35, "gage_bubble_text5"},
    {40, "bubble_quest-hd", kBubbleFolder},
    {41, "acc_cat"},
    {42, "acc_dog"},
    {43, "bubble_exclamation_mark"},
    {44, "bubble_help02-hd"},
    {45, "bubble_help06-hd"},
    {46, "bubble_quest-hd", "UI_Resources/Image_Quest/"},
    {47, "bubble_play"},
    {48, "bubble_help07-hd"},
    {49, "bubble_help08-hd"},
    {50, "care_bubble_11-hd"},
    {51, "care_bubble_09-hd"},
    {52, "care_bubble_07-hd"},
    {53, "bubble_help-hd"},
    {54, "bubble_thx-hd"},
    {55, "care_bubble_14-hd"},
};

// Searched by the overload that takes no owner, so these kinds may overlap those of the character
// table.
constexpr Picture kFurniturePictures[] = {
    {balloon::kUnusable, "shopdeco_caution_bubble-hd", "CH_UI_Resources/Image_ShopDeco/"},
    {balloon::kCare, "care_bubble_08-hd"},
    {balloon::kRepair1, "bubble_care01-hd"},
    {balloon::kRepair2, "bubble_care02-hd"},
    {balloon::kRepair3, "bubble_care03-hd"},
    {balloon::kLetter, "letter_bubble-hd", kMainFolder},
    {balloon::kRecycle, "balloon_recycle", kGameFolder},
    {balloon::kBoxStack, "balloon_boxstack", kGameFolder},
};

// From the owner's position.
constexpr Point kOverHead{25, 40};
constexpr Point kSpeech{24, 55};
// Measured from the owner, not from the bubble: with the bubble's foot at 55, the first line sits
// 37 above it and the second 22. Moving the bubble means moving these as well.
constexpr Point kFirstLine{22, 92};
constexpr Point kSecondLine{22, 77};
constexpr Point kOverFurniture{33, 60};
constexpr Point kUnusableSign{33, 50};
constexpr float kSpeechSquash = 0.9f;

// A visitor's speech moves beside it in the top rows, where there is no room above.
struct SpeechLayout {
    Point bubble, firstLine, secondLine;
};
constexpr SpeechLayout kSpeechAbove{{25, 59}, {25, 94}, {25, 80}};
constexpr SpeechLayout kSpeechBeside{{-35, 14}, {-35, 39}, {-35, 25}};
// Rows count from zero, so rows 0 to 4 put the speech beside the visitor and row 5 is the first
// with it above.
constexpr int kTopRows = 5;

constexpr Color kPleaColor{203, 64, 64};
constexpr Color kThanksColor{36, 135, 57};
constexpr float kVisitorFontSize = 9;
constexpr float kClerkFontSize = 10;

// Half-axes of the marker ring in screen units; a window 800 wide would give 300. pinMarker
// multiplies them by markerScale to get map units.
constexpr Size kMarkerOrbit{kWindowSize.width / 2 * 0.75f, kWindowSize.height / 2 * 0.7f};

// Gives null for a kind that is not in the table, which the callers take as a balloon without a
// picture.
Sprite* pictureOf(std::span<const Picture> pictures, int kind) {
    const auto picture = std::ranges::find(pictures, kind, &Picture::kind);
    return picture == pictures.end() ? nullptr : ZamUtility::initZamSprite(picture->name, picture->folder);
}

// Fourteen steps of 0.1 seconds, 1.4 in all. The swings shrink from 15 degrees to nothing, and the
// size peaks at 1.3 times the given scale, so 1.5 swells to 1.95 and comes back to 1.5.
Action wobble(float scale) {
    constexpr float kStep = 0.1f;
    constexpr float kSwell = 1.3f;
    const auto turn = [](float degrees) { return act::rotateTo(kStep, degrees); };
    return act::sequence({turn(-15), turn(13), turn(-11), act::scaleTo(kStep, kSwell * scale), turn(-7), turn(5),
                          turn(-3), turn(1), turn(1), act::scaleTo(kStep, scale), turn(0), turn(0), turn(0), turn(0)});
}

void addPointingFinger(Sprite& bubble) {
    constexpr float kSwing = 0.5f;
    const std::string file = std::string(kBubbleFolder) + "bubble_text_finger-hd.png";
    // The finger is optional: where its file does not exist the bubble is left as it is.
    Sprite* finger = files().exists(file) ? addImage(&bubble, file, {}) : nullptr;
    if (!finger) return;
    // A bubble 100 wide with a finger 20 wide puts the finger at x 90.
    finger->setPosition({bubble.getContentSize().width - finger->getContentSize().width / 2, 1});
    // The scale, fade and turn of one pose run together for half a second, so the two poses make a
    // loop of one second.
    const auto pose = [](float scale, int opacity, float degrees) {
        return act::spawn({act::scaleTo(kSwing, scale), act::fadeTo(kSwing, opacity), act::rotateTo(kSwing, degrees)});
    };
    finger->runAction(act::forever(act::sequence({pose(1.2f, kOpaque, 5), pose(0.8f, kOpaque / 2, -5)})));
}

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

// Markers keep their size on the screen, whatever the zoom.
float markerScale() { return 1 / scene().getLayerMap()->getScale(); }

// Either part of a marker may have no picture, so null is accepted here.
void moveTo(Node* node, Point position) {
    if (node) node->setPosition(position);
}

BalloonLayout& layout() { return *BalloonLayout::getInstance(); }
}  // namespace

// What the per-frame timer of one balloon runs on. While the owner rests, tick reads only this
// record and the figure, and touches the balloon itself just to put it to sleep.
struct CStateBalloon::Follower {
    CStateBalloon* balloon = nullptr;  // none while the record is free
    // The owner's figure, where the balloon follows it with nothing of its own waiting for it to show, while no
    // object that anyone took a lifeline of has died since the balloon found it alive; none otherwise.
    CzamCharacter* quietOwner = nullptr;
    Point ownerPosition;          // as the balloon last followed it
    std::uint8_t stillTicks = 0;  // since the owner last moved or showed otherwise, as far as they are counted

    void tick(float elapsed);
    // What `update` would do for the balloon is nothing at all, and will be until its owner wakes it.
    bool rests() const {
        const CzamCharacter* const figure = quietOwner;
        return figure && figure->getOwner() && figure->getCoord() == ownerPosition && figure->isDrawn();
    }
};

// The records stay where they are made, so that timers can name them, and a free one is used again first.
class CStateBalloon::Followers {
public:
    // Growing a deque at its end leaves the existing elements where they are, which the scheduler
    // and the balloons rely on, as both hold the record's address.
    Follower& take(CStateBalloon& balloon) {
        Follower* follower = nullptr;
        if (m_free.empty()) {
            follower = &m_all.emplace_back();
        } else {
            follower = m_free.back();
            m_free.pop_back();
        }
        *follower = {.balloon = &balloon};
        return *follower;
    }
    // The record is blanked before it joins the free list. Its timer must already be unscheduled,
    // or the next balloon to take the record would inherit it.
    void give(Follower& follower) {
        follower = {};
        m_free.push_back(&follower);
    }
    // After some object that anyone took a lifeline of has died, each balloon looks at its owner again.
    static void forgetOwnersAfterAnEnd() {
        // One comparison is the whole cost while nothing has died. The first tick after a death
        // clears the owners of all records, and the other ticks then find the count already
        // matched.
        const std::uint64_t ended = Lifeline::endedCount();
        if (ended != s_checkedAt) followers().forgetOwners(ended);
    }

private:
    [[gnu::noinline]] void forgetOwners(std::uint64_t ended) {
        s_checkedAt = ended;
        for (Follower& follower : m_all) follower.quietOwner = nullptr;
    }

    static_assert(sizeof(Follower) == 32, "two records to a line of memory");
    std::deque<Follower> m_all;
    std::vector<Follower*> m_free;
    // The count of ended lifelines when the records' owners were last forgotten, read by every record's timer.
    inline static std::uint64_t s_checkedAt = 0;
};

CStateBalloon::Followers& CStateBalloon::followers() {
    // Allocated once and not deleted, so balloons destroyed while the program shuts down can still
    // give their records back.
    static auto& instance = *new Followers;
    return instance;
}

// A balloon whose quiet owner stands where it stood and shows sleeps on it. A walker's figure steps on every other
// frame, and its balloon only dozes through the frames between: it sleeps once the owner has stood still for a few.
void CStateBalloon::Follower::tick(float elapsed) {
    // Must come before rests, which reads through quietOwner: the figure may be the very object
    // that died.
    Followers::forgetOwnersAfterAnEnd();
    if (rests()) {
        constexpr std::uint8_t kStillTicksToSleep = 3;
        // Three resting ticks in a row lead to sleep. An owner that moves on every other frame
        // gets the count to 1 before it is reset. The count stays at 3 through sleep, so a balloon
        // woken without a change can go back to sleep on its next tick.
        if (stillTicks < kStillTicksToSleep) ++stillTicks;
        if (stillTicks == kStillTicksToSleep) balloon->sleep(*quietOwner);
        return;
    }
    stillTicks = 0;
    // update may have the scene delete this balloon. The hold keeps it alive until update has
    // returned; after that the record may already be back in the pool, so nothing may read it once
    // the hold has ended.
    const Hold hold(balloon);
    balloon->update(elapsed);
}

void CStateBalloon::sleep(CzamCharacter& figure) {
    // Off the stage its timer is paused until it comes back, and a figure that woke it would let it go on.
    if (!isRunning()) return;
    m_asleep = true;
    // The sleepers form a singly linked list: the figure keeps the head and each balloon the link
    // to the next. This one becomes the new head.
    m_nextAsleep = figure.sleepingBalloons();
    figure.setSleepingBalloons(this);
    scheduler().setPaused(m_follower, true);
}

// Resumes the timers of a whole list, given its head. The figure's own head pointer is not changed
// here.
void CStateBalloon::wakeAll(CStateBalloon* first) {
    for (CStateBalloon* balloon = first; balloon;) {
        // The link is taken out before the balloon is resumed, so that it carries no stale
        // neighbour into its next sleep.
        CStateBalloon* const next = std::exchange(balloon->m_nextAsleep, nullptr);
        balloon->m_asleep = false;
        scheduler().setPaused(balloon->m_follower, false);
        balloon = next;
    }
}

// Takes this balloon alone off its figure's list and tells whether it was asleep. The timer stays
// paused, as the callers differ: begin resumes it, onExit keeps it paused and the destructor drops
// it.
bool CStateBalloon::wakeAlone() {
    if (!std::exchange(m_asleep, false)) return false;
    // The list searched is that of m_liveOwner, so this has to run before another owner is stored
    // there.
    CzamCharacter& figure = *m_liveOwner;
    CStateBalloon* first = figure.sleepingBalloons();
    // Walks the links rather than the balloons, so removing the head needs no special case: it
    // changes the local copy, which is written back below.
    for (CStateBalloon** link = &first; *link; link = &(*link)->m_nextAsleep) {
        if (*link != this) continue;
        *link = std::exchange(m_nextAsleep, nullptr);
        break;
    }
    figure.setSleepingBalloons(first);
    return true;
}

// Its pictures stand on the map, and it only steers them. With nothing of its own to draw it is hidden, so that the
// drawing passes over it as over any hidden child: a crowd holds hundreds. Its timers run all the same.
CStateBalloon::CStateBalloon() { setVisible(false); }

CStateBalloon::~CStateBalloon() {
    ClearSprite();
    if (!m_follower) return;
    // Leaves the figure's list first, so that the figure keeps no pointer to a destroyed balloon,
    // then drops the timer, and only then frees the record for reuse.
    wakeAlone();
    scheduler().unscheduleAll(m_follower);
    followers().give(*m_follower);
}

// The timer is its record's, which pauses and stops with the balloon as a node's own timers do.
void CStateBalloon::onEnter() {
    Node::onEnter();
    if (m_follower) scheduler().setPaused(m_follower, false);
}

void CStateBalloon::onExit() {
    Node::onExit();
    // If it stayed on the list, a later wakeAll would resume the timer of a balloon that is off
    // the stage.
    wakeAlone();
    if (m_follower) scheduler().setPaused(m_follower, true);
}

void CStateBalloon::cleanup() {
    Node::cleanup();
    if (m_follower) scheduler().unscheduleAll(m_follower);
}

Furniture* CStateBalloon::getFurniture() const { return m_furniture; }

void CStateBalloon::setFurniture(Furniture* furniture) { m_furniture = furniture; }

void CStateBalloon::bindPopup(CStatePopup* popup) { m_popup = popup; }

// Comes first in each way of showing a balloon, since placing the pictures needs the owner and the
// position recorded here. Without an owner only kind and life are set, and no timer is started.
void CStateBalloon::begin(int kind, GCharacter* owner, unsigned life) {
    // Asleep on the figure it hung over, it looks at its owner anew from the next frame.
    if (wakeAlone() && isRunning()) scheduler().setPaused(m_follower, false);
    m_kind = kind;
    m_life = life;
    m_permanent = life == balloon::kPermanent;
    if (!owner) return;
    m_owner = owner->getM_zamCharacter();
    m_liveOwner = m_owner.get();
    m_ownerFoundAt = Lifeline::endedCount();
    m_keeping = keepingOf(kind, *owner);
    if (!m_follower) m_follower = &followers().take(*this);
    // A balloon begun again may still name its former figure here. Clearing it makes the next tick
    // run a full update.
    m_follower->quietOwner = nullptr;
    m_follower->ownerPosition = m_owner->getPosition();
    layout().hangOver(this, m_owner);
    // An interval of 0 runs it on each frame. Begun before it enters the stage, the balloon has
    // its timer scheduled paused, and onEnter lets it go.
    scheduler().schedule(m_follower, &Follower::tick, 0, !isRunning());
}

void CStateBalloon::addBalloonToLayer(Node* node, Point offset) {
    // A part that is skipped here stays without a parent, which is how layOut knows to leave it
    // out.
    if (!node || !m_owner) return;
    node->setPosition(m_follower->ownerPosition + offset);
    scene().getLayerMap()->addChild(node, zorder::kBalloon);
    logLine(">> %s -> balloon(%f, %f)", __func__, node->getPosition().x, node->getPosition().y);
}

void CStateBalloon::showBubble(Sprite* bubble, Point offset) {
    m_bubble = bubble;
    // With the anchor at the bottom, the offset gives the place of the bubble's foot, whatever the
    // picture's height.
    if (bubble) bubble->setAnchorPoint(kAnchorBottom);
    addBalloonToLayer(bubble, offset);
    layOut(bubble);
}

// The marker is placed on its own, on the ring round the screen's centre; the other parts are kept in the window.
void CStateBalloon::layOut(Node* part) {
    if (part && part->getParent()) layout().place(this, part, part->getPosition());
}

void CStateBalloon::addMarker(const std::string& iconFile, bool pulses) {
    m_pointer = ZamUtility::initZamSprite("npc_bubble-hd", kMainFolder);
    m_icon = ZamUtility::initZamSprite(iconFile);
    for (Sprite* part : {m_pointer.get(), m_icon.get()}) {
        if (!part) continue;
        part->setAnchorPoint(kAnchorCenter);
        // Starts hidden at the owner's position; pinMarker shows it and moves it to the ring when
        // the owner is out of view.
        part->setVisible(false);
        addBalloonToLayer(part, {});
    }
    if (!m_icon || !pulses) return;
    constexpr float kBeat = 0.3f;
    // Five pulses of 0.6 seconds last 3 seconds and end at 0.7 of the marker's scale; pinMarker
    // restores the full scale once the action is over.
    constexpr int kPulses = 5;
    const Action pulse =
        act::sequence({act::scaleTo(kBeat, 1.3f * markerScale()), act::scaleTo(kBeat, 0.7f * markerScale())});
    m_icon->runAction(act::repeat(pulse, kPulses));
}

void CStateBalloon::BalloonWithKind(int kind, GCharacter* owner, unsigned life, int yOffset) {
    begin(kind, owner, life);
    showBubble(pictureOf(kCharacterPictures, kind), kOverHead + Point{0, yOffset});
    if (m_bubble) m_bubble->runAction(wobble(1));
}

// The furniture form: with no owner, the layout is given the bare offset as the position, and the
// picture is not added to the map layer here. scale matters only for the wobble, which the
// unusable sign does not get.
void CStateBalloon::BalloonWithKind(int kind, unsigned life, float scale) {
    begin(kind, nullptr, life);
    m_bubble = pictureOf(kFurniturePictures, kind);
    if (!m_bubble) return;
    m_bubble->setAnchorPoint(kAnchorBottom);
    layout().place(this, m_bubble, kind == balloon::kUnusable ? kUnusableSign : kOverFurniture);
    if (kind != balloon::kUnusable) m_bubble->runAction(wobble(scale));
}

void CStateBalloon::BalloonWithKindPop(int kind, GCharacter* owner) {
    begin(kind, owner, balloon::kPermanent);
    // The number is padded to two digits, so a kind 7 above the base loads npc_icon_07-hd.
    addMarker(kMainFolder + format("npc_icon_%02d-hd", kind - balloon::kMarkerBase), false);
}

void CStateBalloon::BalloonWithKindAni(int kind, GCharacter* owner, unsigned life, int yOffset) {
    begin(kind, owner, life);
    // Checked after begin, so a kind beyond the animated ones still gets a following balloon, only
    // without a picture.
    if (kind > balloon::kLastAnimated) return;
    struct Sheet {
        std::string file;
        int columns, rows;
        float frameTime;
    };
    // One pass takes 3.2 seconds for the four slow frames of kNeedWork, and 1 second for the ten
    // frames of the other sheets.
    const Sheet sheet = kind == balloon::kNeedWork ? Sheet{std::string(kBubbleFolder) + "care_bubble_00-hd", 4, 1, 0.8f}
                                                   : Sheet{kCareFolder + format("care_bubble_%d-hd", kind), 5, 2, 0.1f};
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(sheet.file), sheet.columns, sheet.rows);
    if (frames.empty()) return;
    showBubble(make<Sprite>(frames.front().get()), kOverHead + Point{0, yOffset});
    const Action play = act::animate(frames, sheet.frameTime);
    // Here life also counts passes: a life of 3 plays the sheet three times and then hides the
    // bubble, while a permanent one loops.
    m_bubble->runAction(m_permanent ? act::forever(play)
                                    : act::sequence({act::repeat(play, static_cast<int>(life)), act::hide()}));
}

void CStateBalloon::BalloonWithKindCat(int kind, GCharacter* owner, unsigned life, int yOffset, bool) {
    begin(kind, owner, life);
    const bool monkey = EventCatAction::isMonkeyEvent();
    showBubble(ZamUtility::initZamSprite(monkey ? "monkey_bubble-hd" : "cat_bubble-hd", kCatFolder),
               kSpeech + Point{0, yOffset});
    if (m_bubble) m_bubble->setScaleY(kSpeechSquash);
    if (owner && owner->getM_peopleType() == PeopleType::EventCat) {
        addMarker(std::string(kCatFolder) + (monkey ? "npc_icon_monkey" : "npc_icon_cat"), true);
    }
}

void CStateBalloon::BalloonWithKindTalk(int kind, GCharacter* owner, unsigned life, int yOffset, bool highlight) {
    begin(kind, owner, life);
    if (!owner) return;
    const bool isPasserby = owner->getM_peopleType() == PeopleType::Passerby;
    // Picks the bubble's shape once, from the row at the start. updateVisitor chooses the position
    // anew on each frame as the visitor walks.
    const bool beside = isPasserby && owner->getM_currTileY() < kTopRows;
    showBubble(ZamUtility::initZamSprite(beside ? "bubble_text_m" : "bubble_text_b", kBubbleFolder),
               kSpeech + Point{0, yOffset});
    if (m_bubble) m_bubble->setScaleY(kSpeechSquash);
    if (m_bubble && highlight) addPointingFinger(*m_bubble);

    if (isPasserby) {
        const OutNpcData* visitor = OutNpcDataManager::getInstance()->getItemById(owner->getM_passerbyId());
        // A visitor without data gets no words, but the bubble and the marker are still made.
        if (visitor) addTalkLines(visitor->npc_ment, visitor->npc_ment2, kVisitorFontSize, highlight);
        addMarker(std::string(kMainFolder) + "npc_icon_unexpected", true);
    } else if (const TaskData* task = owner->currentTask()) {
        // highlight selects the words as well as the colour: the plea for help when set, the
        // thanks when not.
        addTalkLines(highlight ? task->help1_ment1 : task->helpsuccess1_ment1,
                     highlight ? task->help1_ment2 : task->helpsuccess1_ment2, kClerkFontSize, highlight);
    }
}

void CStateBalloon::addTalkLines(const std::string& first, const std::string& second, float fontSize, bool highlight) {
    const TextStyle style{fontSize, highlight ? kPleaColor : kThanksColor};
    m_firstLine = makeLabel(first, style);
    m_secondLine = makeLabel(second, style);
    addBalloonToLayer(m_firstLine, kFirstLine);
    addBalloonToLayer(m_secondLine, kSecondLine);
    // Comes after both lines are on the map, as layOut ignores a part without a parent.
    layOut(m_firstLine);
    layOut(m_secondLine);
}

// A visible bubble comes first, then a visible icon. With neither in view it is the bubble even
// though hidden, and the pointer only when there is no bubble.
Sprite* CStateBalloon::GetSprite() const {
    const bool bubbleShows = m_bubble && m_bubble->isVisible();
    if (!bubbleShows && m_icon && m_icon->isVisible()) return m_icon;
    return m_bubble ? m_bubble : m_pointer;
}

// Each call uses up one unit of life, so it is meant to be asked once per step: a life of 3
// answers true, true, false. At 0 it stays false without wrapping round, and a permanent balloon
// is not counted down.
bool CStateBalloon::isLive() { return m_permanent || (m_life > 0 && --m_life > 0); }

// Ends the balloon without freeing its pictures: isLive answers false from now on. The waiting
// bits are cleared so that followOwner does not show the hidden bubble again when the figure is
// next drawn.
void CStateBalloon::Delete() {
    m_waitingForOwner = 0;
    setShown(m_bubble, false);
    m_permanent = false;
    m_life = 0;
}

void CStateBalloon::ClearSprite() {
    // The layout lets go of the parts before they are discarded, so it is not left holding them.
    layout().forget(this);
    discard(m_secondLine);
    discard(m_firstLine);
    discard(m_icon);
    discard(m_pointer);
    discard(m_bubble);
    m_furniture.reset();
    // The reference keeps the popup alive while it removes itself.
    if (const Ref<CStatePopup> popup = m_popup.get()) popup->suicide(true);
}

CStateBalloon::Keeping CStateBalloon::keepingOf(int kind, const GCharacter& owner) {
    // The kind outranks the type of person: a passerby with an outside task gets the marker alone,
    // not the visitor's speech handling.
    if (isOutTaskKind(kind)) return Keeping::PinsWhenAway;
    const PeopleType type = owner.getM_peopleType();
    return type == PeopleType::Passerby || type == PeopleType::EventCat ? Keeping::ShowsVisitor : Keeping::Follows;
}

// The stored pointer holds good as long as no lifeline has ended. Only when the count has changed
// is the owner looked up again, and it comes back null if it was the one that died.
CzamCharacter* CStateBalloon::liveOwner() {
    const std::uint64_t ended = Lifeline::endedCount();
    if (ended != m_ownerFoundAt) {
        m_ownerFoundAt = ended;
        m_liveOwner = m_owner.get();
    }
    return m_liveOwner;
}

void CStateBalloon::update(float) {
    CzamCharacter* const figure = liveOwner();
    const GCharacter* character = figure ? figure->getOwner() : nullptr;
    // Cleared on each update and set again only for a balloon that follows with nothing waiting.
    // The kinds with markers therefore do not sleep: their marker must keep up with the moving
    // view even if the owner stands still.
    m_follower->quietOwner = nullptr;
    if (!character) return scene().DeleteStateBalloonDirect(this);

    switch (m_keeping) {
        case Keeping::PinsWhenAway:
            return pinMarker(!figure->isVisible() && scene().getGamePopupState() == GAME_POPUP_STATE::Play &&
                             !scene().isVisiting());
        case Keeping::ShowsVisitor: return updateVisitor(*character);
        case Keeping::Follows:
            followOwner(*figure);
            // Until its owner moves, or shows otherwise, the frames that follow have nothing to do for it.
            if (m_waitingForOwner == 0) m_follower->quietOwner = figure;
            return;
    }
}

void CStateBalloon::followOwner(const CzamCharacter& figure) {
    Point& ownerPosition = m_follower->ownerPosition;
    // The parts are shifted by the owner's step instead of being placed anew, so that an
    // adjustment made by the layout survives. An owner going from (100, 50) to (104, 52) shifts
    // them by (4, 2).
    const Point moved = figure.getCoord() - ownerPosition;
    if (moved != Point{}) {
        ownerPosition = figure.getCoord();
        for (Node* node : std::initializer_list<Node*>{m_pointer, m_icon}) {
            if (node) node->setPosition(node->getPosition() + moved);
        }
        layout().move(this, moved);
    }
    // Over a clerk whose figure is still loading, or out of sight, the bubble would float over nobody: it waits.
    const bool drawn = figure.isDrawn();
    if (drawn && m_waitingForOwner == 0) return;
    const std::array<Node*, 3> words{m_bubble, m_firstLine, m_secondLine};
    for (std::size_t index = 0; index < words.size(); ++index) {
        Node* const node = words[index];
        // One bit for each part hidden here: 1 for the bubble, 2 and 4 for the lines. If bubble
        // and second line were showing, the mask is 5 and only those two return; a part already
        // hidden for another reason stays hidden.
        const auto bit = static_cast<std::uint8_t>(1u << index);
        if (drawn) {
            if (node && (m_waitingForOwner & bit)) node->setVisible(true);
        } else if (node && node->isVisible()) {
            node->setVisible(false);
            m_waitingForOwner |= bit;
        }
    }
    if (drawn) m_waitingForOwner = 0;
}

void CStateBalloon::updateVisitor(const GCharacter& visitor) {
    using enum GAME_POPUP_STATE;
    // Marker and speech exclude each other: while the visitor is out of view in these two states
    // the marker shows, otherwise the words do.
    const bool pinned = !m_owner->isVisible() && isOneOf(scene().getGamePopupState(), {Play, Visiting});
    pinMarker(pinned);
    for (Node* node : std::initializer_list<Node*>{m_bubble, m_firstLine, m_secondLine}) setShown(node, !pinned);

    const SpeechLayout& speech = visitor.getM_currTileY() < kTopRows ? kSpeechBeside : kSpeechAbove;
    const Point owner = m_owner->getPosition();
    for (const auto& [part, offset] : {std::pair<Node*, Point>{m_bubble, speech.bubble},
                                       {m_firstLine, speech.firstLine},
                                       {m_secondLine, speech.secondLine}}) {
        // Placed from the owner's position on each frame, so crossing into the top rows moves the
        // speech at once.
        if (part) layout().place(this, part, owner + offset);
    }
}

void CStateBalloon::pinMarker(bool pinned) {
    setShown(m_pointer, pinned);
    setShown(m_icon, pinned);
    if (!pinned) return;

    const float scale = markerScale();
    const Point centre = CIsometricMap::sharedMap()->getMapPosFromScrPos(kWindowSize.center());
    const Point toOwner = m_owner->getPosition() - centre;
    // The ring is scaled by the inverse of the zoom because positions are in map units: at a map
    // scale of 0.5 it doubles, and so keeps its size on the screen.
    const Point position = centre + pointOnEllipse(toOwner, kMarkerOrbit * scale);
    moveTo(m_pointer, position);
    moveTo(m_icon, position);
    // While the pulse is running it owns the icon's scale, and setting it here would fight the
    // animation.
    if (m_icon && m_icon->runningActionCount() == 0) m_icon->setScale(scale);
    if (!m_pointer) return;
    constexpr float kPointsDown = 90;  // degrees
    m_pointer->setScale(scale);
    // An owner straight below gives an angle of -90 and so a rotation of 0; one straight to the
    // right gives -90.
    m_pointer->setRotation(-(std::atan2(toOwner.y, toOwner.x) * 180 / std::numbers::pi_v<float> + kPointsDown));
}

// Stretches or shrinks the offset along its own direction until it meets the ellipse. With
// half-axes 300 and 200, both (600, 0) and (150, 0) become (300, 0).
Point CStateBalloon::pointOnEllipse(Point offset, Size semiAxes) {
    const float radii = std::hypot(offset.x / semiAxes.width, offset.y / semiAxes.height);
    // An offset of zero has no direction, so the centre itself is returned instead of dividing by
    // zero.
    return radii > 0 ? offset / radii : Point{};
}

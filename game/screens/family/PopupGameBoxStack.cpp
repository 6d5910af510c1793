/*
 * Runs a timed stacking game in which each press of a box button must name the next kind in
 * m_target. A right press drops a box, and the landing, not the press, decides whether the stage
 * is cleared; a wrong press starts the same stage again with a new stack. Both ways pass through
 * ResetStage, which stops the clock, and actionsWasDone, which deals the next stack or ends the
 * game. m_timerRunning ties it together: presses and landings have no effect on the stage while it
 * is false. Wins pile up on the player object, so they outlive this popup when another game is
 * started, and are claimed when the player stops.
 */
#include "game/screens/family/PopupGameBoxStack.h"

#include "game/core/ZamMath.h"
#include "game/data/minigame/BoxStackDiffcultDataManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/Screens.h"
#include "game/ui/PopupClever.h"
#include "game/ui/UIClippingPanel.h"

using namespace shorthand;

namespace {

constexpr int kBoxStackReward = 1;  // the game's number in the reward request
constexpr const char* kPendingMarker = "stage_pending";
constexpr const char* kDoneMarker = "stage_done";
constexpr int kStageLabelZ = 1;

constexpr int kSad = 2, kHappy = 3;  // the numbers of the faces' pictures

constexpr float kBoxHeight = 15;
constexpr Point kTargetFoot{71, 107.5};  // x is measured on the car, y on the popup
constexpr Point kStackFoot{140.5, 95.5};
constexpr float kDropHeight = 111.5;  // above the car
constexpr float kFallSeconds = 0.3f;
constexpr float kFallSecondsSavedPerBox = 0.02f;
constexpr float kFallEase = 0.5f;
// The turns add up to zero (-15 + 23 - 12 + 4), so the box ends upright.
constexpr float kWobbleDegrees[] = {-15, 23, -12, 4};
constexpr float kWobbleSeconds = 0.05f;

constexpr float kCraneTick = 0.1f;
constexpr float kCraneDelay = 0.5f;
constexpr float kBusyCraneDelay = 0.8f;

constexpr float kLeaveSeconds = 0.35f;
constexpr float kReturnSeconds = 0.85f;
constexpr float kNearHome = 150, kOutOfSight = 250, kFarAway = 400;
constexpr float kPauseAfterMiss = 0.7f;
constexpr float kPauseAtEnd = 2;

std::string picture(const std::string& name) { return "UI_Resources/Image_Game/" + name + ".png"; }

// A difficulty without a row of its own gets a random row, and an empty table gets the defaults of
// BoxStackData.
BoxStackData drawRules() {
    const int difficulty = BoxStackDiffcultDataManager::getInstance()->getDiffcultLevelByPlayerLevel(playerLevel());
    const BoxStackData* row = BoxStackDataManager::getInstance()->getDataByGameLevel(difficulty);
    if (!row) row = BoxStackDataManager::getInstance()->getDataByRandom();
    return row ? *row : BoxStackData{};
}

}  // namespace

// ---- Building

void PopupGameBoxStack::start() {
    // The play is charged only after the screen has opened, so a refused opening costs nothing.
    if (!tryOpenScreen<PopupGameBoxStack>(State::BoxStackGame, zorder::kOverPopup, Entrance::None)) return;
    const MiniGameOffer offer(Place::Salon);
    offer.countPlay();
    offer.spendPlay();
    offer.storeStack();
}

// The rules have to be drawn before the layout is loaded, because createControl reads gameCount
// from them, and before m_secondsLeft, which starts from their time limit. Without both cars the
// popup is emptied and the clock is not started.
PopupGameBoxStack::PopupGameBoxStack() : m_rules(drawRules()), m_secondsLeft(m_rules.timeLimit) {
    if (!loadCentered("UI_Resources/Xml/pop_game_box.xml") || !m_left.body || !m_right.body) {
        removeAllChildren();
        return;
    }
    // addPlayArea leaves out the popup's own position, so the clipping rectangle is set again here
    // with that added.
    m_playArea->setClippingRect({m_playRect.origin() + getPosition(), m_playRect.size()});
    m_left.face = addImage(m_left.body, picture("manface01"), {-7.5, 63.5}, kAnchorBottomLeft);
    m_right.face = addImage(m_right.body, picture("womanface01"), {55.5, 53}, kAnchorBottomLeft);
    m_good = addEffect("effect_good");
    m_perfect = addEffect("effect_perfect");
    m_miss = addEffect("effect_miss");
    addMarkers();
    showCrane(false);
    TimerSet();
    CreateTargetBoxes();
    startClock();
}

// The play area has to come before the cars and cranes in the layout: addToPlayArea gives null
// until it exists, and a car without a body makes the constructor give up.
void PopupGameBoxStack::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "play_area") addPlayArea(*resource);
    if (id == "success" || id == "fail") {
        Node*& banner = id == "success" ? m_success : m_failure;
        banner = addSprite(*resource, zorder::kPopup);
        setShown(banner, false);
    }
    if (const int side = resource->indexIn("car%d"); side == 0 || side == 1) {
        Car& car = side == 0 ? m_left : m_right;
        car.body = addToPlayArea(*resource);
        // Every drive away and back is reckoned from this place, and so are the positions of the
        // boxes on the car.
        car.home = resource->position;
    }
    if (const int pose = resource->indexIn("crane%d"); pose == 0 || pose == 1)
        m_cranes[pose] = addToPlayArea(*resource);
    if (const int index = resource->indexIn("btnMtrl%d"); index >= 0 && index < kBoxKinds) {
        m_buttons[index] = addButton(*resource, &PopupGameBoxStack::onBtnMtrl);
        // Kinds count from 1 while the buttons count from 0, so btnMtrl0 carries tag 1, which
        // onBtnMtrl hands to MoveBox as the kind.
        m_buttons[index]->setTag(index + 1);
    }
    if (const int stage = resource->indexIn("txt%d"); stage >= 1 && stage <= m_rules.gameCount) {
        addSprite(*resource, kStageLabelZ);
    }
}

void PopupGameBoxStack::addPlayArea(const UIResource& resource) {
    addSprite(resource);
    m_playRect = {resource.position + Point(8.5, 59.5), {287.5, 212.5}};
    m_playArea = make<UIClippingPanel>(m_playRect);
    addChild(m_playArea);
}

Node* PopupGameBoxStack::addToPlayArea(const UIResource& resource) {
    Node* sprite = m_playArea ? uiutil::SpriteWithResource(&resource) : nullptr;
    if (sprite) m_playArea->addChild(sprite);
    return sprite;
}

// Puts up one pending marker per stage, five to a row: stage 7, counted from 0, is in column 2 of
// row 1, at an offset of (41, -17.5). If either picture is not in the layout the list stays empty,
// which CheckBoxMovingCompleted allows for.
void PopupGameBoxStack::addMarkers() {
    constexpr int kPerRow = 5;
    constexpr Point kStep{20.5, -17.5};
    const UIResource* pending = getScript()->find(kPendingMarker);
    const UIResource* done = getScript()->find(kDoneMarker);
    for (int stage = 0; pending && done && stage < m_rules.gameCount; ++stage) {
        const Point offset{kStep.x * (stage % kPerRow), kStep.y * (stage / kPerRow)};
        m_markers.push_back(addImage(this, pending->img, done->position + offset, kAnchorBottomLeft));
    }
}

Node* PopupGameBoxStack::addEffect(const char* name) {
    Node* effect = addImage(this, picture(name), {165, 160});
    if (effect) effect->setOpacity(0);
    return effect;
}

Node* PopupGameBoxStack::addBox(Car& car, int kind, Point position) {
    Node* box = addImage(car.body, picture(format("burger_%d", kind)), position, kAnchorBottomLeft);
    // A box without a picture still gets an empty node, so that the number of nodes keeps in step
    // with the number of kinds in m_target.
    if (!box) car.body->addChild(box = make<Node>());
    return car.boxes.emplace_back(box);
}

void PopupGameBoxStack::unload(Car& car) {
    for (Node* box : std::exchange(car.boxes, {})) box->removeFromParent();
}

void PopupGameBoxStack::showFaces(int mood) {
    if (m_left.face) m_left.face->initWithFile(picture(format("manface%02d", mood)));
    if (m_right.face) m_right.face->initWithFile(picture(format("womanface%02d", mood)));
}

// ---- The clock

// Presses count from its first tick.
void PopupGameBoxStack::startClock() {
    // ResetStage calls this straight after actionsWasDone, which may just have ended the game; the
    // flag keeps the clock from starting again then.
    if (!m_ended) schedule(&PopupGameBoxStack::TimeSpend, 1);
}

void PopupGameBoxStack::stopClock() {
    unschedule(&PopupGameBoxStack::TimeSpend);
    m_timerRunning = false;
}

// The count goes one tick past zero: from 1 it falls to 0 and shows 00:00, and the next tick ends
// the game. In that last second onBtnMtrl refuses presses, but a box already falling can still
// land and clear the stage.
void PopupGameBoxStack::TimeSpend() {
    m_timerRunning = true;
    --m_secondsLeft >= 0 ? TimerSet() : GameEnded(false);
}

// Draws minutes and seconds as four separate pictures: 75 seconds give "0115". The last two digits
// make room for the colon, so the third stands at x = 37.5 + 43 + 9.5 = 90. Negative seconds are
// shown as zero.
void PopupGameBoxStack::TimerSet() {
    constexpr int kMinute = 60;
    constexpr Point kFirstDigit{37.5, 295.5};
    constexpr float kStep = 21.5, kColonWidth = 9.5;
    const int seconds = std::max(m_secondsLeft, 0);
    const std::string time = format("%02d%02d", seconds / kMinute, seconds % kMinute);
    for (int place = 0; place < std::ssize(m_digits); ++place) {
        const Point shift{kStep * place + (place >= 2 ? kColonWidth : 0), 0};
        discard(m_digits[place]);
        m_digits[place] = addImage(this, picture(format("text_time_%d", time[place] - '0')), kFirstDigit + shift);
    }
}

// ---- A stage

void PopupGameBoxStack::CreateTargetBoxes() {
    // The left car is loaded from the end of m_target, so that its first kind lies on top. For {2,
    // 1, 3} the stack is 3, 1, 2 from the bottom up; the player drops 2 first, and the right car's
    // stack comes out upside down.
    unload(m_left);
    m_target.resize(std::max(ZamMath::randomWithMinMax(m_rules.fewestBoxes, m_rules.mostBoxes), 0));
    for (int& kind : m_target) kind = Random::below(kBoxKinds) + 1;
    for (auto kind = m_target.rbegin(); kind != m_target.rend(); ++kind) {
        const float height = kBoxHeight * (std::ssize(m_left.boxes) + 1);
        addBox(m_left, *kind, kTargetFoot + Point(0, height - m_left.home.y));
    }
    nameNextBox();
}

void PopupGameBoxStack::nameNextBox() {
    // The left car holds as many boxes as are still to be dropped, so its top box is the one
    // m_target[m_placed] describes. While any box is left, that index is in range.
    if (!m_left.boxes.empty()) m_left.boxes.back()->setName(format("next_box_%d", m_target[m_placed]));
}

void PopupGameBoxStack::onBtnMtrl(Node* button) {
    if (m_secondsLeft > 0 && m_timerRunning) MoveBox(button->getTag());
}

void PopupGameBoxStack::MoveBox(int kind) {
    // m_placed counts accepted presses and m_landed counts finished falls, so the next box may be
    // dropped while the last is in the air. Once all are on their way, further presses do nothing,
    // not even as a miss.
    if (m_placed >= std::ssize(m_target)) return;
    if (kind != m_target[m_placed]) return ResetStage(false);

    ++m_placed;
    Node* box = addBox(m_right, kind, {});
    // The resting place is relative to the right car's body, so the stack travels with the car.
    // Each box rests 15 higher than the one before.
    const Point rest = kStackFoot + Point(box->getContentSize().center().x, kBoxHeight * m_placed) - m_right.home;
    box->setPosition({rest.x, kDropHeight});

    const bool first = m_placed == 1;
    // Falls get shorter as the stack grows: the second box takes 0.3 - 0.04 = 0.26 seconds, the
    // fifth 0.2. The limit keeps a tall stack from giving a negative time.
    const float seconds = first ? kFallSeconds : std::max(kFallSeconds - kFallSecondsSavedPerBox * m_placed, 0.0f);
    std::vector<Action> fall{act::easeOut(act::moveTo(seconds, rest), kFallEase)};
    if (first) {
        for (const float degrees : kWobbleDegrees) fall.push_back(act::rotateBy(kWobbleSeconds, degrees));
    }
    // The landing is reported after the wobble, so the first box needs 0.3 + 4 × 0.05 = 0.5
    // seconds. A quick second box may report before it, which does no harm because only the number
    // of landings matters.
    fall.push_back(act::call(this, &PopupGameBoxStack::BoxFallComplete));
    box->runAction(act::sequence(fall));

    if (!m_craneBusy) showCrane(true);
    // The delay begins to run down at a landing, when ResetCrane is scheduled. A box dropped while
    // it runs sets it to 0.8 seconds, which keeps the crane in its dropping pose between quick
    // presses.
    m_craneDelay = m_craneBusy ? kBusyCraneDelay : kCraneDelay;
    m_left.boxes.back()->removeFromParent();
    m_left.boxes.pop_back();
    nameNextBox();
}

void PopupGameBoxStack::BoxFallComplete() {
    ++m_landed;
    // While the crane is busy ResetCrane is already ticking, and the new delay from MoveBox is
    // enough to prolong it.
    if (!m_craneBusy) schedule(&PopupGameBoxStack::ResetCrane, kCraneTick);
    if (m_timerRunning) CheckBoxMovingCompleted();  // not once the player has missed or the time is up
}

void PopupGameBoxStack::CheckBoxMovingCompleted() {
    if (m_landed < std::ssize(m_target)) return flash(m_good, Sound::BoxGood);
    if (m_stage < std::ssize(m_markers) && m_markers[m_stage]) {
        // The done picture needs no null check: addMarkers makes markers only when it has found
        // both pictures.
        m_markers[m_stage]->initWithFile(getScript()->find(kDoneMarker)->img);
    }
    ResetStage(true);
}

void PopupGameBoxStack::showCrane(bool dropping) {
    setShown(m_cranes.front(), !dropping);
    setShown(m_cranes.back(), dropping);
}

// Ticks until the delay is used up, then puts the idle crane back and unschedules itself. Until
// then m_craneBusy tells MoveBox and BoxFallComplete that a countdown is under way.
void PopupGameBoxStack::ResetCrane(float dt) {
    m_craneDelay -= dt;
    m_craneBusy = m_craneDelay > 0;
    if (m_craneBusy) return;
    showCrane(false);
    unschedule(&PopupGameBoxStack::ResetCrane);
}

// It takes the place of a "good" that still shows.
void PopupGameBoxStack::flash(Node* effect, Sound sound) {
    constexpr float kSeconds = 0.3f, kSwollen = 1.2f;
    // The sound plays even when the picture could not be loaded.
    playEffect(sound);
    if (!effect || !m_good) return;
    m_good->stopAllActions();
    m_good->setOpacity(0);
    effect->stopAllActions();
    effect->setOpacity(kOpaque);
    effect->setScale(kSwollen);
    effect->runAction(act::sequence({act::scaleTo(kSeconds, 1), act::fadeOut(kSeconds)}));
}

// A cleared stage leads on at once, and the cars are back after 0.85 seconds, before the first
// tick of the new clock at 1 second lets presses count. After a miss m_stage stays as it is, and
// so does the time left: only the pause is free.
void PopupGameBoxStack::ResetStage(bool cleared) {
    stopClock();
    if (cleared) {
        flash(m_perfect, Sound::BoxPerfect);
        ++m_stage;
        actionsWasDone();
        return startClock();
    }
    flash(m_miss, Sound::BoxMiss);
    for (const Car* car : {&m_left, &m_right}) {
        car->body->runAction(
            act::bezierTo(kLeaveSeconds, car->away(kNearHome), car->away(kOutOfSight), car->away(kFarAway)));
    }
    // The stacks are changed 0.7 seconds after a miss, when the cars have been out of sight since
    // 0.35. The clock starts at 1.4 seconds, so presses count again from 2.4.
    runAction(act::sequence({act::delay(kPauseAfterMiss), act::call(this, &PopupGameBoxStack::actionsWasDone),
                             act::delay(kPauseAfterMiss), act::call(this, &PopupGameBoxStack::startClock)}));
}

void PopupGameBoxStack::actionsWasDone() {
    unload(m_right);
    // Both counts have to be cleared before CreateTargetBoxes, whose nameNextBox uses m_placed as
    // an index into the new target.
    m_placed = m_landed = 0;
    if (m_stage >= m_rules.gameCount) return GameEnded(true);

    CreateTargetBoxes();
    // The new target stays hidden until the car has arrived, since both take kReturnSeconds.
    for (Node* box : m_left.boxes) {
        box->setVisible(false);
        box->runAction(act::sequence({act::delay(kReturnSeconds), act::show()}));
    }
    for (const Car* car : {&m_left, &m_right}) {
        // Any drive still under way is stopped first, so that two actions do not move the same
        // car.
        car->body->stopAllActions();
        car->body->setPosition(car->away(kOutOfSight));
        car->body->runAction(act::bezierTo(kReturnSeconds, car->away(kNearHome), car->home, car->home));
    }
}

// ---- The end

void PopupGameBoxStack::GameEnded(bool won) {
    // Set before returning to ResetStage, whose startClock then does nothing.
    m_ended = true;
    stopClock();
    setShown(won ? m_success : m_failure, true);
    showFaces(won ? kHappy : kSad);
    playEffect(won ? Sound::GameWon : Sound::GameLost);
    if (won) {
        player().countChallenge(ChallengeCounter::BoxStackComplete);
        // Only a count is kept here; the rewards are requested in BackToGamePlay.
        player().set_miniGameRewardStack(player().get_miniGameRewardStack() + 1);
    }
    runAction(act::sequence({act::delay(kPauseAtEnd), act::call(this, &PopupGameBoxStack::showRetryPopup)}));
}

void PopupGameBoxStack::showRetryPopup() {
    // Without a further game to offer, the question is skipped and the wins are claimed at once.
    const int games = m_offer.gamesInARow();
    if (games < 1) return BackToGamePlay();
    PopupClever::showQuestion(format(" 可連續遊玩次數: %d次\n要再玩一次嗎 ？", games),
                              {this, &PopupGameBoxStack::onBtnPopupYes}, {this, &PopupGameBoxStack::onBtnPopupNo},
                              zorder::kOverPopup);
}

void PopupGameBoxStack::onBtnPopupYes() {
    // This popup is closed before the next one asks for the screen. The wins are not claimed here
    // but stay on the player for the new game to add to. Being static, start needs nothing from
    // the closed popup.
    closeTo(State::Play);
    start();
}

// Declining costs one of today's plays too.
void PopupGameBoxStack::onBtnPopupNo() {
    m_offer.countPlay();
    BackToGamePlay();
}

void PopupGameBoxStack::BackToGamePlay() {
    // One request goes out for each win, so three wins send three. The count is then cleared so
    // that the next round does not claim them again.
    for (int won = player().get_miniGameRewardStack(); won > 0; --won)
        ZamSendData::callGetMiniGameReward(kBoxStackReward);
    player().set_miniGameRewardStack(0);
    closeTo(State::Play);
}

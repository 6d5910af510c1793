/*
 * Turns touches into motions and checks them against the sequence, while one tagged timer limits
 * the wait for the next correct motion. begin() arms the touches and the first limit, and each
 * accepted motion renews it until the sequence is complete. Refused motions go to onWrong() and
 * leave the limit running.
 */
#include "game/screens/family/SwipeGame.h"

#include "game/character/CzamCharacter.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr int kTimeLimitTag = 1;
constexpr float kSecondsPerStep = 5;
constexpr float kSecondsAfterFailure = 2;
constexpr int kFirstHappyStep = 5;
constexpr int kStepsPerPraise = 4;

void pop(Sprite* mark) {
    constexpr float kSeconds = 0.3f;
    constexpr float kScale = 1.2f;
    constexpr int kOpaque = 255;
    if (!mark) return;
    mark->stopAllActions();
    mark->setOpacity(kOpaque);
    mark->setScale(kScale);
    mark->runAction(act::sequence({act::scaleTo(kSeconds, 1), act::fadeOut(kSeconds)}));
}

}  // namespace

void SwipeGame::createControl(UIResource* resource) {
    if (resource->id != "sp_good" && resource->id != "sp_bad") return;
    Sprite* mark = centred(addSprite(*resource, zorder::kLabel));
    if (mark) mark->setOpacity(0);
    (resource->id == "sp_good" ? m_good : m_bad) = mark;
}

void SwipeGame::begin(int type, int happyAnimation, float seconds) {
    m_sequence = SwipeSequence(type);
    m_happyAnimation = happyAnimation;
    m_isListening = true;
    setTouchEnabled(true);
    failIn(seconds);
}

void SwipeGame::failIn(float seconds) {
    // The tag keeps a single limit alive: without this stop the old one would still call
    // setFail().
    stopActionByTag(kTimeLimitTag);
    runAction(after(seconds, this, &SwipeGame::setFail), kTimeLimitTag);
}

void SwipeGame::finish(float seconds) {
    m_isListening = false;
    stopActionByTag(kTimeLimitTag);
    runAction(after(seconds, this, &ZamBaseLayer::BackToGamePlay));
}

void SwipeGame::setFail() {
    finish(kSecondsAfterFailure);
    discard(m_figure);
    onFailed();
}

void SwipeGame::popBadMark() { pop(m_bad); }

void SwipeGame::ccTouchesBegan(const Touches& touches) {
    if (!m_isListening || touches.size() != 1 || m_lastPoint) return;
    m_lastPoint = convertToNodeSpace(touches.front().location);
    onFingerDown();
    checkAnswer(MotionDir::Tap);
}

void SwipeGame::ccTouchesMoved(const Touches& touches) {
    const Point point = convertToNodeSpace(touches.front().location);
    // A repeated point has no direction, and motionBetween() would read it as Right.
    if (!m_isListening || !m_lastPoint || point == *m_lastPoint) return;
    onFingerMoved(point);
    checkAnswer(motionBetween(*std::exchange(m_lastPoint, point), point));
}

void SwipeGame::checkAnswer(MotionDir motion) {
    // Read before accept() counts on. Steps 0, 4, 8, 12 and 16 pop the good mark, and the happy
    // animation begins at step 5, the sixth motion.
    const int step = m_sequence.step();
    if (!m_sequence.accept(motion)) return onWrong(motion);
    onCorrect();
    if (step >= kFirstHappyStep && m_figure) m_figure->setAnimationById(m_happyAnimation);
    if (step % kStepsPerPraise == 0) pop(m_good);
    // Winning does not stop the running limit; finish() does, so onWon() has to see to that.
    m_sequence.isComplete() ? onWon() : failIn(kSecondsPerStep);
}

/*
 * Runs the bonding screen, where the player picks one of several offers and carries it out on the
 * cat by giving, tapping or stroking. One offer, drawn at random, is the right one. A choice drops
 * an object into the picture, the touch handlers turn finger movements into counted gestures, and
 * showResult() judges each of them. Enough right ones ask the server for the reward; a wrong one
 * shows the failure and resets the round. The follow-up steps share kNextStepTag, by which a
 * pending one can be found or stopped. Gold and experience are collected meanwhile and dropped on
 * the map on leaving.
 */
#include "game/screens/family/cats/UIInteraction.h"

#include "game/character/CzamCharacter.h"
#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/family/CommManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataCommunion.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/quest/PopupTask.h"

namespace {

using Gesture = UIInteraction::Gesture;

// How often each gesture has to be made.
constexpr int repeatsOf(Gesture gesture) { return gesture == Gesture::Give ? 1 : gesture == Gesture::Tap ? 10 : 9; }

constexpr float kCatMiddle = 195;
constexpr float kCatHalfWidth = 70;
constexpr Point kCatShift{-60, -80};
constexpr float kCatScale = 2.5f;
constexpr int kShadowOpacity = 128;

struct Drop {
    Point from;
    float height;
};
// The number compared with this is the row's ex, which also names the pictures of the object and
// of its caption.
constexpr int kFirstHandObject = 9;  // lower numbers are presents, which land beside the cat
constexpr Drop kPresentDrop{{315, 230}, 110};
constexpr Drop kHandDrop{{195, 180}, 50};
constexpr float kDropEase = 1.8f;
constexpr float kTapScale = 1.5f;
constexpr float kFailureScale = 1.1f;

constexpr float kQuick = 0.1f;
constexpr float kSlow = 0.3f;
constexpr float kEatingSeconds = 4;
constexpr float kSecondsAfterFailure = 2;
constexpr float kSecondsAfterSuccess = 1.5f;
constexpr float kSecondsAfterFullBond = 3.5f;
constexpr int kNextStepTag = 1;

constexpr TextStyle kTipText = standing(12, {93, 60, 38});
constexpr Point kTipPosition{189.5, 7.5};
constexpr TextStyle kOkText{13, color::kCatCaption};
constexpr Point kChoiceTextPosition{10, 17.5};

// Only x counts, so the cat is an upright band from 125 to 265, both edges excluded.
bool isOnCat(Point point) { return std::abs(point.x - kCatMiddle) < kCatHalfWidth; }

// Shows a message like a stamp coming down: it starts at 2.5 times its size and shrinks to the
// given scale in a tenth of a second.
void stamp(Sprite* message, float scale) {
    constexpr float kStartScale = 2.5f;
    if (!message) return;
    message->setVisible(true);
    message->setScale(kStartScale);
    message->runAction(act::scaleTo(kQuick, scale));
}

// The rows that are meant for a baby serve only when the table has no others.
const CommData* drawOffer(Gesture gesture) {
    CommManager::List rows = CommManager::getInstance()->listBy(&CommData::type, static_cast<int>(gesture));
    const auto isForBaby = [](const CommData* row) { return row->baby_type > 0; };
    // Of three rows with one for a baby, the other two stay in the draw; if all three are for a
    // baby, all three stay. An empty table ends in null, which makes refreshCommData() fail.
    if (!std::ranges::all_of(rows, isForBaby)) std::erase_if(rows, isForBaby);
    return rows.empty() ? nullptr : rows[Random::below(std::ssize(rows))];
}

}  // namespace

UIInteraction::UIInteraction(int catId) : m_catId(catId) {
    // The task popup closes before the state is set, so that CatBonding is the state that stands.
    if (auto* task = ZamUtility::findScreen<PopupTask>(GAME_POPUP_STATE::TaskPopup)) task->onClose();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::CatBonding);
    // The offers are drawn before the layout loads, because addChoice() reads their rows for the
    // captions.
    if (!refreshCommData() || !loadCentered("CH_UI_Resources/Xml/catcare_ui.xml")) {
        // Leaving is left to an action, since the screen is still under construction here.
        runAction(act::call(this, &UIInteraction::BackToGamePlay));
        return;
    }
    initCat();
    ZamUtility::getGameScenePtr()->createBGShadow(kShadowOpacity);
    setTouchEnabled(true);
}

bool UIInteraction::refreshCommData() {
    std::vector gestures{Gesture::Give, Gesture::Tap, Gesture::Stroke};
    for (Offer& offer : m_offers) {
        const Gesture gesture = gestures[Random::below(std::ssize(gestures))];
        // A drawn gesture leaves the pot, so no two offers ask for the same one.
        std::erase(gestures, gesture);
        if (!(offer.row = drawOffer(gesture))) return false;
    }
    m_answer = Random::below(kOffers);
    return true;
}

void UIInteraction::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_main_bg") addSprite(*resource);
    if (id == "sp_cat_bg") m_catBackground = addSprite(*resource);
    if (id == "sp_effect_comp") m_completionEffect = hidden(addSprite(*resource));
    if (id == "sp_big_ment_comp") m_bigCompletion = hidden(addSprite(*resource, zorder::kLabel));
    if (id == "sp_ment_comp") m_completion = hidden(centred(addSprite(*resource, zorder::kLabel)));
    if (id == "sp_ment_fail") m_failure = hidden(centred(addSprite(*resource, zorder::kLabel)));
    if (id == "sp_tip_bg") {
        m_tipBackground = hidden(addSprite(*resource));
        m_tip = addLabel(m_tipBackground, "ネコの行動を観察してみましょう。", kTipText, kTipPosition);
    }
    if (id == "btn_ok") m_buttons.push_back(addButton(*resource, "確  認", kOkText, [this] { close(Sound::Tap); }));
    if (id == "btn_close" && m_buttons.emplace_back(addButton(*resource, [this] { close(Sound::Close); })))
        m_buttons.back()->setMinTouchSize(kCloseTouchSize);
    for (int offer = 0; offer < kOffers; ++offer) {
        // The layout counts from 1 and the offers from 0: btn_unselected_2 belongs to offer 1.
        // Each offer has two buttons, of which one is visible at a time.
        if (resource->indexIn("btn_unselected_%d") == offer + 1)
            m_offers[offer].unselected = addChoice(*resource, offer);
        if (resource->indexIn("btn_selected_%d") == offer + 1)
            m_offers[offer].selected = hidden(addChoice(*resource, offer));
    }
    m_gauge.createControl(*this, *resource);
}

cUIButton* UIInteraction::addChoice(const UIResource& resource, int offer) {
    cUIButton* button = addButton(resource, [this, offer] { onBtnChoice(offer); });
    addImage(button, format("CH_UI_Resources/Image_CatCare/catcare_btn_text_%02d-hd.png", m_offers[offer].row->ex),
             kChoiceTextPosition, kAnchorBottomLeft);
    m_buttons.push_back(button);
    return button;
}

void UIInteraction::initCat() {
    // The cat is shown only if the player owns it; the other methods therefore check m_cat before
    // they animate it.
    if (!m_catBackground || !NpcInven::getInstance()->getInvenCatUserKey(m_catId)) return;
    const Point position = m_catBackground->boundingBox().center() + kCatShift;
    m_cat = addFigure(this, catFigure(m_catId, wanted().ani_ready), position, kCatScale);
}

void UIInteraction::loopCheckTouched(float) {
    // While a request is under way the buttons do not respond.
    if (!ZamUtility::isNetworkLocked()) pollButtonsIn(GAME_POPUP_STATE::CatBonding, m_buttons);
}

// ---- Offers

Gesture UIInteraction::gestureOf(int offer) const { return static_cast<Gesture>(m_offers[offer].row->type); }

void UIInteraction::onBtnChoice(int offer) {
    // Pressing the chosen offer again would reset its count, and after a win the choice is closed
    // because the reward is on its way.
    if (m_chosen == offer || isWon()) return;
    playEffect(Sound::Tap);
    m_chosen = offer;
    // Gestures made for another offer do not count for this one.
    m_successes = 0;
    for (int each = 0; each < kOffers; ++each) {
        setShown(m_offers[each].selected, each == offer);
        setShown(m_offers[each].unselected, each != offer);
    }
    createCommObj();
    changeTip(m_offers[offer].row->hint);
}

void UIInteraction::changeTip(const std::string& text) {
    constexpr float kFirstFade = 0.2f;
    if (!m_tip) return;
    const bool isShown = m_tipBackground->isVisible();
    // A visible tip fades out and pauses before its text changes. A hidden one is only brought to
    // opacity 0, so that it can fade in instead of popping up.
    const Action fade = isShown ? act::sequence({act::fadeOut(kSlow), act::delay(kSlow)}) : act::fadeTo(kFirstFade, 0);
    const Action setLabelTipSetString = act::call([this, text] {
        m_tip->setString(text);
        m_tipBackground->setVisible(true);
    });
    for (Node* part : std::initializer_list<Node*>{m_tipBackground, m_tip}) {
        // Without this, a quick second choice would leave the earlier sequence running, and its
        // old text could replace the new one.
        part->stopAllActions();
        part->runAction(act::sequence({fade, setLabelTipSetString, act::fadeIn(kSlow)}));
    }
}

// Puts the cat back in its waiting pose and lets the object of the chosen offer fall in anew.
// Before the first choice there is no object, which also keeps the touch handlers idle.
void UIInteraction::createCommObj() {
    if (m_cat) m_cat->setAnimationById(wanted().ani_ready);
    discard(m_object);
    if (!m_chosen) return;
    const int number = m_offers[*m_chosen].row->ex;
    const Drop& drop = number < kFirstHandObject ? kPresentDrop : kHandDrop;
    m_object = addImage(this, format("CH_UI_Resources/Image_CatCare/catcare_icon_%02d-hd.png", number), drop.from);
    // A present falls from y 230 to 120, a hand object from 180 to 130.
    if (m_object) m_object->runAction(act::easeIn(act::moveBy(kSlow, {0, -drop.height}), kDropEase));
}

// ---- Gestures

bool UIInteraction::isWon() const { return m_successes >= repeatsOf(wantedGesture()); }

// The object exists only once an offer is chosen, so testing it first makes *m_chosen valid.
bool UIInteraction::expects(Gesture gesture) const { return m_object && gestureOf(*m_chosen) == gesture && !isWon(); }

void UIInteraction::ccTouchesBegan(const Touches& touches) {
    const Point point = convertToNodeSpace(touches.front().location);
    // A touch counts only with one finger, with an object, and inside the cat's picture. Otherwise
    // m_touch stays empty, and the moves and the end of that touch are ignored.
    if (touches.size() != 1 || !m_object || !m_catBackground || !m_catBackground->boundingBox().contains(point)) return;
    m_touch = point;
    // Ends the fall, which would go on moving the object away from the finger.
    m_object->stopAllActions();
    m_object->setPosition(point);
    if (!expects(Gesture::Tap) || !isOnCat(point)) return;
    m_object->setScale(kTapScale);
    m_object->runAction(act::scaleTo(kQuick, 1));
    // A tap is judged as soon as the finger comes down; giving waits for the release and stroking
    // for a move.
    showResult();
}

void UIInteraction::ccTouchesMoved(const Touches& touches) {
    if (!m_touch) return;
    const Point point = convertToNodeSpace(touches.front().location);
    // Compares the side of the last point with that of the new one and stores the new one. A move
    // from x 180 to 210 crosses the middle at 195, and the way back crosses it again, so nine
    // strokes are nine crossings.
    const bool crossesMiddle = (std::exchange(*m_touch, point).x < kCatMiddle) != (point.x < kCatMiddle);
    // A tapping object stays where the finger came down.
    if (expects(Gesture::Give) || expects(Gesture::Stroke)) m_object->setPosition(point);
    if (expects(Gesture::Stroke) && crossesMiddle) showResult();
}

void UIInteraction::ccTouchesEnded(const Touches&) {
    // Taking the point out ends the touch, whatever is decided below.
    const std::optional<Point> last = std::exchange(m_touch, std::nullopt);
    if (!last || !expects(Gesture::Give) || !isOnCat(*last)) return;
    // With the object gone expects() is false, so the present cannot be given twice. After a wrong
    // offer backToWait() brings it back.
    discard(m_object);
    showResult();
}

void UIInteraction::showResult() {
    if (m_chosen != m_answer) {
        // Further wrong gestures neither stamp the message again nor put off the reset that is
        // already waiting.
        if (isActionRunning(kNextStepTag)) return;
        stamp(m_failure, kFailureScale);
        return runAction(after(kSecondsAfterFailure, this, &UIInteraction::backToWait), kNextStepTag);
    }
    if (m_cat) m_cat->setAnimationById(wanted().ani_ok);
    ++m_successes;
    if (!isWon()) return;
    discard(m_object);
    setShown(m_failure, false);
    // A reset may still be pending from a wrong offer tried just before; it would clear the
    // successes and undo the win.
    stopActionByTag(kNextStepTag);
    // A present is eaten for four seconds before the reward is asked for; the other gestures have
    // no such wait.
    runAction(after(wantedGesture() == Gesture::Give ? kEatingSeconds : 0, this, &UIInteraction::getReward),
              kNextStepTag);
}

void UIInteraction::getReward() { ZamSendDataCommunion::callCommReward(m_catId); }

// Starts the round over with the same offers and the same answer. Clearing the count lifts
// isWon(), which had blocked choices and gestures.
void UIInteraction::backToWait() {
    m_successes = 0;
    setShown(m_completion, false);
    setShown(m_failure, false);
    createCommObj();
}

// ---- The bond

void UIInteraction::setInteractionLevel(int level, bool animated) {
    constexpr float kSwollen = 1.4f, kSettled = 1.2f;
    Sprite* icon = m_gauge.show(level);
    // Without animation only the gauge is set, and no next step is scheduled.
    if (!animated) return;
    if (icon)
        icon->runAction(
            act::sequence({act::scaleTo(kSlow, kSwollen), act::scaleTo(kSlow, 1), act::scaleTo(kSlow, kSettled)}));
    // Below the full bond the message shows for 1.5 seconds and another round begins. At the full
    // bond the big message shows for 3.5 seconds and the screen closes.
    if (level < BondGauge::kFullBond) {
        stamp(m_completion, 1);
        return runAction(after(kSecondsAfterSuccess, this, &UIInteraction::backToWait), kNextStepTag);
    }
    setShown(m_bigCompletion, true);
    setShown(m_completionEffect, true);
    runAction(after(kSecondsAfterFullBond, this, &UIInteraction::BackToGamePlay), kNextStepTag);
}

void UIInteraction::addPendingReward(int gold, int exp) {
    // Rewards add up over the rounds and are dropped together in BackToGamePlay().
    m_gold += gold;
    m_exp += exp;
}

void UIInteraction::close(Sound sound) {
    playEffect(sound);
    BackToGamePlay();
}

void UIInteraction::BackToGamePlay() {
    GameScene& scene = *ZamUtility::getGameScenePtr();
    const Point centre = CIsometricMap::sharedMap()->getMapPosFromScrPos(ZamUtility::getPointCenterOfWindow());
    // An amount of zero gets no drop, so leaving without a success shows none.
    if (m_gold != 0) EffectManager::sharedMng()->addEffectActionGold(&scene, m_gold, centre, {}, true);
    if (m_exp != 0) EffectManager::sharedMng()->addEffectActionExp(&scene, m_exp, centre, {}, true);
    for (GCharacter* character : scene.getM_charManager()->getM_charInstance()) {
        // The map's characters are matched by the cat's key; the others keep their balloons.
        if (character->getCatKey() != m_catId) continue;
        character->removeBalloon();
        // A cat that is busy just loses its balloon. An idle one gets the lasting call for work,
        // and its AI work is set to match.
        if (character->getM_AIState() != AIStep::Idle) continue;
        character->showBalloon(balloon::kNeedWork, balloon::kPermanent, balloon::kNeedWorkOffset);
        character->setM_curAIWork(AI_NEED_WORK);
    }
    scene.removeBGShadow();
    closeTo(GAME_POPUP_STATE::Play);
}

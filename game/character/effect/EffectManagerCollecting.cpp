// What collecting a drop starts: the flying icons and the floating values.
#include "game/character/effect/Effect.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataMagicBox.h"
#include "game/screens/social/UIFriendPopular.h"

namespace {
using enum EffectKind;

// Looks up the visited member's friend record and hands it to a popup together with the amount.
// Nothing is shown outside the play and visiting states, or when no record is found for that
// member, so callers can call it without checking either.
void showFriendPopularity(int amount) {
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    if (!isPlayState(state) && state != GAME_POPUP_STATE::Visiting) return;
    tFriendInfo* host =
        cFriendManager::GetInstance()->GetFriendInfoByMemberNo(ZamGameData::sharedData()->m_visitMemberNo);
    if (!host) return;
    ZamUtility::getGameLayer()->addChild(make<UIFriendPopular>(host, amount), UIFriendPopular::kZOrder,
                                         UIFriendPopular::kTag);
}
}  // namespace

// Like the other methods that call fly, this only fills in a record and leaves the flight to fly.
// The record is an aggregate, so the order kind, amount, quest flag matters. Kinds that pass two
// values leave the flag at its default.
void EffectManager::addEffectActionMoveGold(int amount, Point point, bool countsForQuest) {
    fly({Gold, amount, countsForQuest}, point);
}

void EffectManager::addEffectActionMoveCash(int amount, Point point) { fly({Cash, amount}, point); }

void EffectManager::addEffectActionMoveExp(int amount, Point point, bool countsForQuest) {
    fly({Exp, amount, countsForQuest}, point);
}

void EffectManager::addEffectActionMoveWorkExp(int amount, Point point, bool countsForQuest) {
    fly({WorkExp, amount, countsForQuest}, point);
}

void EffectManager::addEffectActionMoveHeart(int amount, Point point) { fly({Heart, amount}, point); }

// The amount member carries the material's id here, not a quantity: material 12 travels as amount
// 12, which does not mean twelve pieces. The cat materials below do the same.
void EffectManager::addEffectActionMoveMtrl(int materialId, Point point) {
    fly({FurnitureMaterial, materialId}, point);
    playEffect(Sound::ItemFly);
}

void EffectManager::addEffectActionMoveCatMtrl(int catMaterialId, Point point) {
    fly({CatMaterial, catMaterialId}, point);
    playEffect(Sound::ItemFly);
}

void EffectManager::addEffectActionMoveBpMtrl(int amount, Point point) { fly({BeautyMaterial, amount}, point); }

void EffectManager::addEffectActionMovePop(int amount, Point point) { fly({Popularity, amount}, point); }

void EffectManager::addEffectActionMoveGoldPocket(int amount, Point point) { fly({GoldPocket, amount}, point); }

void EffectManager::addEffectActionMoveEventMtrl(int points, Point point, StarGrade grade) {
    // Naming the members lets the grade be set while the quest flag, third in the record, keeps
    // its default.
    fly({.kind = EventStar, .amount = points, .grade = grade}, point);
    playEffect(Sound::ItemFly);
}

void EffectManager::addEffectActionMoveGoldKey(int amount, Point point, bool shortLife) {
    // A key with a short life sends no request. For the others the request goes out before the
    // icon starts to fly.
    if (!shortLife) ZamSendDataMagicBox::callSetMagicBox();
    fly({GoldKey, amount}, point);
}

void EffectManager::addEffectActionMoveQuiz(int amount, Point point, int quizType) {
    // The kind is not fixed here but follows from the quiz type.
    fly({kindOfQuizType(quizType), amount}, point);
}

void EffectManager::addEffectActionMoveViralIcon(int amount, Point point) {
    // The popup and the icon are independent: the icon flies even when there is no friend record
    // to show.
    showFriendPopularity(amount);
    fly({Viral, amount}, point);
}

// Starts a floating value and lifts it clear of what is already on its layer. Init has to run
// first, because the layer and box that it sets up are what the rest compares. The type_identity_t
// wrapper keeps the arguments out of template deduction, so their types come from the init method
// alone.
template <class... Args>
void EffectManager::rise(void (Effect::*init)(Node*, Args...), Node* gameLayer, std::type_identity_t<Args>... args) {
    Effect& value = addEffect();
    (value.*init)(gameLayer, args...);
    std::vector<Rect> risen;
    // The list can hold other classes of effect, which the cast skips. The new effect must be left
    // out, or it would be lifted clear of its own box. Boxes on other layers use other coordinates
    // and cannot be compared.
    for (const Ref<EffectBase>& each : m_values) {
        const auto* other = dynamic_cast<const Effect*>(each.get());
        if (other && other != &value && other->layer() == value.layer()) risen.push_back(other->box());
    }
    if (const Node* layer = value.layer()) {
        // Controls are kept in world coordinates and effect boxes in those of the layer, so the
        // controls are converted first. With a layer shifted 100 to the right, a control at world
        // x 340 becomes 240.
        const Transform fromWorld = layer->nodeToWorld().inverse();
        for (const Rect& control : m_controls) risen.push_back(fromWorld.apply(control));
    }
    value.startHigher(Effect::liftClearOf(value.box(), risen));
}

// The arguments after the layer must follow the parameter order of the chosen Init method.
void EffectManager::addEffectGold(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectGold, gameLayer, amount, point);
}

void EffectManager::addEffectCash(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectCash, gameLayer, amount, point);
}

void EffectManager::addEffectExp(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectExp, gameLayer, amount, point);
}

void EffectManager::addEffectWorkExp(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectWorkExp, gameLayer, amount, point);
}

void EffectManager::addEffectHeart(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectHeart, gameLayer, amount, point);
}

void EffectManager::addEffectGoldKey(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectGoldKey, gameLayer, amount, point);
}

void EffectManager::addEffectQuiz(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectQuiz, gameLayer, amount, point);
}

void EffectManager::addEffectBpMrtl(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectBpMrtl, gameLayer, amount, point);
}

void EffectManager::addEffectViral(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectViral, gameLayer, amount, point);
}

void EffectManager::addEffectPop(Node* gameLayer, int amount, Point point) {
    rise(&Effect::InitEffectPop, gameLayer, amount, point);
}

void EffectManager::addEffectEventMtrl(Node* gameLayer, int points, Point point, StarGrade grade) {
    rise(&Effect::InitEffectEventMtrl, gameLayer, points, point, grade);
}

void EffectManager::addEffectCatEvent(Node* gameLayer, int points, Point point) {
    rise(&Effect::InitEffectEventPoint, gameLayer, points, point);
}

// A warning has no amount, so the point comes straight after the layer and the kind goes last.
void EffectManager::addEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind) {
    rise(&Effect::InitEffectDecoWarning, gameLayer, point, kind);
}

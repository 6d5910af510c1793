// Shows every reward: it drops onto the map, is collected, flies to its counter and only then is booked locally.
// Callers decide the amounts and tell the server. Drop points are on the map layer, all others on the game layer.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "game/character/effect/EffectAction.h"

class Effect;
class EffectActionMove;

class EffectManager : public Layer {
public:
    static EffectManager* sharedMng();
    static void releaseSharedMng();

    // Each answers the drop, or none when it refuses: experience at the top level, no popularity, a star past the cap.
    EffectAction* addEffectActionGold(Node* gameLayer, int amount, Point point, Point offset, bool countsForQuest);
    EffectAction* addEffectActionCash(Node* gameLayer, int amount, Point point, Point offset);
    EffectAction* addEffectActionExp(Node* gameLayer, int amount, Point point, Point offset, bool countsForQuest);
    EffectAction* addEffectActionWorkExp(Node* gameLayer, int amount, Point point, Point offset, bool countsForQuest);
    EffectAction* addEffectActionHeart(Node* gameLayer, int amount, Point point, Point offset);
    EffectAction* addEffectActionPop(Node* gameLayer, int amount, Point point, Point offset);
    EffectAction* addEffectActionMtrl(Node* gameLayer, int amount, Point point, Point offset);
    EffectAction* addEffectActionFurMtrl(Node* gameLayer, int materialId, Point point, Point offset);
    EffectAction* addEffectActionCatMtrl(Node* gameLayer, int catMaterialId, Point point, Point offset);
    EffectAction* addEffectActionEventMtrl(Node* gameLayer, Point point, Point offset);  // sends its points itself
    EffectAction* addEffectActionGoldKey(Node* gameLayer, int amount, Point point, Point offset, bool shortLife);
    EffectAction* addEffectActionQuiz(Node* gameLayer, int amount, Point point, Point offset, int quizType);
    EffectAction* addEffectActionViralIcon(const std::string& friendUserId, int amount, Point point);
    EffectAction* addEffectActionGoldPocket(float amount, Point point);

    // Collecting a drop sends an icon flying to its counter...
    void addEffectActionMoveGold(int amount, Point point, bool countsForQuest);
    void addEffectActionMoveCash(int amount, Point point);
    void addEffectActionMoveExp(int amount, Point point, bool countsForQuest);
    void addEffectActionMoveWorkExp(int amount, Point point, bool countsForQuest);
    void addEffectActionMoveHeart(int amount, Point point);
    void addEffectActionMoveMtrl(int materialId, Point point);
    void addEffectActionMoveCatMtrl(int catMaterialId, Point point);
    void addEffectActionMoveEventMtrl(int points, Point point, StarGrade grade);
    void addEffectActionMoveBpMtrl(int amount, Point point);
    void addEffectActionMoveGoldKey(int amount, Point point, bool shortLife);  // claims a key that is not short-lived
    void addEffectActionMoveQuiz(int amount, Point point, int quizType);
    void addEffectActionMovePop(int amount, Point point);
    void addEffectActionMoveGoldPocket(int amount, Point point);
    void addEffectActionMoveViralIcon(int amount, Point point);  // opens the friend's popularity panel

    // ...and lets its amount rise.
    void addEffectGold(Node* gameLayer, int amount, Point point);
    void addEffectCash(Node* gameLayer, int amount, Point point);
    void addEffectExp(Node* gameLayer, int amount, Point point);
    void addEffectWorkExp(Node* gameLayer, int amount, Point point);
    void addEffectHeart(Node* gameLayer, int amount, Point point);
    void addEffectGoldKey(Node* gameLayer, int amount, Point point);
    void addEffectQuiz(Node* gameLayer, int amount, Point point);
    void addEffectEventMtrl(Node* gameLayer, int points, Point point, StarGrade grade);
    void addEffectBpMrtl(Node* gameLayer, int amount, Point point);
    void addEffectViral(Node* gameLayer, int amount, Point point);
    void addEffectPop(Node* gameLayer, int amount, Point point);
    void addEffectCatEvent(Node* gameLayer, int points, Point point);
    void addEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind);
    void removeAllEffect() { m_values.clear(); }  // floating values and caution texts only
    // Once a frame, with the boxes of the windows open over the map: drops, flying icons and floating values go on
    // under every window, and each shows only while no window covers any of it (see EffectBase::clearOf). Makes no
    // manager.
    static void showClearOf(std::span<const Rect> windows);
    // Once a frame, with the boxes of the HUDs' controls (in window points): a value starts rising clear of them, as
    // it does of the values rising already, so that none is read as a button's. Makes no manager.
    static void startClearOf(std::span<const Rect> controls);

    // What is still dropping or flying of a kind, and so is not yet in the player record.
    static int unbooked(EffectKind kind);
    void setGoldKeyVisible(bool visible);  // a key waits on the player's own map, unseen during a visit

    bool touchEndedWithLocation(Point point);  // true when a drop took the touch
    const std::vector<Ref<EffectAction>>& quizDrops() const { return m_quizDrops; }

private:
    void Init();
    EffectAction* fall(std::vector<Ref<EffectAction>>& list, const EffectReward& reward, Point point);
    EffectAction* drop(const EffectReward& reward, Point point);
    // Presents fall silently into a list of their own, whatever they look like.
    EffectAction* dropPresent(const EffectReward& reward, Point point);
    void fly(const EffectReward& reward, Point point);
    void wake();
    void UpdateEffect(float);
    Effect& addEffect();  // a new floating value
    // Lets a new floating value rise, up a row or more where it would start on one that is rising already.
    template <class... Args>
    void rise(void (Effect::*init)(Node*, Args...), Node* gameLayer, std::type_identity_t<Args>... args);

    std::vector<Ref<EffectActionMove>> m_flights;
    std::vector<Ref<EffectAction>> m_drops;
    std::vector<Ref<EffectBase>> m_values;
    std::vector<Ref<EffectAction>> m_quizDrops;
    std::vector<Rect> m_controls;  // of the HUDs, in window points
};

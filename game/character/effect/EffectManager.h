// Shows every reward: it drops onto the map, is collected, flies to its counter and only then is booked locally.
// Callers decide the amounts and tell the server. Drop points are on the map layer, all others on the game layer.
#pragma once

#include <string>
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
    EffectAction* addEffectActionEventMtrl(Node* gameLayer, Point point, Point offset); // sends its points itself
    EffectAction* addEffectActionGoldKey(Node* gameLayer, int amount, Point point, Point offset, bool shortLife);
    EffectAction* addEffectActionQuiz(Node* gameLayer, int amount, Point point, Point offset, int quizType);
    EffectAction* addEffectActionViralIcon(const std::string& friendUserId, int amount, Point point);
    EffectAction* addEffectActionGoldPocket(float amount, Point point);

    // What collecting a drop starts.
    void addEffectActionMove(const EffectReward& reward, Point point);
    void addEffectValue(const EffectReward& reward, Point point);

    void addEffectCatEvent(Node* gameLayer, int points, Point point);
    void addEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind);
    void removeAllEffect() { m_values.clear(); } // floating values and caution texts only

    // What is still dropping or flying of a kind, and so is not yet in the player record.
    static int unbooked(EffectKind kind);
    void setGoldKeyVisible(bool visible); // a key waits on the player's own map, unseen during a visit

    bool touchEndedWithLocation(Point point); // true when a drop took the touch

private:
    void Init();
    EffectAction* drop(const EffectReward& reward, Point point);
    void wake();
    void UpdateEffect(float);
    Effect& newValue();

    std::vector<Ref<EffectActionMove>> m_flights;
    std::vector<Ref<EffectAction>> m_drops;
    std::vector<Ref<EffectBase>> m_values;
    std::vector<Ref<EffectAction>> m_quizDrops;
};

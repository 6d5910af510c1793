// One job in the training screen's list: the player's own with the request for it, or one that a friend offers.
#pragma once

#include <array>

#include "game/data/staff/TrainingInven.h"
#include "game/ui/cUIScrollitem.h"

class UITrainingDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 126;

    void initDPBox(int jobNumber, Point position);
    void initDPBox(const InvenTrainingInfo* friendsJob, Point position);

    /// Null for a number that the table lacks.
    const TrainingData* job() const { return m_job; }
    /// Null in the player's own list.
    const InvenTrainingInfo* friendsJob() const { return m_friendsJob; }
    /// The panel polls them; those that the cell does not show are null.
    std::array<ZamSpriteTouch*, 3> buttons() const { return {m_action.get(), m_yes.get(), m_no.get()}; }

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;

private:
    enum class Kind { Closed, Locked, Unregistered, Idle, Asked, Offered, Working };

    Kind ownKind() const;
    const char* script() const;
    bool isAlreadyRequested() const;
    void addBackground(const UIResource& resource);
    void addActionButton(const UIResource& resource);
    void setDPBox();
    void addFacts();
    void addPrice();
    void trainDpAni();

    void onBtnAction() { onCallFn(); }
    void onAccept();
    void onRefuse();

    int m_jobNumber = 0;
    const TrainingData* m_job = nullptr;
    const InvenTrainingInfo* m_friendsJob = nullptr;
    const InvenReceiveRequestTrainingInfo* m_request = nullptr;
    Kind m_kind = Kind::Closed;
    int m_rank = 0;
    Weak<cUIButton> m_action;
    Weak<cUIButton> m_yes;
    Weak<cUIButton> m_no;
};

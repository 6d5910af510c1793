// The overview of every open friend order, received and placed, with its delivery status and a live countdown for
// the clothes on their way. It also counts the open orders against their limit.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/ZamBaseLayer.h"

#include <vector>

class GameScene;
class cUIButtonAction;

/// The layer of the rows, clipped to the area in which they are dragged.
class CPannelOrderManageLayer : public Layer {
public:
    void visit() override;
};

/// One open order.
class CPannelOrderManageDP : public Node {
public:
    static constexpr float kRowStep = 62;
    static constexpr int kRowsInView = 3;

    void initBox(CPannelOrderManageLayer* layer, Point position, int index);
    void setLicense(const PlistRow& order, bool received);
    /// Starts the countdown of an order that is on its way.
    void SprietTime();
    void timeTick(float);
    /// Follows a drag, within the rows' reach.
    void movePos(float dy, int rows);
    bool touchEndedWithLocation(Point point) const;
    void removeSprites();
    void setButtonPressed(bool pressed);
    int getOrderID() const;
    const std::string& get_NickName() const { return m_nickName; }
    const std::string& memberNo() const { return m_memberNo; }
    /// The user id of the other player of the order.
    int otherUserId() const { return m_received ? m_orderUser : m_receiveUser; }
    void setButtonText(const std::string& text);
    void updateUI();

    bool isOnItsWay() const;
    long long remaining() const { return m_remaining; }
    bool isExpired() const { return m_expired; }
    Point boxPosition() const;

private:
    void GenerateSpriteOrderType();
    void addPhoto();
    void showArrived();

    Weak<CPannelOrderManageLayer> m_layer;
    Point m_start;
    int m_index = 0;
    PlistRow m_order;
    int m_licence = 0, m_state = 0, m_confirm = 0, m_orderUser = 0, m_receiveUser = 0;
    std::string m_makeType, m_makeStartTime, m_nickName, m_memberNo;
    bool m_received = false;
    long long m_remaining = 0;
    bool m_expired = false;
    float m_scrolled = 0;
    float m_scrollLimit = 0;

    Weak<Sprite> m_box;
    Weak<Sprite> m_photo;
    Weak<Sprite> m_button;
    Weak<Label> m_buttonLabel;
    Weak<Label> m_status;
    Weak<Sprite> m_deliveryIcon;
};

class CPannelOrderManage : public ZamBaseLayer {
public:
    static constexpr Rect kDragArea{0, 4, 480, 252};

    void initWithScene(GameScene* scene);
    /// From the other tab of the catalogue or of the order check.
    static void open();

    /// Counts the open orders of both lists again.
    void TotalOrderCount();
    int openOrderTotal() const { return m_total; }
    void showOrderManage();
    void BackToGamePlay() override;

    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    const std::vector<Ref<CPannelOrderManageDP>>& rows() const { return m_rows; }
    /// Which open order a row shows: the received ones first in their order, then the placed ones from the last.
    struct Assignment {
        bool received;
        int index;
    };
    static Assignment assignmentOf(int row, int received, int total);

    /// What a row's button could lead to instead of the message that clothes are being made. No row asks for these.
    enum class RowResult { VisitFriend = 1, AddFriend = 2 };
    void onRowResult(CPannelOrderManageDP& row, RowResult result);
    bool hasAddedFriend() const { return m_friendAdded; }

private:
    void buildFrame();
    void buildRows();
    /// Starts the countdowns of the orders on their way.
    void setTime();
    void onBtnOtherTab();
    void onBtnClose();
    void closeFrame();

    GameScene* m_scene = nullptr;
    PlistTable m_placed;
    PlistTable m_received;
    int m_total = 0;
    std::vector<Ref<CPannelOrderManageDP>> m_rows;
    Weak<CPannelOrderManageLayer> m_rowsLayer;
    Weak<Sprite> m_background;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_otherTab = nullptr;
    bool m_dragging = false;
    bool m_friendAdded = false;
    Point m_lastTouch;
};

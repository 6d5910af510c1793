// The small popup of the friend orders: the confirmation of an order chosen in the catalogue, and the messages for the
// cases in which an order cannot be placed.
#pragma once

#include "game/ui/ZamBaseLayer.h"

#include <string>

class GameScene;
class cUIButtonAction;

class CPannelOrderMessage : public ZamBaseLayer {
public:
    enum class Kind : int { Confirm = 0, StillOpen = 1, FriendUsedUp = 3, OwnUsedUp = 4, AlreadyTaken = 5 };
    static constexpr int kNoFriend = -1;

    void initWithScene(GameScene* scene);

    void showOrderMessage(int licenseNum, const std::string& name, int option, int buyType);
    void showCantOrderMessage(int userId);
    void showCantFriendOrderMessage();
    void showCantMYOrderMessage();
    void showAlready_usedMessage();
    void BackToGamePlay() override;
    void loopCheckTouched(float) override;

    Kind kind() const { return m_kind; }
    /// The sets that the confirmation asks for: 0 when the friend is not known.
    int orderedSets() const;
    /// The text of a one-button message.
    static std::string messageText(Kind kind, const std::string& friendName);

private:
    void build(Kind kind);
    void buildConfirmation(Sprite& popup);
    void buildMessage(Sprite& popup);
    void onBtnConfirm();
    void onBtnCancel();

    GameScene* m_scene = nullptr;
    Kind m_kind = Kind::Confirm;
    int m_friendId = kNoFriend;
    std::string m_friendName;
    int m_licence = 0;
    std::string m_licenceName;
    int m_option = 0;
    int m_buyType = 0;

    Weak<Sprite> m_popup;
    cUIButtonAction* m_confirm = nullptr;
    cUIButtonAction* m_cancel = nullptr;
};

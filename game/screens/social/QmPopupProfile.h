// The profile card of the player whose profile the friend manager holds. The player's own card can be edited.
#pragma once

#include "game/net/friends/tFriendInfo.h"
#include "game/screens/social/ProfileType.h"
#include "game/ui/UIBase.h"

// Holds the state of a profile card that is rebuilt whenever its mode changes. m_profile is the
// stored version and m_edited the working copy that the edit buttons and the keyboard change;
// saving copies the second over the first. The labels and sprites are weak references, because a
// rebuild removes them.
class QmPopupProfile : public UIBase {
public:
    /// Does nothing before a profile has arrived.
    static void open(PROFILE_TYPE mode);
    QmPopupProfile(PROFILE_TYPE mode, tUserProfile profile);

    void reflashProfile(PROFILE_TYPE mode);
    // What the keyboard and the photo album hand back.
    void SetDiaryMent(const std::string& text);
    // Reads the label, so it gives the text as cutStr left it, which may be shorter than
    // m_edited's diary. Empty when there is no label.
    std::string GetDiaryMent() const { return m_diary ? m_diary->getString() : std::string(); }
    void resetMyProfilePic(Texture* photo);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    cUIButton* addCardButton(const UIResource& resource, Handler handler, const std::string& text = {},
                             const TextStyle& style = {});
    void createCommonControl(const UIResource& resource);
    void createViewControl(const UIResource& resource);
    void createFriendControl(const UIResource& resource);
    void createEditControl(const UIResource& resource);
    void addCounters(Node* panel);
    void addLastVisit();
    void showEditedValues();
    void saveUserProfile();
    void goToFriend();

    void onBtnConfirm();
    void onBtnClose();
    void onBtnGuestBook();
    void onBtnAddFavoriteFriend();
    void onBtnDelFriend();
    void onCheckTouch(int gender);
    void changeAge(int years);
    void onAgeLeft() { changeAge(-1); }
    void onAgeRight() { changeAge(1); }
    void onEditDiary();
    void onBtnEditPhoto();

    PROFILE_TYPE m_mode;
    tUserProfile m_profile;
    tUserProfile m_edited;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::Profile);
    // Set only between choosing a photo in editing mode and saving or cancelling.
    Ref<Texture> m_newPhoto;
    // Must be emptied whenever the card's children are removed, as reflashProfile does.
    std::vector<ZamSpriteTouch*> m_buttons;
    Weak<cZamSprite> m_photo;
    Weak<cZamSprite> m_maleCheck;
    Weak<cZamSprite> m_femaleCheck;
    Weak<Label> m_diary;
    Weak<Label> m_age;
};

// The way into cat breeding: its icon on the main screen, the wait between two breedings, and the four screens.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/cUIScrollitem.h"

enum class Breeding_Popup_Type { Failure = 0, Success = 1 };

/// "02:05"; the minutes are not wrapped into hours.
std::string breedingTimeText(int seconds);

class IconCatBreeding : public cUICmdTarget {
public:
    IconCatBreeding();

    cUIButton* getBtnIcon() const { return m_button; }
    void startIconAni();
    void stopIconAni();
    void timeUpdate(int seconds) { setText(m_label, breedingTimeText(seconds)); }
    void onBtnAction() { onCallFn(); }

    void createControl(UIResource* resource) override;

private:
    cUIButton* m_button = nullptr;
    Label* m_label = nullptr;
};

class CatBreedingMng : public Node {
public:
    CatBreedingMng();
    static CatBreedingMng* sharedBreedingMng();

    /// Seconds until the next breeding may start.
    int getBreedingTime() const { return m_breedingTime; }
    void setBreedingTime(int seconds);
    Node* getMainIcon() const { return m_icon->getBtnIcon(); }
    /// Whether the player's level is high enough to breed.
    static bool getUserBreedingLevel();
    void showBreedingIcon(bool show);
    void btnCatBreeding();

    static void catBreedingOpen();
    static void catBreedingErrPopup();
    static void catBreedingServerStart(int firstKey, int partnerKey);
    static void catBreedingServerCallBack(Breeding_Popup_Type kind, int id, int value);

private:
    void tick();
    void breedingTimeUpDate();

    Ref<IconCatBreeding> m_icon;
    int m_breedingTime = 0;
    std::int64_t m_lastCountedSecond = 0;
    bool m_wasInPlay = false;
};

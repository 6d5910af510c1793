// The icons over clerks through which friends offer, accept and refuse part-time help.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/Singleton.h"

class CIconAlba;
class Furniture;
class GCharacter;

enum class eICON_ALBA_STATE;

class AlbaManager : public Singleton<AlbaManager> {
public:
    // `socialId` is the helper's: the player's own, or that of the request's sender.
    void addAlbaIcon(GCharacter* character, eICON_ALBA_STATE state, const std::string& socialId, bool isUpdate);
    void addAlbaIcon(Furniture*, eICON_ALBA_STATE, std::int64_t) {}
    void removeAlbaIcon(CIconAlba* icon);
    void removeAlbaIcon(GCharacter* character);
    void removeAlbaIconWithState(eICON_ALBA_STATE state);
    void removeAllAlbaIcon();

    int getCountAlbaIcon() const { return static_cast<int>(m_icons.size()); }
    CIconAlba* getAlbaIconAtIndex(int index) const;
    CIconAlba* getAlbaIconWithFurnitureId(int objectId) const;

    // Gives each clerk on the map the icon that its work and its requests call for.
    void initAlbaState() { showAlbaView(); }
    void showAlbaView();
    void showAlbaCharacter(GCharacter* character);
    void setVisibleProfileBalloon(bool visible);
    void onTouchAlbaIcon(CIconAlba* icon);
    void showNoticePopup(GCharacter* character);
    void showExceptionPopup();

    // The server's replies.
    void onOrderComplete(int npcId);
    void onOrderAccept(int npcId);
    void onOrderRefuse(int npcId);
    void onAlbaComplete(int npcId);
    void callBackAlba(int furnitureId);
    void callBackReward(int amount, int furnitureId);

    void showAlbaBooth() {}
    void showAlbaFunc() {}
    void onCompleteAlbaIconProgress() {}

private:
    template <class Test>
    void removeIconsIf(Test test);

    std::vector<Ref<CIconAlba>> m_icons;
};

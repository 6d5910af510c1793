// The gauge that fills over a clerk who is being cheered up, and the owner of all such gauges.
#pragma once

#include "game/character/CharacterTypes.h"
#include "game/character/icon/IconList.h"
#include "game/data/Singleton.h"
#include "game/ui/UIBase.h"

class GCharacter;

class CIconCheerUp : public UIBase {
public:
    CIconCheerUp(IconCheerUpType type, int characterIndex);
    ~CIconCheerUp() override;

    void createControl(UIResource* resource) override;
    void BackToGamePlay() override;

private:
    IconCheerUpType m_type;
    Weak<GCharacter> m_character;
};

class CIconCheerUpMng : public Singleton<CIconCheerUpMng>, IconList<CIconCheerUp> {
public:
    static CIconCheerUpMng* sharedMng() { return getInstance(); }

    void createIconCheerUp(IconCheerUpType type, int characterIndex);
    void removeIconCheerUp(CIconCheerUp* icon) { remove(icon); }
    void DeleteIconAll();
};

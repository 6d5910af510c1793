// The older list of owned materials, and the daily grant of free ones.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/RecordTypes.h"

struct SmyMtrl {
    int id = kNoId;
    int count = 0;

    // Both give the new count.
    int add();
    int del() { return --count; }
    void copy(const SmyMtrl& other) { *this = other; }
    bool isSame(int otherId) const { return id == otherId; }
};

class CmyMtrlInven : public Node {
public:
    // A material that is listed already gains exactly one, whatever the count given. False for one without an id.
    bool addMtrl(const SmyMtrl& material);
    // The same from the texts of an id and a count.
    void oneTimeInitWithData(const std::vector<std::string>& values);
    // Takes one; false when the material is not listed.
    bool delMtrl(int id);
    int isExist(int id) const;  // its position, or -1
    bool checkLevelUP(int id) const { return isExist(id) >= 0; }

    // False while a level is held.
    bool setLvLicense(int level);
    void killLicense() { m_licenceLevel.reset(); }

    void setFreeMtrl(const SmyMtrl& material) { m_freeMaterials.push_back(material); }
    // Draws `count` materials (two fewer in mode -1) and asks the server for them.
    void giveFreeMtrlPrcWithCount(int count, int mode, int kind);
    // Shows the daily bonus, and has the server note that today's has been had.
    static void finishDailyGrant();

    const std::vector<SmyMtrl>& getOwned() const { return m_owned; }
    // The free materials drawn and not yet granted; once taken they are granted, and a repeated answer finds none.
    std::vector<SmyMtrl> takeFreeMaterials() { return std::exchange(m_freeMaterials, {}); }

private:
    std::vector<SmyMtrl> m_owned;
    std::vector<SmyMtrl> m_freeMaterials;
    std::optional<int> m_licenceLevel;
};

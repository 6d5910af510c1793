// Reads the licence table row by row, straight from the table store. LicenseManager has its own copy as records.
#pragma once

#include "game/core/Plist.h"

#include <string>

class ClicenseData {
public:
    /// Binds the tables again. Until the first call every lookup finds nothing.
    static void getDataOnce();
    static const PlistTable* getData();
    static const PlistTable* getAllLicense() { return getData(); }
    static const PlistTable* getLicensePtr() { return m_allLicense.get(); }
    static const PlistTable* getLicenseDescPtr() { return m_LICENSEDESC.get(); }

    // By licence number.
    static int getSubtypeByLicense(int number);
    static int getSexByLicense(int number);
    static const std::string* getOnePiecePoseByLicense(int number);

    // By row, which is the licence number in a table that is in order.
    static bool isItLicense(int index);
    static const std::string* getLicenseName(int index);
    /// The materials of each level, separated by "|".
    static const std::string* getMtrl(int index);
    static int getLicenseMaxLevel(int index);

    static void init() {}
    static void dealloc() {}

private:
    static const PlistRow* rowAt(int index);
    static const PlistRow* rowOfNumber(int number);

    static inline SharedTable m_allLicense;
    static inline SharedTable m_LICENSEDESC;
};

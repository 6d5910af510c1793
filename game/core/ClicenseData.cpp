/*
 * Answers questions about licences from two tables shared with the table store. Lookups go either
 * by licence number, through a search, or by row index, through a bounds check. Both yield a null
 * row when nothing fits, and the accessors are handed that null as it is. The texts returned are
 * pointers into the bound table, not copies.
 */
#include "game/core/ClicenseData.h"

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"

void ClicenseData::getDataOnce() {
    logLine(">> getDataOnce() start");
    // Lets go of the share held before, so rows and texts fetched earlier last only while
    // something else still holds that table.
    m_allLicense = cZamPlistManager::GetInstance()->table(Table::LicenseKept);
    m_LICENSEDESC = cZamPlistManager::GetInstance()->table(Table::LicenseDesc);
    logLine(">> getDataOnce() end");
}

const PlistTable* ClicenseData::getData() {
    logLine(">> ClicenseData::getData() start");
    getDataOnce();
    logLine(">> ClicenseData::getData() end");
    return getLicensePtr();
}

const PlistRow* ClicenseData::rowAt(int index) {
    // std::ssize is signed, so the comparison with index stays signed.
    return m_allLicense && index >= 0 && index < std::ssize(*m_allLicense) ? &(*m_allLicense)[index] : nullptr;
}

const PlistRow* ClicenseData::rowOfNumber(int number) { return findRow(m_allLicense.get(), "LicenseNum", number); }

int ClicenseData::getSubtypeByLicense(int number) {
    return ZamUtility::valueForKeyInt("_SUBTYPE", rowOfNumber(number));
}

int ClicenseData::getSexByLicense(int number) { return ZamUtility::valueForKeyInt("_SEX", rowOfNumber(number)); }

const std::string* ClicenseData::getOnePiecePoseByLicense(int number) {
    return ZamUtility::valueForKeyString("_POSE", rowOfNumber(number));
}

bool ClicenseData::isItLicense(int index) { return ZamUtility::valueForKeyInt("lcType", rowAt(index)) == 1; }

const std::string* ClicenseData::getLicenseName(int index) {
    return ZamUtility::valueForKeyString("Name", rowAt(index));
}

const std::string* ClicenseData::getMtrl(int index) {
    const PlistRow* row = rowAt(index);
    // A row counts only if its own number equals the index; in a table out of order this gives
    // null instead of another licence's materials.
    return ZamUtility::valueForKeyInt("LicenseNum", row) == index ? ZamUtility::valueForKeyString("mtrl", row)
                                                                  : nullptr;
}

int ClicenseData::getLicenseMaxLevel(int index) {
    const std::string* materials = getMtrl(index);
    // One level more than there are materials: "a|b|c" has three parts and gives 4. Without
    // materials the level is 1.
    return materials ? static_cast<int>(splitText(*materials, "|").size()) + 1 : 1;
}

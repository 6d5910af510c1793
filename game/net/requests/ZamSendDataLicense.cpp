/*
 * Sends the licence requests, each a positional list that starts with the user id; the two that
 * act on one licence also pass its LicenseNum as the echo, so the reply can name it.
 */
#include "game/net/requests/ZamSendDataLicense.h"

#include "game/data/licence/LicenseManager.h"

void ZamSendDataLicense::callLicenseList() { send(Endpoint::License, "licensemy", listOf(userId())); }

void ZamSendDataLicense::callRewardSetList() { send(Endpoint::License, "rewardsetlist", listOf(userId())); }

void ZamSendDataLicense::callLicenseLevelup(const LicenseData& licence) {
    send(Endpoint::License, "licenselevelup", listOf(userId(), licence.LicenseNum), listOf(licence.LicenseNum));
}

void ZamSendDataLicense::callLicenseLearn(const LicenseData& licence, int kind) {
    send(Endpoint::License, "licenselearn", listOf(userId(), licence.LicenseNum, kind), listOf(licence.LicenseNum));
}

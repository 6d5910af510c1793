// Replies about the clerks' licences.
#pragma once

#include "game/net/ReplyHandlers.h"

// Static handlers without state of their own: results go to shared game data and, where one is
// open, to the licence panel.
class ZamCallBackLicense : public ReplyHandlers<ZamCallBackLicense> {
public:
    static void callBackLicenseList(const Reply& reply);
    static void callBackLicenseLearn(const Reply& reply);
    static void callBackLicenseLevelup(const Reply& reply);
    static void callBackRewardSetList(const Reply& reply);

    static void processForLicenseList(const ReplyValue& rows);
};

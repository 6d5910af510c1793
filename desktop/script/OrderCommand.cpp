// The `orders` word, for what the server cannot be brought to hold in a journey, such as thirty open orders: it gives
// the player record sample orders, as the order-list reply would leave them, and hands an open catalogue the licences
// that the orderable-licences reply would carry. The next order list replaces the sample orders.
//
//     orders placed|received STATE CONFIRM [SECONDS]   one order with the built-in friend, due in that many seconds
//     orders licences N                                the first N licences of the table, the last one taken

#include "desktop/script/Player.h"
#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/CPannelOrder.h"

#include <ctime>

namespace desktop {
namespace {

constexpr int kSampleSets = 10;
constexpr int kSampleGold = 1200;
constexpr int kSampleExp = 60;

ZamGameData& record() { return *ZamGameData::sharedData(); }

// The server's clock, plus some seconds, as a time text.
std::string serverTimeIn(long long seconds) {
    const std::time_t moment = ZamUtility::calcTotalSec(record().m_serverDate) + seconds;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &calendar);
    return text;
}

PlistRow sampleOrder(bool received, int state, int confirm, long long seconds) {
    const tFriendInfo* host =
        cFriendManager::GetInstance()->GetFriendInfoByMemberNo(cFriendManager::kDefaultNpcMemberNo);
    const std::string other = host ? std::to_string(host->nUserID) : "0";
    const std::string self = std::to_string(record().m_userID);
    const auto& lists = record().getM_orderListO().size() + record().getM_orderListR().size();
    const int licences = ClicenseData::getLicensePtr() ? static_cast<int>(ClicenseData::getLicensePtr()->size()) : 1;
    const int number = static_cast<int>(lists) + 1;
    return {{"OrderID", std::to_string(number)},
            {"OrderState", std::to_string(state)},
            {"OrderUser", received ? other : self},
            {"ReceiveUser", received ? self : other},
            {"LicenseNum", std::to_string(number % std::max(licences, 1))},
            {"EA", std::to_string(kSampleSets)},
            {"Gold", std::to_string(kSampleGold)},
            {"Exp", std::to_string(kSampleExp)},
            {"Confirm", std::to_string(confirm)},
            {"MakeStartTime", serverTimeIn(seconds)},
            {"MakeType", "0"},
            {"NickName", host ? host->strNickName : "NULL"},
            {"site_id", host ? host->strMemberNo : ""}};
}

PlistTable sampleLicences(int count) {
    PlistTable licences;
    const PlistTable* table = ClicenseData::getLicensePtr();
    for (int number = 0; table && number < count && number < std::ssize(*table); ++number) {
        const PlistRow& row = (*table)[number];
        PlistRow licence{{"LicenseNum", std::to_string(number)},
                         {"UserID", number == count - 1 ? cFriendManager::kDefaultNpcMemberNo : ""}};
        for (const char* key : {"Name", "Kind", "Level", "Price", "EXP", "lcType"})
            licence[key] = ZamUtility::valueForKey(key, row);
        licence["buyType"] = ZamUtility::valueForKey("LicenseCostType", row);
        licences.push_back(licence);
    }
    return licences;
}

}  // namespace

Command parseOrders(Words& words) {
    if (words.accept("licences")) {
        return [count = words.integer("the number of licences")](Player&) {
            GameScene* scene = ZamUtility::getGameScenePtr();
            CPannelOrder* catalogue = scene ? scene->orderPanels().catalogue.get() : nullptr;
            if (!catalogue || !catalogue->getParent()) throw std::runtime_error("the catalogue is not open");
            catalogue->setOrderList(sampleLicences(count));
            catalogue->showOrder();
        };
    }
    const bool received = words.accept("received");
    if (!received && !words.accept("placed")) throw std::runtime_error("orders are placed or received");
    const int state = words.integer("the state");
    const int confirm = words.integer("the delivery");
    const auto seconds = static_cast<long long>(words.numberOr(0));
    return [=](Player&) {
        const PlistRow order = sampleOrder(received, state, confirm, seconds);
        (received ? record().getM_orderListR() : record().getM_orderListO()).push_back(order);
    };
}

}  // namespace desktop

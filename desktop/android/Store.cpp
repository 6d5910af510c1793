// The store, as a sandbox: no money moves, and a purchase is settled with the game server by its payment key, under
// the store's signature.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"
#include "engine/Log.h"
#include "game/app/Http.h"
#include "game/core/AppConfig.h"
#include "game/data/shop/CashDataManager.h"
#include "game/screens/shop/StorePurchase.h"
#include "server/StoreKeys.h"

#include <json/writer.h>
#include <msgpack.hpp>

namespace android {
namespace {

enum Outcome { Bought = 0, Cancelled = 1, Failed = 2 };

constexpr std::size_t kLongestReply = 1 << 16;  // a settled payment's reply is a few bytes

// The store's page of a product names it and its price, as the store lists the game's products: the gem packs by
// their names and amounts in the game's table, the card by its own name. A product it does not list shows its id.
std::string listingOf(const std::string& product) {
    constexpr const char* kMonthlyCardName = "寶石月卡";
    const auto priced = [](const std::string& name, const char* price) {
        return engine::format("%s  NT$%s", name, price);
    };
    if (product == storePurchase::kMonthlyCard.id) return priced(kMonthlyCardName, storePurchase::kMonthlyCard.price);
    for (std::size_t index = 0; index < storePurchase::kGemPacks.size(); ++index) {
        const PRODUCT_ID& pack = storePurchase::kGemPacks[index];
        const CashData_Qm* row = CashDataManager::getInstance()->getItemByIdx(static_cast<int>(index));
        if (product != pack.id) continue;
        return priced(row ? engine::format("%s（%d 寶石）", row->name, row->gems) : std::string(pack.id), pack.price);
    }
    return product;
}

void report(Outcome outcome) { queueNative(kBridge, "JNI_purchaseResult", {int(outcome)}); }

// Under the store's signature, without which the server grants nothing.
bool settle(const std::string& signingKey, const std::string& product, const std::string& paymentKey) {
    Json::Value request;
    request["mode"] = "settlepayment";
    request["data"].append(paymentKey);
    request["data"].append(product);
    request["data"].append(server::store::sign(signingKey, paymentKey, product));
    const auto answer = http::post(appConfig().gameServerUrl + "/user.php",
                                   "req=" + http::escape(Json::FastWriter().write(request)), kLongestReply);
    try {
        const msgpack::object_handle reply =
            answer ? msgpack::unpack(answer->body.data(), answer->body.size()) : msgpack::object_handle();
        return reply->as<std::map<std::string, msgpack::object>>().at("retCode").as<int>() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::vector<Method> storeMethods(const Options& options) {
    const auto buy = [signingKey = options.storeKey](const Arguments& arguments) {
        const std::string product = arguments.text(0), paymentKey = arguments.text(1);
        showDialog("測試商店", listingOf(product) + "\n這是測試購買，不會收費。",
                   {{"購買", [=] { report(settle(signingKey, product, paymentKey) ? Bought : Failed); }},
                    {"取消", [] { report(Cancelled); }},
                    {"模擬失敗", [] { report(Failed); }}},
                   Placement::OverAWindow);
        return true;
    };
    return {{"buyCashItemInGoogleStore", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
             buy}};
}

}  // namespace android

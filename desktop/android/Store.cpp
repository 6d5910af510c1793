// The store, as a sandbox: no money moves, and a purchase is settled with the local server by its payment key.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"
#include "game/app/Http.h"
#include "game/core/AppConfig.h"

#include <json/writer.h>
#include <msgpack.hpp>

namespace android {
namespace {

enum Outcome { Bought = 0, Cancelled = 1, Failed = 2 };

constexpr std::size_t kLongestReply = 1 << 16;  // a settled payment's reply is a few bytes

void report(Outcome outcome) { queueNative(kBridge, "JNI_purchaseResult", {int(outcome)}); }

bool settle(const std::string& product, const std::string& paymentKey) {
    Json::Value request;
    request["mode"] = "settlepayment";
    request["data"].append(paymentKey);
    request["data"].append(product);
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

std::vector<Method> storeMethods() {
    const auto buy = [](const Arguments& arguments) {
        const std::string product = arguments.text(0), paymentKey = arguments.text(1);
        showDialog("測試商店", product + "\n這是測試購買，不會收費。",
                   {{"購買", [=] { report(settle(product, paymentKey) ? Bought : Failed); }},
                    {"取消", [] { report(Cancelled); }},
                    {"模擬失敗", [] { report(Failed); }}},
                   Placement::FromTheFoot);
        return true;
    };
    return {{"buyCashItemInGoogleStore", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
             buy}};
}

}  // namespace android

// The store, as a sandbox: no money moves, and a purchase is settled with the local server by its payment key.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"

#include <httplib.h>

namespace android {
namespace {

enum Outcome { Bought = 0, Cancelled = 1, Failed = 2 };

void report(Outcome outcome) { queueNative(kBridge, "JNI_purchaseResult", {int(outcome)}); }

bool settle(const std::string& serverUrl, const std::string& product, const std::string& paymentKey) {
    constexpr int kOk = 200;
    const auto answer = httplib::Client(serverUrl).Post("/store/settle", httplib::Params{{"product", product}, {"key", paymentKey}});
    return answer && answer->status == kOk;
}

} // namespace

std::vector<Method> storeMethods(const Options& options) {
    const auto buy = [url = options.storeUrl](const Arguments& arguments) {
        const std::string product = arguments.text(0), paymentKey = arguments.text(1);
        showDialog("測試商店", product + "\n這是測試購買，不會收費。",
                   {{"購買", [=] { report(settle(url, product, paymentKey) ? Bought : Failed); }},
                    {"取消", [] { report(Cancelled); }},
                    {"模擬失敗", [] { report(Failed); }}});
        return true;
    };
    return {{"buyCashItemInGoogleStore", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z", buy}};
}

} // namespace android

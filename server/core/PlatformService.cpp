#include "server/core/PlatformService.h"

#include <json/reader.h>

namespace server {
namespace {

constexpr const char* kServiceCheck = "cchkservice";
constexpr const char* kGameId = "Z002";
constexpr std::size_t kDeviceIdDigits = 32;
enum Field { DeviceId, GameId, Version, FieldCount };

bool isDeviceId(const Json::Value& value) {
    const std::string text = value.isString() ? value.asString() : "";
    return text.size() == kDeviceIdDigits && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// The login check is refused with the rest: this server issues no keys, so it could not verify a signature.
bool isServiceCheck(const std::string& text) {
    Json::Value request;
    if (!Json::Reader().parse(text, request) || !request.isObject() || request["mode"] != kServiceCheck) return false;
    const Json::Value& data = request["data"];
    return data.isArray() && data.size() == FieldCount && isDeviceId(data[DeviceId]) && data[GameId] == kGameId;
}

}  // namespace

std::string PlatformService::answer(const std::string& request) const {
    if (!isServiceCheck(request)) return R"({"code":1,"mode":"","data":0})";
    // The game reads the state and then the first quoted text after it as the launching server's name. That name
    // is a key here, so that the reply is also JSON.
    return R"({"code":0,"mode":"cchkservice","data":)" + std::to_string(m_launchingState) + R"(,"Purrloft":""})";
}

}  // namespace server

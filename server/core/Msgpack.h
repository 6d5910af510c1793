// Replies are built as JSON values and sent as msgpack.
#pragma once

#include <json/value.h>

#include <string>

namespace server {

std::string toMsgpack(const Json::Value& value);

}  // namespace server

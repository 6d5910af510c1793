/*
 * Turns a JSON tree into msgpack by walking it depth first and appending each node to one buffer.
 */
#include "server/core/Msgpack.h"

#include <msgpack.hpp>

namespace server {
namespace {

void pack(msgpack::packer<msgpack::sbuffer>& packer, const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: packer.pack_nil(); break;
        case Json::intValue: packer.pack(value.asInt64()); break;
        case Json::uintValue: packer.pack(value.asUInt64()); break;
        case Json::realValue: packer.pack(value.asDouble()); break;
        case Json::stringValue: packer.pack(value.asString()); break;
        // The game reads flags as integers.
        case Json::booleanValue: packer.pack(value.asInt()); break;
        case Json::arrayValue:
            // The header promises a count, so exactly that many elements must follow, or the
            // reader takes what comes next for the missing ones.
            packer.pack_array(value.size());
            for (const Json::Value& element : value) pack(packer, element);
            break;
        case Json::objectValue:
            packer.pack_map(value.size());
            // Packing the key returns the packer, which puts each key just before its value.
            for (const std::string& key : value.getMemberNames()) pack(packer.pack(key), value[key]);
            break;
    }
}

}  // namespace

std::string toMsgpack(const Json::Value& value) {
    msgpack::sbuffer bytes;
    msgpack::packer packer(bytes);
    pack(packer, value);
    // The length is given because msgpack may contain zero bytes.
    return {bytes.data(), bytes.size()};
}

}  // namespace server

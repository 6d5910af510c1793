// ReplyValue's readings under their older names, for code that takes a map and a key, or a list and a position.
#include "engine/Log.h"
#include "game/net/ZamCallBack.h"

namespace {

const ReplyValue& lookUp(const ReplyValue& map, std::string_view key) {
    const ReplyValue& value = map[key];
    if (!value.exists()) engine::logLine("NO_MATCH_FOR_KEY! %s", std::string(key));
    return value;
}

const ReplyValue& expect(const ReplyValue& value, ReplyValue::Kind kind) {
    if (value.kind() != kind) throw MalformedReply("a value is not the list or map that it must be");
    return value;
}

bool isIntegerOrText(const ReplyValue& value) { return value.isText() || value.kind() == ReplyValue::Kind::Integer; }

}  // namespace

int ZamCallBack::getValueIntegerFromMap(Map map, Key key) { return lookUp(map, key).asInt(); }

std::int64_t ZamCallBack::getValueLongLongFromMap(Map map, Key key) { return lookUp(map, key).asLong(); }

double ZamCallBack::getValueDoubleFromMap(Map map, Key key) { return lookUp(map, key).asDouble(); }

float ZamCallBack::getValueFloatFromMap(Map map, Key key) { return static_cast<float>(lookUp(map, key).asDouble()); }

int ZamCallBack::covertIntFromNumber(Map map, Key key) {
    constexpr int kNotANumber = -2;
    const ReplyValue& value = lookUp(map, key);
    if (!value.exists()) return ReplyValue::kMissing;
    if (value.hasText() && !value.isText()) return value.toInt();
    engine::logLine("NO_MATCH_FOR_TYPE! %s", std::string(key));
    return kNotANumber;
}

std::string ZamCallBack::getValueStringFromMap(Map map, Key key) { return lookUp(map, key).asString(); }

std::string ZamCallBack::getValueObjectFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return isIntegerOrText(value) ? value.toText() : "";
}

std::optional<std::string> ZamCallBack::getValueObjectPointFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return value.hasText() ? std::optional(value.toText()) : std::nullopt;
}

std::optional<std::string> ZamCallBack::getValuelongFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return value.exists() ? std::optional(value.asString()) : std::nullopt;
}

const ReplyValue* ZamCallBack::getValueListFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return value.isList() ? &value : nullptr;
}

const ReplyValue* ZamCallBack::getValueMapFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return value.isMap() ? &value : nullptr;
}

const ReplyValue* ZamCallBack::getValueLMapFromMap(Map map, Key key) {
    const ReplyValue& value = lookUp(map, key);
    return value.exists() ? &expect(value, ReplyValue::Kind::Map) : nullptr;
}

int ZamCallBack::getElementIntergerFromList(List list, int n) { return list[n].asInt(); }

std::int64_t ZamCallBack::getElementLongLongFromList(List list, int n) { return list[n].asLong(); }

float ZamCallBack::getElementFloatFromList(List list, int n) { return static_cast<float>(list[n].asDouble()); }

std::string ZamCallBack::getElementStringFromList(List list, int n) { return list[n].asString(); }

std::string ZamCallBack::getElementObjectFromList(List list, int n) {
    return getElementObjectPointFromList(list, n).value_or("");
}

std::optional<std::string> ZamCallBack::getElementObjectPointFromList(List list, int n) {
    return isIntegerOrText(list[n]) ? std::optional(list[n].toText()) : std::nullopt;
}

const ReplyValue& ZamCallBack::getElementListFromList(List list, int n) {
    return expect(list[n], ReplyValue::Kind::List);
}

const ReplyValue& ZamCallBack::getElementMapFromList(List list, int n) {
    return expect(list[n], ReplyValue::Kind::Map);
}

std::map<std::string, std::string> ZamCallBack::getElementDictFromList(List list, int n) {
    const ReplyValue& map = getElementMapFromList(list, n);
    std::map<std::string, std::string> texts;
    for (const std::string& key : map.keys()) texts[key] = map[key].toText();
    return texts;
}

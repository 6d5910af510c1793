#include "game/net/Reply.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <msgpack.hpp>
#include <utility>

#include "game/core/Saturating.h"
#include "game/core/Text.h"

// Copies msgpack's objects, which point into its own buffers, into values that stand alone.
class ReplyDecoder {
public:
    static ReplyValue convert(const msgpack::object& object) {
        using Kind = ReplyValue::Kind;
        ReplyValue value;
        switch (object.type) {
            case msgpack::type::POSITIVE_INTEGER:
                if (!std::in_range<std::int64_t>(object.via.u64)) throw MalformedReply("an integer is too large");
                [[fallthrough]];
            case msgpack::type::NEGATIVE_INTEGER:
                value.m_kind = Kind::Integer;
                value.m_integer = object.via.i64;
                break;
            case msgpack::type::FLOAT32:
            case msgpack::type::FLOAT64:
                value.m_kind = Kind::Real;
                value.m_real = object.via.f64;
                break;
            case msgpack::type::STR:
                value.m_kind = Kind::Text;
                value.m_text = textOf(object);
                break;
            case msgpack::type::ARRAY:
                value.m_kind = Kind::List;
                for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
                    value.m_children.push_back(convert(object.via.array.ptr[i]));
                }
                break;
            case msgpack::type::MAP:
                value.m_kind = Kind::Map;
                for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
                    value.m_keys.push_back(textOf(object.via.map.ptr[i].key));
                    value.m_children.push_back(convert(object.via.map.ptr[i].val));
                }
                break;
            case msgpack::type::BOOLEAN: value.m_kind = Kind::Boolean; break;
            default: value.m_kind = Kind::Nil; break;
        }
        return value;
    }

private:
    static std::string textOf(const msgpack::object& object) {
        if (object.type != msgpack::type::STR) throw MalformedReply("a map key is not text");
        return {object.via.str.ptr, object.via.str.size};
    }
};

namespace {

constexpr std::size_t kMaxDepth = 32;
constexpr int kDecimal = 10;

}  // namespace

std::optional<ReplyValue> ReplyValue::decode(std::string_view bytes) {
    // No container can have more elements than there are bytes: a forged length must not reserve gigabytes.
    const std::size_t most = bytes.size();
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    try {
        return ReplyDecoder::convert(msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit).get());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

const ReplyValue& ReplyValue::operator[](std::string_view key) const {
    static const ReplyValue kAbsent;
    const auto found = std::ranges::find(m_keys, key);
    return found == m_keys.end() ? kAbsent : m_children[found - m_keys.begin()];
}

const ReplyValue& ReplyValue::element(std::size_t position) const {
    if (position >= size()) throw MalformedReply("a list has no position " + std::to_string(position));
    return m_children[position];
}

int ReplyValue::asInt() const { return boundedInt(exists() ? m_integer : kMissing); }

std::int64_t ReplyValue::asLong() const { return boundedLong(exists() ? m_integer : kMissing); }

std::string ReplyValue::asString() const { return m_text; }

double ReplyValue::asDouble() const {
    if (!exists()) return kMissing;
    if (m_kind != Kind::Real) throw MalformedReply("a value is not a real number");
    if (std::isnan(m_real)) return 0;
    const auto largest = static_cast<double>(kLargestOutsideLong);
    return std::clamp(m_real, -largest, largest);
}

bool ReplyValue::hasText() const { return m_kind == Kind::Integer || m_kind == Kind::Real || isText(); }

std::string ReplyValue::toText() const {
    if (m_kind == Kind::Integer) return std::to_string(m_integer);
    if (m_kind == Kind::Real) return std::to_string(m_real);
    return m_text.substr(0, m_text.find('\0'));
}

int ReplyValue::toInt() const { return boundedInt(wholeNumber()); }

std::int64_t ReplyValue::toLong() const { return boundedLong(wholeNumber()); }

std::vector<int> ReplyValue::toInts(std::string_view separators) const {
    std::vector<int> numbers;
    for (const std::string& piece : splitText(toText(), separators))
        numbers.push_back(boundedInt(leadingLongLong(piece)));
    return numbers;
}

// strtoll stops at the ends of its type, where the bounds take over.
std::int64_t ReplyValue::wholeNumber() const {
    return m_kind == Kind::Integer ? m_integer : std::strtoll(toText().c_str(), nullptr, kDecimal);
}

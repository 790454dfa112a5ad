/*
 * Edits JSON values and turns them into text and back. Parsing lets the nlohmann library read the
 * text and report events to Builder, which adds each value to the innermost open container; a
 * failure becomes an offset and a message. Writing walks the value recursively and appends to a
 * single string.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/number_text.h"

namespace eng {

// A linear search. nullptr means no such member or not an object; a member whose value is null
// still gives a pointer.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [k, v] : AsObject())
        if (k == key) return &v;
    return nullptr;
}

// Replaces the first member of that name where it stands, or adds a new one at the end. With a
// repeated name, setting a to 3 in {"a":1,"a":2} gives {"a":3,"a":2}.
Json& Json::Set(std::string key, Json value) {
    if (IsNull()) v_ = Object{};
    for (auto& [k, v] : AsObject()) {
        if (k == key) {
            v = std::move(value);
            return v;
        }
    }
    AsObject().emplace_back(std::move(key), std::move(value));
    return AsObject().back().second;
}

Json& Json::Push(Json value) {
    if (IsNull()) v_ = Array{};
    AsArray().push_back(std::move(value));
    return AsArray().back();
}

void Json::DumpString(std::string& out, std::string_view s) {
    out.push_back('"');
    // The bytes are read as unsigned because UTF-8 bytes from 0x80 up could be negative as plain
    // char and would then pass the c < 0x20 test. As it is, they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    // The escape takes 6 characters and the terminator 1, so 8 bytes are enough.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

namespace {
void DumpTo(std::string& out, const Json& j) {
    switch (j.type()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += j.AsBool() ? "true" : "false";
            break;
        case Json::Type::Int:
            out += std::to_string(j.AsInt());
            break;
        case Json::Type::Double: {
            double d = j.AsDouble();
            // JSON has no notation for NaN or infinity, so such a number reads back as Null.
            if (!std::isfinite(d)) {
                out += "null";
                break;
            }
            std::string text = FormatShortest(d);  // shortest text that reads back
            out += text;
            // Keeps the type across a round trip: without the added ".0", a double written as 3
            // would be read back as an Int.
            if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
            break;
        }
        case Json::Type::String:
            Json::DumpString(out, j.AsString());
            break;
        case Json::Type::Array: {
            out.push_back('[');
            bool first = true;
            for (const auto& e : j.AsArray()) {
                if (!first) out.push_back(',');
                first = false;
                DumpTo(out, e);
            }
            out.push_back(']');
            break;
        }
        case Json::Type::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [k, v] : j.AsObject()) {
                if (!first) out.push_back(',');
                first = false;
                Json::DumpString(out, k);
                out.push_back(':');
                DumpTo(out, v);
            }
            out.push_back('}');
            break;
        }
    }
}

// Builds our value from the library's events. Members stay in the order written, and a
// repeated member name is kept as written too (Find answers the first), as before.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
  public:
    explicit Builder(int max_depth) : max_depth_(max_depth) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool b) override { return Put(b); }
    bool number_integer(number_integer_t i) override { return Put(int64_t{i}); }
    // 9223372036854775807 is still stored as Int; one more becomes a Double and may lose its last
    // digits.
    bool number_unsigned(number_unsigned_t u) override {
        // Past the signed range an integer is read as a double, like any other number too big.
        if (u <= static_cast<uint64_t>(INT64_MAX)) return Put(static_cast<int64_t>(u));
        return Put(static_cast<double>(u));
    }
    bool number_float(number_float_t d, const string_t&) override { return Put(d); }
    bool string(string_t& s) override { return Put(std::move(s)); }
    bool binary(binary_t&) override { return false; }  // JSON text has none
    bool start_object(std::size_t) override { return Open<Json::Object>(); }
    // The name waits here until its value arrives and Store moves both into the parent.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open<Json::Array>(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // The library counts bytes from 1, so position 4 becomes offset 3. Position 0 is kept,
        // since subtracting from it would wrap around.
        error_offset_ = position > 0 ? position - 1 : 0;
        error_ = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..."
        if (auto colon = error_.find(": "); colon != std::string::npos) error_.erase(0, colon + 2);
        return false;
    }

    bool too_deep() const { return too_deep_; }
    const std::string& error() const { return error_; }
    size_t error_offset() const { return error_offset_; }
    Json take() { return std::move(root_); }

  private:
    template <class T>
    bool Put(T&& value) {
        Store(std::forward<T>(value));
        return true;
    }
    // The value is made where it is stored (moving a finished value through a temporary trips
    // a false warning of GCC 12 about the variant's storage).
    template <class T>
    Json* Store(T&& value) {
        if (stack_.empty()) {
            root_ = Json(std::forward<T>(value));
            return &root_;
        }
        // Only the innermost open container is ever added to. If it has to move its elements to
        // grow, those are finished values, so the pointers in stack_ stay valid.
        Json& parent = *stack_.back();
        if (parent.IsArray()) return &parent.AsArray().emplace_back(std::forward<T>(value));
        Json* added =
            &parent.AsObject().emplace_back(std::move(key_), std::forward<T>(value)).second;
        key_.clear();
        return added;
    }
    // Our values nest by recursion (copies, comparisons, the writer), so a text nested deeper
    // than max_depth is refused here instead of being built.
    template <class Container>
    bool Open() {
        // With max_depth 2, "[[" is accepted and a third bracket finds two containers open and is
        // refused. Returning false stops the library's parse.
        if (static_cast<int>(stack_.size()) >= max_depth_) {
            too_deep_ = true;
            return false;
        }
        stack_.push_back(Store(Container{}));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    int max_depth_;
    Json root_;
    std::vector<Json*> stack_;
    std::string key_;
    bool too_deep_ = false;
    std::string error_;
    size_t error_offset_ = 0;
};

// Where the bracket that went one level too deep stands. The text before it parsed, so strings
// are the only thing to step over.
size_t OffsetOfDepth(std::string_view s, int max_depth) {
    // Counts as Open does: "[[[1]]]" with max_depth 2 returns 2, the offset of the third bracket.
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            // Stops on the closing quote, which the outer loop then steps past. A backslash skips
            // the character after it, so an escaped quote does not end the string.
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return s.size();
}
}  // namespace

std::string Json::Dump() const {
    std::string out;
    DumpTo(out, *this);
    return out;
}

std::optional<Json> Json::Parse(std::string_view text, ParseError* error, int max_depth) {
    Builder builder(max_depth);
    // Text left over after the first complete value also counts as a failure.
    if (nlohmann::ordered_json::sax_parse(text, &builder)) return builder.take();
    if (error) {
        // A refusal by Open does not go through parse_error, so the builder then holds no message
        // or offset and the position is found by scanning the text again.
        if (builder.too_deep())
            *error = {OffsetOfDepth(text, max_depth), "nesting too deep"};
        else
            *error = {builder.error_offset(), builder.error()};
    }
    return std::nullopt;
}

}  // namespace eng

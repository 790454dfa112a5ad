#pragma once
// A small JSON value with a strict parser and a compact writer. Objects keep their members in
// the order they were written, so what we print is stable and reads like what we were given.
// Integers are kept exactly as 64-bit values (save-file tick counts do not fit a double).
// Reading is done by the nlohmann-json library; only this file's users see our value type.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Json {
  public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : v_(i) {}
    Json(double d) : v_(d) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(std::string_view s) : v_(std::string(s)) {}
    Json(Array a) : v_(std::move(a)) {}
    Json(Object o) : v_(std::move(o)) {}
    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool IsNull() const { return type() == Type::Null; }
    bool IsBool() const { return type() == Type::Bool; }
    bool IsInt() const { return type() == Type::Int; }
    bool IsNumber() const { return type() == Type::Int || type() == Type::Double; }
    bool IsString() const { return type() == Type::String; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsObject() const { return type() == Type::Object; }

    bool AsBool() const { return std::get<bool>(v_); }
    int64_t AsInt() const { return std::get<int64_t>(v_); }
    double AsDouble() const {
        return IsInt() ? static_cast<double>(AsInt()) : std::get<double>(v_);
    }
    const std::string& AsString() const { return std::get<std::string>(v_); }
    const Array& AsArray() const { return std::get<Array>(v_); }
    Array& AsArray() { return std::get<Array>(v_); }
    const Object& AsObject() const { return std::get<Object>(v_); }
    Object& AsObject() { return std::get<Object>(v_); }

    // Object member by name, or nullptr (also when this is not an object).
    const Json* Find(std::string_view key) const;
    // Adds or replaces a member; turns a null value into an object first.
    Json& Set(std::string key, Json value);
    // Appends to an array; turns a null value into an array first.
    Json& Push(Json value);

    // Compact text: no spaces, members in stored order, strings escaped (UTF-8 kept as is).
    std::string Dump() const;
    static void DumpString(std::string& out, std::string_view s);

    struct ParseError {
        size_t offset;
        std::string message;
    };
    // Strict RFC 8259 text in UTF-8 (a leading byte-order mark is skipped; a string that is not
    // valid UTF-8 is refused). More than max_depth arrays and objects inside one another are
    // refused rather than followed.
    static std::optional<Json> Parse(std::string_view text, ParseError* error = nullptr,
                                     int max_depth = 256);

    bool operator==(const Json&) const = default;

  private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> v_;
};

}  // namespace eng

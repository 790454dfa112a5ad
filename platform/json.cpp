#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/number_text.h"

namespace eng {

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [k, v] : AsObject())
        if (k == key) return &v;
    return nullptr;
}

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
            if (!std::isfinite(d)) {
                out += "null";
                break;
            }
            std::string text = FormatShortest(d);  // shortest text that reads back
            out += text;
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

class Parser {
  public:
    Parser(std::string_view s, int max_depth) : s_(s), max_depth_(max_depth) {}

    std::optional<Json> Run(Json::ParseError* err) {
        Json v;
        SkipWs();
        if (!Value(v, 0)) return Fail(err);
        SkipWs();
        if (pos_ != s_.size()) {
            msg_ = "unexpected text after the value";
            return Fail(err);
        }
        return v;
    }

  private:
    std::optional<Json> Fail(Json::ParseError* err) {
        if (err) *err = {pos_, msg_.empty() ? "malformed JSON" : msg_};
        return std::nullopt;
    }
    bool Error(const char* m) {
        if (msg_.empty()) msg_ = m;
        return false;
    }
    void SkipWs() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return Error("unknown literal");
        pos_ += word.size();
        return true;
    }
    bool Value(Json& out, int depth) {
        if (depth > max_depth_) return Error("nesting too deep");
        if (pos_ >= s_.size()) return Error("unexpected end of text");
        char c = s_[pos_];
        switch (c) {
            case 'n':
                out = Json();
                return Literal("null");
            case 't':
                out = Json(true);
                return Literal("true");
            case 'f':
                out = Json(false);
                return Literal("false");
            case '"': {
                std::string str;
                if (!String(str)) return false;
                out = Json(std::move(str));
                return true;
            }
            case '[':
                return ArrayValue(out, depth);
            case '{':
                return ObjectValue(out, depth);
            default:
                return Number(out);
        }
    }
    bool ArrayValue(Json& out, int depth) {
        ++pos_;
        Json::Array arr;
        SkipWs();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            out = Json(std::move(arr));
            return true;
        }
        for (;;) {
            SkipWs();
            Json e;
            if (!Value(e, depth + 1)) return false;
            arr.push_back(std::move(e));
            SkipWs();
            if (pos_ >= s_.size()) return Error("unterminated array");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                ++pos_;
                out = Json(std::move(arr));
                return true;
            }
            return Error("expected , or ]");
        }
    }
    bool ObjectValue(Json& out, int depth) {
        ++pos_;
        Json::Object obj;
        SkipWs();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            out = Json(std::move(obj));
            return true;
        }
        for (;;) {
            SkipWs();
            if (pos_ >= s_.size() || s_[pos_] != '"') return Error("expected a member name");
            std::string key;
            if (!String(key)) return false;
            SkipWs();
            if (pos_ >= s_.size() || s_[pos_] != ':') return Error("expected :");
            ++pos_;
            SkipWs();
            Json v;
            if (!Value(v, depth + 1)) return false;
            obj.emplace_back(std::move(key), std::move(v));
            SkipWs();
            if (pos_ >= s_.size()) return Error("unterminated object");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == '}') {
                ++pos_;
                out = Json(std::move(obj));
                return true;
            }
            return Error("expected , or }");
        }
    }
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    bool Hex4(uint32_t& out) {
        if (pos_ + 4 > s_.size()) return Error("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return Error("bad \\u escape");
        }
        return true;
    }
    bool String(std::string& out) {
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ >= s_.size()) return Error("unterminated string");
            unsigned char c = static_cast<unsigned char>(s_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return Error("control character in string");
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            if (pos_ >= s_.size()) return Error("unterminated escape");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        uint32_t lo;
                        if (pos_ + 2 > s_.size() || s_[pos_] != '\\' || s_[pos_ + 1] != 'u')
                            return Error("lone surrogate");
                        pos_ += 2;
                        if (!Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return Error("lone surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Error("lone surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return Error("unknown escape");
            }
        }
    }
    bool Number(Json& out) {
        size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9')
            return Error("unexpected character");
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        }
        bool integral = true;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            integral = false;
            ++pos_;
            if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return Error("bad number");
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return Error("bad number");
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        }
        const char* b = s_.data() + start;
        const char* e = s_.data() + pos_;
        if (integral) {
            int64_t i;
            auto r = std::from_chars(b, e, i);
            if (r.ec == std::errc() && r.ptr == e) {
                out = Json(i);
                return true;
            }
        }
        double d;
        if (!ParseWholeDouble(std::string_view(b, static_cast<size_t>(e - b)), d))
            return Error("number out of range");
        out = Json(d);
        return true;
    }

    std::string_view s_;
    size_t pos_ = 0;
    int max_depth_;
    std::string msg_;
};
}  // namespace

std::string Json::Dump() const {
    std::string out;
    DumpTo(out, *this);
    return out;
}

std::optional<Json> Json::Parse(std::string_view text, ParseError* error, int max_depth) {
    return Parser(text, max_depth).Run(error);
}

}  // namespace eng

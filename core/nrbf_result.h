#pragma once
// What a decoder hands back: a value, or an error with a message and the byte offset where the
// input stopped making sense. Save files are outside data, so decoding never throws.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace nrbf {

struct Error {
    std::string message;
    size_t offset = 0;

    std::string Describe() const { return "offset " + std::to_string(offset) + ": " + message; }
};

template <class T>
class Result {
  public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    const Error& error() const { return std::get<1>(v_); }

  private:
    std::variant<T, Error> v_;
};

}  // namespace nrbf

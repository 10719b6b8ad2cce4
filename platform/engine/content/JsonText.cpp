#include "platform/engine/content/JsonText.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Line and column (both from 1) of the byte at `offset`.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  const size_t end = std::min(offset, text.size());
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The offset of the first "[" or "{" that opens a level past `limit`, or npos.
// Brackets inside strings do not count; a text that is not JSON is left to
// the parser.
size_t FirstTooDeep(std::string_view text, size_t limit) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

// The library's id of "number overflow".
constexpr int kNumberOverflow = 406;

// Builds the document as the library's own reader does, and keeps where a
// fault was met, which the library's range errors do not carry.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(Json& root) : root_(root) {}

  bool null() { return Put(Json(nullptr)) != nullptr; }
  bool boolean(bool value) { return Put(Json(value)) != nullptr; }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)) != nullptr; }
  bool number_float(Json::number_float_t value, const Json::string_t&) {
    return Put(Json(value)) != nullptr;
  }
  bool string(Json::string_t& value) { return Put(Json(std::move(value))) != nullptr; }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t) {
    open_.push_back(Put(Json::object()));
    return true;
  }
  bool key(Json::string_t& name) {
    // A key given twice keeps its last value, as the library's reader does.
    member_ = &(*open_.back())[name];
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    open_.push_back(Put(Json::array()));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) {
    // The count of bytes read: the last is where the parser stopped, or the
    // end of a number that was too large, which is then shown by its start.
    failedAt_ = position == 0 ? 0 : position - 1;
    errorId_ = error.id;
    if (errorId_ == kNumberOverflow && token.size() <= failedAt_) {
      failedAt_ -= token.size() - 1;
    }
    return false;
  }

  size_t failedAt() const { return failedAt_; }
  int errorId() const { return errorId_; }

 private:
  Json* Put(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *member_ = std::move(value);
    return member_;
  }

  Json& root_;
  std::vector<Json*> open_;
  Json* member_ = nullptr;
  size_t failedAt_ = 0;
  int errorId_ = 0;
};

}  // namespace

JsonText::Error::Error(std::string reason, size_t line, size_t column)
    : std::runtime_error(reason + " at line " + std::to_string(line) + ", column " +
                         std::to_string(column)),
      reason_(std::move(reason)),
      line_(line),
      column_(column) {}

Json JsonText::Parse(std::string_view text) {
  if (const size_t deep = FirstTooDeep(text, kMaxDepth); deep != std::string_view::npos) {
    const auto [line, column] = LineAndColumn(text, deep);
    throw Error(
        "not readable: lists and objects nest deeper than " + std::to_string(kMaxDepth) + " levels",
        line, column);
  }
  Json document;
  DocumentBuilder builder(document);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    const auto [line, column] = LineAndColumn(text, builder.failedAt());
    throw Error(builder.errorId() == kNumberOverflow
                    ? "not readable: a number beyond the range of a double"
                    : "not valid JSON",
                line, column);
  }
  return document;
}

}  // namespace engine

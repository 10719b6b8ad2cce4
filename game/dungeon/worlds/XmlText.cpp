/*
 * Turns the raw bytes of a document into UTF-8, then looks for the first thing that keeps that
 * text from being well-formed XML. Decode settles the encoding from the leading bytes, then holds
 * the encoding declaration against that choice before it converts or validates. FindFault runs a
 * Scanner over the decoded text, moving one cursor from the prolog through the root element to the
 * end. A scanning step either moves the cursor past its construct or records a fault, and a
 * recorded fault ends the scan. Fault offsets count bytes of the decoded text, so they must be
 * looked up there and not in the original bytes.
 */
#include "game/dungeon/worlds/XmlText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using Fault = XmlText::Fault;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char holding a byte above 0x7F can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Appends the code point in one to four bytes, six bits to each continuation byte. U+00E9 takes
// the second branch: 0xC0 | 3 gives C3, and 0x80 | 0x29 gives A9. The value is not checked here,
// so callers must pass a real code point.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at `at` of valid UTF-8 and its length in bytes; for a byte
// that starts no valid sequence, none.
std::optional<std::pair<uint32_t, size_t>> Utf8At(std::string_view text, size_t at) {
  // Reads without a bounds check, so callers must make sure that `at` is below text.size().
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return std::pair<uint32_t, size_t>{first, 1};
  size_t length = 0;
  uint32_t c = 0;
  // The smallest value that needs this length. A lower result is an overlong form: E0 80 80 has
  // the right bit pattern but decodes to 0, below 0x800, and is refused.
  uint32_t least = 0;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    c = first & 0x1F;
    least = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    c = first & 0x0F;
    least = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    c = first & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // The surrogate range is refused as well: ED A0 80 would decode to U+D800, which is no character
  // in UTF-8.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return std::pair<uint32_t, size_t>{c, length};
}

// Leaves out the control characters other than tab, line feed and carriage return, the surrogates,
// and U+FFFE and U+FFFF. Valid UTF-8 can still hold some of these, so the scanner tests this apart
// from decoding.
bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Just the four characters XML counts as white space; std::isspace would also take form feed and
// vertical tab.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Hex(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The value of `name` in an XML declaration at the start of `text`, or none.
std::optional<std::string> DeclaredEncoding(std::string_view text) {
  // The space after "<?xml" matters: "<?xml-stylesheet" begins with the same five characters but
  // is an ordinary instruction.
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsSpace(text[5])) return std::nullopt;
  const size_t end = text.find("?>");
  // When "?>" is missing, `end` is npos and the whole text is searched; the scanner reports the
  // unclosed declaration later.
  const std::string_view declaration = text.substr(0, end);
  size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return std::nullopt;
  // Steps over the eight letters of "encoding" to reach the equals sign, with white space allowed
  // on both sides of it.
  at += 8;
  while (at < declaration.size() && IsSpace(declaration[at])) ++at;
  if (at >= declaration.size() || declaration[at] != '=') return std::nullopt;
  ++at;
  while (at < declaration.size() && IsSpace(declaration[at])) ++at;
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) {
    return std::nullopt;
  }
  const char quote = declaration[at];
  const size_t close = declaration.find(quote, at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(declaration.substr(at + 1, close - at - 1));
}

enum class Encoding { Utf8, Utf16LE, Utf16BE, Latin1 };

const char* const kDecodable = "UTF-8, UTF-16 or ISO-8859-1";

// Joins byte pairs into units and surrogate pairs into code points, with the mark already removed
// by the caller. On a fault the text so far is kept, and its size is the offset of the fault.
XmlText::Decoded DecodeUtf16(std::string_view bytes, bool little) {
  XmlText::Decoded decoded;
  const auto unit = [&](size_t i) -> uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return little ? (a | (b << 8)) : ((a << 8) | b);
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    uint32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF) {
      // Both bytes of the second unit must exist. When the input ends early, 0 stands in, which
      // falls outside the low surrogate range and so gives the fault below.
      const uint32_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
      if (low < 0xDC00 || low > 0xDFFF) {
        decoded.fault = Fault{decoded.text.size(), "not valid UTF-16: a lone surrogate"};
        return decoded;
      }
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra step of two skips the
      // second unit, as the loop itself advances by just one.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      decoded.fault = Fault{decoded.text.size(), "not valid UTF-16: a lone surrogate"};
      return decoded;
    }
    AppendUtf8(decoded.text, c);
  }
  // The loop stops with one byte left over when the size is odd, since a unit needs two.
  if (i < bytes.size()) {
    decoded.fault = Fault{decoded.text.size(), "not valid UTF-16: an odd number of bytes"};
  }
  return decoded;
}

}  // namespace

XmlText::Decoded XmlText::Decode(std::string_view bytes) {
  const auto starts = [&](std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
  };
  using namespace std::string_view_literals;
  // UTF-32 has to be tested first, because its little-endian mark FF FE 00 00 also begins with the
  // UTF-16 mark FF FE. The sv suffix keeps the NUL bytes in the literals; as plain C strings they
  // would end at the first one.
  if (starts("\x00\x00\xFE\xFF"sv) || starts("\xFF\xFE\x00\x00"sv) || starts("\x00\x00\x00<"sv) ||
      starts("<\x00\x00\x00"sv)) {
    return {{},
            Fault{0, "the encoding UTF-32 cannot be decoded (" + std::string(kDecodable) + ")"}};
  }
  Encoding found = Encoding::Utf8;
  // True when the leading bytes settled the encoding, by a mark or by the pattern of "<?" in
  // UTF-16. Past the UTF-16 branch it can only mean a UTF-8 mark.
  bool marked = true;
  std::string_view body = bytes;
  if (starts("\xEF\xBB\xBF")) {
    body.remove_prefix(3);
  } else if (starts("\xFE\xFF")) {
    found = Encoding::Utf16BE;
    body.remove_prefix(2);
  } else if (starts("\xFF\xFE")) {
    found = Encoding::Utf16LE;
    // The mark is dropped so that the text begins at "<?xml", where DeclaredEncoding and the
    // scanner expect it. The two cases below match content rather than a mark, so nothing is
    // removed there.
    body.remove_prefix(2);
  } else if (starts("\x00<\x00?"sv)) {
    found = Encoding::Utf16BE;
  } else if (starts("<\x00?\x00"sv)) {
    found = Encoding::Utf16LE;
  } else {
    marked = false;
  }

  if (found == Encoding::Utf16LE || found == Encoding::Utf16BE) {
    Decoded decoded = DecodeUtf16(body, found == Encoding::Utf16LE);
    if (decoded.fault) return decoded;
    // The declaration can be read only after decoding, as the search works on single-byte ASCII. A
    // file that declares no encoding passes.
    if (const std::optional<std::string> declared = DeclaredEncoding(decoded.text)) {
      const std::string name = Lower(*declared);
      if (name != "utf-16" && name != "utf-16le" && name != "utf-16be") {
        decoded.fault =
            Fault{0, "the file is UTF-16 but declares the encoding \"" + *declared + "\""};
      }
    }
    return decoded;
  }

  // For the other encodings the declaration is plain ASCII and can be read from the raw bytes,
  // before it is known whether they are UTF-8 or ISO-8859-1.
  const std::optional<std::string> declared = DeclaredEncoding(body);
  if (declared) {
    const std::string name = Lower(*declared);
    if (name == "iso-8859-1") {
      if (marked) {
        return {{},
                Fault{0, "the file has a UTF-8 byte order mark but declares the encoding \"" +
                             *declared + "\""}};
      }
      found = Encoding::Latin1;
    } else if (name == "utf-16" || name == "utf-16le" || name == "utf-16be") {
      return {{},
              Fault{0, "the file declares the encoding \"" + *declared +
                           "\" but is not UTF-16 (it has no byte order mark)"}};
    } else if (name != "utf-8") {
      return {{},
              Fault{0, "the encoding \"" + *declared + "\" cannot be decoded (" +
                           std::string(kDecodable) + ")"}};
    }
  }
  Decoded decoded;
  if (found == Encoding::Latin1) {
    decoded.text.reserve(body.size());
    // An ISO-8859-1 byte is its own code point, so this cannot fail. The cast keeps bytes above
    // 0x7F from turning into huge values through a negative char. Such bytes grow to two, so the
    // reserve is a lower bound.
    for (const char c : body) AppendUtf8(decoded.text, static_cast<unsigned char>(c));
    return decoded;
  }
  for (size_t i = 0; i < body.size();) {
    const auto point = Utf8At(body, i);
    if (!point) {
      // Keeps the valid part before the bad byte, so that the offset `i` lands exactly at the end
      // of the text.
      decoded.text.assign(body.substr(0, i));
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(body[i]));
      decoded.fault = Fault{i, std::string("not valid UTF-8: the byte ") + byte};
      return decoded;
    }
    i += point->second;
  }
  decoded.text.assign(body);
  return decoded;
}

namespace {

// The characters that may begin an XML name. The gaps are deliberate parts of the standard's
// ranges: 0xD7 and 0xF7, the multiplication and division signs, are not name characters.
bool IsNameStart(uint32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) ||
         (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// Digits, "-" and "." are allowed only after the first character, so "a1" is a name and "1a" is
// not.
bool IsNameChar(uint32_t c) {
  return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A scan of the whole document without recursion: open elements are a stack.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // Meant for one call per Scanner, since the cursor and the fault are not reset. Returns none
  // once the cursor reaches the end after a complete root element.
  std::optional<Fault> Run() {
    if (Starts("<?xml") && text_.size() > 5 && IsSpace(text_[5])) {
      if (!Skip("?>", 5, "the XML declaration is not closed")) return fault_;
    }
    // Before the root: white space, comments, instructions, one document type.
    bool doctype = false;
    while (true) {
      SkipSpace();
      if (at_ >= text_.size()) return Fail(at_, "no root element");
      if (Starts("<!--")) {
        if (!Comment()) return fault_;
      } else if (Starts("<?")) {
        if (!Instruction()) return fault_;
      } else if (Starts("<!DOCTYPE")) {
        if (doctype) return Fail(at_, "a second document type declaration");
        doctype = true;
        if (!DocumentType()) return fault_;
      } else if (Starts("<")) {
        // Leaves the cursor on "<", where Element expects it. A stray "</a>" or "<!" also gets
        // here and fails in StartTag, because no name follows the "<".
        break;
      } else {
        return Fail(at_, "text before the root element");
      }
    }
    if (!Element()) return fault_;
    // After the root: white space, comments and instructions only.
    while (true) {
      SkipSpace();
      if (at_ >= text_.size()) return std::nullopt;
      if (Starts("<!--")) {
        if (!Comment()) return fault_;
      } else if (Starts("<?")) {
        if (!Instruction()) return fault_;
      } else if (Starts("<") && at_ + 1 < text_.size() && text_[at_ + 1] != '/' &&
                 text_[at_ + 1] != '!') {
        return Fail(at_, "a second root element");
      } else {
        return Fail(at_, "text after the root element");
      }
    }
  }

 private:
  // The cursor must never pass the end, as substr throws beyond it. At the end itself the result
  // is an empty view, which matches no prefix.
  bool Starts(std::string_view prefix) const { return text_.substr(at_, prefix.size()) == prefix; }

  std::optional<Fault> Fail(size_t offset, std::string text) {
    fault_ = Fault{offset, std::move(text)};
    return fault_;
  }
  // Records the fault and returns false, so that a bool method can fail in one statement. Run
  // relies on this: after a false result it returns `fault_`, which must be set.
  bool Failed(size_t offset, std::string text) {
    Fail(offset, std::move(text));
    return false;
  }

  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  // Moves past `end`, checking the characters on the way; `from` is the
  // length of the opening already matched.
  bool Skip(std::string_view end, size_t from, const char* unclosed) {
    const size_t start = at_;
    at_ += from;
    // The search begins after the opening, so that the two cannot share characters: in "<?>" the
    // "?" belongs to the opening and does not close it.
    const size_t close = text_.find(end, at_);
    if (close == std::string_view::npos) return Failed(start, unclosed);
    if (!Characters(at_, close)) return false;
    at_ = close + end.size();
    return true;
  }

  // Every character of [from, to) is one XML allows.
  bool Characters(size_t from, size_t to) {
    for (size_t i = from; i < to;) {
      const auto point = Utf8At(text_, i);
      if (!point) return Failed(i, "not valid UTF-8");
      if (!IsXmlChar(point->first)) {
        return Failed(i, "the character " + Hex(point->first) + " is not allowed in XML");
      }
      i += point->second;
    }
    return true;
  }

  bool Comment() {
    const size_t start = at_;
    // Starts past "<!--" so that its own dashes do not count. The first "--" found must be the one
    // that closes, as XML allows none inside: "<!--a--->" fails because a "-" follows the first
    // pair, not ">".
    const size_t close = text_.find("--", at_ + 4);
    if (close == std::string_view::npos) return Failed(start, "a comment is not closed");
    if (close + 2 >= text_.size() || text_[close + 2] != '>') {
      return Failed(close, "\"--\" inside a comment");
    }
    if (!Characters(at_ + 4, close)) return false;
    at_ = close + 3;
    return true;
  }

  bool Instruction() {
    const size_t start = at_;
    at_ += 2;
    const std::string name = Name();
    if (name.empty()) return Failed(start, "a processing instruction without a target");
    // The name is reserved in any letter case. The whole name is compared, so "xml-stylesheet"
    // passes.
    if (Lower(name) == "xml") return Failed(start, "an XML declaration that is not at the start");
    // Goes back to the opening, since Name moved the cursor and Skip counts its two characters
    // from "<?".
    at_ = start;
    return Skip("?>", 2, "a processing instruction is not closed");
  }

  bool DocumentType() {
    const size_t start = at_;
    char quote = 0;
    // Starts after the nine characters of "<!DOCTYPE". Quotes are tracked so that a ">" or "["
    // within a quoted identifier neither ends the declaration nor counts as declarations of its
    // own.
    for (size_t i = at_ + 9; i < text_.size(); ++i) {
      const char c = text_[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        return Failed(start, "a document type with declarations of its own is not read");
      } else if (c == '>') {
        if (!Characters(at_, i)) return false;
        at_ = i + 1;
        return true;
      }
    }
    return Failed(start, "the document type declaration is not closed");
  }

  // A name at the cursor, moved past; empty when none starts there.
  std::string Name() {
    const size_t start = at_;
    while (at_ < text_.size()) {
      const auto point = Utf8At(text_, at_);
      if (!point) break;
      // The first character follows the stricter rule. Bytes that are not UTF-8 just end the name;
      // the caller then meets them and reports a fault.
      if (at_ == start ? !IsNameStart(point->first) : !IsNameChar(point->first)) break;
      at_ += point->second;
    }
    return std::string(text_.substr(start, at_ - start));
  }

  // A reference at the cursor ("&"), moved past.
  bool Reference() {
    const size_t start = at_;
    size_t end = at_ + 1;
    // Looks for the semicolon over at most 64 bytes, so a bare "&" does not swallow the text after
    // it. Bytes from 0x80 up are let through, so that an entity with a non-ASCII name is reported
    // as undefined and not as a bare "&".
    while (end < text_.size() && end - at_ <= 64) {
      const auto c = static_cast<unsigned char>(text_[end]);
      if (!std::isalnum(c) && c != '#' && c != '_' && c != '-' && c != '.' && c != ':' &&
          c < 0x80) {
        break;
      }
      ++end;
    }
    if (end >= text_.size() || text_[end] != ';' || end == at_ + 1) {
      return Failed(start, "a bare \"&\" (write \"&amp;\")");
    }
    const size_t semicolon = end;
    const std::string_view inside = text_.substr(at_ + 1, semicolon - at_ - 1);
    if (!inside.empty() && inside[0] == '#') {
      // Only a lowercase "x" marks hexadecimal, as in XML; in "&#X41;" the "X" is taken for a
      // digit and refused.
      const bool hex = inside.size() > 1 && inside[1] == 'x';
      const std::string_view digits = inside.substr(hex ? 2 : 1);
      uint32_t value = 0;
      bool ok = !digits.empty();
      for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) ok = false;
        if (!ok) break;
        // "&#x41;" gives 4 * 16 + 1 = 65. The limit is tested after each digit, so the value
        // before a step is at most 0x10FFFF and the multiplication cannot overflow 32 bits.
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        if (value > 0x10FFFF) ok = false;
      }
      if (!ok)
        return Failed(start, "\"&" + std::string(inside) + ";\" is not a character reference");
      // A well-written number can still name a forbidden character: "&#0;" is refused here.
      if (!IsXmlChar(value)) {
        return Failed(start,
                      "\"&" + std::string(inside) + ";\" refers to a character XML does not allow");
      }
    } else {
      static const std::set<std::string_view> kDefined = {"lt", "gt", "amp", "apos", "quot"};
      if (kDefined.count(inside) == 0) {
        return Failed(start, "the entity \"&" + std::string(inside) + ";\" is not defined");
      }
    }
    at_ = semicolon + 1;
    return true;
  }

  // A start tag at the cursor ("<"); `empty` tells whether it closed itself.
  bool StartTag(std::string& name, bool& empty) {
    const size_t start = at_;
    ++at_;
    name = Name();
    if (name.empty()) return Failed(start, "a bare \"<\" (write \"&lt;\")");
    std::set<std::string> attributes;
    while (true) {
      // Remembers where the last name or value ended. If no white space was skipped, another
      // attribute may not start, so x="1"y="2" fails; "/>" and ">" are tested first because they
      // need no space.
      const size_t before = at_;
      SkipSpace();
      if (at_ >= text_.size()) return Failed(start, "the tag <" + name + "> is not closed");
      if (Starts("/>")) {
        at_ += 2;
        empty = true;
        return true;
      }
      if (Starts(">")) {
        ++at_;
        empty = false;
        return true;
      }
      if (at_ == before) return Failed(at_, "<" + name + ">: an attribute must follow a space");
      const size_t attributeAt = at_;
      const std::string attribute = Name();
      if (attribute.empty()) return Failed(at_, "<" + name + ">: not an attribute");
      // Names are compared exactly, so "id" and "ID" are two attributes.
      if (!attributes.insert(attribute).second) {
        return Failed(attributeAt, "<" + name + "> has the attribute \"" + attribute + "\" twice");
      }
      SkipSpace();
      if (!Starts("=")) return Failed(at_, "<" + name + ">: \"" + attribute + "\" has no value");
      ++at_;
      SkipSpace();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
        return Failed(at_, "<" + name + ">: the value of \"" + attribute + "\" is not quoted");
      }
      const char quote = text_[at_++];
      while (true) {
        if (at_ >= text_.size())
          return Failed(attributeAt, "the value of \"" + attribute + "\" is not closed");
        const char c = text_[at_];
        // Only the quote that opened the value ends it; the other kind is ordinary text inside.
        if (c == quote) break;
        if (c == '<') {
          return Failed(at_, "a bare \"<\" in the value of \"" + attribute + "\" (write \"&lt;\")");
        }
        if (c == '&') {
          if (!Reference()) return false;
          // Reference has already moved the cursor past the semicolon, so the step at the end of
          // the loop must not run.
          continue;
        }
        const auto point = Utf8At(text_, at_);
        if (!point) return Failed(at_, "not valid UTF-8");
        if (!IsXmlChar(point->first)) {
          return Failed(at_, "the character " + Hex(point->first) + " is not allowed in XML");
        }
        at_ += point->second;
      }
      ++at_;
    }
  }

  // The root element and everything inside it.
  bool Element() {
    // The elements still open, innermost last. The offset lets an unclosed element be reported
    // where it began rather than at the end of the text. Depth costs heap memory, not call stack.
    std::vector<std::pair<std::string, size_t>> open;  // name, offset of its tag
    std::string name;
    bool empty = false;
    const size_t rootAt = at_;
    if (!StartTag(name, empty)) return false;
    // A root that closes itself is complete and never goes on the stack.
    if (empty) return true;
    open.emplace_back(name, rootAt);
    while (!open.empty()) {
      if (at_ >= text_.size()) {
        return Failed(open.back().second, "<" + open.back().first + "> is not closed");
      }
      const char c = text_[at_];
      if (c == '<') {
        if (Starts("</")) {
          const size_t start = at_;
          at_ += 2;
          const std::string closing = Name();
          SkipSpace();
          if (!Starts(">")) return Failed(start, "the end tag </" + closing + "> is not closed");
          ++at_;
          // The stack cannot be empty here, as the loop ends with the root's own end tag. An end
          // tag without a name fails this comparison too.
          if (closing != open.back().first) {
            return Failed(start, "</" + closing + "> does not close <" + open.back().first + ">");
          }
          open.pop_back();
        } else if (Starts("<!--")) {
          if (!Comment()) return false;
        } else if (Starts("<![CDATA[")) {
          // The nine characters are "<![CDATA[". Its content is checked for allowed characters
          // only, so "<" and "&" are plain text there. This and the comment case must come before
          // the general "<!" below, which would refuse both.
          if (!Skip("]]>", 9, "a CDATA section is not closed")) return false;
        } else if (Starts("<?")) {
          if (!Instruction()) return false;
        } else if (Starts("<!")) {
          return Failed(at_, "a declaration inside an element");
        } else {
          const size_t start = at_;
          if (!StartTag(name, empty)) return false;
          if (!empty) open.emplace_back(name, start);
        }
      } else if (c == '&') {
        // In text as in attribute values, "&" must begin a complete reference; Reference moves
        // past it or records the fault.
        if (!Reference()) return false;
      } else if (Starts("]]>")) {
        return Failed(at_, "\"]]>\" outside a CDATA section");
      } else {
        const auto point = Utf8At(text_, at_);
        if (!point) return Failed(at_, "not valid UTF-8");
        if (!IsXmlChar(point->first)) {
          return Failed(at_, "the character " + Hex(point->first) + " is not allowed in XML");
        }
        at_ += point->second;
      }
    }
    return true;
  }

  // A view, not a copy: the text must outlive the scanner.
  std::string_view text_;
  // Byte offset of the next character to scan. Methods that match a construct expect it on the
  // first character of that construct.
  size_t at_ = 0;
  std::optional<Fault> fault_;
};

}  // namespace

std::optional<XmlText::Fault> XmlText::FindFault(std::string_view text) {
  // The scanner lives only for this call, and the returned fault owns its message, so nothing
  // refers to `text` afterwards.
  return Scanner(text).Run();
}

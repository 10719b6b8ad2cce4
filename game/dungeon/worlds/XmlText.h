#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the world reader asks of a file before it reads one as XML 1.0: the
// bytes decoded to UTF-8 as the document declares them, and well-formed. The
// XML library takes much that is not (a second root, undefined entities, a
// bare "&", control characters, bytes of an encoding it was not told), and
// would read such a file as something its designer did not write.
class XmlText {
 public:
  // A fault and where it is: a byte offset into the decoded text.
  struct Fault {
    size_t offset = 0;
    std::string text;
  };

  struct Decoded {
    // UTF-8 without a byte order mark; when `fault` is set, the text decoded
    // up to it, so that its offset counts lines as the file shows them.
    std::string text;
    std::optional<Fault> fault;
  };

  // UTF-8 (the default), UTF-16 (with a byte order mark, or by its first
  // bytes) or ISO-8859-1, as the byte order mark and the encoding declaration
  // say. Any other encoding, a declaration the bytes contradict, or bytes
  // invalid in the encoding are a fault naming it.
  static Decoded Decode(std::string_view bytes);

  // The first thing that keeps `text` (valid UTF-8, as Decode gives it) from
  // being a well-formed XML 1.0 document; none when it is one. A document type
  // declaration with declarations of its own is refused too: the reader
  // defines no entities beyond XML's five.
  static std::optional<Fault> FindFault(std::string_view text);
};

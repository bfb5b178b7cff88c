// Base64 (RFC 4648, no line breaks) written as the bytes arrive, so a large
// picture can be embedded in a text file without being held whole. The
// encoding is GLib's.
#pragma once

#include <string>
#include <string_view>

#include "export/PngMap.h"

namespace mirvex {

class Base64Encoder {
  public:
    // The encoded text goes to `out`.
    explicit Base64Encoder(ByteSink out) : mOut(std::move(out)) {}

    void Write(std::string_view bytes);
    // Writes the last characters and the padding; nothing may follow.
    void Close();

  private:
    ByteSink mOut;
    std::string mBuffer;
    int mState = 0;
    int mSave = 0;
};

}  // namespace mirvex

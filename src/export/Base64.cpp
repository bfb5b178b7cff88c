#include "export/Base64.h"

#include <glib.h>

namespace mirvex {

namespace {

// GLib encodes a piece at a time; larger pieces are split to keep its output
// buffer small.
constexpr std::size_t kPiece = 48 * 1024;

}  // namespace

void Base64Encoder::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, kPiece);
        bytes.remove_prefix(piece.size());
        // GLib's bound for its output without line breaks.
        mBuffer.resize((piece.size() / 3 + 1) * 4 + 4);
        const gsize written =
            g_base64_encode_step(reinterpret_cast<const guchar*>(piece.data()), piece.size(), FALSE,
                                 mBuffer.data(), &mState, &mSave);
        mOut(std::string_view(mBuffer.data(), written));
    }
}

void Base64Encoder::Close() {
    mBuffer.resize(8);
    const gsize written = g_base64_encode_close(FALSE, mBuffer.data(), &mState, &mSave);
    mOut(std::string_view(mBuffer.data(), written));
}

}  // namespace mirvex

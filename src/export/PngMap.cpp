#include "export/PngMap.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <exception>
#include <string>
#include <vector>

#include "base/Error.h"
#include "export/CairoHandles.h"

namespace mirvex {

namespace {

// Tiles are this wide (a multiple of 4, so each starts on a word).
constexpr std::int32_t kTileWidth = 16384;

struct PngState {
    const ByteSink* Sink = nullptr;
    std::exception_ptr SinkFailure;
    std::string Message;
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<PngState*>(png_get_error_ptr(png))->Message = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    try {
        (*state->Sink)(std::string_view(reinterpret_cast<const char*>(data), length));
    } catch (...) {
        state->SinkFailure = std::current_exception();
    }
    // Outside the try block: no C++ object is alive when libpng jumps away.
    if (state->SinkFailure) png_error(png, "the picture's bytes could not be written");
}

void OnFlush(png_structp) {}

// libpng reports errors by a long jump back to the last setjmp. Every call into
// it runs through here, where nothing with a destructor lives between the two.
struct PngCall {
    png_structp Png;
    png_infop Info;
    png_bytep Row = nullptr;
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
};

bool Guarded(void (*call)(const PngCall&), const PngCall& arguments) {
    if (setjmp(png_jmpbuf(arguments.Png))) return false;
    call(arguments);
    return true;
}

// Owns the libpng write structures.
class PngWriter {
  public:
    explicit PngWriter(PngState& state)
        : mPng(png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning)),
          mState(state) {
        if (mPng == nullptr) throw MirvexError("libpng could not start a picture.");
        mInfo = png_create_info_struct(mPng);
        if (mInfo == nullptr) {
            png_destroy_write_struct(&mPng, nullptr);
            throw MirvexError("libpng could not start a picture.");
        }
        png_set_write_fn(mPng, &state, OnWrite, OnFlush);
    }
    ~PngWriter() { png_destroy_write_struct(&mPng, &mInfo); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    void Begin(std::int32_t width, std::int32_t height) {
        PngCall call{mPng, mInfo};
        call.Width = static_cast<png_uint_32>(width);
        call.Height = static_cast<png_uint_32>(height);
        Call(
            [](const PngCall& call) {
                png_set_IHDR(call.Png, call.Info, call.Width, call.Height, 8, PNG_COLOR_TYPE_GRAY,
                             PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                             PNG_FILTER_TYPE_DEFAULT);
                // A map is mostly rows that repeat the row above: the "up" filter
                // turns them into zeros, which the fastest compression packs tight.
                png_set_filter(call.Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
                png_set_compression_level(call.Png, 1);
                png_write_info(call.Png, call.Info);
            },
            call);
    }
    void Row(png_bytep row) {
        PngCall call{mPng, mInfo};
        call.Row = row;
        Call([](const PngCall& call) { png_write_row(call.Png, call.Row); }, call);
    }
    void End() {
        Call([](const PngCall& call) { png_write_end(call.Png, call.Info); }, PngCall{mPng, mInfo});
    }

  private:
    void Call(void (*call)(const PngCall&), const PngCall& arguments) {
        if (Guarded(call, arguments)) return;
        if (mState.SinkFailure) std::rethrow_exception(mState.SinkFailure);
        throw MirvexError("libpng could not write the picture: " + mState.Message + ".");
    }

    png_structp mPng;
    png_infop mInfo = nullptr;
    PngState& mState;
};

}  // namespace

void WriteMapPng(const MapPainter& painter, const MapFrame& frame, const ByteSink& sink,
                 std::size_t stripBytes) {
    const std::int32_t width = frame.PixelWidth();
    const std::int32_t height = frame.PixelHeight();
    if (width <= 0 || height <= 0) throw MirvexError("A map picture needs at least one pixel.");
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    const std::int32_t stripRows = std::clamp<std::int32_t>(
        static_cast<std::int32_t>(stripBytes / static_cast<std::size_t>(stride)), 1, height);
    // The strip's rows, whole; words keep every tile's start aligned as Cairo needs.
    std::vector<std::uint32_t> strip((static_cast<std::size_t>(stride) * stripRows + 3) / 4);
    auto* pixels = reinterpret_cast<unsigned char*>(strip.data());

    // Cairo draws at most 32,767 pixels a side: a wider strip is painted in
    // tiles side by side, each a view into the strip's rows.
    std::vector<CairoSurface> tiles;
    std::vector<CairoContext> contexts;
    for (std::int32_t left = 0; left < width; left += kTileWidth) {
        tiles.emplace_back(cairo_image_surface_create_for_data(
            pixels + left, CAIRO_FORMAT_A8, std::min(kTileWidth, width - left), stripRows, stride));
        contexts.push_back(MakeContext(tiles.back().get(), "make a strip of the map picture"));
    }

    PngState state;
    state.Sink = &sink;
    PngWriter writer(state);
    writer.Begin(width, height);
    for (std::int32_t top = 0; top < height; top += stripRows) {
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            cairo_t* context = contexts[tile].get();
            cairo_identity_matrix(context);
            cairo_translate(context, -static_cast<double>(tile) * kTileWidth, -top);
            painter.Paint(context, frame, MapSurface::Brightness);
            cairo_surface_flush(tiles[tile].get());
        }
        for (std::int32_t row = 0; row < stripRows && top + row < height; ++row) {
            writer.Row(pixels + static_cast<std::ptrdiff_t>(row) * stride);
        }
        for (const CairoSurface& tile : tiles) cairo_surface_mark_dirty(tile.get());
    }
    writer.End();
}

}  // namespace mirvex

/*
 * Paints a map in colour onto a Cairo SVG surface that streams its text to a byte sink. A sink
 * exception is caught in the write callback and kept, then rethrown once the surface is finished.
 */
#include "export/SvgMap.h"

#include <cairo-svg.h>

#include <exception>

#include "export/CairoHandles.h"

namespace mirvex {

namespace {

struct SvgState {
    const ByteSink* Sink = nullptr;
    std::exception_ptr SinkFailure;
};

cairo_status_t OnWrite(void* closure, const unsigned char* data, unsigned int length) {
    auto* state = static_cast<SvgState*>(closure);
    // After one failed write, later writes fail at once without calling the sink again.
    if (state->SinkFailure) return CAIRO_STATUS_WRITE_ERROR;
    try {
        (*state->Sink)(std::string_view(reinterpret_cast<const char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        state->SinkFailure = std::current_exception();
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

}  // namespace

void WriteMapSvg(const MapPainter& painter, const MapFrame& frame, const ByteSink& sink) {
    SvgState state;
    state.Sink = &sink;
    const CairoSurface surface(cairo_svg_surface_create_for_stream(
        OnWrite, &state, frame.PixelWidth(), frame.PixelHeight()));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    {
        // The context is destroyed before the surface is finished, so its drawing is complete when
        // the document is written.
        const CairoContext context = MakeContext(surface.get(), "start the SVG map");
        painter.Paint(context.get(), frame, MapSurface::Colour);
    }
    // The SVG surface writes the document when it is finished.
    cairo_surface_finish(surface.get());
    // Rethrown first, so the caller sees the sink's own exception rather than the write error
    // Cairo records for it.
    if (state.SinkFailure) std::rethrow_exception(state.SinkFailure);
    ThrowOnCairoError(cairo_surface_status(surface.get()), "write the SVG map");
}

}  // namespace mirvex

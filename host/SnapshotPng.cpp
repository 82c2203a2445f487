/*
 * Renders an SVG held in memory onto a cairo image surface and saves that as a PNG. Parsing,
 * sizing, drawing and writing follow in that order, and each failure sets `error` and releases
 * what was made up to then.
 */
#include "SnapshotPng.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

// Fontconfig, which renders the PNGs' text, keeps its caches to the end of the process on
// purpose; under LeakSanitizer they are not the host's leaks.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace host {

bool writePng(const std::string& svg, const std::string& pngPath, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
  if (!handle) {
    error = std::string("the SVG does not parse: ") + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return false;
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 || height < 1) {
    g_object_unref(handle);
    error = "the SVG has no size in pixels";
    return false;
  }
  // Rounding up keeps a partial last pixel: a width of 100.5 gets 101 columns, while the viewport
  // stays at 100.5 so the drawing is not stretched.
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport = {0, 0, width, height};
  // `gerror` is still null here because loading succeeded; GLib requires that before it is passed
  // on again.
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  cairo_destroy(cr);
  bool ok = false;
  if (!drawn) {
    error = std::string("the SVG does not render: ") + (gerror ? gerror->message : "unknown error");
  } else if (cairo_surface_write_to_png(surface, pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + pngPath;
  } else {
    ok = true;
  }
  if (gerror) g_error_free(gerror);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return ok;
}

}  // namespace host

/*
 * Allocates zero-filled bitmaps and writes RGBA pixels as a PNG through cairo. WritePng checks the
 * size, premultiplies the pixels into a cairo surface, then streams the encoded bytes through a
 * callback into a file it opened itself, keeping the first cause of failure for the message.
 */
#include "engine/render/image.h"

#include <cairo.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace pg {

Image Image::Blank(int width, int height, int channels) {
  Image img;
  img.width = width;
  img.height = height;
  img.channels = channels;
  img.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels),
                    0);
  return img;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    if (error) *error = "no pixels to write";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Surface rows are spaced by cairo's stride, in bytes, which may exceed width * 4, while the
    // input rows are packed tightly.
    auto* out = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const uint8_t* in = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      uint32_t r = in[0], g = in[1], b = in[2], a = in[3];
      // Cairo keeps premultiplied native-endian ARGB.
      r = r * a / 255;
      // Integer division rounds down: a channel of 200 at alpha 128 becomes 100.
      g = g * a / 255;
      b = b * a / 255;
      out[x] = (a << 24) | (r << 16) | (g << 8) | b;
      in += 4;
    }
  }
  cairo_surface_mark_dirty(surface);
  // Our own file, so a failure can say the system's reason (cairo only says "write error").
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    cairo_surface_destroy(surface);
    return false;
  }
  struct Sink {
    FILE* file;
    int error = 0;
  } sink{file};
  cairo_status_t status = cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* bytes, unsigned int length) {
        auto* s = static_cast<Sink*>(closure);
        if (std::fwrite(bytes, 1, length, s->file) == length) return CAIRO_STATUS_SUCCESS;
        // Saved at once, because later library calls may overwrite errno before the message is
        // built.
        s->error = errno;
        return CAIRO_STATUS_WRITE_ERROR;
      },
      &sink);
  cairo_surface_destroy(surface);
  // fclose flushes buffered bytes, so a full disk may show up only here. It stands first in the
  // condition so the file is closed even when writing has already failed, and an earlier error is
  // kept.
  if (std::fclose(file) != 0 && sink.error == 0 && status == CAIRO_STATUS_SUCCESS) {
    sink.error = errno;
    status = CAIRO_STATUS_WRITE_ERROR;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error)
      *error = "cannot write " + path + ": " +
               (sink.error ? std::strerror(sink.error) : cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace pg

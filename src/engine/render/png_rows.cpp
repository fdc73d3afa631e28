/*
 * Reads a PNG in memory through libpng, row by row, as eight-bit RGBA. The constructor reads the
 * header and sets up the conversions; Next then gives one row a call, in a buffer that the
 * following call overwrites.
 */
#include "engine/render/png_rows.h"

#include <png.h>

namespace veyra {

// The library reports an error by jumping back to the last setjmp.
PngRows::PngRows(std::string_view bytes)
    : unread_(bytes),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
      info_(png_create_info_struct(png_)) {
  if (!info_) return;
  if (setjmp(png_jmpbuf(png_))) return;
  png_set_read_fn(png_, &unread_, [](png_structp png, png_bytep out, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below finds all the bytes asked for.
    if (count > unread.size()) png_error(png, "the file ends early");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(out), count));
  });
  png_read_info(png_, info_);
  // Interlaced rows arrive over several passes, which Next does not gather.
  if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return;
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
  // Must precede png_get_rowbytes, which then counts four bytes a pixel.
  png_read_update_info(png_, info_);
  width_ = static_cast<int>(png_get_image_width(png_, info_));
  height_ = static_cast<int>(png_get_image_height(png_, info_));
  row_.resize(png_get_rowbytes(png_, info_));
}

PngRows::~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

const std::uint8_t* PngRows::Next() {
  if (setjmp(png_jmpbuf(png_))) return nullptr;
  png_read_row(png_, row_.data(), nullptr);
  return row_.data();
}

}  // namespace veyra

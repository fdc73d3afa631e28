// Reads a PNG a row at a time, so that a large picture never has to lie in memory at its full size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace veyra {

class PngRows {
 public:
  /// The bytes must outlive it. An interlaced picture counts as unreadable; the asset build makes none.
  explicit PngRows(std::string_view bytes);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  /// 0 when it is unreadable.
  int width() const { return width_; }
  int height() const { return height_; }
  /// The next row as RGBA, or none when the picture is damaged there.
  const std::uint8_t* Next();

 private:
  std::string_view unread_;
  png_struct_def* png_;
  png_info_def* info_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> row_;
};

}  // namespace veyra

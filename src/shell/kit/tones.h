// The colours that each tone of the kit stands for.
#pragma once

#include "shell/kit/kit.h"

namespace veyra::kit {

struct ToneColors {
  Color face;
  Color lip;
  Color ink;
};

constexpr ToneColors ColorsOf(Tone tone) {
  constexpr ToneColors kColors[] = {
      {Color::Hex(0xFFFCF4), theme::kCardEdge, theme::kInk}, {theme::kGold, Color::Hex(0xD18F1F), theme::kInk},
      {theme::kTeal, Color::Hex(0x1C9E92), theme::kInk},     {theme::kCoral, Color::Hex(0xCC4A62), theme::kInk},
      {Color::Hex(0x8650EB), Color::Hex(0x5B31AE), kWhite},  {theme::kHeader, Color::Hex(0x2A2475), kWhite},
  };
  return kColors[static_cast<int>(tone)];
}

}  // namespace veyra::kit

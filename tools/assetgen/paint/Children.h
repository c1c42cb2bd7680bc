#pragma once
#include <cairo.h>

#include "Style.h"

// The boy and the girl who stand for the trainees on the profile pictures and
// the choice buttons. Each is a head and shoulders: the head, about 80 units
// across with the hair, is centred on the origin and the shoulders reach well
// below 50 units, so a picture clips them to its own frame. Small pictures
// paint them through Filters::PaintFiner so the outlines stay light.
namespace Children {

// The soft colours each of them is shown on, wherever they appear.
inline constexpr style::Colour kBoyBackground = style::Rgb(0xA9DCF7);
inline constexpr style::Colour kGirlBackground = style::Rgb(0xFBC6DA);

void Boy(cairo_t* cr);
void Girl(cairo_t* cr);

}  // namespace Children

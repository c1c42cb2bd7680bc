#pragma once
#include <cairo.h>

#include "Style.h"

// The parts the program's windows are built from. A window picture is drawn
// over the screen with its corners see-through, so each window brings its own
// rounded body and its own soft shadow inside the picture's margin.
namespace Dialog {

// The deep blue every window is painted in: white lettering reads on it.
inline constexpr style::Colour kWindowColour = style::Rgb(0x2F67BE);

// A window's body: a soft shadow falling below it, a fill lit from above,
// a light inner rim and the outline.
void Window(cairo_t* cr, double x, double y, double width, double height, double radius,
            style::Colour colour);
// A light panel set into a window, a little sunk: behind lists and groups of buttons.
void Panel(cairo_t* cr, double x, double y, double width, double height, double radius,
           style::Colour colour);
// A dark slot sunk into the window, for a text field the program draws inside it.
void Slot(cairo_t* cr, double x, double y, double width, double height);

}  // namespace Dialog

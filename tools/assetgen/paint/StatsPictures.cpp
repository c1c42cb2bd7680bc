// The statistics screen's controls, on its plain white page: three square
// keys in the settings' family (save a floppy disk, print a printer with its
// page, export a sheet of numbers leaving with an arrow), the small week
// tabs and the two wider tabs that choose what the graphs show, each as a
// calm cream tab and a sunflower one for the chosen state. The program
// writes the tabs' captions on them, so they carry no lettering.
#include <string>

#include "Catalogue.h"
#include "Style.h"

using namespace style;

namespace {

constexpr int kKeySize = 48;
constexpr int kWeekWidth = 28, kTypeWidth = 92, kTabHeight = 22;

void Key(cairo_t* cr, Colour colour, void (*icon)(cairo_t*)) {
  RaisedButton(cr, 0, 0, kKeySize, kKeySize, 11, colour, [icon](cairo_t* c) {
    cairo_scale(c, 0.85, 0.85);
    icon(c);
  });
}

// --- the symbols, each in the 100-unit box of a key face ----------------------------------

void Floppy(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -38, -40);
  cairo_line_to(cr, 28, -40);
  cairo_line_to(cr, 40, -28);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, -38, 40);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x3A4A6B));
  // The metal shutter with its window, and the white label.
  RoundedRectPath(cr, -22, -40, 42, 26, 3);
  FillOutlined(cr, palette::kSilver, 2);
  RoundedRectPath(cr, 4, -35, 9, 16, 2);
  SetColour(cr, Rgb(0x3A4A6B));
  cairo_fill(cr);
  RoundedRectPath(cr, -28, 2, 58, 32, 4);
  FillOutlined(cr, palette::kWhite, 2);
  for (const double y : {12.0, 22.0}) {
    cairo_move_to(cr, -20, y);
    cairo_line_to(cr, 22, y);
  }
  SetColour(cr, palette::kCoral);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void PrinterIcon(cairo_t* cr) {
  // The page going in at the back, the body, then the page coming out with a graph on it.
  RoundedRectPath(cr, -24, -44, 48, 30, 2);
  FillOutlined(cr, palette::kWhite, 2);
  RoundedRectPath(cr, -42, -20, 84, 40, 8);
  FillOutlined(cr, palette::kSilver);
  EllipsePath(cr, 30, -8, 4, 4);
  SetColour(cr, palette::kLeaf);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -26, 8);
  cairo_line_to(cr, 26, 8);
  cairo_line_to(cr, 26, 44);
  cairo_line_to(cr, -26, 44);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
  cairo_move_to(cr, -18, 36);
  cairo_line_to(cr, -6, 24);
  cairo_line_to(cr, 4, 30);
  cairo_line_to(cr, 18, 16);
  SetColour(cr, palette::kBlue);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void TableSheet(cairo_t* cr) {
  RoundedRectPath(cr, -40, -42, 60, 80, 4);
  FillOutlined(cr, palette::kWhite, 2);
  // Rows and columns of a table, the header row coloured.
  cairo_rectangle(cr, -34, -36, 48, 12);
  SetColour(cr, palette::kSunflower);
  cairo_fill(cr);
  for (int row = 0; row < 5; ++row) {
    cairo_move_to(cr, -34, -24 + row * 12);
    cairo_line_to(cr, 14, -24 + row * 12);
  }
  for (const double x : {-18.0, -2.0}) {
    cairo_move_to(cr, x, -36);
    cairo_line_to(cr, x, 32);
  }
  SetColour(cr, Rgb(0x8A98A8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The arrow leaving the sheet.
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 10);
  cairo_line_to(cr, 22, 10);
  cairo_line_to(cr, 22, -2);
  cairo_line_to(cr, 44, 20);
  cairo_line_to(cr, 22, 42);
  cairo_line_to(cr, 22, 30);
  cairo_line_to(cr, 2, 30);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kLeaf, 2);
}

// A flat tab standing on a thin darker base, lighter at the top.
void Tab(cairo_t* cr, int width, bool chosen) {
  const Colour face = chosen ? palette::kSunflower : palette::kCream;
  RaisedButton(cr, 0, 0, width, kTabHeight, 7, face);
}

}  // namespace

void AddStatsPictures(PictureList& pictures) {
  pictures.Add("gfx/buttons/save.png", kKeySize, kKeySize,
               [](cairo_t* cr) { Key(cr, palette::kTeal, Floppy); });
  pictures.Add("gfx/buttons/print.png", kKeySize, kKeySize,
               [](cairo_t* cr) { Key(cr, palette::kBlue, PrinterIcon); });
  pictures.Add("gfx/buttons/export.png", kKeySize, kKeySize,
               [](cairo_t* cr) { Key(cr, palette::kViolet, TableSheet); });
  for (int chosen = 0; chosen < 2; ++chosen) {
    const std::string frame = std::to_string(chosen) + ".png";
    pictures.Add("gfx/buttons/weekbtn" + frame, kWeekWidth, kTabHeight,
                 [chosen](cairo_t* cr) { Tab(cr, kWeekWidth, chosen == 1); });
    pictures.Add("gfx/buttons/stattype" + frame, kTypeWidth, kTabHeight,
                 [chosen](cairo_t* cr) { Tab(cr, kTypeWidth, chosen == 1); });
  }
}

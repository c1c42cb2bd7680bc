// The aids the trainee's options switch on and off, each where the HUD draws it.
#include "training/TrainingHud.h"

#include <gtest/gtest.h>

#include "SceneTestBed.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "data/Options.h"

namespace {

// Each test writes its pictures into the folder, then loads the HUD from it and draws onto the
// bed's back buffer.
class TrainingHudTest : public testing::Test, protected SceneTestBed {
 protected:
  TrainingHudTest() {
    // The last three values give full or no red, green and blue, so each aid draws in a colour a
    // test can look for, such as red for the stop button.
    WritePicture(folder, "gfx/buttons/stop.png", 64, 64, 1, 0, 0);
    WritePicture(folder, "gfx/interface/extramarker.png", 40, 40, 0, 1, 0);
    WritePicture(folder, "gfx/interface/showcorrect0.png", 50, 50, 1, 1, 0);
    WritePicture(folder, "gfx/visual/visualframe.png", 150, 80, 0, 1, 1);
    WritePicture(folder, "gfx/interface/help.png", 64, 64, 0, 0, 1);
    WritePicture(folder, "gfx/interface/rabbit/rabbit00.png", 120, 200, 1, 0, 1);
  }
  // The colour at (x, y) after the HUD drew in phase over black.
  uint32_t Shown(const TrainingHud& hud, const Options& options, int phase, int x, int y) {
    // Painting black first means a pixel still black after the draw shows that nothing covered it.
    cairo_set_source_rgb(back.Graphics(), 0, 0, 0);
    cairo_paint(back.Graphics());
    hud.Draw({.phase = phase}, options);
    return PixelAt(back.Bitmap(), x, y);
  }

  TestFolder folder;
};

TEST_F(TrainingHudTest, EachAidShowsOnlyWhileItsOptionIsOn) {
  constexpr uint32_t kBlack = 0xFF000000;
  const struct {
    int Options::*option;
    int phase;
    int x, y;
    uint32_t colour;
  } cases[] = {
      {&Options::usestop, 0, 40, 50, 0xFFFF0000},        // the stop button before the start
      {&Options::extraframe, 3, 320, 320, 0xFF00FF00},   // the marker on the pointer
      {&Options::showcorrect, 7, 420, 320, 0xFFFFFF00},  // the right answer after a wrong one
      {&Options::visual, 3, 628, 515, 0xFF00FFFF},       // the visual cue's frame
  };
  // The item the correct-answer mark is drawn over; the showcorrect case samples (420, 320) inside
  // it.
  Sprite item;
  item.SetPosition(400, 300);
  item.SetSize(40, 40);
  for (const auto& c : cases) {
    // Each case runs with its option on, then off, when the pixel must stay black.
    for (const int on : {1, 0}) {
      Options options;
      // Only this case's option is set; the setup below loads and shows every aid alike, so the
      // option alone decides.
      options.*c.option = on;
      TrainingHud hud;
      hud.Load(back.Graphics(), options, 0);
      hud.LoadVisualCue(back.Graphics(), L"english", L"cans", true);
      hud.extraMarker.visible = true;
      hud.extraMarker.SetPosition(300, 300);
      hud.MarkCorrect(&item);
      EXPECT_EQ(Shown(hud, options, c.phase, c.x, c.y), on ? c.colour : kBlack)
          << c.x << "," << c.y << " on " << on;
    }
  }
}

TEST_F(TrainingHudTest, TheRabbitHelpsUnlessItIsOffOrTheTraineeIsASenior) {
  const struct {
    int userabbit, senior;
    bool rabbit;
  } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
  for (const auto& c : cases) {
    Options options;
    options.userabbit = c.userabbit;
    options.senior = c.senior;
    TrainingHud hud;
    hud.Load(back.Graphics(), options, 0);
    EXPECT_EQ(hud.rabbit, c.rabbit);
    EXPECT_EQ(Shown(hud, options, 0, 700, 500), c.rabbit ? 0xFFFF00FF : 0xFF000000);
    // Without the rabbit, the help picture draws in blue at (700, 540) while (700, 500) stays
    // black.
    EXPECT_EQ(Shown(hud, options, 0, 700, 540), c.rabbit ? 0xFFFF00FF : 0xFF0000FF);
  }
}

}  // namespace

// Loads any bytes as a diploma file and places its stickers on a diploma as
// the diploma printer does (small one-colour pictures stand in for the real
// ones), paints it, saves the stickers and checks that loading the saved file
// places the same stickers at the same spots.
#include <string>
#include <vector>

#include "FuzzBed.h"
#include "SceneTestBed.h"
#include "TestPictures.h"
#include "data/Profile.h"
#include "screens/Diploma.h"

namespace {

constexpr int kKind = 0;

// The diploma's pictures, written once for the run: a background and stickers
// of which one is wider than the column shows.
SceneTestBed& Bed() {
  static SceneTestBed* bed = [] {
    TestFolder& folder = fuzz::Folder();
    const std::string pictures = "gfx/diploma/" + std::to_string(kKind) + "/";
    WritePicture(folder, pictures + "background.png", 120, 160, 0, 1, 0);
    WritePicture(folder, pictures + "item00.png", 20, 20, 1, 0, 0);
    WritePicture(folder, pictures + "item01.png", 30, 10, 0, 0, 1);
    WritePicture(folder, pictures + "item02.png", 200, 40, 1, 1, 0);
    return new SceneTestBed;
  }();
  return *bed;
}

std::vector<DiplomaSticker> Read(const Profile& profile, size_t count) {
  std::vector<DiplomaSticker> stickers(count);
  fuzz::Require(profile.ReadDiploma(kKind, stickers), "an existing diploma file was not read");
  return stickers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SceneTestBed& bed = Bed();
  fuzz::WriteInput("data/profiles/Fuzz." + std::to_string(kKind) + "dp", data, size);
  Profile profile;
  profile.name = L"Fuzz";

  CDiploma diploma(bed.services);
  diploma.SetEmbedded();
  diploma.Load(bed.back.Graphics(), bed.back.Bitmap(), &profile);
  diploma.SetUpDiploma(kKind);
  diploma.PaintDiploma(bed.back.Graphics());
  const Sprite& background = diploma.Background();
  const auto count = static_cast<size_t>(diploma.StickerCount());
  fuzz::Require(count == 3, "the stand-in stickers were not all found");

  const std::vector<DiplomaSticker> first = Read(profile, count);
  for (size_t i = 0; i < count; ++i) {
    fuzz::Require(diploma.IsPlaced(static_cast<int>(i)) == first[i].placed,
                  "the diploma places other stickers than its file");
    if (!first[i].placed) continue;
    const Sprite& sticker = diploma.StickerSprite(static_cast<int>(i));
    fuzz::Require(sticker.x >= background.x && sticker.y >= background.y &&
                      sticker.x <= background.x + background.width &&
                      sticker.y <= background.y + background.height,
                  "a placed sticker lies off the diploma");
  }
  diploma.ReleaseStickers();

  fuzz::Require(profile.WriteDiploma(kKind, first), "the diploma could not be saved");
  const std::vector<DiplomaSticker> second = Read(profile, count);
  for (size_t i = 0; i < count; ++i) {
    fuzz::Require(first[i].placed == second[i].placed, "sticker placed or not");
    fuzz::Require(!first[i].placed || (fuzz::SameStoredReal(first[i].x, second[i].x) &&
                                       fuzz::SameStoredReal(first[i].y, second[i].y)),
                  "sticker spot");
  }
  return 0;
}

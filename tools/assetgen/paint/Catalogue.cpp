/*
 * Gathers every picture into one PictureList by passing the same list to each scene's Add function
 * in turn, in the fixed order below, and returns the filled list.
 */
#include "Catalogue.h"

PictureList AllPictures() {
  PictureList pictures;
  AddSplashPictures(pictures);
  AddLoginPictures(pictures);
  AddNewProfilePictures(pictures);
  AddCansPictures(pictures);
  AddTreasurePictures(pictures);
  AddGhostHousePictures(pictures);
  AddNumberTestPictures(pictures);
  AddSpacePictures(pictures);
  AddCirclePictures(pictures);
  AddMenuPictures(pictures);
  AddHudPictures(pictures);
  AddParisWheelPictures(pictures);
  AddThePondPictures(pictures);
  AddSettingsPictures(pictures);
  AddZooPictures(pictures);
  AddPaintPictures(pictures);
  AddDiplomaPictures(pictures);
  AddStatsPictures(pictures);
  return pictures;
}

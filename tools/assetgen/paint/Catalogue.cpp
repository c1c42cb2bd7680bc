#include "Catalogue.h"

PictureList AllPictures() {
  PictureList pictures;
  AddSplashPictures(pictures);
  AddLoginPictures(pictures);
  AddNewProfilePictures(pictures);
  AddCansPictures(pictures);
  AddMenuPictures(pictures);
  AddHudPictures(pictures);
  AddSettingsPictures(pictures);
  return pictures;
}

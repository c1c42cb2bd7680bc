#include "Catalogue.h"

PictureList AllPictures() {
  PictureList pictures;
  AddSplashPictures(pictures);
  AddLoginPictures(pictures);
  AddNewProfilePictures(pictures);
  AddCansPictures(pictures);
  AddSpacePictures(pictures);
  AddCirclePictures(pictures);
  AddMenuPictures(pictures);
  AddHudPictures(pictures);
  return pictures;
}

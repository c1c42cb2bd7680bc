#include "Catalogue.h"

PictureList AllPictures() {
  PictureList pictures;
  AddSplashPictures(pictures);
  AddLoginPictures(pictures);
  AddNewProfilePictures(pictures);
  return pictures;
}

#include "Catalogue.h"

PictureList AllPictures() {
  PictureList pictures;
  AddSplashPictures(pictures);
  return pictures;
}

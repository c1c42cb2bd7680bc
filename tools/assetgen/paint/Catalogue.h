#pragma once
#include "PictureList.h"

// Every picture the program loads. Each scene has its own file that adds its
// pictures; a new scene adds its function here and a line to AllPictures.
void AddSplashPictures(PictureList& pictures);
void AddLoginPictures(PictureList& pictures);
void AddNewProfilePictures(PictureList& pictures);
void AddCansPictures(PictureList& pictures);
void AddTreasurePictures(PictureList& pictures);
void AddGhostHousePictures(PictureList& pictures);
void AddNumberTestPictures(PictureList& pictures);
void AddSpacePictures(PictureList& pictures);
void AddCirclePictures(PictureList& pictures);
void AddMenuPictures(PictureList& pictures);
void AddHudPictures(PictureList& pictures);
void AddParisWheelPictures(PictureList& pictures);
void AddThePondPictures(PictureList& pictures);
void AddSettingsPictures(PictureList& pictures);
void AddZooPictures(PictureList& pictures);
void AddPaintPictures(PictureList& pictures);
void AddDiplomaPictures(PictureList& pictures);
void AddStatsPictures(PictureList& pictures);

PictureList AllPictures();

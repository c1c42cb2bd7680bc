/*
 * Checks the password screen over a stored profile "Lo" whose password is "Secret". Only the exact
 * text leads to the afterPassword scene; when that scene is Login, the match deletes the profile's
 * files. It also checks Enter, Escape and Cancel, and the field's drawing. TryPassword types,
 * calls MouseDown on OK directly and returns what Update gives. The field keeps its text between
 * tries, so tests erase it with Back.
 */
#include "screens/EnterPassword.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProfileScreenTestBed.h"

namespace {

namespace fs = std::filesystem;

// The background is 410 x 150, so it starts at (195, 225).
constexpr int kCancelX = 195 + 260 + 27, kOkX = 195 + 325 + 27, kButtonY = 225 + 45 + 27;

class EnterPasswordTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  // The profile is stored and then loaded, so the screen has a password to compare against.
  EnterPasswordTest() {
    StoreProfile(L"Lo", L"Secret");
    profile.name = L"Lo";
    profile.Load(true, true, true);
  }
  // Types into the field, which has the keyboard from the start, and presses OK.
  SceneId TryPassword(CEnterPassword& scene, const std::string& typed) {
    platform.TypeText(typed);
    DeliverInput();
    scene.MouseDown(0, kOkX, kButtonY);
    return scene.Update();
  }
};

TEST_F(EnterPasswordTest, OnlyTheExactPasswordLeadsOn) {
  auto scene = Open<CEnterPassword>({.afterPassword = Scene::Menu, .showDayLabel = true});
  EXPECT_EQ(TryPassword(*scene, ""), Scene::Stay);
  EXPECT_EQ(TryPassword(*scene, "secret"), Scene::Stay);
  // After "" and "secret" the field holds six letters, and six Backs clear them. The Backs are
  // delivered together with the next typed text.
  for (int i = 0; i < 6; ++i) platform.PressKey(Key::Back);
  EXPECT_EQ(TryPassword(*scene, "Secret "), Scene::Stay);
  platform.PressKey(Key::Back);
  DeliverInput();
  // One Back removes the trailing space, leaving exactly "Secret" before OK is pressed.
  EXPECT_EQ(TryPassword(*scene, ""), Scene::Menu);
  EXPECT_TRUE(fs::exists("data/profiles/Lo.pro")) << "a login deletes nothing";
  EXPECT_TRUE(scene->ArgumentsForNext().showDayLabel) << "handed on to the menu";
}

TEST_F(EnterPasswordTest, AfterADeletionTheRightPasswordDeletesTheProfile) {
  auto scene = Open<CEnterPassword>({.afterPassword = Scene::Login});
  EXPECT_EQ(TryPassword(*scene, "Secret"), Scene::Login);
  EXPECT_FALSE(fs::exists("data/profiles/Lo.pro"));
  EXPECT_FALSE(fs::exists("data/profiles/Lo.sta"));
  // The deletion also resets the in-memory profile's name.
  EXPECT_EQ(profile.name, L"Noname");
}

TEST_F(EnterPasswordTest, EnterConfirmsEscapeAndCancelGoBack) {
  auto scene = Open<CEnterPassword>({.afterPassword = Scene::Menu});
  platform.TypeText("Secret");
  platform.PressKey(Key::Return);
  DeliverInput();
  EXPECT_EQ(scene->Update(), Scene::Menu);

  // Reassigning opens a fresh screen with default arguments, which go back to Login.
  scene = Open<CEnterPassword>();
  platform.PressKey(Key::Escape);
  DeliverInput();
  EXPECT_EQ(scene->Update(), Scene::Login);

  scene = Open<CEnterPassword>();
  scene->MouseDown(0, kCancelX, kButtonY);
  EXPECT_EQ(scene->Update(), Scene::Login);
}

TEST_F(EnterPasswordTest, ShowsThePromptAndTheFieldOverItsPicture) {
  auto scene = Open<CEnterPassword>();
  platform.TypeText("W");
  DeliverInput();
  scene->Draw();
  // The field is at (265, 285), 125 x 25: white, with the dark letter in it.
  EXPECT_EQ(PixelAt(back.Bitmap(), 265 + 100, 285 + 12), 0xFFFFFFFFu);
  bool dark = false;
  // The test looks for any pure black pixel in the field's first 20 columns on this row, so it
  // does not depend on exactly where the letter falls.
  for (int x = 265; x < 285; ++x) dark = dark || PixelAt(back.Bitmap(), x, 297) == 0xFF000000u;
  EXPECT_TRUE(dark);
}

}  // namespace

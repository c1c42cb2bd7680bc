#pragma once
#include <string>
#include <vector>

#include "app/GameBase.h"
#include "graphics/Sprite.h"

// Where a trainee picks a profile and logs in. The stored profiles are listed
// five at a time with their pictures and names; buttons log in (through the
// password screen when a password is set), create, delete and re-picture a
// profile, start the number test, page through the list, export every
// profile to another folder and end the program. Selecting a row only names
// the one Profile of the run; logging in loads the named profile into it.
// Keyboard and switch users step through the rows of the page and the buttons.
class CLogin : public CGameBase {
 public:
  static constexpr int kRowsPerPage = 5;

  explicit CLogin(const SceneServices& services);
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Read by tests: the listed names and the page shown.
  std::vector<std::wstring> RowNames() const;
  int Page() const { return page; }

 private:
  enum Button { kLogIn, kNewProfile, kDelete, kNewPicture, kNumberTest, kButtons };

  // One listed profile: its picture with its name beside it, cut to fit.
  struct Row {
    std::wstring name;
    Sprite sprite;
  };

  // The names of the stored profiles, from their ".pro" files.
  std::vector<std::wstring> ListedNames() const;
  void AddRow(const std::wstring& name);
  // The login's step time for one-switch scanning; 0 for none.
  int ScanSeconds() const;
  void LoadRowPicture(Row& row);
  void LayOut();
  void Select(const Row& row);
  void FillTargetRing();
  Row* FindRow(const std::wstring& name);

  void LogIn();
  void DeleteSelected();
  void ChangePicture();
  void ExportProfiles();

  Sprite backdrop, window, marker, endButton, exportButton, pageUp, pageDown;
  Sprite buttons[kButtons];
  std::vector<Row> rows;
  int page = 0;
};

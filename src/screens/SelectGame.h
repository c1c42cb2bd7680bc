#pragma once
#include <array>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "screens/GameCards.h"

// Chooses which of the nine games belong to the trainee's daily plan. The
// cards are the menu's; a click takes a game out of the plan (after a
// question) or puts it back, in step with the games played furthest. The
// last game of the plan stays in it, so the menu always has a game to offer.
// Leaving the screen stores the plan.
class CSelectGame : public CGameBase {
 public:
  explicit CSelectGame(const SceneServices& services);
  // Stores the plan and the days of any game put back.
  ~CSelectGame() override;

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;

  // Read by tests.
  const Sprite& Card(int game) const { return cards[game - 1]; }

 private:
  // The first card under the pointer, 0 for none.
  int GameAt(int x, int y) const;
  void Toggle(int game);
  bool InPlan(int game) const;
  int GamesInPlan() const;

  std::array<Sprite, GameCards::kGames> cards;
  Sprite stopButton, outOfPlan;
  SoundSet refused;
};

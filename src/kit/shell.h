#pragma once

#include "common/module.h"
#include "ui/chrome.h"

namespace verbolina {

// How one module's sound switch differs from the others'.
struct SoundRules {
  // Where the switch takes its state from when it is placed.
  enum class Reads { volume, audioFlag, volumeOrProfile, profile };
  // The key of the module's own record that a press writes: `audio` (1 on) or `mute` (1 off).
  enum class OwnKey { none, audio, mute };
  // What keeps `playSound` from playing at all; otherwise only the global volume silences it.
  enum class Gate { none, ownMute, profileMute };

  Reads reads = Reads::volume;
  OwnKey ownKey = OwnKey::none;
  bool pressWritesProfile = false;
  Gate gate = Gate::none;
  SwitchOff silent = SwitchOff::showsState2;  // how the switch shows that the sound is off
  bool onTap = false;                         // acts on a whole tap rather than on the press
};

// The switch of modules that follow the profile alone.
inline constexpr SoundRules hostMuteSwitch{.reads = SoundRules::Reads::profile,
                                           .pressWritesProfile = true,
                                           .gate = SoundRules::Gate::profileMute,
                                           .silent = SwitchOff::dims};

// What the games' shells have in common: sound, the running total, the ways to the host, and the pieces that
// make their menus and results look alike.
class Shell : public Module {
 public:
  Shell(const ModuleContext& context, int gameID, const std::string& recordName, SoundRules soundRules);

  void playSound(const Sound& sound, double volume = 1, int loops = 0, int startMs = 0);
  void stopSounds() { services.speaker.stopAll(); }
  // Places the sound switch on `parent`, and brings the profile's `mute` into line with it.
  Button& setMute(Clip& parent, std::string name = "btnMute", Rect box = layout::topRight(0));

  void submitSc(int score) { hlavni.submit(score, gameID, gameMode); }
  void showRes(int mode) { hlavni.showRes({gameID, mode}); }
  void goHlavni() { hlavni.ukonci(); }
  void checkTotal() override;

  // The colours of text that lies directly on the ground.
  Color ink() const { return palette::inkOn(ground()); }
  Color quietInk() const { return palette::quietInkOn(ground()); }

 protected:
  // Sets `audio`, the global volume and the look of the switch; stores nothing.
  void setAudio(bool on);
  // Silences the module when the profile says so.
  void followProfile();
  // Silences the module when its own key says so.
  void followOwnKey();

  std::string storedNick() const { return sopic["nick"].text().value_or("GUEST"); }

  // A screen that plays with the dictionary. Entered before the words have all come, it shows how far they
  // have come, with a way out to `menu`, and sets itself up as soon as they are whole.
  void definePlay(const std::string& label, Action setUp, std::string menu = "menu");

  // A handler that goes to a screen.
  Action goes(std::string label) {
    return [this, label] { gotoScreen(label); };
  }

  // `btnQuit`, the game's title in tiles from `y` down, and its line, which is returned; 96 high in all.
  TextField& addMenuHead(double y = 88);
  // A wide button that starts a mode, with a button for the mode's leaderboard at its side.
  Button& addMode(Rect row, std::string name, const ButtonLook& look, std::string resultsName, int mode);
  Button& addResultsButton(std::string name, Rect box, int mode);
  // The bar of the running total, which is the record's `key`: `tf_overall`, `btnSubmit`, and a button for
  // the board of totals unless `resultsName` is empty.
  void addTotal(const std::string& key, std::string resultsName = "btnRes100", Rect box = layout::bottom);

  bool audio = true;
  int overall = 0;
  Ref<Button> btnQuit;

 private:
  void mute();
  void showSwitch();
  void submitTotal();

  SoundRules soundRules;
  bool switchPressed = false;
  Ref<Button> btnMute, btnSubmit;
};

}  // namespace verbolina

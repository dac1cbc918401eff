/*
 * Builds what the game shells share: the sound switch, the head and mode rows of a menu, the total
 * bar, and a play screen that waits for the dictionary. Sound state lives in `audio`, and
 * `setAudio` is the one place that changes it, along with the global volume and the switch. The
 * `SoundRules` given at construction decide where that state is read from and which stored keys a
 * press writes. The total bar works from `overall`, which `addTotal` reads from the record once
 * and the submit button then sends.
 */
#include "kit/shell.h"

#include "kit/words_wait.h"

namespace verbolina {

using Reads = SoundRules::Reads;
using OwnKey = SoundRules::OwnKey;
using Gate = SoundRules::Gate;

Shell::Shell(const ModuleContext& context, int gameID, const std::string& recordName, SoundRules soundRules)
    : Module(context, gameID, recordName), soundRules(soundRules) {}

void Shell::playSound(const Sound& sound, double volume, int loops, int startMs) {
  // With `Gate::none` a sound is started even while the switch is off, and only the zero volume
  // keeps it from being heard.
  if (soundRules.gate == Gate::ownMute && sopic.number("mute") == 1) return;
  if (soundRules.gate == Gate::profileMute && hlavni.muted()) return;
  services.speaker.play(sound, {volume, loops, startMs});
}

// `btnMute` has to be set before `setAudio` runs, or the new button would not get its first look.
// The profile is brought into line here even when `pressWritesProfile` is false; that rule
// concerns presses only.
Button& Shell::setMute(Clip& parent, std::string name, Rect box) {
  btnMute = parent.add<Button>(std::move(name), box, {.icon = Icon::volume_up});
  const TouchHandler press = [this] { mute(); };
  soundRules.onTap ? btnMute->onTap(press) : btnMute->onDown(press);

  switch (soundRules.reads) {
    case Reads::volume: setAudio(!services.speaker.silent()); break;
    // Keeps the current `audio`, so a silence set earlier by `followOwnKey` or `followProfile`
    // carries over to the switch.
    case Reads::audioFlag: setAudio(audio); break;
    case Reads::volumeOrProfile: setAudio(!services.speaker.silent() && !hlavni.muted()); break;
    case Reads::profile: setAudio(!hlavni.muted()); break;
  }
  hlavni.setMuted(!audio);
  return *btnMute;
}

void Shell::mute() {
  setAudio(!audio);
  switchPressed = true;
  // The two keys have opposite senses: turning the sound off stores 0 under `audio` but 1 under
  // `mute`.
  if (soundRules.ownKey == OwnKey::audio) sopic.set("audio", audio ? 1 : 0);
  if (soundRules.ownKey == OwnKey::mute) sopic.set("mute", audio ? 0 : 1);
  if (soundRules.pressWritesProfile) hlavni.setMuted(!audio);
}

void Shell::setAudio(bool on) {
  audio = on;
  services.speaker.setVolume(on ? 1 : 0);
  // The sound can be set before a switch has been placed; then only the flag and the volume
  // change.
  if (btnMute) showSwitch();
}

void Shell::showSwitch() { btnMute->showSwitch(audio, Icon::volume_up, Icon::volume_off, soundRules.silent); }

void Shell::followProfile() {
  // After a press it is the profile that lags behind, and following it would undo the player's choice.
  if (hlavni.muted() && !switchPressed) setAudio(false);
}

void Shell::followOwnKey() {
  if (soundRules.ownKey == OwnKey::audio ? sopic["audio"].number() == 0 : sopic["mute"].number() == 1)
    setAudio(false);
}

void Shell::definePlay(const std::string& label, Action setUp, std::string menu) {
  // The screen is entered twice when the words are late: first it shows the wait, whose callback
  // goes to the same label again, and then `arrival().whole` holds and `setUp` runs.
  defineScreen(label, [this, label, setUp = std::move(setUp), menu = std::move(menu)] {
    if (services.words.arrival().whole) return setUp();
    addExit(*this, "btnExit", goes(menu));
    setMute(*this);
    add<WordsWait>("mcWordsWait", services.words, info, [this, label] { gotoScreen(label); });
  });
}

TextField& Shell::addMenuHead(double y) {
  btnQuit = addExit(*this, "btnQuit", [this] { goHlavni(); });
  addTileTitle(*this, "logo", layout::band(y, 64), info.title, info.accent);
  TextField& line = addCaption(*this, "tf_line", layout::band(y + 74, 22), info.line);
  line.setColor(quietInk());
  return line;
}

Button& Shell::addMode(Rect row, std::string name, const ButtonLook& look, std::string resultsName,
                       int mode) {
  constexpr double side = 60;
  // The two buttons fill the row exactly: the start button gives up 60 and one gap, and the
  // results button ends at the row's right edge.
  Button& start =
      add<Button>(std::move(name), {row.x, row.y, row.width - side - layout::gap, row.height}, look);
  addResultsButton(std::move(resultsName), {row.right() - side, row.y, side, row.height}, mode);
  return start;
}

Button& Shell::addResultsButton(std::string name, Rect box, int mode) {
  Button& button = add<Button>(std::move(name), box, {.icon = Icon::emoji_events});
  button.onDown([this, mode] { showRes(mode); });
  return button;
}

void Shell::addTotal(const std::string& key, std::string resultsName, Rect box) {
  overall = sopic.number(key);
  addPanel(*this, box);
  add<TextField>("tf_overall", {box.x + 16, box.y, box.width - 128, box.height},
                 {.text = numbered("CELKEM: ", overall), .size = 16, .align = Align::left});
  // With both buttons, the results button spans 52 to 8 from the right edge and the submit button
  // 104 to 60, while the text ends at 112.
  Rect place = Rect::around({box.right() - 30, box.centre().y}, 44, 46);
  if (!resultsName.empty()) {
    addResultsButton(std::move(resultsName), place, LeaderboardKey::totalMode);
    place.x -= 52;
  }
  btnSubmit = add<Button>("btnSubmit", place, {.icon = Icon::upload, .color = palette::yellow});
  btnSubmit->onDown([this] { submitTotal(); });
  checkTotal();
}

void Shell::checkTotal() {
  // `checkTotal` can run in a module without the total bar, hence the test of `btnSubmit`. A total
  // must beat the stored `best`: with `best` 500, a total of 500 hides the button and 501 leaves
  // it.
  if (btnSubmit && sopic.number("best") >= overall) btnSubmit->setVisible(false);
}

void Shell::submitTotal() {
  // Has to come first, because `submitSc` passes on whatever `gameMode` holds.
  gameMode = LeaderboardKey::totalMode;
  submitSc(overall);
}

}  // namespace verbolina

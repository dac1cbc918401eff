/*
 * Provides the menu's options list and two small notices. The list is a clip with two states,
 * closed and open, rebuilt at each change from the settings and the profile. It hides the carousel
 * while open and shows it again on closing, and its choices act through the shell.
 */
#include "host/widgets.h"

#include "common/links.h"
#include "host/host_shell.h"

namespace verbolina {

OptionsMenu::OptionsMenu(HostShell& host) : host(host) { setState(1); }

void OptionsMenu::showMenu() {
  host.showCarousel(false);
  setState(2).raise();
}

void OptionsMenu::closeMenu() {
  host.showCarousel(true);
  setState(1);
}

void OptionsMenu::showState() {
  removeChildren();
  if (open()) addChoices();
  // Added last, so the toggle lies above the backdrop and the list can be closed again.
  add<Button>("btnClose", {menuRow.x, menuRow.y, 48, menuRow.height},
              {.icon = open() ? Icon::close : Icon::menu})
      .onDown([this] { open() ? closeMenu() : showMenu(); });
}

void OptionsMenu::addChoices() {
  const Settings& settings = host.services.settings;
  add<Backdrop>("blocker", palette::dim);
  // Added before the choices to lie beneath them; its box is set at the end, when their number is
  // known.
  Box& bc = add<Box>("bc", {}, {palette::panel, 22});
  // The choices stack upwards from the toggle.
  double top = menuRow.y - 18;
  // Each call moves up by 64 for a button 54 high, which leaves a gap of 10. The first one spans
  // from 82 to 28 above the row.
  const auto next = [&top] { return layout::band(top -= 64, 54).inset(16, 0); };

  add<Button>("btnQuit", next(), {"UKONČIT APLIKACI", Icon::power_settings_new}).onDown([this] {
    host.exitApp();
  });
  if (!settings.socialPage.empty())
    add<SocialPageButton>("btnF", next(), ButtonLook{"SLEDUJ NÁS", Icon::thumb_up}, host.services.device,
                          settings.socialPage);
  if (host.sopic.number("rated") != 1 && !settings.storeId.empty()) {
    Button& btnRate = add<Button>("btnRate", next(), {"OHODNOTIT", Icon::star});
    // The second face is the thanks. The shell ignores a press in that state, so the store opens
    // once, and the stored mark leaves the button out of later lists.
    btnRate.setFaces({{Icon::star}, {Icon::favorite, palette::quiet, "DĚKUJEME!"}});
    btnRate.onDown([this, &btnRate] { host.rate(btnRate); });
  }
  Button& btnMute = add<Button>("btnMute", next(), {"ZVUK", Icon::volume_up});
  btnMute.setFaces(
      {{Icon::volume_up, palette::green, "ZVUK ZAPNUT"}, {Icon::volume_off, palette::quiet, "ZVUK VYPNUT"}});
  // State 1 is the face for sound on, state 2 for sound off.
  btnMute.setState(host.muted() ? 2 : 1).onDown([this, &btnMute] { mute(btnMute); });

  top -= 16;
  // Reaches from 16 above the topmost choice to 12 above the menu row. The note over it ends
  // another 12 higher.
  bc.setBox(layout::band(top, menuRow.y - 12 - top));
  add<DismissiblePanel>("mcAbout", layout::band(top - 88, 76),
                        "SLOVA HLÍDÁ ČESKÝ SLOVNÍK SE DVĚMA MILIONY TVARŮ. VLASTNÍ JMÉNA NEPLATÍ.");
}

void OptionsMenu::mute(Clip& button) {
  host.setMuted(!host.muted());
  button.setState(host.muted() ? 2 : 1);
  // A volume left at 0 would make the next module's switch mute the profile again.
  if (!host.muted()) host.services.speaker.setVolume(1);
}

UpdateNotice::UpdateNotice() : Dialog("VÍTEJ VE VERBOLINĚ!", Icon::waving_hand) {
  paragraph(
      "ČEKÁ TU NA TEBE ŠESTNÁCT SLOVNÍCH HER. BODY ZE VŠECH SE TI SČÍTAJÍ A MŮŽEŠ JE POSLAT DO ŽEBŘÍČKU.");
  // Hides without removing, because the shell's Back key still asks whether the notice is visible.
  button("btn2", {.label = "JDEME NA TO", .color = palette::green}).onDown([this] { hide(); });
}

DismissiblePanel::DismissiblePanel(Rect box, std::string text) : Box(box, {palette::panel, 22}) {
  // The text ends 72 before the right edge and the button begins at 60, so 12 stay free between
  // them.
  add<TextField>("tf", {16, 6, width() - 88, height() - 12},
                 {std::move(text), 12, palette::quietText, Font::plain, Align::left, /*wrap=*/true});
  add<Button>("btnExit", {width() - 60, (height() - 46) / 2, 44, 46}, {.icon = Icon::close}).onUp([this] {
    closeMe();
  });
}

}  // namespace verbolina

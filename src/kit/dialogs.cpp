/*
 * Builds the dialogs that interrupt a game, each from paragraphs and buttons whose handlers the
 * caller supplies. ResumeDialog wraps its handlers so that it hides first; the other two pass
 * theirs on unchanged, so a handler that should close the dialog has to do so itself.
 */
#include "kit/dialogs.h"

namespace verbolina {

ResumeDialog::ResumeDialog(const std::string& saved, Action resume, Action restart)
    : Dialog("MÁŠ ROZEHRANOU HRU", Icon::save, palette::blue), tf_saved(paragraph(saved, "tf_saved")) {
  // Makes a handler that keeps its own copy of the choice. Hiding comes first, so the dialog is
  // already gone when the choice starts a game.
  const auto choosing = [this](Action choice) {
    return [this, choice] {
      hide();
      choice();
    };
  };
  button("btn1", {"POKRAČOVAT", Icon::play_arrow, palette::green}).onDown(choosing(std::move(resume)));
  button("btn2", {"NOVÁ HRA", Icon::replay}).onDown(choosing(std::move(restart)));
}

PauseDialog::PauseDialog(std::string resumeName, Action resume)
    : Dialog("PAUZA", Icon::pause_circle, palette::blue) {
  hidePlay();
  paragraph("HRA STOJÍ A PÍSMENA NA TEBE POČKAJÍ.");
  button(std::move(resumeName), {"HRÁT DÁL", Icon::play_arrow, palette::green}).onDown(std::move(resume));
}

// A pause offers only to play on until this or `addLeave` is called.
void PauseDialog::addEnd(std::string name, Action end) {
  button(std::move(name), {"UKONČIT HRU", Icon::flag}).onDown(std::move(end));
}

void PauseDialog::addLeave(std::string name, Action leave) {
  button(std::move(name), {"DO MENU BEZ BODŮ", Icon::home}).onDown(std::move(leave));
}

EndDialog::EndDialog(Action end, Action playOn, Action leave) : Dialog("UKONČIT HRU?", Icon::flag) {
  paragraph("BODY SE TI ZAPOČÍTAJÍ A MŮŽEŠ JE POSLAT DO ŽEBŘÍČKU.");
  button("btnYes", {"ANO, UKONČIT", Icon::flag, palette::yellow}).onDown(std::move(end));
  button("btnNo", {"HRÁT DÁL", Icon::play_arrow}).onDown(std::move(playOn));
  // With an empty action there is no third button, rather than one that does nothing.
  if (leave) button("btnMenu", {"DO MENU BEZ BODŮ", Icon::home}).onDown(std::move(leave));
}

}  // namespace verbolina

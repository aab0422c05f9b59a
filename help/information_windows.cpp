// SPDX-License-Identifier: MIT
#include "help/information_windows.h"

namespace graf {

// Closes only the help window; any open notes are closed afterwards, when helpClosed runs.
void InformationWindows::okPressed() { help_.closeHelp(); }

void InformationWindows::helpClosed() {
  // Reuses the OKÉ path, so the flag is cleared and the notes window closed in one step.
  if (notesShown_) okePressed();
}

void InformationWindows::dotPressed() {
  notesShown_ = true;
  notes_.showNotes();
}

void InformationWindows::okePressed() {
  notesShown_ = false;
  notes_.closeNotes();
}

}  // namespace graf

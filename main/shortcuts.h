// SPDX-License-Identifier: MIT
#pragma once
// The program's keyboard shortcuts: the keys of each main-window command and
// the line the help window's shortcut page gives it. The menu binds the keys;
// the help page lists the lines in this order.
#include <string>

namespace graf {

enum class ShortcutCommand {
  Help,
  Settings,
  SavePicture,
  SaveLoad,
  FunctionList,
  Linear,
  Quadratic,
  Vertex,
  Absolute,
  Plot,
  ClearFunctions,
  DeleteLast,
  ClearAll,
  Quit,
};

struct Shortcut {
  ShortcutCommand command;
  const char* keys;         // as Qt writes a key sequence in portable text: "Ctrl+S", "F5"
  const char* description;  // what the help page says it does
};

// In the order of the help page.
inline constexpr Shortcut kShortcuts[] = {
    {ShortcutCommand::Help, "F1", "Súgó"},
    {ShortcutCommand::Settings, "F2", "Beállítások"},
    {ShortcutCommand::SavePicture, "Ctrl+S", "Függvény mentése képként"},
    {ShortcutCommand::SaveLoad, "Ctrl+M", "Függvény mentése/töltése"},
    {ShortcutCommand::FunctionList, "Ctrl+F", "Függvényablak mutatása"},
    {ShortcutCommand::Linear, "Ctrl+1", "Elsőfokú függvény kiválasztása"},
    {ShortcutCommand::Quadratic, "Ctrl+2", "Másodfokú függvény kiválasztása"},
    {ShortcutCommand::Vertex, "Ctrl+3", "Másodfokú függvény második fajtájának kiválasztása"},
    {ShortcutCommand::Absolute, "Ctrl+4", "Abszolútértékes függvény kiválasztása"},
    {ShortcutCommand::Plot, "F5", "Függvény ábrázolása"},
    {ShortcutCommand::ClearFunctions, "F6", "Függvény(ek) törlése"},
    {ShortcutCommand::DeleteLast, "F7", "Utolsó függvény törlése"},
    {ShortcutCommand::ClearAll, "F8", "Mindent töröl"},
    {ShortcutCommand::Quit, "Alt+F4", "Kilépés"},
};

// The keys of a command.
constexpr const char* shortcutKeys(ShortcutCommand command) {
  for (const Shortcut& s : kShortcuts)
    if (s.command == command) return s.keys;
  return "";
}

// A line of the help page: "F5 - Függvény ábrázolása".
inline std::string shortcutLine(const Shortcut& s) { return std::string(s.keys) + " - " + s.description; }

}  // namespace graf

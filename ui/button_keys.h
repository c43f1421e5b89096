// Push buttons that act the moment their key goes down.
#pragma once

class QAbstractButton;
class QKeyEvent;

namespace gridora {

/// Makes the button act when its key is pressed, once per press (a held key is one press):
/// Enter or keypad Enter while it has the focus, in any window, and its shortcut or mnemonic
/// without the toolkit's 100 ms animated click before the action.
void ActOnKeyPress(QAbstractButton& button);

/// Runs the button's action at once and then draws it pressed for a moment, as a shortcut
/// shows which button it pressed. Nothing happens to a disabled button.
void PressAtOnce(QAbstractButton& button);

/// Whether a key is free of Ctrl, Alt and Meta (Super), which make it a shortcut; Shift, the
/// keypad and the third-level (AltGr) shift leave a key plain.
bool WithoutShortcutModifiers(const QKeyEvent& e);

} // namespace gridora

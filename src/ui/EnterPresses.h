// Enter and Return press a focused push button, as Space does: a desktop
// program's command buttons answer both keys. Outside a dialog Qt presses only
// auto-default buttons on Enter, and those also draw themselves as the
// window's default button, which the wizard's buttons are not.
#pragma once

class QPushButton;

namespace mirvex {

void PressOnEnter(QPushButton& button);

}  // namespace mirvex

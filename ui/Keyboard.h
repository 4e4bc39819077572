#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// Keyboard and screen-reader access for a program's window, applied to the whole window
// at once (SuiteApplication::run does it for every window when the program starts):
// - Tab visits the controls in the order they are seen: rows from top to bottom, each row
//   from left to right (a control belongs to the row whose first control's middle it
//   starts above). A colour indicator or image with a click event joins the chain; Space
//   or Enter clicks it.
// - Every button, check box and radio button with a caption gets Alt+letter: a letter of
//   its caption (the first letters of its words first, then the others; diacritics
//   dropped, so "Čas" gives C), unique in the window and not one of the window's own
//   mnemonics. In Czech and English its letter is underlined in the caption (an "&"
//   before it; scripts and --print-texts read the caption without it); the original
//   texts are left as they are. The accelerator is also shown in the control's tool
//   tip and its accessible description, and kept in its "accelerator" property
//   ("Alt+K"). Alt+letter moves the focus to it and clicks it, as a mouse click would.
// - Every control without an accessible name gets one: its caption; else the label it is
//   the buddy of, the label left of it on its row, or the label just above it; else its
//   group's title; else its object name.
void makeKeyboardFriendly(QWidget& window);

// The accelerator makeKeyboardFriendly gave the button ("Alt+K"), or "".
QString acceleratorOf(const QAbstractButton& button);

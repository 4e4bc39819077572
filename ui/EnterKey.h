#pragma once

#include <initializer_list>

class QAbstractButton;
class QWidget;

// Enter (or Return) in a field runs the command of the field's group: it clicks the
// group's button as the mouse would. The field is left first (its focus-leave event runs,
// a spin edit brings its text into its range), then the button is clicked, so its
// handler runs through the guard exactly as for a click. A disabled or hidden button
// ignores Enter; the focus goes back to the field afterwards, ready for the next text.
//   enterClicks(ButtonF, {EditFce, EditDefX1, EditDefX2});
// A field shared by several commands (one window for four kinds of curve) is left out:
// Enter there would have to guess.
void enterClicks(QAbstractButton* button, std::initializer_list<QWidget*> fields);

// The button Enter in `field` clicks, or null.
QAbstractButton* enterButtonOf(const QWidget* field);

// Enter pressed in `field` (the script's --enter): answers false when Enter there runs
// nothing.
bool pressEnter(QWidget* field);

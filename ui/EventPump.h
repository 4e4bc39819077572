#pragma once

class QTimer;

// How a running command hands control to the interface. Nested commands started during
// any wait below run inside it, through the guard, and share the program's state. With
// the script option --no-wait, pauses, timer waits and key waits take no time; the
// pictures are the same, and a pause still handles the events pending at its start
// (those it would handle at once), so that a test can act at an exact step.
namespace EventPump {

// Processes the pending events once and returns ("process the pending messages once").
void processPendingEvents();

// Pauses the command for `milliseconds` without busy waiting. Like a sleeping thread, it
// takes no clicks or keys meanwhile (they wait until the command ends or hands over
// control); windows are still painted. Negative or zero: returns at once.
void pause(int milliseconds);

// Pauses the command for `milliseconds` while handling every event, input included: for
// a long run of short pauses during which the windows must stay movable and closable (a
// window system's close request counts as user input). Other commands of the panel can
// run meanwhile, as during processPendingEvents. Negative or zero: returns at once.
void pauseHandlingEvents(int milliseconds);

// Sets `keyAwaited` and handles events until it is false again: the plane window's key
// handler clears it on any key pressed while the plane window has the focus. A script
// answers the wait with its next --key action, --no-wait at once.
void waitForKey(bool& keyAwaited);

// Handles events until `tickSeen` is true; the timer's own handler sets it. Under
// --no-wait the timer fires at once (its timeout signal is emitted here, so its handler
// runs as on a real tick). The caller clears `tickSeen` before, as its algorithm says.
void waitForTick(QTimer& timer, const bool& tickSeen);

// Whether --no-wait is in force now.
bool noWait();

}  // namespace EventPump

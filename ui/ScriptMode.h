#pragma once

// The script mode shared by every program (options carried out in order once the windows
// exist; the program exits after the last unless --stay is among them):
//   --set NAME=TEXT      type TEXT into the edit field, combo box or spin edit NAME (its change
//                        event runs), then the focus leaves it (its focus-leave event runs);
//                        a track bar (slider) takes TEXT as its position
//   --check NAME=on|off  set a check box or radio button (its click runs when the state changes)
//   --click NAME         click the button, label or image NAME; its handler runs to its end
//   --enter NAME         press Enter in the field NAME: the button of its group is clicked
//   --key                press a key in the plane window; a command waiting for a key takes
//                        the next --key as its key
//   --dialog ANSWER      answer the next colour, save or print dialog: #RRGGBB, a file name,
//                        or cancel (a print dialog's file name is a PDF file to print into)
//   --print NAME         print NAME=TEXT on stdout (an edit's text, a label's caption, a spin
//                        edit's text, a combo box's text, on/off for a check box or radio
//                        button, a track bar's position, a group's or a window's caption)
//   --watch NAME         print NAME=TEXT now and again whenever the text changes, as long as
//                        the program runs (a test driving the real mouse reads the fields)
//   --wait-for FILE      handle events (the real mouse and keys) until FILE exists, then go
//                        on with the next action
//   --print-texts        print every text the shown windows show, one line each (see
//                        VisibleTexts.h), the text of an open help window included
//   --open-help          open the help window, as F1 does
//   --save-plane FILE    write what the plane window shows as a 24-bit BMP (PNG for *.png, PDF for *.pdf)
//   --save-frames DIR    from here on write every picture the plane window shows into DIR
//                        as frame-00001.png, ... (see FrameRecorder.h)
//   --wheel X,Y,NOTCHES  turn the wheel over picture pixel X,Y (NOTCHES > 0 away from the
//                        user): in a program that explores its world window, a zoom about it
//   --drag X1,Y1,X2,Y2[,left|right]  drag over the picture from pixel X1,Y1 to X2,Y2: left
//                        zooms to the rectangle, right pans (same handlers as the mouse)
//   --no-wait            from here on pauses, timer ticks and key waits take no time
//   --stay               keep running after the last action
//   --details            from here on a box's informative text (where a formula stops being
//                        one, the sample of a domain error) follows its "error: TEXT" line as
//                        "detail: TEXT"; without it a box is the one line, as it always was
//   --language LANGUAGE  the interface language of this run: original, cs or en (not an
//                        action: alone it starts the program as usual, in that language);
//                        a script without it runs in original whatever language is stored
//   --help               print the options and the program's controls on stdout, with what
//                        each control takes; run nothing, exit 0
// NAME is the control's objectName, looked up among all top-level widgets and their
// children. While the actions run, every message box prints "error: TEXT" on stderr and
// counts as answered with OK. Exit status 0 when the actions ran, 2 when an option is
// malformed or names no control (a message on stderr says which), 1 when a picture could
// not be written (a picture or a frame).
//
// The parts: ScriptOptions.h (the options' table and the parser), ScriptWidgets.h (one row
// per widget type: how it is set, checked, clicked and printed; findControl), ScriptSession.h
// (carrying the actions out), ScriptHelp.h (what --help prints).
#include "ui/ScriptHelp.h"
#include "ui/ScriptOptions.h"
#include "ui/ScriptSession.h"
#include "ui/ScriptWidgets.h"

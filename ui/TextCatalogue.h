#pragma once

#include <span>

// The texts of the suite that come from no tr() call: the panels' captions, the programs'
// messages, the engine's and the platform's error texts. They are listed here, marked for
// lupdate, so that the translation sources (translations/*.ts) hold them all; the programs
// keep their own literals, and the texts are looked up by their exact original wording.
//
// Contexts:
//   "Panel"   captions, labels, group titles, window captions and texts a panel sets later
//   "Message" texts of the error boxes; "%1", "%2"... stand for the parts of a text that vary
//             (a number, a file name, a field's text)
//   "Reason"  the parts of a message that say why (a picture file that cannot be read), put
//             into a "Message" text in place of a "%N"
// (The window captions of the translated interface, context "Title", are in Translation.cpp.)
namespace TextCatalogue {

// The message and reason texts with a "%1" in them, in the order they are tried.
std::span<const char* const> messagePatterns();
std::span<const char* const> reasonPatterns();

}  // namespace TextCatalogue

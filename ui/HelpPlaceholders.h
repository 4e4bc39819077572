#pragma once

#include "common/Message.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A help page names what the user sees through placeholders, filled when the page is
// shown, so that the page says what the panel and the boxes say in the language of the run:
//     {caption:NAME}   the caption of the control whose objectName is NAME (a button's,
//                      a label's or a check box's text, a group's title), without its '&'
//     {label:NAME}     the label of the field NAME (its buddy, or the label laid out before it)
//     {heading:NAME}   the label over the field NAME (the row above it in its grid)
//     {after:NAME}     the label laid out right after the field NAME (its unit)
//     {group:NAME}     the title of the group that holds the control NAME
//     {shown:TEXT}     a caption written in the page's own language, for a control that has
//                      no name to look it up by; shown as it is, and the help's test checks
//                      that the panel of that language shows it
//     {menu:KEYS}      the picture window's menu item with the shortcut KEYS ("Ctrl+F")
//     {text:CONTEXT|TEXT}  a text that a panel shows while it runs, marked for translation in
//                      CONTEXT ("TForm1|Řada konverguje"), in the language of the run
//     {box:CONTEXT|TEXT}   a program's message box TEXT, marked in CONTEXT
//                      ("radiusplot|Interval parametru t je prázdný: t1 = t2."), in the
//                      language of the run
//     {message:KEY}    the message KEY (engineMessages, fieldMessages) as its box shows it
namespace HelpPlaceholders {

// What a placeholder stands for: its kind and its argument ("caption", "ButtonF");
// nothing when there is no such text.
using Lookup = std::function<std::optional<QString>(const QString& kind, const QString& argument)>;

struct FilledPage {
    QString html;
    // The placeholders that found no text ("caption:Button9"); each stays visible in the
    // page as "[?caption:Button9?]", never silently empty.
    QStringList unresolved;
};

// Replaces every placeholder of the page with its text, escaped for HTML.
FilledPage fill(const QString& page, const Lookup& lookup);

// Every placeholder in the page, as "kind:argument", in order of appearance.
QStringList placeholdersIn(const QString& page);

// A caption as the user reads it: accelerator markers removed ("&Draw" -> "Draw",
// "A && B" -> "A & B").
QString withoutAccelerator(const QString& caption);

// The messages a formula can give, in the order the formula section lists them: the
// engine's compile and evaluation texts and the faults of an evaluation, each under a key.
struct EngineMessage {
    const char* key;
    std::string original;
    Message message;
};
const std::vector<EngineMessage>& engineMessages();
// The messages of a field that holds a plain number ("InvalidFloat", "InvalidInteger"),
// with "…" for the field's text.
const std::vector<EngineMessage>& fieldMessages();

// An engine message in the language of the run; the text itself under original.
QString engineMessage(std::string_view original);

// The texts the user sees now: the captions of the application's windows, the picture
// window's menu, the engine's messages in the language of the run.
std::optional<QString> liveText(const QString& kind, const QString& argument);

}  // namespace HelpPlaceholders

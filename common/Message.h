#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for Qt's translation tools without Qt: it expands to the text itself, and
// lupdate reads it as QT_TRANSLATE_NOOP (the update_translations target says so). The text
// is the original one; the interface looks it up in `context` at the moment it shows it.
#define SUITE_TRANSLATE_NOOP(context, text) text

// A text for the user whose parts vary: a pattern with %1..%9 and its arguments, kept apart
// so that the interface translates the pattern first and fills the arguments in after; no
// message is ever taken apart again. An argument is itself a Message: a literal (a file
// name, a number, a field's text) or a translatable text (the reason inside a message).
struct Message {
    const char* context = nullptr;   // nullptr: a literal, shown as it is
    std::string pattern;
    std::vector<Message> arguments;

    // A text shown in every language as it is.
    static Message literal(std::string text) { return Message{nullptr, std::move(text), {}}; }

    // The original text: the pattern with its arguments' original texts filled in.
    std::string text() const;
};

// Puts the parts into the pattern in one pass, so that a part holding "%1" stays as it is;
// a %N without a part stays too.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& parts);

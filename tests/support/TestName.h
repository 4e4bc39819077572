#pragma once

#include <cctype>
#include <string>

// A test name from a field's text ("-1" gives "nminus1", "" gives "empty").
inline std::string testNameOf(const std::string& text)
{
    std::string name;
    for (char c : text) {
        if (c == '-')
            name += "minus";
        else if (c == '+')
            name += "plus";
        else if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else
            name += '_';
    }
    // Not digits alone: the test list would not read them as a name.
    return name.empty() ? "empty" : "n" + name;
}

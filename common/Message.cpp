/*
 * Renders a message as its original text, depth first: the arguments become strings, then one pass
 * over the pattern puts them in.
 */
#include "common/Message.h"

std::string fillIn(std::string_view pattern, const std::vector<std::string>& parts)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the end or before any character but 1 to 9 is copied as it stands; "%12" is
        // marker 1 followed by a 2.
        const bool marker =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = marker ? std::size_t(pattern[i + 1] - '1') : 0;
        if (marker && index < parts.size()) {
            result += parts[index];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string Message::text() const
{
    if (!context)
        return pattern;
    std::vector<std::string> parts;
    for (const Message& argument : arguments)
        parts.push_back(argument.text());
    return fillIn(pattern, parts);
}

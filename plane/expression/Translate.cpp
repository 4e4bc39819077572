/*
 * Turns a typed formula into its code string in three passes: characters are normalized in place,
 * the syntax is checked, and the text is encoded. Each pass relies on the one before; the encoder
 * reports no errors, so it must get only text that passed the check. Both the check and the
 * encoder cut names with nameRunEnd and look them up with functionCode, so they agree on every
 * name.
 */
#include "Translate.h"

#include <array>

namespace {

struct FunctionName {
    std::string_view name;
    unsigned char code;
};

// The function names in the order of the unit's table; TRUNC only in the WithTrunc language.
constexpr std::array<FunctionName, 13> FunctionNames{{
    {"ABS", Code::Abs},
    {"SIN", Code::Sin},
    {"SQR", Code::Sqr},
    {"SQRT", Code::Sqrt},
    {"COS", Code::Cos},
    {"ARCTAN", Code::Arctan},
    {"ARCSIN", Code::Arcsin},
    {"ARCCOS", Code::Arccos},
    {"EXP", Code::Exp},
    {"LN", Code::Ln},
    {"TAN", Code::Tan},
    {"FA", Code::Fa},
    {"TRUNC", Code::Trunc},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isNameLetter(char c, FormulaLanguage language)
{
    switch (c) {
    case 'A':
    case 'B':
    case 'C':
    case 'E':
    case 'F':
    case 'I':
    case 'K':
    case 'L':
    case 'N':
    case 'O':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'T':
    case 'X':
    case 'Y':
    case 'Z': return true;
    // U is needed only for TRUNC, so in the Standard language that name already fails in the
    // character pass.
    case 'U': return language == FormulaLanguage::WithTrunc;
    default: return false;
    }
}

bool isStartingLetter(char c)
{
    switch (c) {
    case 'A':
    case 'C':
    case 'E':
    case 'F':
    case 'K':
    case 'L':
    case 'N':
    case 'P':
    case 'R':
    case 'S':
    case 'T':
    case 'X':
    case 'Y':
    case 'Z': return true;
    default: return false;
    }
}

namespace {

bool isAllowed(char c, FormulaLanguage language)
{
    return isDigit(c) || Code::isOperator(c) || c == '(' || c == ')' || c == '.' || isNameLetter(c, language);
}

// Takes the longest run, so XSIN( is one unknown name and not X times SIN; the product has to be
// written X*SIN(.
std::size_t nameRunEnd(const std::string& text, std::size_t start, FormulaLanguage language)
{
    std::size_t end = start;
    while (end < text.size() && isNameLetter(text[end], language))
        ++end;
    return end;
}

// Character pass: upper case, comma to point, nothing outside the allowed characters.
bool normalizeCharacters(std::string& text, FormulaLanguage language)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c == ',')
            c = '.';
        // Tested after both conversions, so x and a comma pass. A space or any byte above ASCII is
        // refused, as are $, # and %, so typed text cannot imitate a code byte.
        if (!isAllowed(c, language))
            return false;
    }
    return true;
}

// A name run: one letter is a variable; more letters are PI or a function name followed at
// once by "(".
bool isValidNameRun(const std::string& text, std::size_t start, std::size_t end, FormulaLanguage language)
{
    const std::string_view run(text.data() + start, end - start);
    // A lone P is no variable and is refused here, so a P in the code string can only have come
    // from PI.
    if (run.size() == 1)
        return Code::isVariable(static_cast<unsigned char>(run[0]));
    if (run == "PI")
        return true;
    // The size test comes before text[end], because a name may be the last thing in the text; SIN
    // without a parenthesis is refused.
    return functionCode(run, language) != 0 && end < text.size() && text[end] == '(';
}

// Syntax pass: points between digits or points, no operator before ) * + - / ^, valid
// name runs, as many "(" as ")".
bool checkSyntax(const std::string& text, FormulaLanguage language)
{
    const auto isDigitOrPoint = [](char c) { return isDigit(c) || c == '.'; };
    std::size_t opening = 0, closing = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isDigit(c)) {
            ++i;
        } else if (c == '.') {
            // The two end tests guard the neighbour reads. Both .5 and 5. are refused, while 1..2
            // passes this test.
            if (i == 0 || i + 1 == text.size() || !isDigitOrPoint(text[i - 1]) || !isDigitOrPoint(text[i + 1]))
                return false;
            ++i;
        } else if (c == '(' || c == ')') {
            ++(c == '(' ? opening : closing);
            ++i;
        } else if (Code::isOperator(c)) {
            // A sign straight after an operator is refused: 2*-3 fails and 2*(-3) passes. The
            // encoder therefore needs to look for unary signs only at the start and after an
            // opening parenthesis.
            if (i + 1 < text.size() && (text[i + 1] == ')' || Code::isOperator(text[i + 1])))
                return false;
            ++i;
        } else if (isStartingLetter(c)) {
            const std::size_t end = nameRunEnd(text, i, language);
            if (!isValidNameRun(text, i, end, language))
                return false;
            i = end;
        } else {
            return false;
        }
    }
    return opening == closing;
}

// Encoding pass over a checked text.
std::string encode(const std::string& text, FormulaLanguage language)
{
    std::string code;
    // Each character or name run yields at most one byte, so the result never outgrows this
    // reservation.
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Looks at the source text, not at the code written so far. For -X+SIN(X) the minus
        // becomes Negation, the plus after X is copied as an operator, and SIN becomes 0xC8.
        const bool unaryPosition = i == 0 || text[i - 1] == '(';
        if (c == '+' && unaryPosition) {
            ++i;
        } else if (c == '-' && unaryPosition) {
            code += static_cast<char>(Code::Negation);
            ++i;
        } else if (isStartingLetter(c)) {
            const std::size_t end = nameRunEnd(text, i, language);
            const std::string_view run(text.data() + i, end - i);
            if (run.size() == 1)
                code += c;
            else if (run == "PI")
                code += static_cast<char>(Code::Pi);
            else
                code += static_cast<char>(functionCode(run, language));
            i = end;
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

}  // namespace

std::string TranslateExpression(std::string_view text, FormulaLanguage language)
{
    // The empty text is refused like any other malformed formula.
    std::string normalized(text);
    // The empty text needs its own test: neither pass would find anything wrong in it, as zero
    // parentheses match zero. A refusal cannot be mistaken for code, because its lower-case
    // letters never occur in an encoded formula.
    if (normalized.empty() || !normalizeCharacters(normalized, language) || !checkSyntax(normalized, language))
        return std::string(BadExpressionText);
    return encode(normalized, language);
}

unsigned char functionCode(std::string_view run, FormulaLanguage language)
{
    // Whole names are compared, so SQR and SQRT cannot be confused whatever their order in the
    // table.
    for (const FunctionName& function : FunctionNames)
        if (function.name == run && (function.code != Code::Trunc || language == FormulaLanguage::WithTrunc))
            return function.code;
    return 0;
}

// Takes no language, so Trunc is named in either one. Negation is not in the table and gives the
// empty view.
std::string_view functionNameOf(unsigned char code)
{
    for (const FunctionName& function : FunctionNames)
        if (function.code == code)
            return function.name;
    return {};
}

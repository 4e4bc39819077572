#include "FaultPosition.h"

#include "Compile.h"
#include "Translate.h"

#include <string>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPoint(char c) { return c == '.' || c == ','; }

// A recursive descent over the text that ends at its first fault. It counts what the
// compiler would hold: the items of the program and the entries of its operator stack (an
// operator waits there while its right operand is read, a function and "(" while their
// argument is).
class Reader {
public:
    Reader(std::string_view text, FormulaLanguage language) : text_(text), language_(language) {}

    std::optional<std::size_t> fault()
    {
        formula();
        if (!fault_ && at_ < text_.size())
            fault_ = at_;  // a ")" without its "(", or anything after a whole formula
        if (fault_)
            return fault_;
        return bound_;
    }

private:
    char next() const { return at_ < text_.size() ? upper(text_[at_]) : '\0'; }
    void fail() { fault_ = fault_.value_or(at_); }

    // An item of the program at `position`; the 256th would not fit.
    void item(std::size_t position)
    {
        if (++items_ == 256)
            bound_ = bound_.value_or(position);
    }

    // A stack entry while `read` runs. The 256th would not fit; the reading stops there, so
    // that no nesting, however deep, takes the reader deeper.
    template <typename Read>
    void pending(std::size_t position, Read read)
    {
        if (depth_ == 255) {
            fault_ = fault_.value_or(position);
            return;
        }
        ++depth_;
        read();
        --depth_;
    }

    // formula = [ "+" | "-" ] sum
    void formula()
    {
        const char sign = next();
        if (sign == '+') {
            ++at_;
        } else if (sign == '-') {
            item(at_);
            ++at_;
            // A negation waits for its product only: the next "+" or "-" takes it off.
            pending(at_ - 1, [this] { product(); });
            if (fault_)
                return;
            operands([this] { product(); }, "+-");
            return;
        }
        sum();
    }

    // sum = product { ( "+" | "-" ) product }
    void sum()
    {
        product();
        operands([this] { product(); }, "+-");
    }

    // product = power { ( "*" | "/" ) power }
    void product()
    {
        power();
        operands([this] { power(); }, "*/");
    }

    // power = factor { "^" factor }
    void power()
    {
        factor();
        operands([this] { factor(); }, "^");
    }

    // { operator operand }, left-grouped: each operator waits while its right operand is read.
    template <typename Read>
    void operands(Read read, std::string_view operators)
    {
        while (!fault_ && at_ < text_.size() && operators.find(next()) != std::string_view::npos) {
            item(at_);
            ++at_;
            pending(at_ - 1, read);
        }
    }

    // factor = number | variable | "PI" | function "(" formula ")" | "(" formula ")"
    void factor()
    {
        if (fault_)
            return;
        const char c = next();
        if (isDigit(c))
            number();
        else if (c == '(')
            parenthesized();
        else if (isStartingLetter(c))
            name();
        else
            fail();
    }

    // digits [ point digits ], a point being "." or ",".
    void number()
    {
        const std::size_t start = at_;
        while (isDigit(next()))
            ++at_;
        if (isPoint(next())) {
            ++at_;
            if (!isDigit(next()))
                return fail();
            while (isDigit(next()))
                ++at_;
        }
        if (!convertible(start))
            fault_ = start;
        item(start);
    }

    // Whether the compiler converts the digits to a double (too many of them do not fit).
    bool convertible(std::size_t start) const
    {
        std::string digits(text_.substr(start, at_ - start));
        for (char& c : digits)
            if (c == ',')
                c = '.';
        Token token;
        return ReadToken(digits, 1, token) && token.Kind == Code::Number;
    }

    void parenthesized()
    {
        pending(at_, [this] {
            ++at_;
            formula();
            closing();
        });
    }

    void closing()
    {
        if (fault_)
            return;
        if (next() != ')')
            return fail();
        ++at_;
    }

    void name()
    {
        const std::size_t start = at_;
        std::string run;
        while (at_ < text_.size() && isNameLetter(upper(text_[at_]), language_))
            run += upper(text_[at_++]);
        if (run.size() == 1 && Code::isVariable(static_cast<unsigned char>(run[0])))
            return item(start);
        if (run == "PI")
            return item(start);
        if (functionCode(run, language_) == 0) {
            fault_ = start;  // no name of the language
            return;
        }
        if (next() != '(')
            return fail();
        item(start);
        pending(start, [this] { parenthesized(); });
    }

    std::string_view text_;
    FormulaLanguage language_;
    std::size_t at_ = 0;
    std::optional<std::size_t> fault_;
    std::optional<std::size_t> bound_;  // where a bound of the compiler was passed first
    int items_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<std::size_t> formulaFaultPosition(std::string_view text, FormulaLanguage language)
{
    return Reader(text, language).fault();
}

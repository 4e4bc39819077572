#include "Compile.h"

#include "Native.h"
#include "Translate.h"
#include "common/Fault.h"

#include <charconv>
#include <numbers>

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// A run of digits and points is a number when it is digits, optionally followed by one
// point and more digits. Converted to the nearest double; a run too large for a double is
// no valid number, one too small for it underflows silently to 0.
bool convertNumber(std::string_view run, double& value)
{
    const std::size_t point = run.find('.');
    if (point != std::string_view::npos) {
        if (point == 0 || point + 1 == run.size() || run.find('.', point + 1) != std::string_view::npos)
            return false;
    }
    const auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (ec == std::errc())
        return end == run.data() + run.size();
    if (ec != std::errc::result_out_of_range)
        return false;
    const std::string_view wholePart = run.substr(0, point);
    if (wholePart.find_first_not_of('0') != std::string_view::npos)
        return false;
    value = 0;
    return true;
}

// The compiler's working storage: the output program and the operator stack, whose depth is
// a byte (255 entries at most).
class Compiler {
public:
    Compiler() { program_.Items.fill(PostfixItem{Code::End, 0}); }

    void output(unsigned char code, double value = 0)
    {
        // The last item must stay the end mark: a program holds at most 255 items.
        if (size_ >= program_.Items.size() - 1)
            Fault::rangeCheck();
        program_.Items[size_++] = PostfixItem{code, value};
    }

    void push(unsigned char code)
    {
        if (depth_ == stack_.size())
            Fault::integerOverflow();
        stack_[depth_++] = code;
    }

    bool empty() const { return depth_ == 0; }
    unsigned char top() const { return stack_[depth_ - 1]; }
    void popToOutput() { output(stack_[--depth_]); }
    void drop() { --depth_; }

    std::size_t size() const { return size_; }
    const PostfixProgram& program() const { return program_; }

private:
    PostfixProgram program_;
    std::size_t size_ = 0;
    std::array<unsigned char, 255> stack_{};
    std::size_t depth_ = 0;
};

}  // namespace

bool ReadToken(std::string_view code, std::size_t position, Token& token)
{
    if (position < 1 || position > code.size())
        return false;
    const auto first = static_cast<unsigned char>(code[position - 1]);
    if (!isDigit(first) && first != '.') {
        token.Kind = first;
        return true;
    }
    std::size_t end = position - 1;
    while (end < code.size() && (isDigit(static_cast<unsigned char>(code[end])) || code[end] == '.'))
        ++end;
    token.Length = end - (position - 1);
    token.Kind = convertNumber(code.substr(position - 1, token.Length), token.Value) ? Code::Number : Code::BadNumber;
    return true;
}

namespace {

// The grammar of a code string, loosest binding first. Translation has made sure that a
// negation stands only first or right after "(", and a function code only right before "(".
//
//   formula  = sum
//   sum      = [ negation ] product { ( "+" | "-" ) product }
//   product  = power { ( "*" | "/" ) power }
//   power    = factor { "^" factor }
//   factor   = number | "P" | variable | function "(" sum ")" | "(" sum ")"
//
// So every operator groups to the left ("8/2/2" is 2, "2^3^2" is 64), a negation binds more
// tightly than "+" and "-" and more loosely than the others ("-2^2" is -4, "-2+3" is 1), and a
// function applies to its argument before any operator around it ("SIN(X)^2").
//
// The operator stack implements it with one number per operator, how tightly it binds: an
// incoming operator first moves every operator on the stack that binds at least as tightly to
// the output, which groups to the left. "(" binds nothing: only ")" takes it off, and a
// negation, which only follows "(" or stands first, never finds an operator to move. The
// stack does not check the grammar; what it lets through, evaluation rejects ("2(3)" leaves
// two values, "X+" finds an operand missing).
enum class Binding { Parenthesis, Sum, Negation, Product, Power, Function };

Binding bindingOf(unsigned char code)
{
    if (Code::isFunction(code))
        return Binding::Function;
    switch (code) {
    case '+':
    case '-': return Binding::Sum;
    case Code::Negation: return Binding::Negation;
    case '*':
    case '/': return Binding::Product;
    case '^': return Binding::Power;
    default: return Binding::Parenthesis;
    }
}

// Whether the program argument was written.
bool compile(std::string_view text, std::string& error, PostfixProgram& program, FormulaLanguage language)
{
    const std::string code = TranslateExpression(text, language);
    if (code == BadExpressionText) {
        error = BadExpressionText;
        return false;
    }

    Compiler compiler;
    Token token;
    for (std::size_t position = 1; ReadToken(code, position, token);) {
        const unsigned char kind = token.Kind;
        if (kind == Code::BadNumber) {
            error = BadNumberText;
            return false;
        }
        if (kind == Code::Number) {
            compiler.output(Code::Number, token.Value);
            position += token.Length;
            continue;
        }
        if (kind == Code::Pi) {
            compiler.output(Code::Number, std::numbers::pi);
        } else if (Code::isVariable(kind)) {
            compiler.output(kind);
        } else if (kind == '(') {
            compiler.push(kind);
        } else if (kind == ')') {
            while (!compiler.empty() && compiler.top() != '(')
                compiler.popToOutput();
            if (compiler.empty()) {
                error = BadExpressionText;
                return false;
            }
            compiler.drop();
        } else {
            while (!compiler.empty() && bindingOf(compiler.top()) >= bindingOf(kind))
                compiler.popToOutput();
            compiler.push(kind);
        }
        ++position;
    }
    while (!compiler.empty() && compiler.top() != '(')
        compiler.popToOutput();

    program = compiler.program();
    // A formula of parentheses alone ("()") or of a lone "+" compiles to no item; it is
    // reported like a malformed formula, so that evaluation refuses to run it.
    if (!compiler.empty() || compiler.size() == 0)
        error = BadExpressionText;
    else
        error.clear();
    return true;
}

}  // namespace

void compileItems(std::string_view text, std::string& error, PostfixProgram& program, FormulaLanguage language)
{
    compile(text, error, program, language);
}

void CompileExpression(std::string_view text, std::string& error, PostfixProgram& program, FormulaLanguage language)
{
    if (compile(text, error, program, language))
        program.Native = generateNativeCode(program);
}

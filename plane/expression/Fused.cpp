#include "Fused.h"

#include "Arithmetic.h"

#include <array>
#include <optional>

namespace {

using namespace engine;

// Where the left and the right operand of a two-operand instruction come from: the stack, the
// value in hand (the top of the stack, kept out of it), the instruction's constant, or a
// variable.
enum Mode : unsigned char {
    StackHand,
    HandConstant,
    HandVariable,
    ConstantHand,
    VariableHand,
    VariableConstant,
    ConstantVariable,
    VariableVariable,
};
constexpr int ModeCount = 8;

enum Operation : unsigned char {
    End,
    LoadConstant,
    LoadVariable,
    Function,                // Left holds the function code (or negation)
    WholePowerOfHand,        // hand ^ Count
    WholePowerOfVariable,    // variable Left ^ Count
    ShortProductOfHand,      // hand * Value, held exactly by the extended format
    ShortProductOfVariable,  // variable Left * Value, the same
    PushThen,                // the value in hand onto the stack, then the operation PushFirst
    FirstBinary,             // then FirstBinary + operator * ModeCount + mode
};

enum BinaryOperator : unsigned char { Add, Subtract, Multiply, Divide, Power };

constexpr unsigned char binary(BinaryOperator op, Mode mode) { return FirstBinary + op * ModeCount + mode; }

std::optional<BinaryOperator> binaryOperator(unsigned char code)
{
    switch (code) {
    case '+': return Add;
    case '-': return Subtract;
    case '*': return Multiply;
    case '/': return Divide;
    case '^': return Power;
    default: return std::nullopt;
    }
}

// ---- Building --------------------------------------------------------------------------

struct Node {
    unsigned char code;  // Code::Number, a variable letter, an operator or a function
    double value = 0;
    int left = -1, right = -1;  // operands (right only for operators)
};

enum class Leaf { None, Constant, Variable };

class Builder {
public:
    explicit Builder(PostfixProgram& program) : program_(program) {}

    bool build()
    {
        std::array<int, 256> stack;
        std::size_t depth = 0;
        for (const PostfixItem& item : program_.Items) {
            if (item.Code == Code::End) {
                if (depth != 1)
                    return false;
                generate(stack[0], false);
                emit({End, 0, 0, 0, 0, 0});
                markPushes();
                return true;
            }
            Node node{item.Code, item.Value};
            if (item.Code == Code::Number || Code::isVariable(item.Code)) {
            } else if (binaryOperator(item.Code)) {
                if (depth < 2)
                    return false;
                node.right = stack[--depth];
                node.left = stack[--depth];
            } else if (Code::isFunction(item.Code) || item.Code == Code::Negation) {
                if (depth < 1)
                    return false;
                node.left = stack[--depth];
            } else {
                return false;
            }
            stack[depth++] = add(fold(node));
        }
        return false;  // no end mark
    }

private:
    int add(const Node& node)
    {
        nodes_[count_] = node;
        return static_cast<int>(count_++);
    }

    Leaf leaf(int index) const
    {
        const unsigned char code = nodes_[index].code;
        if (code == Code::Number)
            return Leaf::Constant;
        return Code::isVariable(code) ? Leaf::Variable : Leaf::None;
    }

    // An operation on constants alone is done now, unless it faults: then it stays, to
    // fault at its turn during evaluation.
    Node fold(const Node& node) const
    {
        if (node.left < 0 || leaf(node.left) != Leaf::Constant || (node.right >= 0 && leaf(node.right) != Leaf::Constant))
            return node;
        try {
            const double left = nodes_[node.left].value;
            const double value = node.right >= 0 ? applyOperator(node.code, left, nodes_[node.right].value)
                                                 : applyFunction(node.code, left);
            return Node{Code::Number, value};
        } catch (...) {
            return node;
        }
    }

    void emit(const FusedItem& item) { program_.Fused[program_.FusedSize++] = item; }

    // An instruction that pushes first becomes PushThen, holding its own operation in
    // PushFirst: the others are spared a test of the flag.
    void markPushes()
    {
        for (std::size_t i = 0; i < program_.FusedSize; ++i) {
            FusedItem& item = program_.Fused[i];
            if (item.PushFirst) {
                item.PushFirst = item.Operation;
                item.Operation = PushThen;
            }
        }
    }

    unsigned char variableOf(int index) const { return variableIndex(nodes_[index].code); }

    // A constant whole exponent, as the power rule's whole-number test sees it; none when
    // that test would fault (it then faults at evaluation, in the general power).
    std::optional<std::int32_t> wholeExponent(int index) const
    {
        if (leaf(index) != Leaf::Constant)
            return std::nullopt;
        try {
            std::int32_t n = 0;
            if (isWhole(nodes_[index].value, n))
                return n;
        } catch (...) {
        }
        return std::nullopt;
    }

    // Code that leaves the value of the node in hand; `push` when the value in hand must
    // first go onto the stack.
    void generate(int index, bool push)
    {
        const Node& node = nodes_[index];
        const unsigned char pushFirst = push ? 1 : 0;
        switch (leaf(index)) {
        case Leaf::Constant:
            emit({LoadConstant, pushFirst, 0, 0, 0, node.value});
            return;
        case Leaf::Variable:
            emit({LoadVariable, pushFirst, variableOf(index), 0, 0, 0});
            return;
        case Leaf::None:
            break;
        }
        const auto op = binaryOperator(node.code);
        if (!op) {
            generate(node.left, push);
            emit({Function, 0, node.code, 0, 0, 0});
            return;
        }
        if (*op == Power) {
            if (const auto n = wholeExponent(node.right)) {
                if (leaf(node.left) == Leaf::Variable) {
                    emit({WholePowerOfVariable, pushFirst, variableOf(node.left), 0, *n, 0});
                } else {
                    generate(node.left, push);
                    emit({WholePowerOfHand, 0, 0, 0, *n, 0});
                }
                return;
            }
        }
        if (generateShortProduct(node, *op, push))
            return;
        const Leaf left = leaf(node.left), right = leaf(node.right);
        const Node& l = nodes_[node.left];
        const Node& r = nodes_[node.right];
        if (left == Leaf::Variable && right == Leaf::Variable) {
            emit({binary(*op, VariableVariable), pushFirst, variableOf(node.left), variableOf(node.right), 0, 0});
        } else if (left == Leaf::Variable && right == Leaf::Constant) {
            emit({binary(*op, VariableConstant), pushFirst, variableOf(node.left), 0, 0, r.value});
        } else if (left == Leaf::Constant && right == Leaf::Variable) {
            emit({binary(*op, ConstantVariable), pushFirst, 0, variableOf(node.right), 0, l.value});
        } else if (right != Leaf::None) {
            // Two constants only when folding faulted: the left one is loaded.
            generate(node.left, push);
            if (right == Leaf::Constant)
                emit({binary(*op, HandConstant), 0, 0, 0, 0, r.value});
            else
                emit({binary(*op, HandVariable), 0, 0, variableOf(node.right), 0, 0});
        } else if (left != Leaf::None) {
            // A leaf pushed before the right operand is only read when the operation runs:
            // the same operations happen in the same order.
            generate(node.right, push);
            if (left == Leaf::Constant)
                emit({binary(*op, ConstantHand), 0, 0, 0, 0, l.value});
            else
                emit({binary(*op, VariableHand), 0, variableOf(node.left), 0, 0, 0});
        } else {
            generate(node.left, push);
            generate(node.right, true);
            emit({binary(*op, StackHand), 0, 0, 0, 0, 0});
        }
    }

    // A product with a constant of at most 11 significant bits (2, 9, 0.5, ...), or a quotient
    // by a power of two, is exact in the extended format, so only the store rounds it; it
    // needs no test for double rounding (exact::multiplyShort). The operand order of a
    // product does not matter to the result, and a / 2^k is a * 2^-k exactly.
    bool generateShortProduct(const Node& node, BinaryOperator op, bool push)
    {
        int other = -1;
        double factor = 0;
        if (op == Multiply) {
            for (const auto& [constant, operand] : {std::pair{node.right, node.left}, std::pair{node.left, node.right}})
                if (leaf(constant) == Leaf::Constant && leaf(operand) != Leaf::Constant &&
                    exact::isShort(nodes_[constant].value)) {
                    other = operand;
                    factor = nodes_[constant].value;
                    break;
                }
        } else if (op == Divide && leaf(node.right) == Leaf::Constant && leaf(node.left) != Leaf::Constant) {
            const double divisor = nodes_[node.right].value;
            int exponent = 0;
            if (std::fabs(std::frexp(divisor, &exponent)) == 0.5 && std::fabs(divisor) > BelowEpsilon &&
                exponent > -900 && exponent < 900) {
                other = node.left;
                factor = 1 / divisor;
            }
        }
        if (other < 0)
            return false;
        if (leaf(other) == Leaf::Variable) {
            emit({ShortProductOfVariable, static_cast<unsigned char>(push ? 1 : 0), variableOf(other), 0, 0, factor});
        } else {
            generate(other, push);
            emit({ShortProductOfHand, 0, 0, 0, 0, factor});
        }
        return true;
    }

    PostfixProgram& program_;
    std::array<Node, 256> nodes_;
    std::size_t count_ = 0;
};

// ---- Running ---------------------------------------------------------------------------

// Threaded code: every instruction ends by jumping straight to the next one's handler, so
// that each handler's jump is predicted on its own (GCC's labels as values).
template <typename Real>
double run(const PostfixProgram& program, const VariableBlockOf<Real>& variables)
{
    double stack[256];
    std::size_t depth = 0;
    double hand = 0;
    const FusedItem* item = program.Fused.data();
    const auto var = [&](unsigned char index) { return variable(variables, index); };

#define ENGINE_MODE_LABELS(op) \
    &&op##StackHand, &&op##HandConstant, &&op##HandVariable, &&op##ConstantHand, &&op##VariableHand, \
        &&op##VariableConstant, &&op##ConstantVariable, &&op##VariableVariable
    // In the order of Operation, then of BinaryOperator and Mode.
    static const void* const handlers[] = {
        &&end, &&loadConstant, &&loadVariable, &&function, &&wholePowerOfHand, &&wholePowerOfVariable,
        &&shortProductOfHand, &&shortProductOfVariable, &&pushThen,
        ENGINE_MODE_LABELS(add), ENGINE_MODE_LABELS(subtract), ENGINE_MODE_LABELS(multiply),
        ENGINE_MODE_LABELS(divide), ENGINE_MODE_LABELS(power),
    };
#undef ENGINE_MODE_LABELS

#define ENGINE_NEXT()                    \
    do {                                 \
        ++item;                          \
        goto* handlers[item->Operation]; \
    } while (false)

    goto* handlers[item->Operation];
pushThen:
    stack[depth++] = hand;
    goto* handlers[item->PushFirst];
end:
    return hand;
loadConstant:
    hand = item->Value;
    ENGINE_NEXT();
loadVariable:
    hand = var(item->Left);
    ENGINE_NEXT();
function:
    hand = applyFunction(item->Left, hand);
    ENGINE_NEXT();
wholePowerOfHand:
    hand = wholePower(hand, item->Count);
    ENGINE_NEXT();
wholePowerOfVariable:
    hand = wholePower(var(item->Left), item->Count);
    ENGINE_NEXT();
shortProductOfHand:
    hand = exact::multiplyShort(hand, item->Value);
    ENGINE_NEXT();
shortProductOfVariable:
    hand = exact::multiplyShort(var(item->Left), item->Value);
    ENGINE_NEXT();

// Each two-operand operation in its eight operand forms.
#define ENGINE_BINARY_HANDLERS(op, apply)                         \
    op##StackHand : hand = apply(stack[--depth], hand);           \
    ENGINE_NEXT();                                                \
    op##HandConstant : hand = apply(hand, item->Value);           \
    ENGINE_NEXT();                                                \
    op##HandVariable : hand = apply(hand, var(item->Right));      \
    ENGINE_NEXT();                                                \
    op##ConstantHand : hand = apply(item->Value, hand);           \
    ENGINE_NEXT();                                                \
    op##VariableHand : hand = apply(var(item->Left), hand);       \
    ENGINE_NEXT();                                                \
    op##VariableConstant : hand = apply(var(item->Left), item->Value); \
    ENGINE_NEXT();                                                \
    op##ConstantVariable : hand = apply(item->Value, var(item->Right)); \
    ENGINE_NEXT();                                                \
    op##VariableVariable : hand = apply(var(item->Left), var(item->Right)); \
    ENGINE_NEXT();

    ENGINE_BINARY_HANDLERS(add, add)
    ENGINE_BINARY_HANDLERS(subtract, subtract)
    ENGINE_BINARY_HANDLERS(multiply, multiply)
    ENGINE_BINARY_HANDLERS(divide, divide)
    ENGINE_BINARY_HANDLERS(power, power)
#undef ENGINE_BINARY_HANDLERS
#undef ENGINE_NEXT
}

}  // namespace

void BuildFusedForm(PostfixProgram& program)
{
    program.FusedSize = 0;
    if (!Builder(program).build())
        program.FusedSize = 0;
}

double RunFused(const PostfixProgram& program, const VariableBlock& variables) { return run(program, variables); }
double RunFused(const PostfixProgram& program, const VariableBlock32& variables) { return run(program, variables); }

/*
 * Splits a postfix formula into parts that depend on at most one of two grid variables, plus a
 * remainder that reads each part's value through a letter the formula leaves unused. One pass over
 * the items records where each subtree starts and which of the two variables it reads; a walk down
 * from the last item then moves out the largest suitable subtrees and copies the other items in
 * postfix order. Finished splits are kept in a short mutex-guarded list shared by all threads. A
 * part's value must be stored under its letter before the remainder is run.
 */
#include "GridSplit.h"

#include "Evaluate.h"
#include "Native.h"
#include "Variables.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>

namespace {

// What one item's subtree (the items start..index) reads and does.
struct Subtree {
    std::size_t start = 0;
    bool readsOuter = false, readsInner = false, operates = false;
    std::size_t left = 0, right = 0;  // the operands' items (right only for two)
};

// The subtrees of a single well-formed formula, item by item, or nothing.
std::optional<std::vector<Subtree>> subtreesOf(const PostfixProgram& program, unsigned char outer, unsigned char inner)
{
    // Each item adds one tree, so a tree's index is its item's index; the stack holds such
    // indices.
    std::vector<Subtree> trees;
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < program.Items.size(); ++i) {
        const unsigned char code = program.Items[i].Code;
        // An empty formula fails here too, so a returned list has at least one tree.
        if (code == Code::End)
            return stack.size() == 1 ? std::optional(trees) : std::nullopt;
        Subtree tree;
        tree.start = i;
        if (code == Code::Number || Code::isVariable(code)) {
            tree.readsOuter = code == outer;
            tree.readsInner = code == inner;
        } else if (Code::isOperator(code) || code == Code::Negation || Code::isFunction(code)) {
            const std::size_t operands = Code::isOperator(code) ? 2 : 1;
            if (stack.size() < operands)
                return std::nullopt;
            tree.operates = true;
            // With one operand, left and right both name it.
            tree.left = stack[stack.size() - operands];
            tree.right = stack.back();
            for (std::size_t k = stack.size() - operands; k < stack.size(); ++k) {
                const Subtree& operand = trees[stack[k]];
                // In X 2 * Y + the "*" at item 2 starts at 0, and so does the "+" at item 4.
                tree.start = std::min(tree.start, operand.start);
                tree.readsOuter |= operand.readsOuter;
                tree.readsInner |= operand.readsInner;
            }
            stack.resize(stack.size() - operands);
        } else {
            return std::nullopt;  // an unknown code: the evaluators report it
        }
        trees.push_back(tree);
        stack.push_back(i);
    }
    return std::nullopt;  // no end mark
}

class Splitter {
public:
    Splitter(const PostfixProgram& program, const std::vector<Subtree>& trees) : program_(program), trees_(trees)
    {
        for (const VariableSlot<double>& variable : VariableSlots<double>) {
            bool used = false;
            for (std::size_t i = 0; i < trees.size(); ++i)
                used |= program.Items[i].Code == variable.letter;
            if (!used)
                free_.push_back(variable.letter);
        }
    }

    // Top down, so that each part taken out is the largest one of its kind.
    void emit(std::size_t index)
    {
        const Subtree& tree = trees_[index];
        // Leaves stay, since a lone variable or number saves no operation. Once the letters run
        // out, further candidates are copied item by item, which leaves the result unchanged.
        if (tree.operates && !(tree.readsOuter && tree.readsInner) && next_ < free_.size()) {
            takeOut(index);
            return;
        }
        const unsigned char code = program_.Items[index].Code;
        if (tree.operates) {
            if (Code::isOperator(code))
                emit(tree.left);
            // Operands go out before their operator, left first, which keeps the remainder in
            // postfix order; a single operand is reached through right.
            emit(tree.right);
        }
        split_.rest.Items[out_++] = program_.Items[index];
    }

    GridSplit finish()
    {
        // Native code is made from the items, so this must follow the whole walk. The move leaves
        // the splitter spent.
        split_.rest.Native = generateNativeCode(split_.rest);
        return std::move(split_);
    }

    bool tookOut() const { return next_ > 0; }

private:
    void takeOut(std::size_t index)
    {
        const Subtree& tree = trees_[index];
        GridPart part{PostfixProgram(), free_[next_++]};
        // A subtree's items are contiguous, so shifting them to 0 gives a complete program. No end
        // mark is written: the items after the copy must already read as one.
        for (std::size_t i = tree.start; i <= index; ++i)
            part.program.Items[i - tree.start] = program_.Items[i];
        part.program.Native = generateNativeCode(part.program);
        // One variable item stands in for the whole subtree. A part that reads neither variable
        // counts as a line part.
        split_.rest.Items[out_++] = PostfixItem{part.letter, 0};
        (tree.readsInner ? split_.stepParts : split_.lineParts).push_back(std::move(part));
    }

    const PostfixProgram& program_;
    const std::vector<Subtree>& trees_;
    std::vector<unsigned char> free_;
    std::size_t next_ = 0, out_ = 0;
    GridSplit split_;
};

}  // namespace

std::optional<GridSplit> splitForGrid(const PostfixProgram& program, unsigned char outer, unsigned char inner)
{
    const std::optional<std::vector<Subtree>> trees = subtreesOf(program, outer, inner);
    if (!trees)
        return std::nullopt;
    Splitter splitter(program, *trees);
    // The last item is the root of the formula.
    splitter.emit(trees->size() - 1);
    if (!splitter.tookOut())
        return std::nullopt;
    return splitter.finish();
}

namespace {

// What a split depends on: the items up to the end mark (a value by its bits, so that -0 is
// not 0) and the two variables.
std::vector<std::uint64_t> splitKey(const PostfixProgram& program, unsigned char outer, unsigned char inner)
{
    std::vector<std::uint64_t> key{outer, inner};
    for (const PostfixItem& item : program.Items) {
        key.push_back(item.Code);
        key.push_back(std::bit_cast<std::uint64_t>(item.Value));
        if (item.Code == Code::End)
            break;
    }
    return key;
}

struct KeptSplit {
    std::vector<std::uint64_t> key;
    // Null records that the formula cannot be split, so it is not analysed again.
    std::shared_ptr<const GridSplit> split;
};

}  // namespace

std::shared_ptr<const GridSplit> sharedSplitForGrid(const PostfixProgram& program, unsigned char outer,
                                                    unsigned char inner)
{
    // A handful: levelsets' passes and curveplot's frames use one formula at a time.
    constexpr std::size_t Kept = 4;
    static std::mutex mutex;
    static std::vector<KeptSplit> kept;  // the most recently used first

    std::vector<std::uint64_t> key = splitKey(program, outer, inner);
    // Held while splitting too, so a second thread asking for the same formula waits and then
    // finds it.
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptSplit& k) { return k.key == key; });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, std::next(found));
        return kept.front().split;
    }
    std::shared_ptr<const GridSplit> split;
    if (std::optional<GridSplit> made = splitForGrid(program, outer, inner))
        split = std::make_shared<const GridSplit>(std::move(*made));
    // Drops the least recently used entry; callers still holding that split keep it alive.
    if (kept.size() == Kept)
        kept.pop_back();
    kept.insert(kept.begin(), KeptSplit{std::move(key), split});
    return split;
}

double& variableOf(VariableBlock& variables, unsigned char letter) { return variables.*fieldOf<double>(letter); }

std::optional<double> evaluatePart(const GridPart& part, const VariableBlock& variables)
{
    std::string error;
    try {
        const double value = EvaluateExpression(part.program, error, variables);
        // A failure arrives either as error text or as a thrown Fault; both end in an empty
        // result.
        if (error.empty())
            return value;
    } catch (const Fault&) {
    }
    return std::nullopt;
}

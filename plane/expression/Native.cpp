#include "Native.h"

#if ENGINE_NATIVE_CODE
#include "NativeGenerator.h"
#include "NativeHelpers.h"
#include "Translate.h"

#include <asmjit/x86.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>
#endif

thread_local constinit RecentValues recentValues;

#if ENGINE_NATIVE_CODE

namespace {

class Failure : public asmjit::ErrorHandler {
public:
    void handleError(asmjit::Error, const char*, asmjit::BaseEmitter*) override { failed = true; }
    bool failed = false;
};

// The program's items in one line, as a listing's title: "; X 1 +".
std::string itemsText(const PostfixProgram& program)
{
    std::string text = ";";
    for (std::size_t i = 0; program.Items[i].Code != Code::End; ++i) {
        const PostfixItem& item = program.Items[i];
        text += ' ';
        if (item.Code == Code::Number) {
            char digits[32];
            text.append(digits, std::to_chars(digits, digits + sizeof digits, item.Value).ptr);
        } else if (item.Code == Code::Negation) {
            text += "NEG";
        } else if (Code::isFunction(item.Code)) {
            text += functionNameOf(item.Code);
        } else {
            text += static_cast<char>(item.Code);
        }
    }
    return text + '\n';
}

// The code as asmjit writes it, under the line of the program's items, with each helper it
// calls by name instead of its address, which changes from run to run.
class Listing : public asmjit::Logger {
public:
    explicit Listing(const PostfixProgram& program) : text_(itemsText(program))
    {
        addFlags(asmjit::FormatFlags::kHexImms);
        for (const native::NamedHelper& helper : native::namedHelpers()) {
            char address[32];
            std::snprintf(address, sizeof address, "0x%llX",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(helper.address)));
            names_.emplace_back(address, helper.name);
        }
    }

    const std::string& text() const { return text_; }

protected:
    asmjit::Error _log(const char* data, std::size_t size) noexcept override
    {
        try {
            std::string line(data, size == SIZE_MAX ? std::strlen(data) : size);
            for (const auto& [address, name] : names_)
                replaceNumber(line, address, name);
            text_ += line;
            return asmjit::kErrorOk;
        } catch (...) {
            return asmjit::kErrorOutOfMemory;
        }
    }

private:
    static bool isPartOfNumber(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

    // Replaces the number (not a part of a longer one) wherever it stands.
    static void replaceNumber(std::string& line, const std::string& number, const std::string& name)
    {
        for (std::size_t at = line.find(number); at != std::string::npos; at = line.find(number, at + 1)) {
            const std::size_t end = at + number.size();
            if ((at == 0 || !isPartOfNumber(line[at - 1])) && (end == line.size() || !isPartOfNumber(line[end])))
                line.replace(at, number.size(), name);
        }
    }

    std::string text_;
    std::vector<std::pair<std::string, std::string>> names_;
};

// Emits the program's code into `code`, written to the listing too where there is one; false
// where an instruction could not be encoded.
bool assemble(const PostfixProgram& program, std::size_t depth, std::size_t firstSlot, asmjit::CodeHolder& code,
              Listing* listing)
{
    Failure failure;
    if (code.init(asmjit::Environment::host()) != asmjit::kErrorOk)
        return false;
    code.setErrorHandler(&failure);
    if (listing)
        code.setLogger(listing);
    native::emitProgram(program, code, depth, firstSlot);
    code.resetLogger();
    code.resetErrorHandler();
    return !failure.failed;
}

// SUITE_NATIVE_LISTING=1 prints the listing of every program's code on stderr.
bool listingsOnStandardError()
{
    static const bool requested = [] {
        const char* value = std::getenv("SUITE_NATIVE_LISTING");
        return value && std::string_view(value) == "1";
    }();
    return requested;
}

// Programs take turns through the slots of RecentValues, so that those run side by side (the
// parts of a split grid formula) mostly meet their own arguments in them.
std::size_t takeSlots(const PostfixProgram& program)
{
    static std::atomic<std::size_t> nextSlot{0};
    std::size_t sites[RecentValues::Functions] = {};
    for (std::size_t i = 0; program.Items[i].Code != Code::End; ++i)
        if (native::infallibleHelperOf(program.Items[i].Code))
            ++sites[native::recentTableOf(program.Items[i].Code)];
    const std::size_t busiest = *std::max_element(sites, sites + RecentValues::Functions);
    return nextSlot.fetch_add(std::max<std::size_t>(1, busiest), std::memory_order_relaxed);
}

// Copies the assembled code into memory of its own: written while only writable, then made
// only readable and executable.
std::shared_ptr<const NativeCode> place(asmjit::CodeHolder& code)
{
    using asmjit::VirtMem::MemoryFlags;
    if (code.flatten() != asmjit::kErrorOk || code.resolveUnresolvedLinks() != asmjit::kErrorOk)
        return nullptr;
    const std::size_t size = code.codeSize();
    void* memory = nullptr;
    if (asmjit::VirtMem::alloc(&memory, size, MemoryFlags::kAccessRW) != asmjit::kErrorOk)
        return nullptr;
    if (code.relocateToBase(reinterpret_cast<std::uint64_t>(memory)) != asmjit::kErrorOk ||
        code.copyFlattenedData(memory, size, asmjit::CopySectionFlags::kPadTargetBuffer) != asmjit::kErrorOk ||
        asmjit::VirtMem::protect(memory, size, MemoryFlags::kAccessRX) != asmjit::kErrorOk) {
        asmjit::VirtMem::release(memory, size);
        return nullptr;
    }
    asmjit::VirtMem::flushInstructionCache(memory, size);
    return std::make_shared<const NativeCode>(memory, size, reinterpret_cast<NativeCode::Entry>(memory));
}

}  // namespace

NativeCode::~NativeCode() { asmjit::VirtMem::release(memory_, size_); }

std::shared_ptr<const NativeCode> generateNativeCode(const PostfixProgram& program)
{
    const std::size_t depth = native::deepestStack(program);
    if (depth == 0)
        return nullptr;
    asmjit::CodeHolder code;
    std::optional<Listing> listing;
    if (listingsOnStandardError())
        listing.emplace(program);
    if (!assemble(program, depth, takeSlots(program), code, listing ? &*listing : nullptr))
        return nullptr;
    if (listing)
        std::fputs(listing->text().c_str(), stderr);
    return place(code);
}

std::string nativeCodeListing(const PostfixProgram& program)
{
    const std::size_t depth = native::deepestStack(program);
    if (depth == 0)
        return {};
    asmjit::CodeHolder code;
    Listing listing(program);
    if (!assemble(program, depth, 0, code, &listing))
        return {};
    return listing.text();
}

bool nativeCodeIsBuiltIn() { return true; }

#else

NativeCode::~NativeCode() = default;

std::shared_ptr<const NativeCode> generateNativeCode(const PostfixProgram&) { return nullptr; }

std::string nativeCodeListing(const PostfixProgram&) { return {}; }

bool nativeCodeIsBuiltIn() { return false; }

#endif

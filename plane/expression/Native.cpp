#include "Native.h"

#if ENGINE_NATIVE_CODE
#include "NativeGenerator.h"
#include "NativeHelpers.h"

#include <asmjit/x86.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#endif

thread_local constinit RecentValues recentValues;

#if ENGINE_NATIVE_CODE

namespace {

class Failure : public asmjit::ErrorHandler {
public:
    void handleError(asmjit::Error, const char*, asmjit::BaseEmitter*) override { failed = true; }
    bool failed = false;
};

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
    Failure failure;
    if (code.init(asmjit::Environment::host()) != asmjit::kErrorOk)
        return nullptr;
    code.setErrorHandler(&failure);
    // Programs take turns through the slots, so that those run side by side (the parts of a
    // split grid formula) mostly meet their own arguments in them.
    static std::atomic<std::size_t> nextSlot{0};
    std::size_t sites[RecentValues::Functions] = {};
    for (std::size_t i = 0; program.Items[i].Code != Code::End; ++i)
        if (native::infallibleHelperOf(program.Items[i].Code))
            ++sites[native::recentTableOf(program.Items[i].Code)];
    const std::size_t busiest = *std::max_element(sites, sites + RecentValues::Functions);
    const std::size_t firstSlot = nextSlot.fetch_add(std::max<std::size_t>(1, busiest), std::memory_order_relaxed);
    native::emitProgram(program, code, depth, firstSlot);
    if (failure.failed)
        return nullptr;
    return place(code);
}

bool nativeCodeIsBuiltIn() { return true; }

#else

NativeCode::~NativeCode() = default;

std::shared_ptr<const NativeCode> generateNativeCode(const PostfixProgram&) { return nullptr; }

bool nativeCodeIsBuiltIn() { return false; }

#endif

#pragma once

// Sets a flag for the lifetime of a scope and clears it however the scope ends: a fault
// abandons a command in the middle, and a command that hands control to the interface
// marks itself running so that a nested command can tell.
class FlagWhile {
public:
    explicit FlagWhile(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagWhile() { flag_ = false; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;

private:
    bool& flag_;
};

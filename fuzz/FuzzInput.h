#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Takes typed values off the front of a fuzzer's bytes; what is left is the text.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return size_ ? (--size_, *data_++) : 0; }

    double real()
    {
        double value = 0;
        if (size_ >= sizeof value) {
            std::memcpy(&value, data_, sizeof value);
            data_ += sizeof value;
            size_ -= sizeof value;
        }
        return value;
    }

    std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// The expansion on any bytes, as a damaged TAVRO.DAT may hold. Bytes that are not SZDD
// pass unchanged; SZDD bytes expand to exactly the length their header promises, or to
// nothing with a reason. What they expand to is checked against a plain LZSS decoder
// written here from the format, so that the two must agree byte for byte.

#include <cstdint>
#include <string>

#include "database/expansion.h"
#include "require.h"

namespace {

using fuzzing::require;

constexpr std::size_t kHeader = 14;  // signature, mode 'A', a missing character, length

// The whole stream decoded until its bytes run out: a flag byte for eight items, a set
// bit a literal, a clear one a reference of two bytes into a 4096-byte window that starts
// as blanks and is written from 16 bytes before its end.
std::string referenceExpansion(const std::string& bytes) {
    std::string out;
    unsigned char window[4096];
    for (unsigned char& c : window) c = ' ';
    std::size_t pos = 4096 - 16, at = kHeader;
    const auto next = [&](unsigned& value) {
        if (at >= bytes.size()) return false;
        value = static_cast<unsigned char>(bytes[at++]);
        return true;
    };
    for (unsigned flags = 0;;) {
        if (!next(flags)) return out;
        for (int bit = 0; bit < 8; ++bit, flags >>= 1) {
            unsigned first = 0, second = 0;
            if (!next(first)) return out;
            if (flags & 1) {
                out.push_back(static_cast<char>(first));
                window[pos] = static_cast<unsigned char>(first);
                pos = (pos + 1) & 4095;
                continue;
            }
            if (!next(second)) return out;
            std::size_t from = first | ((second & 0xF0) << 4);
            for (unsigned length = (second & 0x0F) + 3; length > 0; --length) {
                const unsigned char c = window[from];
                out.push_back(static_cast<char>(c));
                window[pos] = c;
                pos = (pos + 1) & 4095;
                from = (from + 1) & 4095;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const database::Expanded expanded = database::expand(bytes);
    if (!database::isCompressed(bytes)) {
        require(expanded.text == bytes && expanded.error.empty(), "plain bytes changed");
        return 0;
    }
    const bool whole = size >= kHeader && bytes[8] == 'A';
    std::size_t promised = 0;
    if (size >= kHeader)
        for (int k = 3; k >= 0; --k)
            promised = promised << 8 | static_cast<unsigned char>(bytes[10 + k]);
    const std::string reference = whole ? referenceExpansion(bytes) : std::string();
    if (!expanded.error.empty()) {
        require(expanded.text.empty(), "a refused file leaves text");
        require(!whole || reference.size() != promised || promised > database::kMaxDataBytes,
                "a good file refused");
        return 0;
    }
    require(whole, "a header of another form accepted");
    require(expanded.text.size() == promised && promised <= database::kMaxDataBytes,
            "a text of another length than the header promises");
    require(expanded.text == reference, "an expansion the format does not give");
    return 0;
}

#include "database/expansion.h"

#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace database {

namespace {

constexpr unsigned char kSzddSignature[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};

// libmspack writes its output a byte at a time, so it works in memory here and the
// temporary file is written in one piece.
struct MemoryFile {
    const std::string* input = nullptr;  // read side
    std::string* output = nullptr;       // write side: sized to the promised length
    std::size_t pos = 0;
    bool overflow = false;
};

mspack_file* memOpen(mspack_system*, const char* name, int) {
    // The "name" is the MemoryFile itself, as libmspack hands it on untouched.
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}
void memClose(mspack_file*) {}
int memRead(mspack_file* f, void* buffer, int bytes) {
    auto* m = reinterpret_cast<MemoryFile*>(f);
    if (!m->input || bytes < 0) return -1;
    std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(bytes), m->input->size() - m->pos);
    std::memcpy(buffer, m->input->data() + m->pos, n);
    m->pos += n;
    return static_cast<int>(n);
}
int memWrite(mspack_file* f, void* buffer, int bytes) {
    auto* m = reinterpret_cast<MemoryFile*>(f);
    if (!m->output || bytes < 0) return -1;
    const auto n = static_cast<std::size_t>(bytes);
    if (n > m->output->size() - m->pos) {
        m->overflow = true;
        return -1;
    }
    if (n == 1)
        (*m->output)[m->pos] = *static_cast<char*>(buffer);
    else
        std::memcpy(m->output->data() + m->pos, buffer, n);
    m->pos += n;
    return bytes;
}
int memSeek(mspack_file* f, off_t offset, int mode) {
    auto* m = reinterpret_cast<MemoryFile*>(f);
    const off_t size = m->input ? static_cast<off_t>(m->input->size()) : 0;
    off_t base = mode == MSPACK_SYS_SEEK_START ? 0
                 : mode == MSPACK_SYS_SEEK_CUR ? static_cast<off_t>(m->pos)
                                               : size;
    off_t target = base + offset;
    if (target < 0 || target > size) return -1;
    m->pos = static_cast<std::size_t>(target);
    return 0;
}
off_t memTell(mspack_file* f) { return static_cast<off_t>(reinterpret_cast<MemoryFile*>(f)->pos); }
void memMessage(mspack_file*, const char*, ...) {}
void* memAlloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void memFree(void* p) { std::free(p); }
void memCopy(void* src, void* dest, size_t bytes) { std::memmove(dest, src, bytes); }

mspack_system g_memorySystem = {memOpen,    memClose, memRead, memWrite, memSeek, memTell,
                                memMessage, memAlloc, memFree, memCopy,  nullptr};

struct DecompressorDeleter {
    void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};

}  // namespace

bool isCompressed(const std::string& bytes) {
    return bytes.size() >= sizeof kSzddSignature &&
           std::memcmp(bytes.data(), kSzddSignature, sizeof kSzddSignature) == 0;
}

Expanded expand(const std::string& bytes) {
    if (!isCompressed(bytes)) return {bytes, {}};
    std::unique_ptr<msszdd_decompressor, DecompressorDeleter> szdd(
        mspack_create_szdd_decompressor(&g_memorySystem));
    if (!szdd) throw std::bad_alloc();
    MemoryFile in{&bytes, nullptr, 0};
    msszddd_header* header = szdd->open(szdd.get(), reinterpret_cast<const char*>(&in));
    if (!header) return {{}, "its compressed header cannot be read"};
    const auto expected = static_cast<std::size_t>(header->length);
    const std::string promises =
        "its header promises " + std::to_string(expected) + " bytes, more than ";
    if (expected > kMaxDataBytes) {
        szdd->close(szdd.get(), header);
        return {{}, promises + "the 16 MiB Tavro's data can ever take"};
    }
    // LZSS gives at most 144 bytes for 17 (a flag byte, then 8 references of 18 bytes from
    // 2 each): a header that promises far more than that is lying.
    if (expected > bytes.size() * 72) {
        szdd->close(szdd.get(), header);
        return {{}, promises + "its " + std::to_string(bytes.size()) + " bytes can hold"};
    }
    Expanded result;
    result.text.resize(expected);
    MemoryFile out{nullptr, &result.text, 0};
    int error = szdd->extract(szdd.get(), header, reinterpret_cast<const char*>(&out));
    szdd->close(szdd.get(), header);
    if (out.overflow || (error != MSPACK_ERR_OK && error != MSPACK_ERR_WRITE) ||
        out.pos != expected) {
        // The decompressor stops quietly at a truncated stream, so the size is the real check.
        return {
            {},
            "it should expand to " + std::to_string(expected) + " bytes but " +
                (out.overflow ? std::string("gives more") : "gives " + std::to_string(out.pos))};
    }
    if (error != MSPACK_ERR_OK) return {{}, "its compressed data cannot be expanded"};
    return result;
}

}  // namespace database

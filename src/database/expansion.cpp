#include "database/expansion.h"

#include <mspack.h>

#include <fstream>
#include <memory>
#include <system_error>

namespace database {

namespace {

bool hasSzddSignature(const std::filesystem::path& file) {
    static constexpr unsigned char kSignature[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    return in.gcount() == sizeof head && std::equal(head, head + 8, kSignature);
}

struct DecompressorDeleter {
    void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};

std::string damaged(const std::filesystem::path& source, const std::string& why) {
    return "The data file " + source.string() + " is damaged: " + why + ".";
}

std::string expandSzdd(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::unique_ptr<msszdd_decompressor, DecompressorDeleter> szdd(
        mspack_create_szdd_decompressor(nullptr));
    if (!szdd) return "The data file could not be expanded: out of memory.";
    std::string in = source.string();
    std::string out = destination.string();
    msszddd_header* header = szdd->open(szdd.get(), in.c_str());
    if (!header) return damaged(source, "its compressed header cannot be read");
    const auto expected = static_cast<std::uintmax_t>(header->length);
    int error = szdd->extract(szdd.get(), header, out.c_str());
    szdd->close(szdd.get(), header);
    if (error == MSPACK_ERR_OPEN)
        return "The temporary file " + out + " cannot be created (is the folder writable?).";
    if (error == MSPACK_ERR_WRITE) return "Writing the temporary file " + out + " failed (is the disk full?).";
    if (error != MSPACK_ERR_OK) return damaged(source, "its compressed data cannot be expanded");
    // The decompressor stops quietly at a truncated stream, so the size is the real check.
    std::error_code ec;
    auto actual = std::filesystem::file_size(destination, ec);
    if (ec || actual != expected)
        return damaged(source, "it should expand to " + std::to_string(expected) + " bytes but gave " +
                                   (ec ? std::string("none") : std::to_string(actual)));
    return {};
}

}  // namespace

std::string expandFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::error_code ec;
    std::filesystem::remove(destination, ec);
    if (hasSzddSignature(source)) return expandSzdd(source, destination);
    std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return "The data file " + source.string() + " cannot be copied to " + destination.string() +
                   ": " + ec.message() + ".";
    return {};
}

}  // namespace database

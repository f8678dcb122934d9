/*
 * Compresses the bytes with zlib, encodes them as base64 and joins them with the header, their
 * length and a CRC-32 into one text.
 */
#pragma once

#include <zlib.h>

#include <cstdio>
#include <string>
#include <string_view>

// The frame of an export text around any packed bytes, with a good checksum: what a hostile
// player makes to get past the checksum to the decoder.
inline std::string SaveTextFrame(std::string_view packed, const std::string& header = "1") {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The worst-case size; compress2 replaces it with the real one, to which the buffer is then
    // cut.
    uLongf size = compressBound(static_cast<uLong>(packed.size()));
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
              reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()), 9);
    compressed.resize(size);
    std::string base64;
    // Three bytes make four digits, and a short last group is padded: the single byte 0x4D gives
    // "TQ==".
    for (std::size_t i = 0; i < compressed.size(); i += 3) {
        unsigned n = static_cast<unsigned char>(compressed[i]) << 16;
        if (i + 1 < compressed.size()) n |= static_cast<unsigned char>(compressed[i + 1]) << 8;
        if (i + 2 < compressed.size()) n |= static_cast<unsigned char>(compressed[i + 2]);
        std::size_t left = compressed.size() - i;
        base64 += digits[(n >> 18) & 63];
        base64 += digits[(n >> 12) & 63];
        base64 += left > 1 ? digits[(n >> 6) & 63] : '=';
        base64 += left > 2 ? digits[n & 63] : '=';
    }
    // The length is that of the bytes before compression.
    std::string body = std::to_string(packed.size()) + ":" + base64;
    // The checksum covers the header too, so a changed header still gets a matching one.
    std::string covered = header + ":" + body;
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(covered.data()), static_cast<uInt>(covered.size()));
    // Eight hex digits and the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc));
    return "barnstack-save:" + header + ":" + hex + ":" + body;
}

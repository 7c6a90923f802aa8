/*
 * Renders a grid of modules to a PNG and has zbarimg read it back, so a symbol is judged by a
 * decoder outside the code under test. The image is built in memory as scanlines, deflated by
 * zlib, wrapped in checksummed chunks and written at once. The decoder then runs as a child
 * process on the same path. The two halves share nothing but that file, so the image must be
 * written first.
 */
#include "QRTestImage.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vero::foundation::qrtest {

namespace {

// PNG integers are big-endian: 29 goes out as 00 00 00 1D.
void PutU32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so these two are joined first.
  std::string body = std::string(type, 4) + data;
  out += body;
  PutU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

void WriteSymbolPng(const std::string& path, int size, const std::function<bool(int, int)>& isDark, int scale,
                    int quiet) {
  const int pixels = (size + 2 * quiet) * scale;
  std::string raw;
  raw.reserve(static_cast<std::size_t>(pixels) * (pixels + 1));
  for (int y = 0; y < pixels; ++y) {
    raw += '\0';  // filter type none
    // With scale 4 and quiet 4, y = 15 gives row -1 and y = 16 gives row 0.
    const int row = y / scale - quiet;
    for (int x = 0; x < pixels; ++x) {
      const int column = x / scale - quiet;
      const bool inside = row >= 0 && column >= 0 && row < size && column < size;
      // The inside test comes first, so isDark is not asked about the quiet zone.
      raw += (inside && isDark(row, column)) ? '\0' : '\xFF';
    }
  }
  uLongf compressedSize = compressBound(raw.size());
  std::string compressed(compressedSize, '\0');
  if (compress(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
               reinterpret_cast<const Bytef*>(raw.data()), raw.size()) != Z_OK)
    throw std::runtime_error("compress failed");
  // compressBound gave the worst case; compress stored the real length, so the spare tail is cut
  // off.
  compressed.resize(compressedSize);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, static_cast<uint32_t>(pixels));
  PutU32(header, static_cast<uint32_t>(pixels));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grayscale
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", "");
  std::ofstream(path, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
}

std::string DecodeWithZbar(const std::string& path, bool& ok) {
  const std::string command = "zbarimg -q --nodbus --raw -Sbinary -Sdisable -Sqrcode.enable '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (pipe == nullptr) {
    ok = false;
    return output;
  }
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  // The pipe is read to its end before pclose, which waits for the child and returns its status.
  const int status = pclose(pipe);
  // Exit status 0: a symbol was found. In binary mode zbarimg adds nothing
  // to the symbol's bytes.
  ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return output;
}

}  // namespace vero::foundation::qrtest

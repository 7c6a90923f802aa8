#include "foundation/compress/ZipArchive.h"

#include <zip.h>

#include "foundation/compress/ZStream.h"

#include <iterator>
#include <memory>

namespace vero::foundation {

namespace {

std::string ZipErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  return ZipErrorText(&error);
}

struct TZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct TZipSourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::string ReadWholeStream(std::istream& stream) {
  stream.clear();
  stream.seekg(0);
  std::string data{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  stream.clear();
  return data;
}

}  // namespace

void TZipper::AddEntry(std::string AName, std::string AContent) {
  entries_.emplace_back(std::move(AName), std::move(AContent));
}

void TZipper::SaveToStream(std::ostream& AStream) const {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, TZipSourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) throw EZipError(ZipErrorText(&error));
  std::unique_ptr<zip_t, TZipCloser> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
  if (!archive) throw EZipError(ZipErrorText(&error));
  zip_error_fini(&error);
  // The archive writes its result back into the buffer source on close.
  zip_source_keep(buffer.get());

  for (const auto& [name, content] : entries_) {
    zip_source_t* data = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
    if (data == nullptr) throw EZipError(zip_strerror(archive.get()));
    zip_int64_t index = zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_GUESS);
    if (index < 0) {
      zip_source_free(data);
      throw EZipError(zip_strerror(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
      throw EZipError(zip_strerror(archive.get()));
  }
  if (zip_close(archive.get()) != 0) throw EZipError(zip_strerror(archive.get()));
  archive.release();

  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
    throw EZipError(ZipErrorText(zip_source_error(buffer.get())));
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  zip_int64_t got = zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size)
    throw EZipError(ZipErrorText(zip_source_error(buffer.get())));
  AStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!AStream) throw rtl::EWriteError("Stream write error");
}

void TUnZipper::UnZipAllFiles() {
  std::istream* input = OnOpenInputStream ? OnOpenInputStream() : nullptr;
  if (input == nullptr) throw EZipError("No zip input stream");
  std::string data = ReadWholeStream(*input);

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
  if (source == nullptr) throw EZipError(ZipErrorText(&error));
  std::unique_ptr<zip_t, TZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    zip_source_free(source);
    throw EZipError(ZipErrorText(&error));
  }
  zip_error_fini(&error);

  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::string chunk(64 * 1024, '\0');
  std::size_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(archive.get(), index, 0);
    if (rawName == nullptr) throw EZipError(zip_strerror(archive.get()));
    std::string name = rawName;
    if (!name.empty() && name.back() == '/') continue;

    std::ostream* out = OnCreateStream ? OnCreateStream(name) : nullptr;
    if (out == nullptr) continue;
    std::unique_ptr<zip_file_t, TZipFileCloser> file(zip_fopen_index(archive.get(), index, 0));
    if (!file) throw EZipError(zip_strerror(archive.get()));
    for (;;) {
      zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size());
      if (got < 0) throw EZipError(zip_file_strerror(file.get()));
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
      VerificarLimiteDescompactado(total, Limite);
      out->write(chunk.data(), static_cast<std::streamsize>(got));
      if (!*out) throw rtl::EWriteError("Stream write error");
    }
    int rc = zip_fclose(file.release());
    if (rc != 0) throw EZipError(ZipErrorText(rc));
    if (OnDoneStream) OnDoneStream(out, name);
  }
}

}  // namespace vero::foundation

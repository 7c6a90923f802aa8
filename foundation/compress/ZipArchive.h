#pragma once
// The platform's zip classes: a zipper that writes an archive of in-memory
// entries and an unzipper that hands every entry to stream events.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

// An archive the zip library cannot read or write; the message is the zip
// library's text.
class EZipError : public rtl::Exception { using Exception::Exception; };

class TZipper {
 public:
  // The entry is stored deflated under AName, in the order of the calls.
  void AddEntry(std::string AName, std::string AContent);
  void SaveToStream(std::ostream& AStream) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// The unzipper never owns the streams its events hand it.
class TUnZipper {
 public:
  virtual ~TUnZipper() = default;

  // The archive, read from its start.
  std::function<std::istream*()> OnOpenInputStream;
  // Where an entry's content goes; no stream skips the entry.
  std::function<std::ostream*(const std::string& AEntryName)> OnCreateStream;
  // The entry has been written to the stream OnCreateStream gave.
  std::function<void(std::ostream* AStream, const std::string& AEntryName)> OnDoneStream;

  // Bytes all the entries together unpack to at most: past it,
  // ELimiteDescompactacao, with what was written so far left in the streams.
  std::size_t Limite = SIZE_MAX;

  // Every file entry in archive order (folder entries hold no data).
  void UnZipAllFiles();
};

}  // namespace vero::foundation

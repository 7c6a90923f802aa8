#pragma once
// The run time's INI files. Sections and keys are found without regard to
// case (first match wins) and keep their order; a value written to an
// existing key is rewritten in place, a new key goes at the end of its
// section, a new section at the end of the file. Lines, names and values
// are trimmed when read; comment lines (";") and blank lines are kept;
// Booleans are written "1"/"0"; files are written with CR LF.
//
// TIniFile writes the file after every change; TMemIniFile keeps changes
// until UpdateFile. Either writes pending changes of a named file when
// destroyed, as the run time does (errors then are ignored).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/TabelaIni.h"

namespace vero::rtl {

// Writes data to a new file beside fileName (same mode as the old one) and
// renames it over fileName, so a failure never leaves a half-written file.
void ReplaceFile(const std::string& fileName, const std::string& data);

class TCustomIniFile {
 public:
  virtual ~TCustomIniFile() = default;
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  // A table under the INI's own lines, or none: what the lines do not say
  // is read from the table. A key of the lines wins, even an empty one; a
  // section the lines lack is found in the table; the lists of sections and
  // keys hold the lines' names, then the table's other ones. The table is
  // only read: writes, erasures, the text and the file are the lines alone.
  const TTabelaIni* Tabela() const { return tabela_; }
  void SetTabela(const TTabelaIni* tabela) { tabela_ = tabela; }

  // A value enclosed in a matching pair of '"' or '\'' is read without them.
  bool StripQuotes() const { return stripQuotes_; }
  void SetStripQuotes(bool value) { stripQuotes_ = value; }

  // Empty section or key: nothing is written.
  std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
  // Whether the key is there (its value may be empty), and what it holds,
  // in one look-up.
  bool TryReadString(std::string_view section, std::string_view ident, std::string& value) const;
  // The same as a view of the stored text, valid until the INI changes.
  bool TryReadView(std::string_view section, std::string_view ident, std::string_view& value) const;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  // The default for a missing, empty or non-integer value.
  int ReadInteger(std::string_view section, std::string_view ident, int def) const;
  void WriteInteger(std::string_view section, std::string_view ident, int value);
  int64_t ReadInt64(std::string_view section, std::string_view ident, int64_t def) const;
  void WriteInt64(std::string_view section, std::string_view ident, int64_t value);
  // True when the value begins with '1', false for any other non-empty value.
  bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
  void WriteBool(std::string_view section, std::string_view ident, bool value);
  // Numbers, dates and times in the default format settings.
  double ReadFloat(std::string_view section, std::string_view ident, double def) const;
  void WriteFloat(std::string_view section, std::string_view ident, double value);
  TDateTime ReadDate(std::string_view section, std::string_view ident, TDateTime def) const;
  void WriteDate(std::string_view section, std::string_view ident, TDateTime value);
  TDateTime ReadTime(std::string_view section, std::string_view ident, TDateTime def) const;
  void WriteTime(std::string_view section, std::string_view ident, TDateTime value);
  TDateTime ReadDateTime(std::string_view section, std::string_view ident, TDateTime def) const;
  void WriteDateTime(std::string_view section, std::string_view ident, TDateTime value);

  // The keys of a section, in order.
  void ReadSection(std::string_view section, TStringList& strings) const;
  // Every section name, in order.
  void ReadSections(TStringList& strings) const;
  // "key=value" lines of a section (lines without '=' as they stand).
  void ReadSectionValues(std::string_view section, TStringList& strings) const;
  // A section exists when it holds more than comments.
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  void EraseSection(std::string_view section);
  // Erases what EraseSection, called for every name of ReadSections whose
  // ReadSection is empty, would: of the sections a look-up finds, each one
  // without keys that no section of its name with keys precedes. One pass.
  void EraseSectionsWithoutKeys();
  void DeleteKey(std::string_view section, std::string_view ident);

  // Writes the file (through a temporary file renamed over it), creating
  // its folder when missing; without a file name only the pending state is
  // cleared. The content is then read back from the lines written.
  void UpdateFile();

 protected:
  TCustomIniFile(std::string fileName, bool cacheUpdates);

  // Replaces the content by these lines, or by the lines of a text.
  void FillSectionList(const TStringList& lines);
  void FillSectionText(std::string_view text);
  // The file's lines, or its text (each line followed by CR LF).
  void RenderLines(TStringList& lines) const;
  std::string RenderText() const;
  void ReadIniValues();
  void MaybeUpdateFile();
  void TrimKeyValues();

  std::string fileName_;
  bool cacheUpdates_;
  bool dirty_ = false;
  bool writeBOM_ = false;

 private:
  enum class EntryKind { Key, Comment, Invalid, Blank };
  struct Entry {
    EntryKind kind;
    std::string ident;  // key name, or the comment line
    std::string value;  // key value, or the line without '='
  };
  // Names hashed and compared without regard to case, so a look-up by a
  // string_view needs no upper-cased copy.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using NameIndex = std::unordered_map<std::string, size_t, NameHash, NameEqual>;

  struct Section {
    bool preamble;      // the lines before the first section header
    std::string name;
    std::vector<Entry> entries;
    // The first section of its name, the one a look-up gives.
    bool first = false;
    // Key (case ignored) -> position of its first entry, built at the first
    // look-up in a long section (a list of thousands of keys read or written
    // one by one was quadratic); dropped when entries are removed.
    mutable NameIndex keys;
    mutable bool keysIndexed = false;
  };

  void AddLine(std::string_view line, Section*& current);
  template <typename F>
  void EachLine(F&& line) const;
  // The table's keys of a section that the section's own lines lack, in
  // the table's order.
  template <typename F>
  void EachTableKey(std::string_view section, F&& key) const;
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  static const Entry* FindKey(const Section& section, std::string_view ident);
  std::string_view Unquoted(std::string_view value) const;
  void NoteName(size_t position);
  // Rebuilds the name index after sections were removed or replaced.
  void IndexSections();

  std::vector<Section> sections_;
  // Name (case ignored) -> position of the first section of that name; a
  // note of a few hundred items has thousands of sections, and a scan per
  // look-up made reading it quadratic.
  NameIndex index_;
  // Position of the section the last look-up found (what index_ gave).
  mutable size_t lastFound_ = static_cast<size_t>(-1);
  // Bit n: some section's name has n characters (the last bit: 63 or more).
  // A name of another length is answered without hashing it.
  uint64_t nameLengths_ = 0;
  bool stripQuotes_ = true;
  const TTabelaIni* tabela_ = nullptr;
};

// File-backed: each change is written at once, unless CacheUpdates is on.
class TIniFile : public TCustomIniFile {
 public:
  explicit TIniFile(const std::string& fileName);
  ~TIniFile() override;

  bool CacheUpdates() const { return cacheUpdates_; }
  // Switching it off writes pending changes.
  void SetCacheUpdates(bool value);

 protected:
  TIniFile(const std::string& fileName, bool cacheUpdates);
};

// In memory: changes are kept until UpdateFile. Without a file name it is a
// plain INI store, filled from a text or a list.
class TMemIniFile : public TIniFile {
 public:
  explicit TMemIniFile(const std::string& fileName = std::string());

  void Clear();
  // Appends the INI's lines to list.
  void GetStrings(TStringList& list) const;
  // The INI's lines as one text, each followed by CR LF.
  std::string GetText() const;
  // Replaces the content by the lines of list.
  void SetStrings(const TStringList& list);
  // Replaces the content by the lines of text (CR LF, LF or CR).
  void LoadFromText(std::string_view text);
  // Every key's value as reading this INI's own text back would give it
  // (trimmed at both ends), without making the text. The same as
  // LoadFromText(GetText()) while no value holds a line break and no section
  // or key name has blanks at its ends, an '=' or a leading ';' or '['.
  void TrimValues();
  // Another file name; with reload the content is read from that file.
  void Rename(const std::string& fileName, bool reload);
};

}  // namespace vero::rtl

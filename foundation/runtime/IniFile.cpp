#include "foundation/runtime/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unordered_set>
#include <vector>

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/NomeSemCaixa.h"
#include "foundation/runtime/ObservadorIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::rtl {

namespace {

bool IsComment(std::string_view s) { return !s.empty() && s[0] == ';'; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

thread_local IObservadorIni* tObservador = nullptr;

}  // namespace

IObservadorIni* DefinirObservadorIni(IObservadorIni* observador) {
  IObservadorIni* antes = tObservador;
  tObservador = observador;
  return antes;
}

// ---- TCustomIniFile ----

TCustomIniFile::TCustomIniFile(std::string fileName, bool cacheUpdates)
    : fileName_(std::move(fileName)), cacheUpdates_(cacheUpdates) {}

size_t TCustomIniFile::NameHash::operator()(std::string_view s) const { return HashSemCaixa(s); }

bool TCustomIniFile::NameEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

namespace {

uint64_t LengthBit(size_t n) { return uint64_t{1} << (n < 63 ? n : 63); }

// Below this many lines a section's keys are scanned.
constexpr size_t kKeysIndexedFrom = 48;

}  // namespace

const TCustomIniFile::Section* TCustomIniFile::FindSection(std::string_view name) const {
  if (name.empty() || IsComment(name)) return nullptr;
  if ((nameLengths_ & LengthBit(name.size())) == 0) return nullptr;
  // Keys are mostly read and written section by section, and lists item by
  // item in file order: the last section found, then the one after it.
  if (lastFound_ < sections_.size()) {
    if (SameText(sections_[lastFound_].name, name)) return &sections_[lastFound_];
    const size_t next = lastFound_ + 1;
    if (next < sections_.size() && sections_[next].first && SameText(sections_[next].name, name)) {
      lastFound_ = next;
      return &sections_[next];
    }
  }
  auto found = index_.find(name);
  if (found == index_.end()) return nullptr;
  lastFound_ = found->second;
  return &sections_[found->second];
}

void TCustomIniFile::NoteName(size_t position) {
  Section& s = sections_[position];
  s.first = !s.preamble && index_.emplace(UpperCase(s.name), position).second;
  if (!s.preamble) nameLengths_ |= LengthBit(s.name.size());
}

void TCustomIniFile::IndexSections() {
  index_.clear();
  index_.reserve(sections_.size());
  nameLengths_ = 0;
  lastFound_ = static_cast<size_t>(-1);
  for (size_t i = 0; i < sections_.size(); ++i) NoteName(i);
}

TCustomIniFile::Section* TCustomIniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(static_cast<const TCustomIniFile*>(this)->FindSection(name));
}

const TCustomIniFile::Entry* TCustomIniFile::FindKey(const Section& section, std::string_view ident) {
  if (ident.empty() || IsComment(ident)) return nullptr;
  if (section.entries.size() >= kKeysIndexedFrom) {
    if (!section.keysIndexed) {
      section.keys.clear();
      for (size_t i = 0; i < section.entries.size(); ++i)
        if (section.entries[i].kind == EntryKind::Key) section.keys.emplace(section.entries[i].ident, i);
      section.keysIndexed = true;
    }
    auto found = section.keys.find(ident);
    return found == section.keys.end() ? nullptr : &section.entries[found->second];
  }
  // Length and first letter first: most keys of a section differ there.
  const char first = AsciiUpper(ident[0]);
  for (const Entry& e : section.entries)
    if (e.kind == EntryKind::Key && e.ident.size() == ident.size() && AsciiUpper(e.ident[0]) == first &&
        SameText(e.ident, ident))
      return &e;
  return nullptr;
}

std::string_view TCustomIniFile::Unquoted(std::string_view value) const {
  const size_t n = value.size();
  if (stripQuotes_ && n > 1 && (value[0] == '"' || value[0] == '\'') && value[n - 1] == value[0])
    return value.substr(1, n - 2);
  return value;
}

std::string TCustomIniFile::ReadString(std::string_view section, std::string_view ident,
                                       std::string_view def) const {
  std::string_view v;
  return std::string(TryReadView(section, ident, v) ? v : def);
}

bool TCustomIniFile::TryReadString(std::string_view section, std::string_view ident, std::string& value) const {
  std::string_view v;
  if (!TryReadView(section, ident, v)) return false;
  value.assign(v);
  return true;
}

bool TCustomIniFile::TryReadView(std::string_view section, std::string_view ident, std::string_view& value) const {
  if (tObservador != nullptr) tObservador->ChaveLida(section, ident);
  const Section* s = FindSection(section);
  const Entry* e = s != nullptr ? FindKey(*s, ident) : nullptr;
  if (e != nullptr) {
    value = Unquoted(e->value);
    return true;
  }
  std::string_view v;
  if (tabela_ == nullptr || !tabela_->Valor(section, ident, v)) return false;
  value = Unquoted(v);
  return true;
}

void TCustomIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  if (!section.empty() && !ident.empty()) {
    Section* s = FindSection(section);
    if (!s) {
      sections_.push_back(Section{false, std::string(section), {}, false, {}, false});
      NoteName(sections_.size() - 1);
      s = &sections_.back();
    }
    Entry* key = const_cast<Entry*>(FindKey(*s, ident));
    if (key) {
      key->value = std::string(value);
    } else {
      // After the section's last line that is not blank, so the blank
      // line before the next section stays where it is.
      auto at = s->entries.end();
      while (at != s->entries.begin() && (at - 1)->kind == EntryKind::Blank) --at;
      const size_t position = static_cast<size_t>(at - s->entries.begin());
      s->entries.insert(at, Entry{EntryKind::Key, std::string(ident), std::string(value)});
      // Only blank lines moved, so the keys' positions still hold.
      if (s->keysIndexed) s->keys.emplace(std::string(ident), position);
    }
  }
  MaybeUpdateFile();
}

int TCustomIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
  return StrToIntDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

int64_t TCustomIniFile::ReadInt64(std::string_view section, std::string_view ident, int64_t def) const {
  return StrToInt64Def(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteInt64(std::string_view section, std::string_view ident, int64_t value) {
  WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
  std::string s = ReadString(section, ident, "");
  return s.empty() ? def : s[0] == '1';
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
  return StrToFloatDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDate(std::string_view section, std::string_view ident, TDateTime def) const {
  return StrToDateDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteDate(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}

TDateTime TCustomIniFile::ReadTime(std::string_view section, std::string_view ident, TDateTime def) const {
  return StrToTimeDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(std::string_view section, std::string_view ident, TDateTime def) const {
  return StrToDateTimeDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteDateTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}

template <typename F>
void TCustomIniFile::EachTableKey(std::string_view section, F&& key) const {
  if (tabela_ == nullptr) return;
  const size_t t = tabela_->Secao(section);
  if (t == TTabelaIni::npos) return;
  const Section* s = FindSection(section);
  for (size_t i = 0; i < tabela_->Chaves(t); ++i) {
    const std::string_view nome = tabela_->NomeChave(t, i);
    if (s == nullptr || FindKey(*s, nome) == nullptr) key(nome, tabela_->ValorChave(t, i));
  }
}

void TCustomIniFile::ReadSection(std::string_view section, TStringList& strings) const {
  if (tObservador != nullptr) tObservador->SecaoConsultada(section);
  strings.Clear();
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries)
      if (e.kind == EntryKind::Key) strings.Add(e.ident);
  EachTableKey(section, [&](std::string_view nome, std::string_view) { strings.Add(std::string(nome)); });
}

void TCustomIniFile::ReadSections(TStringList& strings) const {
  strings.Clear();
  for (const Section& s : sections_)
    if (!s.preamble) strings.Add(s.name);
  if (tabela_ == nullptr) return;
  for (size_t i = 0; i < tabela_->Secoes(); ++i) {
    const std::string_view nome = tabela_->NomeSecao(i);
    if (FindSection(nome) == nullptr) strings.Add(std::string(nome));
  }
}

void TCustomIniFile::ReadSectionValues(std::string_view section, TStringList& strings) const {
  if (tObservador != nullptr) tObservador->SecaoConsultada(section);
  strings.Clear();
  if (const Section* s = FindSection(section)) {
    for (const Entry& e : s->entries) {
      if (e.kind == EntryKind::Key)
        strings.Add(e.ident + "=" + std::string(Unquoted(e.value)));
      else if (e.kind == EntryKind::Invalid)
        strings.Add(std::string(Unquoted(e.value)));
    }
  }
  EachTableKey(section, [&](std::string_view nome, std::string_view valor) {
    std::string linha(nome);
    linha.append("=").append(Unquoted(valor));
    strings.Add(std::move(linha));
  });
}

bool TCustomIniFile::SectionExists(std::string_view section) const {
  if (tObservador != nullptr) tObservador->SecaoConsultada(section);
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries)
      if (e.kind == EntryKind::Key || e.kind == EntryKind::Invalid) return true;
  if (tabela_ == nullptr) return false;
  const size_t t = tabela_->Secao(section);
  return t != TTabelaIni::npos && tabela_->Chaves(t) > 0;
}

bool TCustomIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  if (tObservador != nullptr) tObservador->ChaveLida(section, ident);
  const Section* s = FindSection(section);
  if (s && FindKey(*s, ident)) return true;
  std::string_view v;
  return tabela_ != nullptr && tabela_->Valor(section, ident, v);
}

void TCustomIniFile::EraseSection(std::string_view section) {
  const Section* s = FindSection(section);
  if (!s) return;
  sections_.erase(sections_.begin() + (s - sections_.data()));
  IndexSections();
  MaybeUpdateFile();
}

void TCustomIniFile::EraseSectionsWithoutKeys() {
  std::unordered_set<std::string> comChaves;
  std::vector<Section> mantidas;
  mantidas.reserve(sections_.size());
  bool apagou = false;
  for (Section& s : sections_) {
    const bool achavel = !s.preamble && !s.name.empty() && !IsComment(s.name);
    if (achavel) {
      const bool temChave = std::any_of(s.entries.begin(), s.entries.end(),
                                        [](const Entry& e) { return e.kind == EntryKind::Key; });
      std::string nome = UpperCase(s.name);
      if (!temChave && !comChaves.count(nome)) {
        apagou = true;
        continue;
      }
      comChaves.insert(std::move(nome));
    }
    mantidas.push_back(std::move(s));
  }
  sections_ = std::move(mantidas);
  IndexSections();
  if (apagou) MaybeUpdateFile();
}

void TCustomIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  Section* s = FindSection(section);
  if (!s) return;
  const Entry* key = FindKey(*s, ident);
  if (!key) return;
  s->entries.erase(s->entries.begin() + (key - s->entries.data()));
  s->keysIndexed = false;
  MaybeUpdateFile();
}

void TCustomIniFile::TrimKeyValues() {
  for (Section& s : sections_) {
    for (Entry& e : s.entries) {
      if (e.kind != EntryKind::Key) continue;
      const std::string_view v = Aparado(e.value);
      if (v.size() == e.value.size()) continue;
      const size_t start = static_cast<size_t>(v.data() - e.value.data());
      e.value.erase(start + v.size());
      e.value.erase(0, start);
    }
  }
}

void TCustomIniFile::AddLine(std::string_view raw, Section*& current) {
  const std::string_view line = Aparado(raw);
  const bool header = line.size() > 1 && line.front() == '[' && line.back() == ']';
  if (header) {
    sections_.push_back(Section{false, std::string(line.substr(1, line.size() - 2)), {}, false, {}, false});
    current = &sections_.back();
    return;
  }
  if (!current) {
    // Lines before the first section are kept, but no look-up sees them.
    sections_.push_back(Section{true, std::string(), {}, false, {}, false});
    current = &sections_.back();
  }
  // Most sections hold a few lines: room for them at once instead of
  // growing one by one.
  if (current->entries.capacity() == 0) current->entries.reserve(4);
  if (line.empty()) {
    current->entries.push_back(Entry{EntryKind::Blank, {}, {}});
  } else if (IsComment(line)) {
    current->entries.push_back(Entry{EntryKind::Comment, std::string(line), {}});
  } else {
    size_t eq = line.find('=');
    if (eq == std::string::npos)
      current->entries.push_back(Entry{EntryKind::Invalid, {}, std::string(line)});
    else
      current->entries.push_back(Entry{EntryKind::Key, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
  }
}

void TCustomIniFile::FillSectionList(const TStringList& lines) {
  sections_.clear();
  Section* current = nullptr;
  for (int i = 0; i < lines.Count(); ++i) AddLine(lines[i], current);
  IndexSections();
}

void TCustomIniFile::FillSectionText(std::string_view text) {
  sections_.clear();
  // A section per '[' at most: a large note has thousands, and growing the
  // list moved them all again and again.
  sections_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '[')) + 1);
  Section* current = nullptr;
  // The lines TStringList::SetText would give: CR LF, LF or CR end a line.
  size_t p = 0;
  const size_t n = text.size();
  while (p < n) {
    const size_t start = p;
    while (p < n && text[p] != '\r' && text[p] != '\n') ++p;
    AddLine(text.substr(start, p - start), current);
    if (p < n && text[p] == '\r') ++p;
    if (p < n && text[p] == '\n') ++p;
  }
  IndexSections();
}

template <typename F>
void TCustomIniFile::EachLine(F&& line) const {
  for (size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (!s.preamble) line("[", s.name, "]");
    for (const Entry& e : s.entries) {
      switch (e.kind) {
        case EntryKind::Key: line(e.ident, "=", e.value); break;
        case EntryKind::Comment: line(e.ident, "", ""); break;
        case EntryKind::Invalid: line(e.value, "", ""); break;
        case EntryKind::Blank: line("", "", ""); break;
      }
    }
    // One blank line between sections, unless the section already ends with one.
    const bool endsBlank = !s.entries.empty() && s.entries.back().kind == EntryKind::Blank;
    if (!s.preamble && i + 1 < sections_.size() && !endsBlank) line("", "", "");
  }
}

void TCustomIniFile::RenderLines(TStringList& lines) const {
  EachLine([&](std::string_view a, std::string_view b, std::string_view c) {
    std::string l;
    l.reserve(a.size() + b.size() + c.size());
    l.append(a).append(b).append(c);
    lines.Add(std::move(l));
  });
}

std::string TCustomIniFile::RenderText() const {
  size_t size = 0;
  EachLine([&](std::string_view a, std::string_view b, std::string_view c) { size += a.size() + b.size() + c.size() + 2; });
  std::string text;
  text.reserve(size);
  EachLine([&](std::string_view a, std::string_view b, std::string_view c) {
    text.append(a).append(b).append(c).append("\r\n");
  });
  return text;
}

void TCustomIniFile::UpdateFile() {
  TStringList lines;
  RenderLines(lines);
  lines.SetWriteBOM(writeBOM_);
  if (!fileName_.empty()) {
    std::string dir = ExtractFilePath(fileName_);
    if (!dir.empty() && !ForceDirectories(dir)) throw EInOutError(Format("Could not create directory \"%s\"", {dir}));
    ReplaceFile(fileName_, (writeBOM_ ? std::string("\xEF\xBB\xBF") : std::string()) + lines.Text());
  }
  FillSectionList(lines);
  dirty_ = false;
}

void TCustomIniFile::MaybeUpdateFile() {
  if (cacheUpdates_)
    dirty_ = true;
  else
    UpdateFile();
}

void TCustomIniFile::ReadIniValues() {
  sections_.clear();
  index_.clear();
  nameLengths_ = 0;
  lastFound_ = static_cast<size_t>(-1);
  writeBOM_ = false;
  if (!FileExists(fileName_)) return;
  TStringList lines;
  lines.LoadFromFile(fileName_);
  writeBOM_ = lines.WriteBOM();
  FillSectionList(lines);
}

// ---- TIniFile ----

TIniFile::TIniFile(const std::string& fileName) : TIniFile(fileName, false) {}

TIniFile::TIniFile(const std::string& fileName, bool cacheUpdates) : TCustomIniFile(fileName, cacheUpdates) {
  ReadIniValues();
}

TIniFile::~TIniFile() {
  // Without a file there is nothing to write: the content dies with it.
  if (dirty_ && cacheUpdates_ && !fileName_.empty()) {
    try {
      UpdateFile();
    } catch (...) {
      // A destructor cannot report it; the run time drops it too.
    }
  }
}

void TIniFile::SetCacheUpdates(bool value) {
  if (cacheUpdates_ && !value && dirty_) UpdateFile();
  cacheUpdates_ = value;
}

// ---- TMemIniFile ----

TMemIniFile::TMemIniFile(const std::string& fileName) : TIniFile(fileName, true) {}

void TMemIniFile::Clear() { FillSectionList(TStringList()); }

void TMemIniFile::GetStrings(TStringList& list) const { RenderLines(list); }

void TMemIniFile::SetStrings(const TStringList& list) { FillSectionList(list); }

void TMemIniFile::LoadFromText(std::string_view text) { FillSectionText(text); }

void TMemIniFile::TrimValues() { TrimKeyValues(); }

std::string TMemIniFile::GetText() const { return RenderText(); }

void TMemIniFile::Rename(const std::string& fileName, bool reload) {
  fileName_ = fileName;
  if (reload) ReadIniValues();
}

}  // namespace vero::rtl

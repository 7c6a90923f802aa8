#pragma once
// The run time's string list, with the behaviour Pascal code takes for
// granted: name=value lines, the quoting of CommaText and DelimitedText,
// sorted lists with a duplicates rule, files written with CR LF.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::rtl {

// Index out of bounds, duplicates refused, change of a sorted list.
class EStringListError : public EListError { using EListError::EListError; };

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
 public:
  // Compares the items at two indexes of the list: less than, equal to or
  // greater than zero.
  using TStringListSortCompare = std::function<int(TStringList& list, int index1, int index2)>;

  TStringList() = default;
  virtual ~TStringList() = default;
  // A full copy, settings included (Assign copies less).
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  // Refused on a sorted list.
  void SetStrings(int index, const std::string& s);
  // Untyped pointers stored beside the lines; never freed by the list.
  void* Objects(int index) const;
  void SetObjects(int index, void* object);

  // On a sorted list the line goes to its place, and the duplicates rule
  // decides about an equal line; the result is the line's index.
  int Add(const std::string& s);
  int AddObject(const std::string& s, void* object);
  void AddStrings(const TStringList& other);
  // Refused on a sorted list.
  void Insert(int index, const std::string& s);
  void InsertObject(int index, const std::string& s, void* object);
  void Delete(int index);
  void Exchange(int index1, int index2);
  void Clear() { items_.clear(); }
  // As the run time: the lines, objects and text settings are copied; the
  // lines go through Add, so this list's order and duplicates rule apply.
  void Assign(const TStringList& other);

  int IndexOf(const std::string& s) const;
  int IndexOfObject(const void* object) const;
  // Binary search of a sorted list (EListError on an unsorted one). True
  // when found; index is then the line's (the first of equal lines when
  // duplicates are accepted), otherwise where s would be inserted.
  bool Find(const std::string& s, int& index) const;

  // ---- name=value lines ----
  // The part before the first separator; empty when the line has none.
  std::string Names(int index) const;
  // The part after the first separator; the whole line when it has none.
  std::string ValueFromIndex(int index) const;
  // An empty value deletes the line; a negative index appends one.
  void SetValueFromIndex(int index, const std::string& value);
  std::string Values(const std::string& name) const;
  // Replaces the line of that name or appends one, even for an empty value
  // (which leaves "name=").
  void SetValues(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;
  char NameValueSeparator() const { return nameValueSeparator_; }
  void SetNameValueSeparator(char c) { nameValueSeparator_ = c; }

  // ---- whole texts ----
  // Every line followed by LineBreak.
  std::string Text() const;
  // Splits on CR LF, LF or CR (or on LineBreak when it is something else).
  void SetText(std::string_view text);
  const std::string& LineBreak() const { return lineBreak_; }
  void SetLineBreak(std::string lineBreak) { lineBreak_ = std::move(lineBreak); }

  // Always ',' and '"'; written never strict, read with StrictDelimiter.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view text);
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char c) { delimiter_ = c; }
  char QuoteChar() const { return quoteChar_; }
  void SetQuoteChar(char c) { quoteChar_ = c; }
  bool StrictDelimiter() const { return strictDelimiter_; }
  void SetStrictDelimiter(bool value) { strictDelimiter_ = value; }

  // ---- order ----
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool value);
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  // ---- files ----
  // A UTF-8 byte order mark is dropped and remembered in WriteBOM. A
  // missing file raises EFOpenError.
  void LoadFromFile(const std::string& fileName);
  // Writes Text (after a byte order mark when WriteBOM); failure raises
  // EFCreateError.
  void SaveToFile(const std::string& fileName) const;
  bool WriteBOM() const { return writeBOM_; }
  void SetWriteBOM(bool value) { writeBOM_ = value; }

 protected:
  // Case-insensitive compare when CaseSensitive is off (Latin letters of
  // UTF-8 included), byte compare otherwise.
  virtual int CompareStrings(std::string_view a, std::string_view b) const;

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };

  void CheckIndex(int index) const;
  void AddDelimited(std::string_view text, bool strict, char quote, char delimiter);
  void InsertItem(int index, const std::string& s, void* object);
  void QuickSort(int left, int right, const TStringListSortCompare& compare);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
  char nameValueSeparator_ = '=';
  char delimiter_ = ',';
  char quoteChar_ = '"';
  bool strictDelimiter_ = false;
  std::string lineBreak_ = "\r\n";
  bool writeBOM_ = false;
};

}  // namespace vero::rtl

#pragma once
// A small chainable way to build and read JSON messages. Members are added
// by chained calls that skip empty values unless forced; typed getters turn
// a missing or null member into an empty or zero value. Every wrapper a
// getter hands out is owned by the wrapper it came from: callers free only
// the root. Floats are written in plain decimal with '.', the shortest form
// with up to 15 significant digits (12.5, 1).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
// EscaparTextoJSON, the shared JSON-string escape.
#include "foundation/text/VozuEscapar.h"

namespace vero::foundation {

// Text that is not JSON, or not of the kind expected.
class EJSONException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// One value as ToJSON writes it, for writers that build the text directly:
// a string quoted and escaped, a float in its short form ("null" when not
// finite).
void EscreverTextoJSON(std::string& out, std::string_view AValue);
void EscreverNumeroJSON(std::string& out, double AValue);

class TVozuJSON {
 public:
  virtual ~TVozuJSON() = default;
  virtual std::string ToJSON() const = 0;
};

class TVozuJSONArray;

class TVozuJSONObject : public TVozuJSON {
 public:
  TVozuJSONObject();
  ~TVozuJSONObject() override;
  TVozuJSONObject(const TVozuJSONObject&) = delete;
  TVozuJSONObject& operator=(const TVozuJSONObject&) = delete;

  static std::unique_ptr<TVozuJSONObject> Parse(std::string_view AJSON);
  std::string ToJSON() const override;

  TVozuJSONObject& AddMember(std::string_view AName, bool AValue);
  TVozuJSONObject& AddMember(std::string_view AName, double AValue, bool ForceZero = false);
  TVozuJSONObject& AddMember(std::string_view AName, int32_t AValue, bool ForceZero = false);
  TVozuJSONObject& AddMember(std::string_view AName, int64_t AValue, bool ForceZero = false);
  TVozuJSONObject& AddMember(std::string_view AName, std::string_view AValue, bool ForceEmpty = false);
  TVozuJSONObject& AddMember(std::string_view AName, const char* AValue, bool ForceEmpty = false) {
    return AddMember(AName, std::string_view(AValue ? AValue : ""), ForceEmpty);
  }
  TVozuJSONObject& AddMember(std::string_view AName, const std::string& AValue, bool ForceEmpty = false) {
    return AddMember(AName, std::string_view(AValue), ForceEmpty);
  }
  TVozuJSONObject& AddMemberISODate(std::string_view AName, vero::rtl::TDateTime AValue, bool ForceEmpty = false);
  // Takes the array (it joins this object's children) only when the member
  // is added: with at least one item, or when forced. Otherwise AValue is
  // left with the caller.
  TVozuJSONObject& AddMember(std::string_view AName, std::unique_ptr<TVozuJSONArray>&& AValue,
                             bool ForceEmpty = false);
  // Always takes the object; the member is a copy of its content.
  TVozuJSONObject& AddMember(std::string_view AName, std::unique_ptr<TVozuJSONObject>&& AValue);
  TVozuJSONObject& AddMemberJSONText(std::string_view AName, std::string_view AValue);

  bool IsNull(std::string_view AName) const;
  bool HasValue(std::string_view AName) const { return !IsNull(AName); }
  bool IsJSONArray(std::string_view AName) const;
  bool IsJSONObject(std::string_view AName) const;

  std::string GetAsString(std::string_view AName) const;
  bool GetAsBoolean(std::string_view AName) const;
  int32_t GetAsInteger(std::string_view AName) const;
  int64_t GetAsInt64(std::string_view AName) const;
  double GetAsFloat(std::string_view AName) const;
  vero::rtl::Currency GetAsCurrency(std::string_view AName) const;
  vero::rtl::TDateTime GetAsISODateTime(std::string_view AName) const;
  vero::rtl::TDateTime GetAsISODate(std::string_view AName) const;
  vero::rtl::TDateTime GetAsDate(std::string_view AName) const;

  TVozuJSONObject& ReadValue(std::string_view AName, bool& AValue);
  TVozuJSONObject& ReadValue(std::string_view AName, double& AValue);
  TVozuJSONObject& ReadValue(std::string_view AName, int32_t& AValue);
  TVozuJSONObject& ReadValue(std::string_view AName, int64_t& AValue);
  TVozuJSONObject& ReadValue(std::string_view AName, vero::rtl::Currency& AValue);
  TVozuJSONObject& ReadValue(std::string_view AName, std::string& AValue);

  // Never null: over the member array (changes reach this object) or, when
  // the member is not an array, over a new detached empty array.
  TVozuJSONArray* GetAsJSONArray(std::string_view AName);
  // Null when the member is missing, null or not an object; otherwise over
  // the member object itself.
  TVozuJSONObject* GetAsJSONObject(std::string_view AName);

 public:
  struct Impl;  // the document value behind the wrapper; opaque outside VozuJSON.cpp

 private:
  friend class TVozuJSONArray;
  explicit TVozuJSONObject(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class TVozuJSONArray : public TVozuJSON {
 public:
  TVozuJSONArray();
  ~TVozuJSONArray() override;
  TVozuJSONArray(const TVozuJSONArray&) = delete;
  TVozuJSONArray& operator=(const TVozuJSONArray&) = delete;

  static std::unique_ptr<TVozuJSONArray> Parse(std::string_view AJSON);
  std::string ToJSON() const override;

  TVozuJSONArray& AddItem(std::string_view AValue);
  // The item is a copy of the object's content; the object joins this
  // array's children.
  TVozuJSONArray& AddItemJSONObject(std::unique_ptr<TVozuJSONObject>&& AValue);
  TVozuJSONArray& AddItemJSONText(std::string_view AValue);

  int Count() const;
  // Empty for a null item; an index out of range raises EListError.
  std::string GetItems(int AIndex) const;
  // A copy of the item, owned by this array; changes do not reach it.
  TVozuJSONObject* ItemAsJSONObject(int AIndex);
  // The item itself, for readers of long lists that need no copy; owned by
  // this array, valid while the item stays an object. An item that is not an
  // object gives what ItemAsJSONObject gives.
  TVozuJSONObject* ItemAsJSONObjectRef(int AIndex);

 public:
  struct Impl;  // opaque outside VozuJSON.cpp

 private:
  friend class TVozuJSONObject;
  explicit TVozuJSONArray(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vero::foundation

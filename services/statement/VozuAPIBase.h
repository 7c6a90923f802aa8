#pragma once
// Mapping of the statement APIs' objects to and from JSON. An object lies
// either in the JSON object it is given or under a member of it
// (ObjectName); a list is one JSON array member (ArrayName). An object that
// is null is not written at all. Plain members are described by rows of
// TMembroAPI that the walkers below read, write, clear, test and copy.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/base/VozuException.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/json/VozuJSON.h"

namespace vero::services::statement {

class EVozuAPIException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// Raises "Método <metodo> não implementado para Classe <classe>".
[[noreturn]] void NaoImplementado(const std::string& AMetodo, const std::string& AClasse);

class TVozuAPISchema {
 public:
  explicit TVozuAPISchema(std::string AObjectName = "") : ObjectName(std::move(AObjectName)) {}
  virtual ~TVozuAPISchema() = default;
  TVozuAPISchema(const TVozuAPISchema&) = delete;
  TVozuAPISchema& operator=(const TVozuAPISchema&) = delete;

  std::string ObjectName;

  virtual std::string ClassName() const { return "TVozuAPISchema"; }
  virtual std::string GetAsJSON();
  virtual void SetAsJSON(const std::string& AValue);
  virtual void AssignSchema(const TVozuAPISchema& ASource);
  virtual void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon);
  virtual void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon);
  virtual void Clear();
  virtual bool IsNull() const { return false; }

  void WriteToJSon(vero::foundation::TVozuJSONObject& AJSon);
  void ReadFromJSon(vero::foundation::TVozuJSONObject& AJSon);
  // The object holding this object's members; a missing ObjectName member
  // is added empty, so reading never fails on it.
  vero::foundation::TVozuJSONObject& GetJSONContext(vero::foundation::TVozuJSONObject& AJSon);
};

class TVozuAPISchemaArray : public vero::foundation::TVozuObjectList<TVozuAPISchema> {
 public:
  explicit TVozuAPISchemaArray(std::string AArrayName = "") : TVozuObjectList(true), ArrayName(std::move(AArrayName)) {}
  virtual ~TVozuAPISchemaArray() = default;

  std::string ArrayName;

  virtual std::string ClassName() const { return "TVozuAPISchemaArray"; }
  virtual void Clear() { TVozuObjectList::Clear(); }
  virtual TVozuAPISchema* NewSchema();
  virtual bool IsNull() const { return Count() == 0; }
  virtual void AssignSchema(const TVozuAPISchemaArray& ASource);
  virtual void WriteToJSon(vero::foundation::TVozuJSONObject& AJSon);
  virtual void ReadFromJSon(vero::foundation::TVozuJSONObject& AJSon);
  virtual void WriteToJSonArray(vero::foundation::TVozuJSONArray& AJSonArray);
  virtual void ReadFromJSonArray(vero::foundation::TVozuJSONArray& AJSonArray);

  // A bare array, or an object holding the member ArrayName.
  void SetAsJSON(const std::string& AValue);
};

// A list whose items are all of one schema class.
template <class TItem>
class TVozuAPISchemaLista : public TVozuAPISchemaArray {
 public:
  using TVozuAPISchemaArray::TVozuAPISchemaArray;
  TVozuAPISchema* NewSchema() override {
    auto* i = new TItem();
    Add(i);
    return i;
  }
  TItem* Item(int AIndex) const { return static_cast<TItem*>((*this)[AIndex]); }
};

// A member given by its own text code (an enumeration): read from text,
// written as text; the empty code is the cleared value.
template <class C>
struct TCodigoMembro {
  std::string (*Ler)(const C&);
  void (*Gravar)(C&, const std::string&);
};

// One JSON member of class C and the field it fills. LerNumero, when set,
// reads a number field another way (a date text, a rounded amount); such
// fields are still written as plain numbers.
template <class C>
struct TMembroAPI {
  const char* Nome;
  std::variant<std::string C::*, int32_t C::*, int64_t C::*, double C::*, bool C::*, TCodigoMembro<C>> Campo;
  double (*LerNumero)(vero::foundation::TVozuJSONObject&, const char*) = nullptr;
};

template <class C, size_t N>
void LerMembros(C& AObj, vero::foundation::TVozuJSONObject& AJSon, const TMembroAPI<C> (&ARows)[N]) {
  for (const TMembroAPI<C>& r : ARows) {
    if (auto p = std::get_if<std::string C::*>(&r.Campo)) AObj.*(*p) = AJSon.GetAsString(r.Nome);
    else if (auto p = std::get_if<int32_t C::*>(&r.Campo)) AObj.*(*p) = AJSon.GetAsInteger(r.Nome);
    else if (auto p = std::get_if<int64_t C::*>(&r.Campo)) AObj.*(*p) = AJSon.GetAsInt64(r.Nome);
    else if (auto p = std::get_if<double C::*>(&r.Campo))
      AObj.*(*p) = r.LerNumero ? r.LerNumero(AJSon, r.Nome) : AJSon.GetAsFloat(r.Nome);
    else if (auto p = std::get_if<bool C::*>(&r.Campo)) AObj.*(*p) = AJSon.GetAsBoolean(r.Nome);
    else if (auto p = std::get_if<TCodigoMembro<C>>(&r.Campo)) {
      const std::string codigo = AJSon.GetAsString(r.Nome);
      if (!codigo.empty()) p->Gravar(AObj, codigo);
    }
  }
}

// Every member, zero or empty ones too.
template <class C, size_t N>
void EscreverMembros(const C& AObj, vero::foundation::TVozuJSONObject& AJSon, const TMembroAPI<C> (&ARows)[N]) {
  for (const TMembroAPI<C>& r : ARows) {
    if (auto p = std::get_if<std::string C::*>(&r.Campo)) AJSon.AddMember(r.Nome, AObj.*(*p), true);
    else if (auto p = std::get_if<int32_t C::*>(&r.Campo)) AJSon.AddMember(r.Nome, AObj.*(*p), true);
    else if (auto p = std::get_if<int64_t C::*>(&r.Campo)) AJSon.AddMember(r.Nome, AObj.*(*p), true);
    else if (auto p = std::get_if<double C::*>(&r.Campo)) AJSon.AddMember(r.Nome, AObj.*(*p), true);
    else if (auto p = std::get_if<bool C::*>(&r.Campo)) AJSon.AddMember(r.Nome, AObj.*(*p));
    else if (auto p = std::get_if<TCodigoMembro<C>>(&r.Campo)) AJSon.AddMember(r.Nome, p->Ler(AObj), true);
  }
}

template <class C, size_t N>
void LimparMembros(C& AObj, const TMembroAPI<C> (&ARows)[N]) {
  for (const TMembroAPI<C>& r : ARows) {
    if (auto p = std::get_if<std::string C::*>(&r.Campo)) (AObj.*(*p)).clear();
    else if (auto p = std::get_if<int32_t C::*>(&r.Campo)) AObj.*(*p) = 0;
    else if (auto p = std::get_if<int64_t C::*>(&r.Campo)) AObj.*(*p) = 0;
    else if (auto p = std::get_if<double C::*>(&r.Campo)) AObj.*(*p) = 0;
    else if (auto p = std::get_if<bool C::*>(&r.Campo)) AObj.*(*p) = false;
    else if (auto p = std::get_if<TCodigoMembro<C>>(&r.Campo)) p->Gravar(AObj, "");
  }
}

template <class C, size_t N>
bool MembrosNulos(const C& AObj, const TMembroAPI<C> (&ARows)[N]) {
  for (const TMembroAPI<C>& r : ARows) {
    if (auto p = std::get_if<std::string C::*>(&r.Campo)) { if (!(AObj.*(*p)).empty()) return false; }
    else if (auto p = std::get_if<int32_t C::*>(&r.Campo)) { if (AObj.*(*p) != 0) return false; }
    else if (auto p = std::get_if<int64_t C::*>(&r.Campo)) { if (AObj.*(*p) != 0) return false; }
    else if (auto p = std::get_if<double C::*>(&r.Campo)) { if (AObj.*(*p) != 0) return false; }
    else if (auto p = std::get_if<bool C::*>(&r.Campo)) { if (AObj.*(*p)) return false; }
    else if (auto p = std::get_if<TCodigoMembro<C>>(&r.Campo)) { if (!p->Ler(AObj).empty()) return false; }
  }
  return true;
}

template <class C, size_t N>
void CopiarMembros(C& ADest, const C& ASource, const TMembroAPI<C> (&ARows)[N]) {
  for (const TMembroAPI<C>& r : ARows) {
    if (auto p = std::get_if<std::string C::*>(&r.Campo)) ADest.*(*p) = ASource.*(*p);
    else if (auto p = std::get_if<int32_t C::*>(&r.Campo)) ADest.*(*p) = ASource.*(*p);
    else if (auto p = std::get_if<int64_t C::*>(&r.Campo)) ADest.*(*p) = ASource.*(*p);
    else if (auto p = std::get_if<double C::*>(&r.Campo)) ADest.*(*p) = ASource.*(*p);
    else if (auto p = std::get_if<bool C::*>(&r.Campo)) ADest.*(*p) = ASource.*(*p);
    else if (auto p = std::get_if<TCodigoMembro<C>>(&r.Campo)) p->Gravar(ADest, p->Ler(ASource));
  }
}

// A member rounded to four decimals, as the banks' amounts are kept.
double LerValor4(vero::foundation::TVozuJSONObject& AJSon, const char* ANome);

}  // namespace vero::services::statement

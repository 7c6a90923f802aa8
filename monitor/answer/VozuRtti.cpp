#include "monitor/answer/VozuRtti.h"

#include <cstring>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

namespace {

[[noreturn]] void TypecastInvalido() { throw vero::rtl::Exception("Invalid class typecast"); }

template <class I>
I LerBruto(const void* data) {
  I v;
  std::memcpy(&v, data, sizeof v);
  return v;
}

// The ordinal at data, widened by its size and signedness.
int64_t LerOrdinal(const void* data, TOrdType ordType) {
  switch (ordType) {
    case TOrdType::otSByte: return LerBruto<int8_t>(data);
    case TOrdType::otUByte: return LerBruto<uint8_t>(data);
    case TOrdType::otSWord: return LerBruto<int16_t>(data);
    case TOrdType::otUWord: return LerBruto<uint16_t>(data);
    case TOrdType::otSLong: return LerBruto<int32_t>(data);
    case TOrdType::otULong: return LerBruto<uint32_t>(data);
    case TOrdType::otSQWord: return LerBruto<int64_t>(data);
    case TOrdType::otUQWord: return static_cast<int64_t>(LerBruto<uint64_t>(data));
  }
  return 0;
}

bool EhInteiro(TTypeKind kind) {
  return kind == TTypeKind::tkInteger || kind == TTypeKind::tkInt64 || kind == TTypeKind::tkQWord;
}

[[noreturn]] void ImpossivelLer(const TTypeInfo& type) {
  throw vero::rtl::Exception(vero::rtl::Format("Unable to get value for type %s", {type.Name}));
}

bool EhArranjo(TTypeKind kind) { return kind == TTypeKind::tkDynArray || kind == TTypeKind::tkArray; }

}  // namespace

// ---- TValue ----

TValue TValue::Make(const void* data, const TTypeInfo* type) {
  TValue v;
  if (type == nullptr) return v;
  v.fTipo = type;
  switch (type->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkBool:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64:
    case TTypeKind::tkQWord:
      v.fSlot.i = LerOrdinal(data, type->OrdType);
      break;
    case TTypeKind::tkFloat:
      switch (type->FloatType) {
        case TFloatType::ftSingle: v.fSlot.d = LerBruto<float>(data); break;
        case TFloatType::ftDouble: v.fSlot.d = LerBruto<double>(data); break;
        case TFloatType::ftExtended: v.fSlot.d = static_cast<double>(LerBruto<long double>(data)); break;
        case TFloatType::ftCurr: v.fSlot.i = LerBruto<int64_t>(data); break;
      }
      break;
    case TTypeKind::tkString:
      v.fDados = std::make_shared<const std::string>(*static_cast<const std::string*>(data));
      break;
    case TTypeKind::tkClass:
      v.fSlot.p = LerBruto<const TRttiObject*>(data);
      break;
    case TTypeKind::tkDynArray:
    case TTypeKind::tkArray:
      if (type->ArrayLength == nullptr || type->ArrayElement == nullptr) ImpossivelLer(*type);
      // A reference to the caller's container.
      v.fDados = std::shared_ptr<const void>(std::shared_ptr<const void>(), data);
      break;
    case TTypeKind::tkUnknown:
      ImpossivelLer(*type);
  }
  return v;
}

TValue TValue::FromArray(std::shared_ptr<const void> array, const TTypeInfo* type) {
  TValue v = Make(array.get(), type);
  v.fDados = std::move(array);
  return v;
}

int32_t TValue::AsInteger() const {
  if (!EhInteiro(Kind())) TypecastInvalido();
  return static_cast<int32_t>(fSlot.i);
}

int64_t TValue::AsInt64() const {
  if (!EhInteiro(Kind())) TypecastInvalido();
  return fSlot.i;
}

int64_t TValue::AsOrdinal() const {
  const TTypeKind kind = Kind();
  if (EhOrdinal(kind)) return fSlot.i;
  if ((kind == TTypeKind::tkUnknown || kind == TTypeKind::tkClass) && fSlot.p == nullptr) return 0;
  TypecastInvalido();
}

bool TValue::AsBoolean() const {
  if (Kind() != TTypeKind::tkBool) TypecastInvalido();
  return fSlot.i != 0;
}

double TValue::AsExtended() const {
  const TTypeKind kind = Kind();
  if (kind == TTypeKind::tkFloat) {
    if (fTipo->FloatType == TFloatType::ftCurr)
      return static_cast<double>(fSlot.i) / static_cast<double>(vero::rtl::Currency::Scale);
    return fSlot.d;
  }
  if (kind == TTypeKind::tkQWord) return static_cast<double>(fSlot.u);
  if (EhInteiro(kind)) return static_cast<double>(fSlot.i);
  TypecastInvalido();
}

std::string TValue::AsString() const {
  if (Kind() != TTypeKind::tkString) TypecastInvalido();
  if (!fDados) return std::string();
  return *static_cast<const std::string*>(fDados.get());
}

const TRttiObject* TValue::AsObject() const {
  if (fTipo == nullptr) return nullptr;
  if (fTipo->Kind != TTypeKind::tkClass) TypecastInvalido();
  return static_cast<const TRttiObject*>(fSlot.p);
}

uint64_t TValue::AsSet() const {
  if (Kind() != TTypeKind::tkSet) TypecastInvalido();
  return fSlot.u;
}

int TValue::GetArrayLength() const {
  const TTypeKind kind = Kind();
  if (!EhArranjo(kind)) TypecastInvalido();
  if (kind == TTypeKind::tkArray) return fTipo->ElementCount;
  return fDados ? fTipo->ArrayLength(fDados.get()) : 0;
}

TValue TValue::GetArrayElement(int index) const {
  const int count = GetArrayLength();
  if (!fDados || index < 0 || index >= count)
    throw vero::rtl::EArgumentOutOfRangeException(
        vero::rtl::Format("Array index (%d) out of bounds", {index}));
  return fTipo->ArrayElement(fDados, index);
}

// ---- properties ----

TValue TRttiProperty::GetValue(const TRttiObject& instance) const {
  if (fLeitor == nullptr) {
    TValue somenteTipo;
    somenteTipo.fTipo = fTipo;
    return somenteTipo;
  }
  return fLeitor(instance, fTipo);
}

const TRttiClass& TRttiObject::StaticClassInfo() {
  static constexpr TRttiClass cClasse{};
  return cClasse;
}

std::vector<TRttiProperty> ListarPropriedades(const TRttiObject& instance) {
  std::vector<TRttiProperty> lista;
  for (const TRttiClass* classe = &instance.ClassInfo(); classe != nullptr;
       classe = classe->Parent ? &classe->Parent() : nullptr) {
    for (const TRttiProperty& p : classe->Properties) {
      const bool oculta = std::any_of(lista.begin(), lista.end(),
                                      [&](const TRttiProperty& q) { return q.Name() == p.Name(); });
      if (!oculta) lista.push_back(p);
    }
  }
  // string_view compares as unsigned bytes.
  std::stable_sort(lista.begin(), lista.end(),
                   [](const TRttiProperty& a, const TRttiProperty& b) { return a.Name() < b.Name(); });
  return lista;
}

}  // namespace vero::monitor

#pragma once
// Reflection over published properties, for writers that handle any answer
// class without knowing it. A class publishes its properties once, in a
// constant table of descriptors (name, declared type, reader); the layer
// lists an object's published properties, its ancestors' included, sorted by
// name, and reads each one as a tagged TValue whose accessors refuse the
// conversions that do not fit.
//
// Publishing a class:
//
//   // header
//   class TRetorno : public TVozuLibRespostaBase {
//    public:
//     VERO_PUBLISHED_PROPERTIES
//     int CStat = 0;
//     std::string XMotivo;
//     vero::rtl::TDateTime DhRecbto = 0;
//     TCollection<TItem> Itens;
//   };
//
//   // source
//   const TRttiClass& TRetorno::StaticClassInfo() {
//     using T = TRetorno;
//     static constexpr TRttiProperty cPropriedades[] = {
//         Publicado<&T::CStat>("CStat"),
//         Publicado<&T::XMotivo>("XMotivo"),
//         Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
//         Publicado<&T::Itens>("Itens"),
//     };
//     static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
//     return cClasse;
//   }
//
// A property is a data member, a const getter (which may compute the value)
// or, for a property without a read accessor, a setter alone. Getters must
// not be overloaded (the table takes their address). The C++ type gives the
// declared type; dates, times and sets name theirs (the C++ types of those
// are plain doubles and unsigned numbers), and the table refuses, at compile
// time, a declared type whose storage does not fit the member.
//
// Object properties hold a TRttiObject descendant: by value, by
// std::unique_ptr or by plain pointer (nullptr is "holds nothing").
// TCollection and TObjectList are the two containers the writers walk.
// Arrays are std::vector or std::array of any of these types.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"

namespace vero::monitor {

class TRttiObject;
class TValue;

enum class TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkSet,
  tkString,
  tkClass,
  tkBool,
  tkInt64,
  tkQWord,
  tkDynArray,
  tkArray,
};

// Size and signedness of an ordinal.
enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong, otSQWord, otUQWord };

enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftCurr };

// A declared type.
struct TTypeInfo {
  TTypeKind Kind = TTypeKind::tkUnknown;
  std::string_view Name;
  TOrdType OrdType = TOrdType::otSLong;          // ordinals and sets
  TFloatType FloatType = TFloatType::ftDouble;   // floats
  std::span<const std::string_view> ElementNames;  // sets: the name of bit i
  const TTypeInfo* ElementType = nullptr;        // arrays
  int ElementCount = 0;                          // static arrays
  // Arrays: the element count and element i of the container at the
  // pointer (the shared pointer keeps the container alive when needed).
  int (*ArrayLength)(const void* array) = nullptr;
  TValue (*ArrayElement)(const std::shared_ptr<const void>& array, int index) = nullptr;
};

constexpr int OrdSize(TOrdType ordType) {
  switch (ordType) {
    case TOrdType::otSByte:
    case TOrdType::otUByte: return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord: return 2;
    case TOrdType::otSLong:
    case TOrdType::otULong: return 4;
    default: return 8;
  }
}

// The kinds held as ordinal numbers.
constexpr bool EhOrdinal(TTypeKind kind) {
  return kind == TTypeKind::tkInteger || kind == TTypeKind::tkChar || kind == TTypeKind::tkEnumeration ||
         kind == TTypeKind::tkBool || kind == TTypeKind::tkInt64 || kind == TTypeKind::tkQWord;
}

constexpr bool OrdSigned(TOrdType ordType) {
  return ordType == TOrdType::otSByte || ordType == TOrdType::otSWord || ordType == TOrdType::otSLong ||
         ordType == TOrdType::otSQWord;
}

// ---- the declared types of the C++ types ----

constexpr TTypeInfo TipoOrdinal(TTypeKind kind, std::string_view nome, TOrdType ordType) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = nome;
  t.OrdType = ordType;
  return t;
}

constexpr TTypeInfo TipoFloat(std::string_view nome, TFloatType floatType) {
  TTypeInfo t;
  t.Kind = TTypeKind::tkFloat;
  t.Name = nome;
  t.FloatType = floatType;
  return t;
}

inline constexpr TTypeInfo cTipoShortInt = TipoOrdinal(TTypeKind::tkInteger, "ShortInt", TOrdType::otSByte);
inline constexpr TTypeInfo cTipoByte = TipoOrdinal(TTypeKind::tkInteger, "Byte", TOrdType::otUByte);
inline constexpr TTypeInfo cTipoSmallInt = TipoOrdinal(TTypeKind::tkInteger, "SmallInt", TOrdType::otSWord);
inline constexpr TTypeInfo cTipoWord = TipoOrdinal(TTypeKind::tkInteger, "Word", TOrdType::otUWord);
inline constexpr TTypeInfo cTipoInteger = TipoOrdinal(TTypeKind::tkInteger, "Integer", TOrdType::otSLong);
inline constexpr TTypeInfo cTipoCardinal = TipoOrdinal(TTypeKind::tkInteger, "Cardinal", TOrdType::otULong);
inline constexpr TTypeInfo cTipoInt64 = TipoOrdinal(TTypeKind::tkInt64, "Int64", TOrdType::otSQWord);
inline constexpr TTypeInfo cTipoQWord = TipoOrdinal(TTypeKind::tkQWord, "QWord", TOrdType::otUQWord);
inline constexpr TTypeInfo cTipoBoolean = TipoOrdinal(TTypeKind::tkBool, "Boolean", TOrdType::otUByte);
inline constexpr TTypeInfo cTipoChar = TipoOrdinal(TTypeKind::tkChar, "Char", TOrdType::otUByte);
inline constexpr TTypeInfo cTipoSingle = TipoFloat("Single", TFloatType::ftSingle);
inline constexpr TTypeInfo cTipoDouble = TipoFloat("Double", TFloatType::ftDouble);
inline constexpr TTypeInfo cTipoExtended = TipoFloat("Extended", TFloatType::ftExtended);
inline constexpr TTypeInfo cTipoCurrency = TipoFloat("Currency", TFloatType::ftCurr);
inline constexpr TTypeInfo cTipoString = TipoOrdinal(TTypeKind::tkString, "string", TOrdType::otSLong);
inline constexpr TTypeInfo cTipoObjeto = TipoOrdinal(TTypeKind::tkClass, "TObject", TOrdType::otSLong);
// Dates and times are doubles that name their type.
inline constexpr TTypeInfo cTipoTDate = TipoFloat("TDate", TFloatType::ftDouble);
inline constexpr TTypeInfo cTipoTTime = TipoFloat("TTime", TFloatType::ftDouble);
inline constexpr TTypeInfo cTipoTDateTime = TipoFloat("TDateTime", TFloatType::ftDouble);

// A set held in an unsigned number of the given size, bit i standing for
// the element named names[i].
consteval TTypeInfo TipoConjunto(std::string_view nome, std::span<const std::string_view> nomes, TOrdType ordType) {
  if (OrdSigned(ordType) || nomes.size() > static_cast<size_t>(OrdSize(ordType)) * 8)
    throw "a set needs an unsigned number with a bit for each of its elements";
  TTypeInfo t = TipoOrdinal(TTypeKind::tkSet, nome, ordType);
  t.ElementNames = nomes;
  return t;
}

// ---- tagged values ----

// A declared type and its value: ordinals, floats and object references in
// an inline 8-byte slot, texts and arrays in a shared holder. A value
// without a type is empty.
class TValue {
 public:
  TValue() = default;

  // The value of the data at the pointer, read as the type says: ordinals
  // and sets with their size and signedness, floats by their float type,
  // texts (std::string) copied, objects as a const TRttiObject* at the
  // pointer, arrays as a reference to the container. A type this layer
  // cannot hold raises "Unable to get value for type <name>".
  static TValue Make(const void* data, const TTypeInfo* type);
  // An array the shared pointer keeps alive.
  static TValue FromArray(std::shared_ptr<const void> array, const TTypeInfo* type);

  const TTypeInfo* TypeInfo() const { return fTipo; }
  TTypeKind Kind() const { return fTipo ? fTipo->Kind : TTypeKind::tkUnknown; }
  bool IsEmpty() const { return fTipo == nullptr; }

  // Each raises "Invalid class typecast" for a kind it does not accept.
  // Integer, 64-bit signed and unsigned; cut to 32 bits.
  int32_t AsInteger() const;
  // Integer, 64-bit signed and unsigned.
  int64_t AsInt64() const;
  // Ordinal kinds; 0 for an empty value and for an object reference that
  // holds nothing.
  int64_t AsOrdinal() const;
  bool AsBoolean() const;
  // Floats (currency in units), integer and 64-bit kinds.
  double AsExtended() const;
  std::string AsString() const;
  // Objects; nullptr for an empty value.
  const TRttiObject* AsObject() const;
  // Sets: bit i set when the element of index i is in the set.
  uint64_t AsSet() const;
  // Static and dynamic arrays.
  int GetArrayLength() const;
  TValue GetArrayElement(int index) const;

 private:
  friend class TRttiProperty;

  const TTypeInfo* fTipo = nullptr;
  union {
    int64_t i;
    uint64_t u;
    double d;
    const void* p;
  } fSlot{0};
  std::shared_ptr<const void> fDados;
};

// ---- properties and classes ----

class TRttiProperty {
 public:
  // Reads the property of an object of the class that declares it.
  using TLeitor = TValue (*)(const TRttiObject& instance, const TTypeInfo* type);

  constexpr TRttiProperty(std::string_view name, const TTypeInfo* type, TLeitor leitor)
      : fNome(name), fTipo(type), fLeitor(leitor) {}

  std::string_view Name() const { return fNome; }
  const TTypeInfo* PropertyType() const { return fTipo; }
  bool IsReadable() const { return fLeitor != nullptr; }
  // The property of the instance as a value of the declared type; a
  // property without a read accessor gives a value that carries only the
  // type. Reading never changes the instance.
  TValue GetValue(const TRttiObject& instance) const;

 private:
  std::string_view fNome;
  const TTypeInfo* fTipo;
  TLeitor fLeitor;
};

// The published properties a class declares itself, and where its
// ancestors' are.
struct TRttiClass {
  const TRttiClass& (*Parent)() = nullptr;
  std::span<const TRttiProperty> Properties;
};

// Root of the classes that publish properties.
class TRttiObject {
 public:
  virtual ~TRttiObject() = default;
  static const TRttiClass& StaticClassInfo();
  virtual const TRttiClass& ClassInfo() const { return StaticClassInfo(); }
};

// In the body of a class that publishes properties; StaticClassInfo is
// defined in the class's source file.
#define VERO_PUBLISHED_PROPERTIES                               \
  static const ::vero::monitor::TRttiClass& StaticClassInfo(); \
  const ::vero::monitor::TRttiClass& ClassInfo() const override { return StaticClassInfo(); }

// Every published property of the object's class and its ancestors (a
// property redeclared by a descendant hides the ancestor's), sorted by name
// byte by byte ("CNPJ" before "Cidade", "Data" before "DataHora"). Built
// afresh on every call.
std::vector<TRttiProperty> ListarPropriedades(const TRttiObject& instance);

// ---- the containers the writers walk ----

// What the writers walk item by item.
class TRttiContainer : public TRttiObject {
 public:
  virtual int RttiCount() const = 0;
  // May be nullptr in a list.
  virtual const TRttiObject* RttiItem(int index) const = 0;
};

// A collection: items owned by it, created through Add.
class TCollectionBase : public TRttiContainer {};

template <class T>
class TCollection : public TCollectionBase {
  static_assert(std::is_base_of_v<TRttiObject, T>, "collection items publish their properties");

 public:
  TCollection() = default;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  template <class... Args>
  T& Add(Args&&... args) {
    fItens.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return *fItens.back();
  }
  int Count() const { return static_cast<int>(fItens.size()); }
  T& Items(int index) const { return *fItens.at(static_cast<size_t>(index)); }
  void Delete(int index) { fItens.erase(fItens.begin() + index); }
  void Clear() { fItens.clear(); }

  int RttiCount() const override { return Count(); }
  const TRttiObject* RttiItem(int index) const override { return &Items(index); }

 private:
  std::vector<std::unique_ptr<T>> fItens;
};

// A list of objects.
class TObjectListBase : public TRttiContainer {};

// The library's object list (owning by default), seen by the writers.
template <class T>
class TObjectList : public TObjectListBase, public vero::foundation::TVozuObjectList<T> {
  static_assert(std::is_base_of_v<TRttiObject, T>, "list items publish their properties");

 public:
  explicit TObjectList(bool freeObjects = true) : vero::foundation::TVozuObjectList<T>(freeObjects) {}

  int RttiCount() const override { return this->Count(); }
  const TRttiObject* RttiItem(int index) const override { return this->Items(index); }
};

// ---- declaring properties ----

namespace rtti_detail {

template <class T>
inline constexpr bool always_false = false;

template <class T>
struct is_vector : std::false_type {};
template <class E, class A>
struct is_vector<std::vector<E, A>> : std::true_type {};

template <class T>
struct is_std_array : std::false_type {};
template <class E, size_t N>
struct is_std_array<std::array<E, N>> : std::true_type {};

template <class T>
struct is_unique_ptr : std::false_type {};
template <class E, class D>
struct is_unique_ptr<std::unique_ptr<E, D>> : std::true_type {};

template <class T>
constexpr bool IsObjeto() {
  if constexpr (std::is_pointer_v<T>)
    return std::is_base_of_v<TRttiObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
  else if constexpr (is_unique_ptr<T>::value)
    return std::is_base_of_v<TRttiObject, std::remove_cv_t<typename T::element_type>>;
  else
    return std::is_base_of_v<TRttiObject, T>;
}

template <class T>
const TRttiObject* ObjetoDe(const T& v) {
  if constexpr (std::is_pointer_v<T>)
    return v;
  else if constexpr (is_unique_ptr<T>::value)
    return v.get();
  else
    return &v;
}

template <class I>
constexpr TOrdType OrdTypeDe() {
  static_assert(sizeof(I) <= 8);
  constexpr bool s = std::is_signed_v<I>;
  if constexpr (sizeof(I) == 1) return s ? TOrdType::otSByte : TOrdType::otUByte;
  else if constexpr (sizeof(I) == 2) return s ? TOrdType::otSWord : TOrdType::otUWord;
  else if constexpr (sizeof(I) == 4) return s ? TOrdType::otSLong : TOrdType::otULong;
  else return s ? TOrdType::otSQWord : TOrdType::otUQWord;
}

template <class M>
constexpr const TTypeInfo* TipoNatural();

template <class M>
TValue ValorDe(const M& v, const TTypeInfo* tipo, const std::shared_ptr<const void>& dono);

template <class C>
int ComprimentoVetor(const void* array) {
  return static_cast<int>(static_cast<const C*>(array)->size());
}

template <class C>
TValue ElementoVetor(const std::shared_ptr<const void>& array, int index) {
  const C& c = *static_cast<const C*>(array.get());
  return ValorDe(c[static_cast<size_t>(index)], TipoNatural<typename C::value_type>(), array);
}

template <class E>
inline constexpr TTypeInfo cTipoEnumeracao =
    TipoOrdinal(TTypeKind::tkEnumeration, "", OrdTypeDe<std::underlying_type_t<E>>());

template <class C>
constexpr TTypeInfo TipoArranjo(TTypeKind kind, int elementCount) {
  TTypeInfo t;
  t.Kind = kind;
  t.ElementType = TipoNatural<typename C::value_type>();
  t.ElementCount = elementCount;
  t.ArrayLength = &ComprimentoVetor<C>;
  t.ArrayElement = &ElementoVetor<C>;
  return t;
}

template <class C>
inline constexpr TTypeInfo cTipoVetor = TipoArranjo<C>(TTypeKind::tkDynArray, 0);

template <class C>
inline constexpr TTypeInfo cTipoArranjo = TipoArranjo<C>(TTypeKind::tkArray, static_cast<int>(std::tuple_size_v<C>));

template <class M>
constexpr const TTypeInfo* TipoNatural() {
  if constexpr (std::is_same_v<M, std::string>) return &cTipoString;
  else if constexpr (std::is_same_v<M, bool>) return &cTipoBoolean;
  else if constexpr (std::is_same_v<M, char>) return &cTipoChar;
  else if constexpr (std::is_same_v<M, float>) return &cTipoSingle;
  else if constexpr (std::is_same_v<M, double>) return &cTipoDouble;
  else if constexpr (std::is_same_v<M, long double>) return &cTipoExtended;
  else if constexpr (std::is_same_v<M, vero::rtl::Currency>) return &cTipoCurrency;
  else if constexpr (std::is_same_v<M, wchar_t> || std::is_same_v<M, char8_t> || std::is_same_v<M, char16_t> ||
                     std::is_same_v<M, char32_t>)
    static_assert(always_false<M>, "wide characters are not published");
  else if constexpr (std::is_integral_v<M>) {
    constexpr TOrdType o = OrdTypeDe<M>();
    if constexpr (o == TOrdType::otSByte) return &cTipoShortInt;
    else if constexpr (o == TOrdType::otUByte) return &cTipoByte;
    else if constexpr (o == TOrdType::otSWord) return &cTipoSmallInt;
    else if constexpr (o == TOrdType::otUWord) return &cTipoWord;
    else if constexpr (o == TOrdType::otSLong) return &cTipoInteger;
    else if constexpr (o == TOrdType::otULong) return &cTipoCardinal;
    else if constexpr (o == TOrdType::otSQWord) return &cTipoInt64;
    else return &cTipoQWord;
  } else if constexpr (std::is_enum_v<M>) return &cTipoEnumeracao<M>;
  else if constexpr (is_vector<M>::value) return &cTipoVetor<M>;
  else if constexpr (is_std_array<M>::value) return &cTipoArranjo<M>;
  else if constexpr (IsObjeto<M>()) return &cTipoObjeto;
  else static_assert(always_false<M>, "this type cannot be a published property");
}

template <class M>
TValue ValorDe(const M& v, const TTypeInfo* tipo, const std::shared_ptr<const void>& dono) {
  if constexpr (is_vector<M>::value || is_std_array<M>::value) {
    return TValue::FromArray(std::shared_ptr<const void>(dono, &v), tipo);
  } else if constexpr (IsObjeto<M>()) {
    const TRttiObject* objeto = ObjetoDe(v);
    return TValue::Make(&objeto, tipo);
  } else if constexpr (std::is_same_v<M, vero::rtl::Currency>) {
    const int64_t raw = v.Raw();
    return TValue::Make(&raw, tipo);
  } else {
    return TValue::Make(&v, tipo);
  }
}

// What a table entry's accessor is: a data member, a const getter, or a
// setter alone.
template <class A>
struct Acessor;
template <class C, class M>
struct Acessor<M C::*> {
  using Classe = C;
  using Tipo = M;
  static constexpr bool Membro = true;
  static constexpr bool Leitura = true;
};
template <class C, class R>
struct Acessor<R (C::*)() const> {
  using Classe = C;
  using Tipo = std::remove_cvref_t<R>;
  static constexpr bool Membro = false;
  static constexpr bool Leitura = true;
};
template <class C, class R>
struct Acessor<R (C::*)() const noexcept> : Acessor<R (C::*)() const> {};
template <class C, class P>
struct Acessor<void (C::*)(P)> {
  using Classe = C;
  using Tipo = std::remove_cvref_t<P>;
  static constexpr bool Membro = false;
  static constexpr bool Leitura = false;
};
template <class C, class P>
struct Acessor<void (C::*)(P) noexcept> : Acessor<void (C::*)(P)> {};

template <auto A>
TValue Ler(const TRttiObject& instance, const TTypeInfo* tipo) {
  using Info = Acessor<decltype(A)>;
  const auto& objeto = static_cast<const typename Info::Classe&>(instance);
  if constexpr (Info::Membro) {
    return ValorDe(objeto.*A, tipo, nullptr);
  } else {
    using R = decltype((objeto.*A)());
    if constexpr (!std::is_reference_v<R> && (is_vector<typename Info::Tipo>::value ||
                                              is_std_array<typename Info::Tipo>::value)) {
      // An array returned by value lives as long as the values read from it.
      auto copia = std::make_shared<const typename Info::Tipo>((objeto.*A)());
      return ValorDe(*copia, tipo, copia);
    } else {
      const auto& valor = (objeto.*A)();
      return ValorDe(valor, tipo, nullptr);
    }
  }
}

// A declared type may replace the C++ type's own when it is stored alike:
// dates and times over double, sets over unsigned numbers, named
// enumerations over enumerations.
consteval bool Compativel(const TTypeInfo& natural, const TTypeInfo& declarado) {
  if (EhOrdinal(declarado.Kind)) return natural.Kind == declarado.Kind && natural.OrdType == declarado.OrdType;
  switch (declarado.Kind) {
    case TTypeKind::tkFloat:
      return natural.Kind == TTypeKind::tkFloat && natural.FloatType == declarado.FloatType;
    case TTypeKind::tkSet:
      return (natural.Kind == TTypeKind::tkInteger || natural.Kind == TTypeKind::tkQWord) &&
             natural.OrdType == declarado.OrdType;
    case TTypeKind::tkString:
    case TTypeKind::tkClass:
      return natural.Kind == declarado.Kind;
    default:
      return false;
  }
}

template <auto A>
consteval TRttiProperty Propriedade(std::string_view nome, const TTypeInfo* tipo) {
  if constexpr (Acessor<decltype(A)>::Leitura)
    return TRttiProperty(nome, tipo, &Ler<A>);
  else
    return TRttiProperty(nome, tipo, nullptr);
}

}  // namespace rtti_detail

// One entry of a class's table. The accessor is &Class::member, a const
// getter &Class::Getter or, for a property without a read accessor, a
// setter &Class::SetX.
template <auto A>
consteval TRttiProperty Publicado(std::string_view nome) {
  using Info = rtti_detail::Acessor<decltype(A)>;
  static_assert(std::is_base_of_v<TRttiObject, typename Info::Classe>, "the class publishes its properties");
  return rtti_detail::Propriedade<A>(nome, rtti_detail::TipoNatural<typename Info::Tipo>());
}

// The same with a declared type in place of the C++ one (cTipoTDate,
// cTipoTTime, cTipoTDateTime, a TipoConjunto).
template <auto A>
consteval TRttiProperty Publicado(std::string_view nome, const TTypeInfo& tipo) {
  using Info = rtti_detail::Acessor<decltype(A)>;
  static_assert(std::is_base_of_v<TRttiObject, typename Info::Classe>, "the class publishes its properties");
  if (!rtti_detail::Compativel(*rtti_detail::TipoNatural<typename Info::Tipo>(), tipo))
    throw "the declared type is not stored like the member";
  return rtti_detail::Propriedade<A>(nome, &tipo);
}

}  // namespace vero::monitor

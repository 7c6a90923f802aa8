#include "monitor/answer/VozuRtti.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RegistrosTeste.h"
#include "TesteAuxiliar.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {
namespace {

using teste::MensagemDe;

using teste::TEndereco;
using teste::TTipos;

std::vector<std::string> Nomes(const TRttiObject& objeto) {
  std::vector<std::string> nomes;
  for (const TRttiProperty& p : ListarPropriedades(objeto)) nomes.emplace_back(p.Name());
  return nomes;
}

TValue Ler(const TRttiObject& objeto, std::string_view nome) {
  for (const TRttiProperty& p : ListarPropriedades(objeto))
    if (p.Name() == nome) return p.GetValue(objeto);
  ADD_FAILURE() << "no property " << nome;
  return TValue();
}

// Byte order of names, ancestors included.
class TOrdem : public TRttiObject {
 public:
  VERO_PUBLISHED_PROPERTIES
  double Valor = 0;
  int cStat = 0;
  std::string CNPJ;
  double Data = 0;
};

class TOrdemDerivada : public TOrdem {
 public:
  VERO_PUBLISHED_PROPERTIES
  std::string Cidade;
  double DataHora = 0;
  // Hides the ancestor's Valor.
  std::string ValorTexto() const { return "derivado"; }
};

const TRttiClass& TOrdem::StaticClassInfo() {
  using T = TOrdem;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Valor>("Valor"),
      Publicado<&T::cStat>("cStat"),
      Publicado<&T::CNPJ>("CNPJ"),
      Publicado<&T::Data>("Data", cTipoTDate),
  };
  static constexpr TRttiClass cClasse{&TRttiObject::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TOrdemDerivada::StaticClassInfo() {
  using T = TOrdemDerivada;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Cidade>("Cidade"),
      Publicado<&T::DataHora>("DataHora", cTipoTDateTime),
      Publicado<&T::ValorTexto>("Valor"),
  };
  static constexpr TRttiClass cClasse{&TOrdem::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEST(ListarPropriedades, SortsNamesByteByByte) {
  TOrdem ordem;
  EXPECT_EQ(Nomes(ordem), (std::vector<std::string>{"CNPJ", "Data", "Valor", "cStat"}));
}

TEST(ListarPropriedades, IncludesAncestorsAndLetsADescendantHideOne) {
  TOrdemDerivada derivada;
  EXPECT_EQ(Nomes(derivada), (std::vector<std::string>{"CNPJ", "Cidade", "Data", "DataHora", "Valor", "cStat"}));
  EXPECT_EQ(Ler(derivada, "Valor").AsString(), "derivado");
  EXPECT_EQ(Ler(derivada, "Data").TypeInfo(), &cTipoTDate);
}

TEST(ListarPropriedades, ObjectWithoutPublishedPropertiesGivesNone) {
  TRttiObject objeto;
  EXPECT_TRUE(ListarPropriedades(objeto).empty());
  TCollection<TEndereco> colecao;
  EXPECT_TRUE(ListarPropriedades(colecao).empty());
}

TEST(TRttiProperty, DescribesDeclaredTypeAndReadAccessor) {
  TTipos tipos(TVozuLibRespostaTipo::resINI);
  std::optional<TRttiProperty> senha, opcoes, semSinal, valor;
  for (const TRttiProperty& p : ListarPropriedades(tipos)) {
    if (p.Name() == "Senha") senha = p;
    if (p.Name() == "Opcoes") opcoes = p;
    if (p.Name() == "SemSinal") semSinal = p;
    if (p.Name() == "Valor") valor = p;
  }
  ASSERT_TRUE(senha && opcoes && semSinal && valor);
  EXPECT_FALSE(senha->IsReadable());
  EXPECT_EQ(senha->PropertyType()->Kind, TTypeKind::tkString);
  // Carries the type, nothing else.
  const TValue v = senha->GetValue(tipos);
  EXPECT_EQ(v.TypeInfo(), &cTipoString);
  EXPECT_EQ(v.AsString(), "");

  EXPECT_TRUE(opcoes->IsReadable());
  EXPECT_EQ(opcoes->PropertyType()->Kind, TTypeKind::tkSet);
  EXPECT_EQ(opcoes->PropertyType()->ElementNames.size(), 3u);
  EXPECT_EQ(semSinal->PropertyType()->OrdType, TOrdType::otULong);
  EXPECT_EQ(valor->PropertyType()->FloatType, TFloatType::ftCurr);
}

// ---- accessors ----


enum class TAcessor { AsInteger, AsInt64, AsOrdinal, AsBoolean, AsExtended, AsString, AsObject, AsSet };

struct TCasoAcessor {
  const char* propriedade;
  TAcessor acessor;
  // Empty: the accessor raises the typecast error.
  std::optional<std::string> esperado;
};

std::string Aplicar(const TValue& v, TAcessor a) {
  switch (a) {
    case TAcessor::AsInteger: return std::to_string(v.AsInteger());
    case TAcessor::AsInt64: return std::to_string(v.AsInt64());
    case TAcessor::AsOrdinal: return std::to_string(v.AsOrdinal());
    case TAcessor::AsBoolean: return v.AsBoolean() ? "true" : "false";
    case TAcessor::AsExtended: return std::to_string(v.AsExtended());
    case TAcessor::AsString: return v.AsString();
    case TAcessor::AsObject: return v.AsObject() ? "object" : "none";
    case TAcessor::AsSet: return std::to_string(v.AsSet());
  }
  return {};
}

const TCasoAcessor cCasosAcessor[] = {
    {"Texto", TAcessor::AsString, " Linha 1\r\nLinha 2 <&> \"q\" ção "},
    {"Texto", TAcessor::AsInteger, std::nullopt},
    {"Texto", TAcessor::AsOrdinal, std::nullopt},
    {"Texto", TAcessor::AsObject, std::nullopt},
    {"Inteiro", TAcessor::AsInteger, "-7"},
    {"Inteiro", TAcessor::AsInt64, "-7"},
    {"Inteiro", TAcessor::AsExtended, "-7.000000"},
    {"Inteiro", TAcessor::AsString, std::nullopt},
    {"Inteiro", TAcessor::AsBoolean, std::nullopt},
    // Read unsigned, then cut to 32 bits.
    {"SemSinal", TAcessor::AsInt64, "4000000000"},
    {"SemSinal", TAcessor::AsInteger, "-294967296"},
    {"Grande", TAcessor::AsInt64, "9000000000"},
    {"Grande", TAcessor::AsOrdinal, "9000000000"},
    {"Status", TAcessor::AsOrdinal, "2"},
    {"Status", TAcessor::AsInteger, std::nullopt},
    {"Ativo", TAcessor::AsBoolean, "true"},
    {"Ativo", TAcessor::AsOrdinal, "1"},
    {"Ativo", TAcessor::AsInteger, std::nullopt},
    {"Opcoes", TAcessor::AsSet, "5"},
    {"Opcoes", TAcessor::AsOrdinal, std::nullopt},
    {"Aliquota", TAcessor::AsExtended, "0.250000"},
    {"Aliquota", TAcessor::AsInt64, std::nullopt},
    {"Valor", TAcessor::AsExtended, "12.340000"},
    {"Valor", TAcessor::AsInteger, std::nullopt},
    {"Letra", TAcessor::AsOrdinal, "90"},
    {"Letra", TAcessor::AsString, std::nullopt},
    {"Contador", TAcessor::AsExtended, "18000000000000000000.000000"},
    {"Resumo", TAcessor::AsString, " Linha 1\r\nLinha 2 <&> \"q\" ção /-7"},
};

class TValueAcessor : public ::testing::TestWithParam<TCasoAcessor> {};

TEST_P(TValueAcessor, AcceptsOnlyFittingKinds) {
  const TCasoAcessor& caso = GetParam();
  TTipos tipos(TVozuLibRespostaTipo::resINI);
  teste::PreencherTipos(tipos);
  const TValue v = Ler(tipos, caso.propriedade);
  if (caso.esperado) {
    EXPECT_EQ(Aplicar(v, caso.acessor), *caso.esperado);
  } else {
    EXPECT_EQ(MensagemDe([&] { Aplicar(v, caso.acessor); }), "Invalid class typecast");
  }
}

INSTANTIATE_TEST_SUITE_P(Tabela, TValueAcessor, ::testing::ValuesIn(cCasosAcessor));

TEST(TValue, CurrencyReadsAsUnits) {
  TTipos t(TVozuLibRespostaTipo::resINI);
  t.Valor = vero::rtl::Currency::FromDouble(12.34);
  EXPECT_DOUBLE_EQ(Ler(t, "Valor").AsExtended(), 12.34);
}

TEST(TValue, EmptyValue) {
  const TValue vazio;
  EXPECT_TRUE(vazio.IsEmpty());
  EXPECT_EQ(vazio.Kind(), TTypeKind::tkUnknown);
  EXPECT_EQ(vazio.AsObject(), nullptr);
  EXPECT_EQ(vazio.AsOrdinal(), 0);
  EXPECT_EQ(MensagemDe([&] { vazio.AsString(); }), "Invalid class typecast");
  EXPECT_EQ(MensagemDe([&] { vazio.AsInteger(); }), "Invalid class typecast");
}

TEST(TValue, ObjectPropertiesGiveTheObjectOrNone) {
  teste::TRetorno r(TVozuLibRespostaTipo::resINI);
  EXPECT_EQ(Ler(r, "Endereco").AsObject(), nullptr);
  EXPECT_EQ(Ler(r, "Vazio").AsObject(), nullptr);
  EXPECT_EQ(Ler(r, "Vazio").AsOrdinal(), 0);
  r.Endereco = std::make_unique<TEndereco>();
  EXPECT_EQ(Ler(r, "Endereco").AsObject(), r.Endereco.get());
  // Held by value: the member itself.
  EXPECT_EQ(Ler(r, "Itens").AsObject(), &r.Itens);
  EXPECT_EQ(Ler(r, "Eventos").AsObject(), static_cast<const TRttiObject*>(&r.Eventos));
  EXPECT_EQ(MensagemDe([&] { Ler(r, "Endereco").AsString(); }), "Invalid class typecast");
}

TEST(TValue, TextIsACopy) {
  TTipos t(TVozuLibRespostaTipo::resINI);
  t.Texto = "antes";
  const TValue v = Ler(t, "Texto");
  t.Texto = "depois";
  EXPECT_EQ(v.AsString(), "antes");
}

TEST(TValue, Arrays) {
  teste::TComNumeros n(TVozuLibRespostaTipo::resINI);
  n.Numeros = {4, 5, 6};
  n.fVetores = {{1}, {2, 3}};

  const TValue numeros = Ler(n, "Numeros");
  EXPECT_EQ(numeros.Kind(), TTypeKind::tkDynArray);
  ASSERT_EQ(numeros.GetArrayLength(), 3);
  EXPECT_EQ(numeros.GetArrayElement(2).AsInteger(), 6);
  EXPECT_EQ(numeros.GetArrayElement(0).TypeInfo(), &cTipoInteger);
  EXPECT_EQ(MensagemDe([&] { numeros.GetArrayElement(0).AsObject(); }), "Invalid class typecast");
  EXPECT_THROW(numeros.GetArrayElement(3), vero::rtl::Exception);

  const TValue pares = Ler(n, "Pares");
  EXPECT_EQ(pares.Kind(), TTypeKind::tkArray);
  EXPECT_EQ(pares.GetArrayLength(), 2);
  EXPECT_EQ(pares.GetArrayElement(1).AsString(), "b");

  // Returned by value: the values keep their copy alive.
  TValue segundo;
  {
    const TValue vetores = Ler(n, "Vetores");
    segundo = vetores.GetArrayElement(1);
  }
  n.fVetores.clear();
  ASSERT_EQ(segundo.GetArrayLength(), 2);
  EXPECT_EQ(segundo.GetArrayElement(1).AsInteger(), 3);

  EXPECT_EQ(MensagemDe([&] { Ler(n, "Numeros").AsInteger(); }), "Invalid class typecast");
  EXPECT_EQ(MensagemDe([&] { Ler(n, "Numeros").AsObject(); }), "Invalid class typecast");
}

TEST(TValue, MakeReadsRawDataByTheDeclaredType) {
  const uint16_t palavra = 0xFFFE;
  EXPECT_EQ(TValue::Make(&palavra, &cTipoWord).AsInteger(), 65534);
  EXPECT_EQ(TValue::Make(&palavra, &cTipoSmallInt).AsInteger(), -2);
  const double d = 1.5;
  EXPECT_EQ(TValue::Make(&d, &cTipoTDateTime).TypeInfo(), &cTipoTDateTime);
  EXPECT_TRUE(TValue::Make(&d, nullptr).IsEmpty());

  TTypeInfo variante;
  variante.Name = "Variant";
  EXPECT_EQ(MensagemDe([&] { TValue::Make(&d, &variante); }), "Unable to get value for type Variant");
  // An array type that does not say how to walk its data.
  TTypeInfo arranjo;
  arranjo.Kind = TTypeKind::tkDynArray;
  arranjo.Name = "TArrayOfFoo";
  EXPECT_EQ(MensagemDe([&] { TValue::Make(&d, &arranjo); }), "Unable to get value for type TArrayOfFoo");
}

TEST(TCollection, OwnsItemsCreatedByAdd) {
  TCollection<TEndereco> colecao;
  colecao.Add().Cidade = "Tatui";
  colecao.Add().Cidade = "Sorocaba";
  ASSERT_EQ(colecao.RttiCount(), 2);
  EXPECT_EQ(static_cast<const TEndereco*>(colecao.RttiItem(1))->Cidade, "Sorocaba");
  colecao.Delete(0);
  EXPECT_EQ(colecao.Items(0).Cidade, "Sorocaba");
}

TEST(TObjectList, IsTheLibraryListSeenByTheWriters) {
  TObjectList<TEndereco> lista;
  lista.Add(std::make_unique<TEndereco>());
  lista.Add(nullptr);
  EXPECT_EQ(lista.RttiCount(), 2);
  EXPECT_EQ(lista.RttiItem(0), lista.Items(0));
  EXPECT_EQ(lista.RttiItem(1), nullptr);
}

}  // namespace
}  // namespace vero::monitor

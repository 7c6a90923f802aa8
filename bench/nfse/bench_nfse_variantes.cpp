// The provider layouts, on the ABRASF writers and readers and the own ones:
// 1,000 RPS of a day's varied notes written (GerarXml) and read back
// (LerXml) through each layout, beside the npm xmlbuilder2 building the
// same documents (same elements, same values: ours, written once, are the
// script's model) and fast-xml-parser parsing them. The npm case also times
// ours and prints the ratio, so both stand side by side in one run. The
// own layouts of the other cities stand beside fast-xml-parser building
// and parsing (its builder from the same model). The JSON layouts follow
// at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/Agili/AgiliCodigos.h"
#include "documents/nfse/providers/Betha/BethaCodigos.h"
#include "documents/nfse/providers/EL/ELCodigos.h"
#include "documents/nfse/providers/GeisWeb/GeisWebCodigos.h"
#include "documents/nfse/providers/Giap/GiapCodigos.h"
#include "documents/nfse/providers/IPM/IPMCodigos.h"
#include "documents/nfse/providers/ISSCambe/ISSCambeCodigos.h"
#include "documents/nfse/providers/ISSDSF/ISSDSFCodigos.h"
#include "documents/nfse/providers/Infisc/InfiscCodigos.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovCodigos.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/tests/nfse/ProvedorCodigos.h"
#include "documents/tests/nfse/ProvedorV2.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::documents::nfse;
namespace VozuNFSeXConversao = vero::documents::VozuNFSeXConversao;
using vero::documents::nfse::testes::TProvedorABRASF;
using vero::documents::nfse::testes::TProvedorV2;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

// Notes per layout. It is also the item count that BM_NFSe_Variante reports per iteration.
constexpr int kNotas = 1000;

// ---- the providers' settings, as their layouts' tests set them ----

class TProvedorBetha : public TProvedorABRASF {
 public:
  TProvedorBetha() : TProvedorABRASF("") { Geral.NomeAtributoId = "Id"; }
  // Writing and reading look up the same pair of arrays, codes on one side and enum values on the
  // other. A change to one of these two overrides has to be made in the other, or a written code
  // would read back as something else.
  std::string CondicaoPagamentoToStr(TnfseCondicaoPagamento t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), betha::kCodigosCondicaoPagamento,
                                                  betha::kValoresCondicaoPagamento);
  }
  TnfseCondicaoPagamento StrToCondicaoPagamento(bool& Ok, const std::string& s) override {
    return static_cast<TnfseCondicaoPagamento>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, betha::kCodigosCondicaoPagamento, betha::kValoresCondicaoPagamento));
  }
};

class TProvedorSpeedGov : public TProvedorABRASF {
 public:
  // The regime's table is taken by position, entry 0 of kTabelas, here and in the reading below.
  // Reordering that array would silently change which codes both directions use.
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    const TTabelaCodigos& tb = speedgov::kTabelas[0].Tabela;
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), tb.Codigos, tb.Valores);
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const TTabelaCodigos& tb = speedgov::kTabelas[0].Tabela;
    return static_cast<TnfseRegimeEspecialTributacao>(
        VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores));
  }
};

// Deduction kinds "M" materials, "S" subcontracting.
class TProvedorEloTech : public TProvedorV2 {
 public:
  TProvedorEloTech() : TProvedorV2("http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd") {}
  // Any other kind is written as an empty text. The reading does not accept that text: for
  // anything but "M" or "S" it sets Ok to false and returns tdNenhum.
  std::string TipoDeducaoToStr(TTipoDeducao t) override {
    return t == TTipoDeducao::tdMateriais ? "M" : t == TTipoDeducao::tdSubEmpreitada ? "S" : "";
  }
  TTipoDeducao StrToTipoDeducao(bool& Ok, const std::string& s) override {
    Ok = s == "M" || s == "S";
    return s == "M" ? TTipoDeducao::tdMateriais : s == "S" ? TTipoDeducao::tdSubEmpreitada : TTipoDeducao::tdNenhum;
  }
};

// The own layouts' providers: their constant code tables where they have
// one, the base tables otherwise; "Id" as their tests name it.
class TProvedorTabelas : public vero::documents::nfse::testes::TProvedorTabelas {
 public:
  // The class has the same name as its base in the testes namespace, so the base has to be spelled
  // out in full here. The classes below derive from this one and thus get the "Id" attribute name
  // as well.
  TProvedorTabelas(std::span<const TTabelaDaConversao> tabelas, const std::string& NameSpace)
      : vero::documents::nfse::testes::TProvedorTabelas(tabelas, NameSpace) {
    Geral.NomeAtributoId = "Id";
  }
};

class TProvedorEL : public TProvedorTabelas {
 public:
  TProvedorEL() : TProvedorTabelas(el::kTabelas, testes::kNameSpaceV2) {}
};

class TProvedorInfisc101 : public TProvedorTabelas {
 public:
  TProvedorInfisc101() : TProvedorTabelas(infisc::kTabelas, testes::kNameSpaceV2) {
    // Set after the base constructor has run, so that this version is the one in force when a
    // writer or reader is created on the provider.
    WebServices.VersaoDados = std::string(infisc::kVersaoDados101);
  }
};

class TProvedorIPM : public TProvedorTabelas {
 public:
  TProvedorIPM() : TProvedorTabelas(ipm::kTabelas, "") {}
};

// Reading the exigibility knows only the first seven codes.
class TProvedorAgili : public TProvedorTabelas {
 public:
  TProvedorAgili() : TProvedorTabelas(agili::kTabelas, "http://www.agili.com.br/nfse_v_1.00.xsd") {}
  // Only the reading direction is replaced, with a pair of arrays of its own. Writing the
  // exigibility stays with what the base class does.
  TnfseExigibilidadeISS StrToExigibilidadeISS(bool& Ok, const std::string& s) override {
    return static_cast<TnfseExigibilidadeISS>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, agili::kCodigosExigibilidadeLidos, agili::kValoresExigibilidadeLidos));
  }
};

class TProvedorSmarAPD : public TProvedorABRASF {
 public:
  TProvedorSmarAPD() : TProvedorABRASF("") {}
};

// The line-break text is two backslashes.
class TProvedorConam : public TProvedorABRASF {
 public:
  TProvedorConam() { Geral.QuebradeLinha = "\\\\"; }
};

class TProvedorEquiplano : public TProvedorABRASF {
 public:
  TProvedorEquiplano() : TProvedorABRASF("http://www.equiplano.com.br/esnfs") {}
};

// Saves a class per city where only tables and namespace differ. Both arguments are addresses
// fixed at compile time, and a string literal cannot be a template argument, hence the named
// constants below.
template <const std::span<const TTabelaDaConversao>* Tabelas, const char* NameSpace>
class TProvedorDe : public TProvedorTabelas {
 public:
  TProvedorDe() : TProvedorTabelas(*Tabelas, NameSpace) {}
};
// An empty span for the layouts that bring no code tables of their own.
constexpr std::span<const TTabelaDaConversao> kSemTabelas{};
constexpr std::span<const TTabelaDaConversao> kTabelasGeisWeb{geisweb::kTabelas};
constexpr std::span<const TTabelaDaConversao> kTabelasCambe{isscambe::kTabelas};
constexpr std::span<const TTabelaDaConversao> kTabelasGiap{giap::kTabelas};
constexpr std::span<const TTabelaDaConversao> kTabelasDSF{issdsf::kTabelas};
constexpr char kNsABRASF[] = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
constexpr char kNsGeisWeb[] = "http://www.geisweb.com.br/xsd/envio_lote_rps.xsd";
constexpr char kNsExemplo[] = "http://www.exemplo.gov.br/nfse";
constexpr char kNsNenhum[] = "";
constexpr char kNsSigISS[] = "http://www.sigiss.example/ws";

// Decides which pair of factory functions TLote calls. Proprio also makes it hand over the city
// names and the access key.
enum class TFamilia { ABRASFv1, ABRASFv2, Proprio };

// The tables below fill this struct by position, so a new field belongs at the end and with a
// default. An entry that needs a late field has to spell out the ones before it.
struct TVariante {
  // Also part of the temporary file's name in the npm case, so it has to be usable in a file name.
  const char* Nome;
  TFamilia Familia;
  const char* Escritor;
  const char* Leitor;
  TVersaoNFSe Versao;
  // A function rather than an object, so a provider is created only when the variant's batch is
  // built.
  std::unique_ptr<TProvedorABRASF> (*Provedor)();
  // What a layout needs beyond the day's notes.
  void (*Completar)(TNFSe&, int) = nullptr;
  // Whether the reading gives back the note's total (some layouts read it
  // from elsewhere, or not at all).
  bool ValorLido = true;
  // Who builds the npm side's documents: "xmlbuilder2", or "fxp" for
  // fast-xml-parser's own builder.
  const char* Construtor = "xmlbuilder2";
  // Whether the RPS number and the recipient's document come back: a
  // reader made for the city's notes reads little or nothing of an RPS
  // (then only the parsing of the same text is measured on both sides).
  bool NumeroLido = true;
  // When this, NumeroLido and ValorLido are all false, TLote even accepts a reader that returns
  // false; only an empty written text is still an error.
  bool DocumentoLido = true;
};

// Each instantiation is a plain function of the type that TVariante::Provedor points to, which
// lets the tables name a provider class as Novo<P>.
template <typename P>
std::unique_ptr<TProvedorABRASF> Novo() {
  return std::make_unique<P>();
}

// The order matters: the registrations near the end refer to entries by number, 0 to 8 for this
// table.
const TVariante kVariantes[] = {
    {"Tecnos", TFamilia::ABRASFv2, "TNFSeW_Tecnos201", "TNFSeR_Tecnos201", TVersaoNFSe::ve201, Novo<TProvedorABRASF>},
    {"DBSeller204", TFamilia::ABRASFv2, "TNFSeW_DBSeller204", "TNFSeR_ABRASFv2", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"Publica", TFamilia::ABRASFv1, "TNFSeW_Publica", "TNFSeR_Publica", TVersaoNFSe::ve100, Novo<TProvedorABRASF>},
    {"SpeedGov", TFamilia::ABRASFv1, "TNFSeW_SpeedGov", "TNFSeR_SpeedGov", TVersaoNFSe::ve100, Novo<TProvedorSpeedGov>},
    {"Giss", TFamilia::ABRASFv2, "TNFSeW_Giss204", "TNFSeR_Giss204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"EloTech", TFamilia::ABRASFv2, "TNFSeW_Elotech203", "TNFSeR_EloTech203", TVersaoNFSe::ve203,
     Novo<TProvedorEloTech>},
    {"Betha", TFamilia::ABRASFv1, "TNFSeW_Betha", "TNFSeR_Betha", TVersaoNFSe::ve100, Novo<TProvedorBetha>},
    {"SigCorp204", TFamilia::ABRASFv2, "TNFSeW_SigCorp204", "TNFSeR_SigCorp204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"iiBrasil", TFamilia::ABRASFv2, "TNFSeW_iiBrasil204", "TNFSeR_iiBrasil204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
};

// The own layouts date the RPS by its own field.
void DataDoRps(TNFSe& n, int) { n.DataEmissaoRps = n.DataEmissao; }

// Infisc writes an issued note: its number, code, model and series.
void NotaInfisc(TNFSe& n, int i) {
  // Called explicitly because a variant has a single Completar function, and this one replaces
  // DataDoRps in the table.
  DataDoRps(n, i);
  // A filled number also changes the check in TLote: it then compares the issued note's number
  // instead of the RPS number.
  n.Numero = std::to_string(1 + i);
  n.cNFSe = 1 + i;
  n.ModeloNFSe = "55";
  n.SeriePrestacao = "1";
}

// The own layouts, each with the settings its tests give its provider.
const TVariante kProprios[] = {
    {"EL", TFamilia::Proprio, "TNFSeW_EL", "TNFSeR_EL", TVersaoNFSe::ve100, Novo<TProvedorEL>, DataDoRps},
    {"Infisc101", TFamilia::Proprio, "TNFSeW_Infisc101", "TNFSeR_Infisc", TVersaoNFSe::ve100, Novo<TProvedorInfisc101>,
     NotaInfisc},
    {"IPM101", TFamilia::Proprio, "TNFSeW_IPM101", "TNFSeR_IPM101", TVersaoNFSe::ve101, Novo<TProvedorIPM>, DataDoRps},
    {"SmarAPD", TFamilia::Proprio, "TNFSeW_SmarAPD", "TNFSeR_SmarAPD", TVersaoNFSe::ve100, Novo<TProvedorSmarAPD>,
     DataDoRps, false},
    {"Agili", TFamilia::Proprio, "TNFSeW_Agili", "TNFSeR_Agili", TVersaoNFSe::ve100, Novo<TProvedorAgili>, DataDoRps},
    {"Conam", TFamilia::Proprio, "TNFSeW_Conam", "TNFSeR_Conam", TVersaoNFSe::ve100, Novo<TProvedorConam>, DataDoRps},
    {"Equiplano", TFamilia::Proprio, "TNFSeW_Equiplano", "TNFSeR_Equiplano", TVersaoNFSe::ve100,
     Novo<TProvedorEquiplano>, DataDoRps, false},
};

// The own layouts of the other cities, beside fast-xml-parser building
// and parsing.
const TVariante kProprios2[] = {
    {"WebFisco", TFamilia::Proprio, "TNFSeW_WebFisco", "TNFSeR_WebFisco", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp", true, false},
    {"GeisWeb", TFamilia::Proprio, "TNFSeW_GeisWeb", "TNFSeR_GeisWeb", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kTabelasGeisWeb, kNsGeisWeb>>, DataDoRps, true, "fxp"},
    {"Governa", TFamilia::Proprio, "TNFSeW_Governa", "TNFSeR_Governa", TVersaoNFSe::ve101,
     Novo<TProvedorDe<&kSemTabelas, kNsExemplo>>, DataDoRps, false, "fxp"},
    {"ISSCambe", TFamilia::Proprio, "TNFSeW_ISSCambe", "TNFSeR_ISSCambe", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kTabelasCambe, kNsNenhum>>, DataDoRps, false, "fxp", false, false},
    {"ISSLencois", TFamilia::Proprio, "TNFSeW_ISSLencois", "TNFSeR_ISSLencois", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsExemplo>>, DataDoRps, true, "fxp", false},
    {"SigISSWeb", TFamilia::Proprio, "TNFSeW_SigISSWeb", "TNFSeR_SigISSWeb", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"Simple", TFamilia::Proprio, "TNFSeW_Simple", "TNFSeR_Simple", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"Smart4", TFamilia::Proprio, "TNFSeW_Smart4", "TNFSeR_Smart4", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, false, "fxp", false, false},
    {"SoftPlan", TFamilia::Proprio, "TNFSeW_SoftPlan", "TNFSeR_SoftPlan", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"Giap", TFamilia::Proprio, "TNFSeW_Giap", "TNFSeR_Giap", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kTabelasGiap, kNsABRASF>>, DataDoRps, true, "fxp"},
    {"Siappa", TFamilia::Proprio, "TNFSeW_Siappa", "TNFSeR_Siappa", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, false, "fxp", false, false},
    {"ISSDSF", TFamilia::Proprio, "TNFSeW_ISSDSF", "TNFSeR_ISSDSF", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kTabelasDSF, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"ISSCampinas", TFamilia::Proprio, "TNFSeW_ISSCampinas", "TNFSeR_ISSCampinas", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"ISSMap", TFamilia::Proprio, "TNFSeW_ISSMap", "TNFSeR_ISSMap", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, false, "fxp", false, false},
    {"ISSSaoPaulo", TFamilia::Proprio, "TNFSeW_ISSSaoPaulo", "TNFSeR_ISSSaoPaulo", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsNenhum>>, DataDoRps, true, "fxp"},
    {"SigISS", TFamilia::Proprio, "TNFSeW_SigISS", "TNFSeR_SigISS", TVersaoNFSe::ve100,
     Novo<TProvedorDe<&kSemTabelas, kNsSigISS>>, DataDoRps, true, "fxp"},
    {"SigISS103", TFamilia::Proprio, "TNFSeW_SigISS103", "TNFSeR_SigISS", TVersaoNFSe::ve103,
     Novo<TProvedorDe<&kSemTabelas, kNsSigISS>>, DataDoRps, true, "fxp"},
};

// Treats the three tables as one list: 0 to 8 in kVariantes, 9 to 15 in kProprios, 16 to 32 in
// kProprios2. Index 16 becomes 16 - 9 = 7, which is past the seven entries of kProprios, so it
// gives kProprios2[0], WebFisco. There is no check at the upper end, so the caller must stay below
// 33.
const TVariante& Variante(size_t indice) {
  if (indice < std::size(kVariantes)) return kVariantes[indice];
  indice -= std::size(kVariantes);
  return indice < std::size(kProprios) ? kProprios[indice] : kProprios2[indice - std::size(kProprios)];
}

// ---- a day's notes: the fixtures of the layouts' tests, varied with i ----

struct TCidade {
  // Has to be purely numeric, because Nota converts it with std::stoi. It is also the section name
  // under which the batches store the city's name and state.
  const char* Codigo;
  const char* UF;
  const char* Cep;
  const char* Bairro;
  const char* Nome;
};
constexpr TCidade kCidades[] = {{"3550308", "SP", "01001000", "Sé", "São Paulo"},
                                {"4106902", "PR", "80010000", "Centro Cívico", "Curitiba"},
                                {"4205407", "SC", "88010400", "Centro", "Florianópolis"},
                                {"5208707", "GO", "74000000", "Setor Sul", "Goiânia"},
                                {"3304557", "RJ", "20040002", "Centro", "Rio de Janeiro"}};

struct TCliente {
  const char* Documento;
  const char* Nome;
  const char* Rua;
};
// Documents of 11 and of 14 digits are mixed, so layouts that tell persons from companies meet
// both. Accents, an ampersand and double quotes in the names exercise encoding and escaping.
constexpr TCliente kClientes[] = {
    {"12345678909", "José da Silva Araújo", "Rua Sete de Setembro"},
    {"44555666000199", "Padaria São João & Filhos Ltda", "Av. Brasil"},
    {"11144477735", "Maria Conceição Ferreira", "Rua das Acácias"},
    {"06157250000116", "Clínica Vida Plena S/S", "Alameda dos Anjos"},
    {"33000167000101", "Condomínio Edifício \"Aurora\"", "Rua XV de Novembro"},
    {"52998224725", "Oficina Mecânica Irmãos Souza", "Travessa da Paz"},
};

struct TServico {
  // Four digits without a dot. Nota inserts the dot after the second one for the items, so "0107"
  // becomes "01.07" there, while the note's service keeps the bare form.
  const char* Item;
  const char* Cnae;
  const char* Tributacao;
  const char* Descricao;
};
constexpr TServico kServicos[] = {
    {"0107", "6201501", "010701", "Suporte técnico em informática"},
    {"0702", "4120400", "070201", "Execução de obra de construção civil"},
    {"1401", "3314710", "140101", "Manutenção de máquinas e equipamentos"},
    {"1705", "7820500", "170501", "Fornecimento de mão de obra temporária"},
    {"0802", "8599604", "080201", "Treinamento em desenvolvimento profissional"},
    {"0901", "5510801", "090101", "Hospedagem em hotel"},
};

// Rounds to two decimals by adding half a cent and cutting off: 8.069 becomes 806.9 + 0.5 = 807.4,
// then 807, then 8.07. The cut goes towards zero, so this rounding is meant for amounts that are
// not negative.
double Centavos(double v) { return static_cast<double>(static_cast<long long>(v * 100 + 0.5)) / 100; }

// Everything follows from i alone, with no clock or random source, so the same index gives the
// same note in each batch and each run. The different remainders make the optional parts meet in
// changing combinations.
std::unique_ptr<TNFSe> Nota(int i) {
  auto n = std::make_unique<TNFSe>();
  const std::string s = std::to_string(i);
  const TCidade& cidade = kCidades[i % std::size(kCidades)];
  // Dividing by three first holds the recipient's city for three notes while the provider's city
  // changes with each one, so the two are mostly different.
  const TCidade& praca = kCidades[(i / 3) % std::size(kCidades)];
  const TCliente& cliente = kClientes[i % std::size(kClientes)];
  const TServico& servico = kServicos[(i / 2) % std::size(kServicos)];

  // Distinct for each note (note 2 gets 1026), so a reading that returned another note's number
  // would be noticed by the checks in the batches.
  n->IdentificacaoRps.Numero = std::to_string(1000 + i * 13);
  n->IdentificacaoRps.Serie = i % 3 == 0 ? "A" : i % 3 == 1 ? "B" : "1";
  // The remainders keep each part valid: months 3 to 11, days 1 to 28, hours 8 to 17. Note 100 is
  // dated 17 April 2025, 08:40:40.
  n->DataEmissao = EncodeDateTime(2025, 3 + i % 9, 1 + i % 28, 8 + i % 10, i % 60, (i * 7) % 60, 0);
  n->Competencia = EncodeDate(2025, 3 + i % 9, 1 + i % 28);
  n->NaturezaOperacao = TnfseNaturezaOperacao::no1;
  // The regime and the Simples option below use the same condition, so they change together on
  // every fourth note.
  n->RegimeEspecialTributacao = i % 4 == 0 ? TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP
                                           : TnfseRegimeEspecialTributacao::retNenhum;
  n->OptanteSimplesNacional = i % 4 == 0 ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n->IncentivadorCultural = TnfseSimNao::snNao;
  n->OutrasInformacoes = i % 2 == 0 ? "Pedido PED-" + s + ";Entrega conforme contrato" : "";

  auto& p = n->Prestador;
  p.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  p.IdentificacaoPrestador.InscricaoMunicipal = "4455";
  p.RazaoSocial = "Prestadora de Serviços Técnicos Ltda";
  p.NomeFantasia = "Técnica Rápida";
  p.Endereco.Endereco = "Rua das Flores";
  p.Endereco.Numero = "120";
  p.Endereco.Bairro = "Centro";
  p.Endereco.CodigoMunicipio = cidade.Codigo;
  p.Endereco.UF = cidade.UF;
  p.Endereco.CEP = cidade.Cep;
  p.Contato.Telefone = "4133334444";
  p.Contato.Email = "fiscal@prestadora.com.br";

  auto& t = n->Tomador;
  t.IdentificacaoTomador.CNPJCPF = cliente.Documento;
  t.RazaoSocial = std::string(cliente.Nome) + (i % 5 == 0 ? " - filial " + s : "");
  t.Endereco.Endereco = cliente.Rua;
  // Stays between 10 and 999: for note 30, 30 * 37 = 1110, the remainder by 990 is 120, and the
  // number is 130.
  t.Endereco.Numero = std::to_string(10 + (i * 37) % 990);
  t.Endereco.Complemento = i % 3 == 0 ? "Sala " + std::to_string(1 + i % 40) : "";
  t.Endereco.Bairro = praca.Bairro;
  t.Endereco.CodigoMunicipio = praca.Codigo;
  t.Endereco.UF = praca.UF;
  t.Endereco.CEP = praca.Cep;
  t.Endereco.CodigoPais = 1058;
  // The product is reduced before the addition, so the number lies between 30000000 and 89999999
  // and keeps eight digits after the "11".
  t.Contato.Telefone = "11" + std::to_string(30000000 + i * 7919 % 60000000);
  t.Contato.Email = "financeiro" + s + "@cliente.com.br";

  // Notes 1, 5, 9 and so on have an intermediary. On the others it is left as constructed, so
  // layouts meet both forms.
  if (i % 4 == 1) {
    auto& m = n->Intermediario;
    m.IdentificacaoIntermediario.CNPJCPF = "06157250000116";
    m.IdentificacaoIntermediario.InscricaoMunicipal = "778899";
    m.RazaoSocial = "Agência Intermediadora Ltda";
    m.CodigoMunicipio = cidade.Codigo;
  }
  if (i % 5 == 2) {
    auto& c = n->ConstrucaoCivil;
    c.CodigoObra = "OB" + std::to_string(2025000 + i);
    c.Art = "ART" + std::to_string(900000 + i);
  }

  TDadosServico& sv = n->Servico;
  sv.ItemListaServico = servico.Item;
  sv.CodigoCnae = servico.Cnae;
  sv.CodigoTributacaoMunicipio = servico.Tributacao;
  // One note in seven gets angle brackets in the description, which a writer has to escape for the
  // text to be read back as XML.
  sv.Discriminacao = std::string(servico.Descricao) + ";Referente a " + std::to_string(3 + i % 9) + "/2025" +
                     (i % 7 == 0 ? ";Contrato nº " + s + " <aditivo 2>" : "");
  sv.CodigoMunicipio = cidade.Codigo;
  sv.CodigoPais = 1058;
  sv.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  sv.MunicipioIncidencia = std::stoi(cidade.Codigo);
  sv.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;

  // One to three items; the note's values are their totals.
  const int itens = 1 + i % 3;
  // Adds up the item totals after they were rounded, so the note's value agrees with the lines
  // printed in it.
  double total = 0;
  for (int k = 1; k <= itens; ++k) {
    auto* it = sv.ItemServico.New();
    it->Descricao = std::string(servico.Descricao) + " - etapa " + std::to_string(k);
    it->ItemListaServico = std::string(servico.Item).insert(2, ".");
    it->CodigoCnae = servico.Cnae;
    it->Tributavel = TnfseSimNao::snSim;
    it->Quantidade = k + i % 4;
    // Note 4 has two items. The first costs 45.90 + 68 + 12.35 = 126.25, quantity 1; the second
    // 45.90 + 68 + 24.70 = 138.60, quantity 2, so 277.20. The note's total is 403.45.
    it->ValorUnitario = Centavos(45.9 + (i * 17 % 900) + k * 12.35);
    it->ValorTotal = Centavos(it->Quantidade * it->ValorUnitario);
    it->Aliquota = 2 + i % 4;
    it->ValorISS = Centavos(it->ValorTotal * it->Aliquota / 100);
    // Only the first item of every third note has a deduction. Its kind alternates with the parity
    // of i: notes 0 and 6 deduct materials, notes 3 and 9 subcontracting.
    if (k == 1 && i % 3 == 0) {
      it->DadosDeducao.TipoDeducao = i % 2 == 0 ? TTipoDeducao::tdMateriais : TTipoDeducao::tdSubEmpreitada;
      it->DadosDeducao.CpfCnpj = "06157250000116";
      it->DadosDeducao.NumeroNotaFiscalReferencia = std::to_string(5000 + i);
      it->DadosDeducao.ValorTotalNotaFiscal = Centavos(it->ValorTotal / 2);
      it->DadosDeducao.ValorADeduzir = Centavos(it->ValorTotal / 10);
    }
    total += it->ValorTotal;
  }
  TValores& v = sv.Valores;
  // Rounded once more because a sum of doubles may drift from an exact two-decimal amount.
  v.ValorServicos = Centavos(total);
  v.Aliquota = 2 + i % 4;
  // The base is the full service value; the deductions and the discount set in this function do
  // not reduce it. Note 4 thus pays 2% of 403.45, which is 8.069, rounded to 8.07.
  v.BaseCalculo = v.ValorServicos;
  v.ValorIss = Centavos(v.BaseCalculo * v.Aliquota / 100);
  // The tax is withheld on notes 5, 11, 17 and so on. Only then does it lower the net value below.
  v.IssRetido = i % 6 == 5 ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  if (i % 2 == 1) {
    v.ValorPis = Centavos(v.ValorServicos * 0.0065);
    v.ValorCofins = Centavos(v.ValorServicos * 0.03);
  }
  if (i % 5 == 0) {
    v.ValorIr = Centavos(v.ValorServicos * 0.015);
    v.ValorCsll = Centavos(v.ValorServicos * 0.01);
  }
  // A deduction backed by a purchase invoice every fourth note.
  if (i % 4 == 3) {
    auto* d = v.DocDeducao.New();
    d->tpDedRed = TtpDedRed::drMateriais;
    d->xDescOutDed = "Materiais aplicados na obra";
    // The key has 44 digits whatever the note: 25 fixed ones, nine from 100000000 + i, then 1 + 8
    // + 1 fixed ones. Starting the middle part at 100000000 avoids padding.
    d->chNFe = "4125031122233300018155001" + std::to_string(100000000 + i) + "1" + "12345678" + "0";
    d->nDocFisc = std::to_string(100000 + i);
    d->fornec.Identificacao.CNPJCPF = "06157250000116";
    // Both amounts get the same value, a fifth of the note's total.
    d->vDedutivelRedutivel = d->vDeducaoReducao = Centavos(total / 5);
  }
  v.DescontoIncondicionado = i % 8 == 0 ? 10 : 0;
  // Note 5 meets nearly all the terms. Its value is 1425.10; PIS 9.26, COFINS 42.75, IR 21.38,
  // CSLL 14.25 and the withheld tax 42.75 leave 1294.71. The amounts must be set before this line,
  // since it reads them from v.
  v.ValorLiquidoNfse =
      Centavos(v.ValorServicos - v.ValorPis - v.ValorCofins - v.ValorIr - v.ValorCsll - v.DescontoIncondicionado -
               (v.IssRetido == TnfseIssRetido::stRetencao ? v.ValorIss : 0));

  // Payment in instalments every other note.
  TCondicaoPagamento& cp = n->CondicaoPagamento;
  if (i % 2 == 0) {
    // Gives two to four instalments; note 4 has 2 + 4 % 3 = 3.
    const int parcelas = 2 + i % 3;
    cp.Condicao = TnfseCondicaoPagamento::cpAPrazo;
    cp.QtdParcela = parcelas;
    for (int k = 1; k <= parcelas; ++k) {
      auto* pa = cp.Parcelas.New();
      pa->Condicao = TnfseCondicaoPagamento::cpAPrazo;
      pa->Parcela = std::to_string(k);
      pa->DataVencimento = n->Competencia + 30 * k;
      // Each share is rounded by itself and the remainder is not spread. For note 4, 403.45 in
      // three gives 134.48 each, together 403.44, so the instalments need not add up to the net
      // value.
      pa->Valor = Centavos(v.ValorLiquidoNfse / parcelas);
    }
  } else {
    cp.Condicao = TnfseCondicaoPagamento::cpAVista;
  }

  // Rooms of a lodging.
  if (std::string_view(servico.Item) == "0901") {
    for (int k = 1; k <= 1 + i % 2; ++k) {
      auto* q = n->Quartos().New();
      // Note 11 has two rooms, 112 and 113, for two and three guests; note 10 has one.
      q->CodigoInternoQuarto = 100 + k + i % 20;
      q->QtdHospedes = 1 + k % 3;
      q->CheckIn = n->Competencia - 2;
      q->QtdDiarias = 2;
      q->ValorDiaria = Centavos(180 + k * 35.5);
    }
  }

  // The tax reform's data on every third note.
  if (i % 3 == 0) {
    n->cLocEmi = cidade.Codigo;
    n->IBSCBS.cIndOp = "020101";
    n->IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    n->IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
    // The amounts use fractions, 0.009 and 0.001, while the rates stored below are percentages,
    // 0.9 and 0.1. The two forms have to be changed together.
    n->IBSCBS.valores.ValorCbs = Centavos(v.ValorServicos * 0.009);
    n->IBSCBS.valores.ValorIbsMunicipal = Centavos(v.ValorServicos * 0.001);
    n->IBSCBS.valores.ValorIbsEstadual = Centavos(v.ValorServicos * 0.001);
    n->infNFSe.IBSCBS.cLocalidadeIncid = std::stoi(cidade.Codigo);
    n->infNFSe.IBSCBS.valores.fed.pCBS = 0.9;
    n->infNFSe.IBSCBS.valores.mun.pIBSMun = 0.1;
  }
  return n;
}

// ---- one pass of ours ----

struct TLote {
  // Refers to an entry of the static tables, so it stays valid as long as the batch. It is
  // declared before Provedor, matching the constructor's initialiser list.
  const TVariante& Variante;
  std::unique_ptr<TProvedorABRASF> Provedor;
  std::vector<std::unique_ptr<TNFSe>> Notas;
  std::vector<std::string> Textos;  // written once: the npm script's model
  // Empty means that the batch is ready. The constructor records a failure here instead of letting
  // it escape, so a case can be skipped with the reason while the others still run.
  std::string Erro;

  // The own layouts look up city names and take the access key.
  vero::rtl::TMemIniFile Municipios;
  // Tells whether the city table and, for writing, the access key have to be handed over.
  bool Proprio() const { return Variante.Familia == TFamilia::Proprio; }

  // Creates a new writer on each call, so the creation is part of the time measured per note. The
  // result may be null for an unknown name, which the constructor checks before any note is
  // written.
  std::unique_ptr<TNFSeWClass> Escritor() {
    switch (Variante.Familia) {
      case TFamilia::ABRASFv1:
        return CriarEscritorABRASFv1(*Provedor, Variante.Escritor);
      case TFamilia::ABRASFv2:
        return CriarEscritorABRASFv2(*Provedor, Variante.Escritor);
      default:
        return CriarEscritorProprio(*Provedor, Variante.Escritor);
    }
  }
  // The counterpart of Escritor, with the same choice of family and the same cost per note.
  std::unique_ptr<TNFSeRClass> Leitor() {
    switch (Variante.Familia) {
      case TFamilia::ABRASFv1:
        return CriarLeitorABRASFv1(*Provedor, Variante.Leitor);
      case TFamilia::ABRASFv2:
        return CriarLeitorABRASFv2(*Provedor, Variante.Leitor);
      default:
        return CriarLeitorProprio(*Provedor, Variante.Leitor);
    }
  }

  // The writer only borrows the note and the city table by address and is gone when the function
  // returns. The text comes from the document that GerarXml fills, so that call has to come first;
  // when it fails, the empty result tells the constructor.
  std::string Escrever(TNFSe& n) {
    auto w = Escritor();
    w->NFSe = &n;
    w->VersaoNFSe = Variante.Versao;
    if (Proprio()) {
      w->IniParams = &Municipios;
      w->WSChaveAcesso = "0123456789abcdef0123456789ABCDEF";
    }
    if (!w->GerarXml()) return {};
    return w->Document().SaveToXml();
  }

  // The target note and the city table are set before the text is handed over and read. The fields
  // arrive in lida, and the return value is just what LerXml reports.
  bool Ler(const std::string& xml, TNFSe& lida) {
    auto r = Leitor();
    r->NFSe = &lida;
    if (Proprio()) r->IniParams = &Municipios;
    r->SetArquivo(xml);
    return r->LerXml();
  }

  // Prepares everything that the timed passes reuse and proves each note once: it is written, read
  // back and compared. The first failure ends the setup with a message in Erro, leaving the lists
  // partly filled, so the cases look at Erro before anything else.
  explicit TLote(const TVariante& v) : Variante(v), Provedor(v.Provedor()) {
    // Filled before the first note is written, because the own layouts receive this table on each
    // writing and reading. The section is the city's code.
    for (const TCidade& c : kCidades) {
      Municipios.WriteString(c.Codigo, "Nome", c.Nome);
      Municipios.WriteString(c.Codigo, "UF", c.UF);
    }
    try {
      // Tests the factories once up front, since Escrever and Ler use the created object without
      // looking for null.
      if (!Escritor() || !Leitor()) {
        Erro = "no writer or reader of that name";
        return;
      }
      for (int i = 0; i < kNotas; ++i) {
        Notas.push_back(Nota(i));
        if (Variante.Completar != nullptr) Variante.Completar(*Notas.back(), i);
        // Kept at the same index as its note; EscreverELer relies on that when it compares a new
        // text with the stored one.
        Textos.push_back(Escrever(*Notas.back()));
        TNFSe lida;
        // A reader that reads nothing of an RPS may also say so.
        const bool leRps = Variante.NumeroLido || Variante.DocumentoLido || Variante.ValorLido;
        // An empty text is an error for each layout. A reader returning false counts only when at
        // least one of the three flags promises something: Siappa has all three false, so its
        // result is ignored here.
        if (Textos.back().empty() || (!Ler(Textos.back(), lida) && leRps)) {
          Erro = "note " + std::to_string(i) + " not written or not read";
          return;
        }
        // The reading must reach the note, or the case measures nothing.
        const TNFSe& escrita = *Notas.back();
        // Notes with a number of their own, as NotaInfisc makes them, are compared by it; the rest
        // by the RPS number.
        const bool numero = escrita.Numero.empty() ? lida.IdentificacaoRps.Numero == escrita.IdentificacaoRps.Numero
                                                   : lida.Numero == escrita.Numero;
        // A field is compared only where the variant's flag says that it comes back. The total may
        // differ by up to half a cent, which allows for the text form of a double but not for a
        // different amount.
        if ((Variante.NumeroLido && !numero) ||
            (Variante.DocumentoLido &&
             lida.Tomador.IdentificacaoTomador.CNPJCPF != escrita.Tomador.IdentificacaoTomador.CNPJCPF) ||
            (Variante.ValorLido &&
             std::abs(lida.Servico.Valores.ValorServicos - escrita.Servico.Valores.ValorServicos) > 0.005)) {
          Erro = "note " + std::to_string(i) + " read back otherwise (" + lida.IdentificacaoRps.Numero + " " +
                 lida.Tomador.IdentificacaoTomador.CNPJCPF + " " + std::to_string(lida.Servico.Valores.ValorServicos) +
                 ", written " + std::to_string(Notas.back()->Servico.Valores.ValorServicos) + "): " + Textos.back();
          return;
        }
      }
    } catch (const std::exception& e) {
      Erro = std::string("setup raised: ") + e.what();
    }
  }
};

// Builds a variant's batch when first asked for and keeps it, so our case and the npm case share
// the same notes and texts. Variants left out by a filter cost nothing. The callers ask for the
// batch before their timed loop, which keeps the setup out of the measurement.
TLote& Lote(size_t indice) {
  static std::vector<std::unique_ptr<TLote>> lotes(std::size(kVariantes) + std::size(kProprios) +
                                                   std::size(kProprios2));
  if (!lotes[indice]) lotes[indice] = std::make_unique<TLote>(Variante(indice));
  return *lotes[indice];
}

// Every note written and its text read into a new note; false when a text
// differs from the one the script was given.
bool EscreverELer(TLote& lote, size_t& bytes) {
  // Starts again from zero, so the figure is the size of one pass rather than a sum over the
  // iterations.
  bytes = 0;
  bool iguais = true;
  for (size_t i = 0; i < lote.Notas.size(); ++i) {
    const std::string xml = lote.Escrever(*lote.Notas[i]);
    TNFSe lida;
    // The result is not looked at, because the constructor has already checked the same text.
    lote.Ler(xml, lida);
    // A difference does not stop the pass; the remaining notes are still written and read, so the
    // amount of work stays the same.
    iguais = iguais && xml == lote.Textos[i];
    bytes += xml.size();
  }
  return iguais;
}

// Each iteration is one whole pass over the batch, timed by the library. The texts are compared
// within the pass, which catches a writer whose output depends on what it wrote before.
void BM_NFSe_Variante(benchmark::State& state, size_t indice) {
  TLote& lote = Lote(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    if (!EscreverELer(lote, bytes)) {
      state.SkipWithError("a second writing differs from the first");
      break;
    }
    benchmark::DoNotOptimize(bytes);
  }
  // Size of the XML written in the last pass, to be held against the same counter of the npm case.
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * kNotas);
}

const std::string kDirNpm = VERO_BENCH_SOURCE_DIR;

// Hands our stored texts to the script through a file and takes the time that the script prints.
// Which builder it uses comes from the variant, so the same function serves both groups of
// layouts.
void BM_NFSe_VarianteNpm(benchmark::State& state, size_t indice) {
  if (std::string(VERO_NODE).empty() || !fs::exists(kDirNpm + "/node_modules/xmlbuilder2") ||
      !fs::exists(kDirNpm + "/node_modules/fast-xml-parser")) {
    state.SkipWithError(
        "xmlbuilder2 or fast-xml-parser not installed: run npm "
        "ci in bench/nfse");
    return;
  }
  TLote& lote = Lote(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  // The process id separates simultaneous runs, and the variant's name separates the cases of one
  // run.
  const fs::path arquivo = fs::temp_directory_path() / ("vero-bench-nfse-variantes-" + std::to_string(::getpid()) +
                                                        "-" + lote.Variante.Nome + ".txt");
  {
    std::ofstream f(arquivo, std::ios::binary);
    // The separator stands between texts, not after the last one. A form feed is not a legal
    // character in XML 1.0, so it cannot occur within a well-formed document.
    for (size_t i = 0; i < lote.Textos.size(); ++i) f << (i ? "\n\f\n" : "") << lote.Textos[i];
  }
  const int vezes = 5;
  // The arguments are the texts' file, the number given by vezes and the builder's name, in that
  // order.
  const std::string cmd = std::string(VERO_NODE) + " '" + kDirNpm + "/bench_nfse_variantes.js' '" + arquivo.string() +
                          "' " + std::to_string(vezes) + " " + lote.Variante.Construtor;
  for (auto _ : state) {
    double segundos = 0, bytes = 0;
    // Two numbers are expected, seconds and bytes. Anything else the command prints, such as an
    // error message or nothing at all, counts as a failed pass.
    if (std::sscanf(vero::bench::SaidaDe(cmd).c_str(), "%lf %lf", &segundos, &bytes) != 2) {
      state.SkipWithError("the npm pass failed (or built other documents)");
      break;
    }
    // The script's own time becomes the iteration's time. Starting the process and our comparison
    // passes below are therefore left out of it.
    state.SetIterationTime(segundos);
    state.counters["bytes"] = bytes;
    // Ours on the same notes, best of three passes, beside it.
    const double nosso = vero::bench::MelhorDe(3, [&] {
      size_t b = 0;
      // Whether the texts are equal is not looked at here; BM_NFSe_Variante is the case that
      // checks it.
      EscreverELer(lote, b);
      benchmark::DoNotOptimize(b);
    });
    state.counters["vero_ms"] = nosso * 1e3;
    // Below 1 means that ours is faster: 20 ms against 100 ms gives 0.2.
    state.counters["vero_sobre_npm"] = nosso / segundos;
  }
  std::error_code erro;
  fs::remove(arquivo, erro);
}

// Registers our case and the npm case side by side under one name. One iteration is enough for the
// npm side, which gets its number of repetitions as an argument.
#define VERO_VARIANTE(Nome, Indice)                                                 \
  BENCHMARK_CAPTURE(BM_NFSe_Variante, Nome, Indice)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_NFSe_VarianteNpm, Nome, Indice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
// The numbers are positions in the joined list that Variante resolves, while the names here are
// only labels. Inserting an entry into a table shifts all later numbers, and these lines must
// follow. The first nine belong to kVariantes.
VERO_VARIANTE(Tecnos, 0);
VERO_VARIANTE(DBSeller204, 1);
VERO_VARIANTE(Publica, 2);
VERO_VARIANTE(SpeedGov, 3);
VERO_VARIANTE(Giss, 4);
VERO_VARIANTE(EloTech, 5);
VERO_VARIANTE(Betha, 6);
VERO_VARIANTE(SigCorp204, 7);
VERO_VARIANTE(iiBrasil, 8);
// From here on kProprios, whose first entry follows the nine of kVariantes.
VERO_VARIANTE(EL, 9);
VERO_VARIANTE(Infisc101, 10);
VERO_VARIANTE(IPM101, 11);
VERO_VARIANTE(SmarAPD, 12);
VERO_VARIANTE(Agili, 13);
VERO_VARIANTE(Conam, 14);
VERO_VARIANTE(Equiplano, 15);
#undef VERO_VARIANTE

// Exists for its name alone, so that these results are listed apart from those of xmlbuilder2. The
// builder itself is chosen by the Construtor field of the kProprios2 entries.
void BM_NFSe_VarianteFxp(benchmark::State& state, size_t indice) { BM_NFSe_VarianteNpm(state, indice); }
#define VERO_VARIANTE(Nome, Indice)                                                 \
  BENCHMARK_CAPTURE(BM_NFSe_Variante, Nome, Indice)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_NFSe_VarianteFxp, Nome, Indice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
// The 17 entries of kProprios2, numbers 16 to 32.
VERO_VARIANTE(WebFisco, 16);
VERO_VARIANTE(GeisWeb, 17);
VERO_VARIANTE(Governa, 18);
VERO_VARIANTE(ISSCambe, 19);
VERO_VARIANTE(ISSLencois, 20);
VERO_VARIANTE(SigISSWeb, 21);
VERO_VARIANTE(Simple, 22);
VERO_VARIANTE(Smart4, 23);
VERO_VARIANTE(SoftPlan, 24);
VERO_VARIANTE(Giap, 25);
VERO_VARIANTE(Siappa, 26);
VERO_VARIANTE(ISSDSF, 27);
VERO_VARIANTE(ISSCampinas, 28);
VERO_VARIANTE(ISSMap, 29);
VERO_VARIANTE(ISSSaoPaulo, 30);
VERO_VARIANTE(SigISS, 31);
VERO_VARIANTE(SigISS103, 32);
#undef VERO_VARIANTE

// ---- the JSON layouts: 10,000 notes written and read ----
//
// Each writer's document beside fast-json-stringify serialising the same
// members from a schema; reading beside JSON.parse. The readers take the
// note form ("DadosNota", the one Bauhaus writes), not the Aspec list or
// the eISS "NotaFiscal": so each reader reads that form of the same note,
// and the script parses those same texts.

constexpr int kNotasJson = 10000;

// Needs fewer fields than TVariante: the three JSON layouts share one provider type and are
// checked in the same way.
struct TLayoutJson {
  const char* Nome;
  const char* Escritor;
  const char* Leitor;
};
const TLayoutJson kLayoutsJson[] = {
    {"Aspec", "TNFSeW_Aspec", "TNFSeR_Aspec"},
    {"Bauhaus", "TNFSeW_Bauhaus", "TNFSeR_Bauhaus"},
    {"eISS", "TNFSeW_eISS", "TNFSeR_eISS"},
};

// The JSON counterpart of TLote. It keeps two texts per note, because the document a layout writes
// is not always the form its reader takes.
struct TLoteJson {
  const TLayoutJson& Layout;
  TProvedorABRASF Provedor;
  vero::rtl::TMemIniFile Municipios;
  std::vector<std::unique_ptr<TNFSe>> Notas;
  std::vector<std::string> Escritos;  // the writer's documents
  std::vector<std::string> Lidos;     // the note form the reader takes
  std::string Erro;

  // The class is a parameter because each note is written twice in the setup, by the layout's own
  // writer and by the Bauhaus one. The result is taken from ConteudoTexto, not from an XML
  // document as in TLote.
  std::string Escrever(const char* classe, TNFSe& n) {
    auto w = CriarEscritorProprio(Provedor, classe);
    w->NFSe = &n;
    w->IniParams = &Municipios;
    w->WSChaveAcesso = "tok-123";
    if (!w->GerarXml()) return {};
    return w->ConteudoTexto.Text();
  }

  bool Ler(const std::string& texto, TNFSe& lida) {
    auto r = CriarLeitorProprio(Provedor, Layout.Leitor);
    // The target note already has a city code when the reader starts, one of those that Municipios
    // holds.
    lida.Prestador.Endereco.CodigoMunicipio = "3550308";
    r->NFSe = &lida;
    r->IniParams = &Municipios;
    r->SetArquivo(texto);
    return r->LerXml();
  }

  explicit TLoteJson(const TLayoutJson& l) : Layout(l) {
    for (const TCidade& c : kCidades) {
      Municipios.WriteString(c.Codigo, "Nome", c.Nome);
      Municipios.WriteString(c.Codigo, "UF", c.UF);
    }
    try {
      // As in TLote, the factories are tested once, since Escrever and Ler do not look for null.
      if (!CriarEscritorProprio(Provedor, l.Escritor) || !CriarLeitorProprio(Provedor, l.Leitor)) {
        Erro = "no writer or reader of that name";
        return;
      }
      for (int i = 0; i < kNotasJson; ++i) {
        Notas.push_back(Nota(i));
        Escritos.push_back(Escrever(l.Escritor, *Notas.back()));
        // For the Bauhaus layout this repeats the text just written; for the other two it is the
        // only form that gets read.
        Lidos.push_back(Escrever("TNFSeW_Bauhaus", *Notas.back()));
        TNFSe lida;
        if (Escritos.back().empty() || Lidos.back().empty() || !Ler(Lidos.back(), lida)) {
          Erro = "note " + std::to_string(i) + " not written or not read";
          return;
        }
        // The total must come back exactly, without the half cent that TLote allows. Only the RPS
        // number and this total are compared.
        if (lida.IdentificacaoRps.Numero != Notas.back()->IdentificacaoRps.Numero ||
            lida.Servico.Valores.ValorServicos != Notas.back()->Servico.Valores.ValorServicos) {
          Erro = "note " + std::to_string(i) + " read back otherwise: " + Lidos.back();
          return;
        }
      }
    } catch (const std::exception& e) {
      Erro = std::string("setup raised: ") + e.what();
    }
  }
};

// Builds each layout's batch of 10,000 notes on first use and keeps it for the npm case.
TLoteJson& LoteJson(size_t indice) {
  static std::vector<std::unique_ptr<TLoteJson>> lotes(std::size(kLayoutsJson));
  if (!lotes[indice]) lotes[indice] = std::make_unique<TLoteJson>(kLayoutsJson[indice]);
  return *lotes[indice];
}

// Unlike EscreverELer, it does not read the text it has just written but the stored note form. The
// byte count and the comparison therefore cover the writing only.
bool EscreverELerJson(TLoteJson& lote, size_t& bytes) {
  bytes = 0;
  bool iguais = true;
  for (size_t i = 0; i < lote.Notas.size(); ++i) {
    const std::string json = lote.Escrever(lote.Layout.Escritor, *lote.Notas[i]);
    TNFSe lida;
    lote.Ler(lote.Lidos[i], lida);
    iguais = iguais && json == lote.Escritos[i];
    bytes += json.size();
  }
  return iguais;
}

// Works as BM_NFSe_Variante does: a batch with an error skips the case, and a text differing from
// the setup's ends it.
void BM_NFSe_Json(benchmark::State& state, size_t indice) {
  TLoteJson& lote = LoteJson(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    if (!EscreverELerJson(lote, bytes)) {
      state.SkipWithError("a second writing differs from the first");
      break;
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * kNotasJson);
}

// The script receives both lists, the written documents and the texts for reading, so that it
// works on the same data as our pass.
void BM_NFSe_JsonNpm(benchmark::State& state, size_t indice) {
  if (std::string(VERO_NODE).empty() || !fs::exists(kDirNpm + "/node_modules/fast-json-stringify")) {
    state.SkipWithError("fast-json-stringify not installed: run npm ci in bench/nfse");
    return;
  }
  TLoteJson& lote = LoteJson(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  // The common stem of the two files; the suffixes added below tell them apart.
  const std::string base =
      (fs::temp_directory_path() / ("vero-bench-nfse-json-" + std::to_string(::getpid()) + "-" + lote.Layout.Nome))
          .string();
  // The pairs hold pointers, so the large lists are not copied. Each stream is closed at the end
  // of its round, before the command runs. JSON requires control characters in strings to be
  // escaped, so the form feed cannot appear within a text.
  for (const auto& [sufixo, textos] : {std::pair{".escritos", &lote.Escritos}, std::pair{".lidos", &lote.Lidos}}) {
    std::ofstream f(base + sufixo, std::ios::binary);
    for (size_t i = 0; i < textos->size(); ++i) f << (i ? "\n\f\n" : "") << (*textos)[i];
  }
  const int vezes = 5;
  const std::string cmd = std::string(VERO_NODE) + " '" + kDirNpm + "/bench_nfse_json.js' '" + base + ".escritos' '" +
                          base + ".lidos' " + std::to_string(vezes);
  for (auto _ : state) {
    double segundos = 0, bytes = 0;
    // The width of 15 in the format leaves room for the closing zero in these 16 characters.
    char conferido[16] = {};
    // All three fields are required: seconds, bytes and a word telling how the script's texts
    // compared with ours.
    if (std::sscanf(vero::bench::SaidaDe(cmd).c_str(), "%lf %lf %15s", &segundos, &bytes, conferido) != 3) {
      state.SkipWithError("the npm pass failed (or built other documents)");
      break;
    }
    state.SetIterationTime(segundos);
    state.counters["bytes"] = bytes;
    // 1 when the script's texts are ours byte for byte, 0 when only the
    // objects they parse to are equal.
    state.counters["mesmos_bytes"] = std::string_view(conferido) == "bytes" ? 1 : 0;
    // Run after the script's time has been recorded, so it adds to the length of the run but not
    // to the reported time.
    const double nosso = vero::bench::MelhorDe(3, [&] {
      size_t b = 0;
      EscreverELerJson(lote, b);
      benchmark::DoNotOptimize(b);
    });
    state.counters["vero_ms"] = nosso * 1e3;
    state.counters["vero_sobre_npm"] = nosso / segundos;
  }
  std::error_code erro;
  // Both files are removed after a failed pass too, since the loop is left by break and not by a
  // return.
  fs::remove(base + ".escritos", erro);
  fs::remove(base + ".lidos", erro);
}

// Registers our case and the npm one as a pair, just as VERO_VARIANTE does.
#define VERO_JSON(Nome, Indice)                                                 \
  BENCHMARK_CAPTURE(BM_NFSe_Json, Nome, Indice)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_NFSe_JsonNpm, Nome, Indice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
// The numbers are positions in kLayoutsJson and have to follow any change of its order.
VERO_JSON(Aspec, 0);
VERO_JSON(Bauhaus, 1);
VERO_JSON(eISS, 2);
#undef VERO_JSON

}  // namespace

// The Infisc layouts: its own NFS-e in versions 1.00 and 1.01 (the access
// key, the taker's document and address, the ISS totals of the items, the
// substitution group, the additional information, the instalments) judged
// by xmllint's XPath answers and by the schema of each version; its reader
// over both versions and its own document read back and written the same;
// the 2.01 and 2.03 writers against the ABRASF schemas and the national
// one's municipal group against the DPS schema. Yes/no from Infisc's table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/layouts/Infisc/InfiscWriter.h"
#include "documents/nfse/providers/Infisc/InfiscCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "documents/tests/nfse/ProvedorV2.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

// The paths below and the fixture files of the tests hang on this directory, which the build
// supplies through VERO_TESTDATA_DIR.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
const std::string kAmostraDPS = kDados + "/dfe-samples/akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";

// A provider with just what the writers and the reader ask for: Infisc's conversion tables, the
// name of the Id attribute and the data version. Nothing is sent; each test hands it to a layout
// class created by name.
class TProvedorInfisc : public TProvedorTabelas {
 public:
  // The data version chosen here becomes the versao attribute of infNFSe, "1.1" or "1.00". The
  // flag must agree with the writer class chosen by Classe, because the two are set independently.
  explicit TProvedorInfisc(bool v101 = false) : TProvedorTabelas(infisc::kTabelas, kNameSpaceV2) {
    Geral.NomeAtributoId = "Id";
    WebServices.VersaoDados = std::string(v101 ? infisc::kVersaoDados101 : infisc::kVersaoDados100);
  }
};

// Writing takes a different class for each version, while the tests read both versions with the
// single class TNFSeR_Infisc.
const char* Classe(bool v101) { return v101 ? "TNFSeW_Infisc101" : "TNFSeW_Infisc"; }

// Unit value, total and base are all the same amount because the quantity is 1. The ISS is given
// by the caller and not worked out, so it should fit the fixed rate of 5: 100 with 5, or 50 with
// 2.5. The item stays in the note's collection, and the reference lets a test change single fields
// before writing.
TItemServicoCollectionItem& NovoItem(TNFSe& n, double base, double iss) {
  TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
  it.CodServico = "1";
  it.codLCServico = "7";
  it.Descricao = "Item";
  it.Quantidade = 1;
  it.ValorUnitario = base;
  it.ValorTotal = base;
  it.BaseCalculo = base;
  it.Aliquota = 5;
  it.ValorISS = iss;
  return it;
}

// Adds to the common note what the access key is joined from: number 123, code 7, model 55, series
// 1 and the state SP. Tests that need another key change these fields after this call.
void PreencherInfisc(TNFSe& n) {
  PreencherV2(n);
  n.Numero = "123";
  n.cNFSe = 7;
  n.ModeloNFSe = "55";
  n.SeriePrestacao = "1";
  n.Prestador.Endereco.UF = "SP";
}

// The note is not const because writing fills it in too: afterwards refNF holds the access key and
// InfID the note number. Both layouts are written as ve100; what separates them is the class and
// the provider's data version.
TEscritoV2 EscreverInfisc(TProvedorInfisc& p, TNFSe& n, bool v101) {
  return EscreverComo(CriarEscritorProprio(p, Classe(v101)), n, TVersaoNFSe::ve100);
}

TEST(Infisc, TheAccessKeyJoinsStateCnpjModelSeriesNumberAndCode) {
  // The first key splits into 35, 11222333000181, 55, 001, 000000123 and 000000007. An unknown
  // state gives -1, which also takes two places, and the series "ab" becomes "0AB": filled with
  // zeros to three places and put in upper case.
  const struct {
    const char* uf;
    const char* serie;
    const char* chave;
  } casos[] = {
      {"SP", "1", "35112223330001815500100000012300000000" "7"},
      {"XX", "1", "-1112223330001815500100000012300000000" "7"},
      {"RS", "ab", "4311222333000181550AB0000001230000000" "07"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.uf);
    for (bool v101 : {false, true}) {
      TProvedorInfisc p(v101);
      TNFSe n;
      PreencherInfisc(n);
      n.Prestador.Endereco.UF = c.uf;
      n.SeriePrestacao = c.serie;
      // Typed with punctuation on purpose: the key must take only the 14 digits.
      n.Prestador.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
      const TEscritoV2 r = EscreverInfisc(p, n, v101);
      // The same key is expected in the note and in the document, since the writer stores it in
      // refNF as well as writing it.
      EXPECT_EQ(n.refNF, c.chave);
      EXPECT_EQ(Texto(r.Xml, "Id/refNF"), c.chave);
      EXPECT_EQ(XPath(r.Xml, "string(/*/*[local-name()='infNFSe']/@versao)"), v101 ? "1.1" : "1.00");
      EXPECT_EQ(n.InfID.ID, "123");
    }
  }
  TProvedorInfisc p;
  TNFSe n;
  PreencherInfisc(n);
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  EscreverInfisc(p, n, false);
  // State 2, CNPJ 14, model 2, series 3, number 9 and code 9 add up to 39 characters.
  EXPECT_EQ(n.refNF.size(), 39u);
}

TEST(Infisc, EachVersionWritesItsOwnIdentificationAndIssuer) {
  // Together the two lists pin what separates the identification groups. Each name must appear
  // exactly once in its own version and not at all in the other, so moving a field between
  // versions fails on both sides.
  const char* so100[] = {"natOp", "cMunFG", "anulada"};
  const char* so101[] = {"cancelada", "canhoto", "ambienteEmi", "formaEmi", "empreitadaGlobal", "cLocPrestacao",
                         "cPaisPrestacao", "dataEmissaoRpsPapel", "enviarEmail", "rps", "serierps"};
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    TProvedorInfisc p(v101);
    TNFSe n;
    PreencherInfisc(n);
    n.Prestador.Contato.Email = "p@example.com";
    const TEscritoV2 r = EscreverInfisc(p, n, v101);
    for (const char* e : so100) EXPECT_EQ(Quantos(r.Xml, e), v101 ? 0 : 1) << e;
    for (const char* e : so101) EXPECT_EQ(Quantos(r.Xml, e), v101 ? 1 : 0) << e;
    EXPECT_EQ(Quantos(r.Xml, "emit"), v101 ? 0 : 1);
    EXPECT_EQ(Quantos(r.Xml, "prest"), v101 ? 1 : 0);
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='xEmail'])"), v101 ? "2" : "1");
    // The hour is cut to the minute in both versions, which is why the reader can only give back a
    // time without seconds.
    EXPECT_EQ(Texto(r.Xml, "Id/hEmi"), "10:20");
    if (v101) {
      // A zero paper date is the date of 1899-12-30; one-character fields
      // longer than that only raise the alert.
      EXPECT_EQ(Texto(r.Xml, "Id/dataEmissaoRpsPapel"), "1899-12-30");
      EXPECT_EQ(Texto(r.Xml, "Id/rps"), "17");
      EXPECT_NE(r.Alertas.find("rps"), std::string::npos) << r.Alertas;
    }
  }
}

TEST(Infisc, TheRegimeCodeOfTheIssuer) {
  using R = TnfseRegimeEspecialTributacao;
  // Several regimes share a code, so writing loses detail: no regime, lucro real and lucro
  // presumido all become 3, and the estimate shares 1 with the Simples Nacional. The reader turns
  // 3 back into lucro real, whichever of the three was written.
  const struct {
    R regime;
    const char* codigo;
  } casos[] = {{R::retSimplesNacional, "1"}, {R::retMicroempresarioEmpresaPP, "2"}, {R::retNenhum, "3"},
               {R::retLucroReal, "3"},       {R::retLucroPresumido, "3"},          {R::retEstimativa, "1"}};
  for (const auto& c : casos) {
    TProvedorInfisc p;
    TNFSe n;
    PreencherInfisc(n);
    n.RegimeEspecialTributacao = c.regime;
    EXPECT_EQ(Texto(EscreverInfisc(p, n, false).Xml, "emit/regimeTrib"), c.codigo);
  }
}

TEST(Infisc, TheTakersDocumentAddressAndPlace) {
  // The length of the text picks the element, not the digits in it: "12345678909" has 11
  // characters and is a CPF, while the same number with punctuation has 14 and goes out as a CNPJ.
  // A country of 0 becomes 1058, Brasil, and an empty street leaves out the whole address.
  const struct {
    const char* documento;
    const char* elemento;
    const char* rua;
    int pais;
    int enderecos;
    const char* cPais;
    const char* xPais;
  } casos[] = {
      {"12345678909", "CPF", "Rua A", 0, 1, "1058", "Brasil"},
      {"123.456.789-09", "CNPJ", "Rua A", 2496, 1, "2496", ""},
      {"11222333000181", "CNPJ", "", 0, 0, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    TProvedorInfisc p;
    TNFSe n;
    PreencherInfisc(n);
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.documento;
    n.Tomador.Endereco.Endereco = c.rua;
    n.Tomador.Endereco.CodigoPais = c.pais;
    if (c.pais != 0) n.Tomador.Endereco.xPais = "Estados Unidos";
    const TEscritoV2 r = EscreverInfisc(p, n, false);
    EXPECT_EQ(Texto(r.Xml, std::string("TomS/") + c.elemento), c.documento);
    EXPECT_EQ(Quantos(r.Xml, "ender"), c.enderecos);
    EXPECT_EQ(Texto(r.Xml, "TomS/ender/cPais"), c.cPais);
    // The country's name is compared only where the country was left at 0, the case in which the
    // writer supplies the name itself.
    if (c.pais == 0) {
      EXPECT_EQ(Texto(r.Xml, "TomS/ender/xPais"), c.xPais);
    }
  }
}

TEST(Infisc, ThePlaceOfIncidenceOnlyIn100AndOnlyWhenSet) {
  // Two conditions have to meet: version 1.00 and a municipality other than 0. The third row has
  // the municipality but is 1.01, so no Praca is written.
  const struct {
    bool v101;
    int incidencia;
    int pracas;
  } casos[] = {{false, 0, 0}, {false, 3550308, 1}, {true, 3550308, 0}};
  for (const auto& c : casos) {
    TProvedorInfisc p(c.v101);
    TNFSe n;
    PreencherInfisc(n);
    n.Servico.MunicipioIncidencia = c.incidencia;
    EXPECT_EQ(Quantos(EscreverInfisc(p, n, c.v101).Xml, "Praca"), c.pracas);
  }
}

TEST(Infisc, TheISSTotalsOfTheItemsOrTheWithheldOnes) {
  // The withholding kind decides which pair is written. Normal ISS uses the sums of the items, 100
  // + 50 = 150.00 and 5 + 2.5 = 7.50; withheld ISS puts the same amounts under the ST names;
  // substitution writes neither pair.
  const struct {
    TnfseIssRetido iss;
    const char* vBCISS;
    const char* vISS;
    const char* vBCSTISS;
    const char* vSTISS;
    int filhos;
  } casos[] = {
      {TnfseIssRetido::stNormal, "150.00", "7.50", "", "", 2},
      {TnfseIssRetido::stRetencao, "", "", "150.00", "7.50", 2},
      {TnfseIssRetido::stSubstituicao, "", "", "", "", 0},
  };
  for (const auto& c : casos) {
    for (bool v101 : {false, true}) {
      TProvedorInfisc p(v101);
      TNFSe n;
      PreencherInfisc(n);
      n.Servico.Valores.IssRetido = c.iss;
      n.Servico.Valores.ValorIssRetido = 7.5;
      NovoItem(n, 100, 5);
      NovoItem(n, 50, 2.5);
      const TEscritoV2 r = EscreverInfisc(p, n, v101);
      EXPECT_EQ(Texto(r.Xml, "total/ISS/vBCISS"), c.vBCISS);
      EXPECT_EQ(Texto(r.Xml, "total/ISS/vISS"), c.vISS);
      EXPECT_EQ(Texto(r.Xml, "total/ISS/vBCSTISS"), c.vBCSTISS);
      EXPECT_EQ(Texto(r.Xml, "total/ISS/vSTISS"), c.vSTISS);
      // Counting the children catches a pair written beside the expected one, for example both
      // normal and withheld values.
      EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='total']/*[local-name()='ISS']/*)"), std::to_string(c.filhos));
      // The ISS group must close the total even in the substitution case, where it is present but
      // empty.
      EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='total']/*[last()])"), "ISS");
    }
  }
}

TEST(Infisc, ASubstitutedItemHasNoBaseButCountsInTheTotal) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    TProvedorInfisc p(v101);
    TNFSe n;
    PreencherInfisc(n);
    // A substitution value on the item is enough to give it an ISSST group and take away its
    // vBCISS; the second item has none and serves as the comparison.
    NovoItem(n, 100, 5).ValorISSST = 3;
    NovoItem(n, 50, 2.5);
    const TEscritoV2 r = EscreverInfisc(p, n, v101);
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='det'][1]/*[local-name()='serv']/*[local-name()='vBCISS'])"), "0");
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='det'][2]/*[local-name()='serv']/*[local-name()='vBCISS'])"), "1");
    // Fixes the position as well as the presence: the group is the third child of its det.
    EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='det'][1]/*[3])"), "ISSST");
    EXPECT_EQ(Texto(r.Xml, "det/ISSST/vISSST"), "3.00");
    EXPECT_EQ(Quantos(r.Xml, "vRedBCST"), v101 ? 1 : 0);
    if (v101) {
      EXPECT_EQ(Texto(r.Xml, "det/ISSST/vRedBCST"), "0.00");
    }
    // The total still adds the first item's base, 100 + 50, although that item no longer shows it.
    EXPECT_EQ(Texto(r.Xml, "total/ISS/vBCISS"), "150.00");
  }
}

TEST(Infisc, TheItemISSIsRequiredOnlyForTheSimplesNacional) {
  // Either sign of the Simples Nacional is enough, the regime or the optant flag, which is why the
  // last two rows both expect three elements.
  const struct {
    TnfseRegimeEspecialTributacao regime;
    TnfseSimNao optante;
    int elementos;
  } casos[] = {
      {TnfseRegimeEspecialTributacao::retNenhum, TnfseSimNao::snNao, 0},
      {TnfseRegimeEspecialTributacao::retNenhum, TnfseSimNao::snSim, 3},
      {TnfseRegimeEspecialTributacao::retSimplesNacional, TnfseSimNao::snNao, 3},
  };
  for (const auto& c : casos) {
    TProvedorInfisc p;
    TNFSe n;
    PreencherInfisc(n);
    n.RegimeEspecialTributacao = c.regime;
    n.OptanteSimplesNacional = c.optante;
    // Base, ISS and rate are all zero here, because zero is the value that is left out when not
    // required. With other amounts the elements could appear in every row and the rule would not
    // show.
    TItemServicoCollectionItem& it = NovoItem(n, 0, 0);
    it.Aliquota = 0;
    const TEscritoV2 r = EscreverInfisc(p, n, false);
    int quantos = 0;
    // Counts only inside serv, so the elements of the same name in the total do not disturb the
    // sum. Each name occurs once or not at all, and the one item makes 3 the highest result.
    for (const char* e : {"vBCISS", "pISS", "vISS"})
      quantos += std::stoi(XPath(r.Xml, std::string("count(//*[local-name()='serv']/*[local-name()='") + e + "'])"));
    EXPECT_EQ(quantos, c.elementos);
    if (c.elementos > 0) {
      EXPECT_EQ(Texto(r.Xml, "serv/pISS"), "0.00");
    }
  }
}

TEST(Infisc, WithholdingBlocksInTheOrderOfEachVersion) {
  // Version 1.00 writes a text and a value for each withholding except INSS, which has only its
  // value. Version 1.01 writes base, rate and value for all of them, and puts PIS last, after
  // COFINS and CSLL.
  const struct {
    bool v101;
    std::vector<std::string> ordem;
  } casos[] = {
      {false, {"vRetINSS", "xRetIRF", "vRetIRF", "xRetLei10833-PIS-PASEP", "vRetLei10833-PIS-PASEP",
               "xRetLei10833-COFINS", "vRetLei10833-COFINS", "xRetLei10833-CSLL", "vRetLei10833-CSLL"}},
      {true, {"vBCINSS", "pRetINSS", "vRetINSS", "vBCRetIR", "pRetIR", "vRetIR", "vBCCOFINS", "pRetCOFINS", "vRetCOFINS",
              "vBCCSLL", "pRetCSLL", "vRetCSLL", "vBCPISPASEP", "pRetPISPASEP", "vRetPISPASEP"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.v101);
    TProvedorInfisc p(c.v101);
    TNFSe n;
    PreencherInfisc(n);
    TItemServicoCollectionItem& it = NovoItem(n, 100, 5);
    // All five amounts are above zero so that no block is left out; a missing block would shift
    // every name after it.
    it.ValorINSS = 1;
    it.ValorIRRF = 2;
    it.ValorPIS = 3;
    it.ValorCOFINS = 4;
    it.ValorCSLL = 5;
    const TEscritoV2 r = EscreverInfisc(p, n, c.v101);
    // Counts siblings from vISS onwards, so fields before it do not matter. XPath positions start
    // at 1, hence i + 1: with i = 0 the element right after vISS is compared with the first name
    // of the list.
    for (size_t i = 0; i < c.ordem.size(); ++i)
      EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='serv']/*[local-name()='vISS']/following-sibling::*[" +
                                 std::to_string(i + 1) + "])"),
                c.ordem[i]);
    EXPECT_EQ(Quantos(r.Xml, "tpRetPisCofins"), c.v101 ? 1 : 0);
  }
}

TEST(Infisc, AdditionalInformationOfEachVersion) {
  // The three letters mark where the text is cut. Its 600 characters give 1.01 parts of 250, 250
  // and 100, each made of one letter, so a cut one place off would mix two letters.
  const std::string texto = std::string(250, 'a') + std::string(250, 'b') + std::string(100, 'c');
  TProvedorInfisc p101(true);
  TNFSe n;
  PreencherInfisc(n);
  n.OutrasInformacoes = texto;
  const TEscritoV2 r = EscreverInfisc(p101, n, true);
  EXPECT_EQ(Quantos(r.Xml, "infAdic"), 3);
  EXPECT_EQ(XPath(r.Xml, "string(//*[local-name()='infAdic'][1])"), std::string(250, 'a'));
  EXPECT_EQ(XPath(r.Xml, "string(//*[local-name()='infAdic'][2])"), std::string(250, 'b'));
  EXPECT_EQ(XPath(r.Xml, "string(//*[local-name()='infAdic'][3])"), std::string(100, 'c'));
  EXPECT_EQ(Texto(r.Xml, "infNFSe/infAdicAT"), "1");
  EXPECT_EQ(Texto(r.Xml, "infNFSe/infAdicLT"), "3550308");
  TProvedorInfisc p100;
  const TEscritoV2 v100 = EscreverInfisc(p100, n, false);
  EXPECT_EQ(Quantos(v100.Xml, "infAdic"), 0);
  // Version 1.00 does not split the text: it keeps the first 100 characters, all of them "a", in a
  // single Observacoes.
  EXPECT_EQ(Texto(v100.Xml, "Observacoes/xinf"), std::string(100, 'a'));
  // Blanks alone count as no text, so the group is left out just as for an empty string.
  n.OutrasInformacoes = "   ";
  EXPECT_EQ(Quantos(EscreverInfisc(p100, n, false).Xml, "Observacoes"), 0);
  n.OutrasInformacoes.clear();
  EXPECT_EQ(Quantos(EscreverInfisc(p101, n, true).Xml, "infAdic"), 0);
}

TEST(Infisc, InstalmentsAsCobrOrFaturasAndNoneWithoutThem) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    TProvedorInfisc p(v101);
    TNFSe n;
    PreencherInfisc(n);
    // Written before any instalment is added, to show that neither version leaves an empty group
    // behind.
    const TEscritoV2 sem = EscreverInfisc(p, n, v101);
    EXPECT_EQ(Quantos(sem.Xml, "cobr") + Quantos(sem.Xml, "faturas"), 0);
    TParcelasCollectionItem& par = *n.CondicaoPagamento.Parcelas.New();
    par.Parcela = "1";
    par.DataVencimento = vero::rtl::EncodeDate(2024, 6, 1);
    par.Valor = 150;
    const TEscritoV2 com = EscreverInfisc(p, n, v101);
    // The same instalment becomes a dup inside cobr in 1.00 and a fat inside faturas in 1.01.
    EXPECT_EQ(Quantos(com.Xml, v101 ? "fat" : "dup"), 1);
    EXPECT_EQ(Texto(com.Xml, v101 ? "faturas/fat/vFat" : "cobr/dup/vDup"), "150.00");
    EXPECT_EQ(Texto(com.Xml, v101 ? "faturas/fat/dVenc" : "cobr/dup/dVenc"), "2024-06-01");
    if (!v101) {
      EXPECT_EQ(Texto(com.Xml, "cobr/dup/bBol"), "2");
    }
  }
}

// The schemas predate some of what each version writes; those elements are
// taken out before the judge, and listed here.
std::string Sem(std::string xml, const std::vector<std::string>& nomes) {
  // Matches only an opening tag without attributes and removes it together with its content, up to
  // the first closing tag of the same name. The names listed must therefore be elements that do
  // not contain themselves. The search starts again after each removal, so every occurrence goes.
  for (const std::string& nome : nomes)
    for (size_t a = xml.find("<" + nome + ">"); a != std::string::npos; a = xml.find("<" + nome + ">")) {
      const std::string fim = "</" + nome + ">";
      xml.erase(a, xml.find(fim, a) + fim.size() - a);
    }
  return xml;
}

TEST(Infisc, TheIniFixtureThroughBothVersionsPassesEachSchema) {
  // fora lists, for each version, the elements the schema does not know. A name added here is no
  // longer judged, so the list should only grow when a writer gains an element the schema lacks.
  const struct {
    bool v101;
    const char* xsd;
    std::vector<std::string> fora;
  } casos[] = {
      {false, "GIF/NFSe-Infisc-v1.xsd", {"fone", "regimeTrib"}},
      {true,
       "GIF/NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd",
       {"ambienteEmi", "formaEmi", "empreitadaGlobal", "codRPS", "rps", "serierps", "dataEmissaoRpsPapel",
        "enviarEmail", "cLocPrestacao", "cPaisPrestacao", "infAdicAT"}},
  };
  const std::string ini = LerArquivoTeste(kDados + "/nfse-layouts/infisc-nfse.ini");
  ASSERT_FALSE(ini.empty());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xsd);
    TProvedorInfisc p(c.v101);
    TNFSe n;
    // The last argument marks the text as INI and not XML; the reading tests below leave it out.
    ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_Infisc", ini, n, true));
    ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
    std::string alertas;
    const std::string xml = EscreverPorNome(p, Fam::Proprio, Classe(c.v101), n, &alertas);
    EXPECT_EQ(Texto(xml, "total/ISS/vBCISS"), "150.00");
    // The removal works on a copy used for the schema only. The value checks run on the text as
    // the writer made it.
    std::string julgado = Sem(xml, c.fora);
    if (c.v101) {
      // Its unit values take two decimals; the layout writes four.
      for (size_t a = julgado.find("0000</vUnit>"); a != std::string::npos; a = julgado.find("0000</vUnit>"))
        julgado.replace(a, 4, "00");
    }
    // Esquema gives the validator's complaints as text, so an empty string means the document
    // passed; the writer's alerts are printed to help when it did not.
    EXPECT_EQ(Esquema(julgado, kEsquemasNFSe + c.xsd), "") << alertas;
  }
}

// ---- reader ----

std::string Documento(const std::string& id, const std::string& resto, bool v101 = true) {
  // The first argument fills the identification and the second follows the issuer, which is how
  // each test adds only the groups it reads. The flag chooses the issuer's element, prest or emit;
  // the versao attribute stays "1.1" either way.
  return "<NFS-e><infNFSe versao=\"1.1\"><Id>" + id + "</Id>" + (v101 ? "<prest>" : "<emit>") +
         "<CNPJ>11222333000181</CNPJ><xNome>Prest</xNome><regimeTrib>3</regimeTrib>" + (v101 ? "</prest>" : "</emit>") +
         resto + "</infNFSe></NFS-e>";
}

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
// test therefore goes on after a failed reading, with the note as far as it was filled.
TNFSe& Ler(TProvedorInfisc& p, const std::string& xml, TNFSe& n) {
  EXPECT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_Infisc", xml, n));
  return n;
}

TEST(Infisc, TheIssueDateIsTheDayAtTheHourAndMinute) {
  TProvedorInfisc p;
  TNFSe n;
  Ler(p,
      Documento("<cNFS-e>42</cNFS-e><natOp>1</natOp><nNFS-e>9</nNFS-e><dEmi>2024-03-05</dEmi><hEmi>14:35</hEmi>"
                "<cancelada>S</cancelada><ambienteEmi>1</ambienteEmi><empreitadaGlobal>1</empreitadaGlobal>",
                ""),
      n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  // Day and hour come from two elements, dEmi and hEmi, and are joined with zero seconds. The
  // competence takes the day alone, so it stays at midnight.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", n.DataEmissao), "2024-03-05 14:35:00");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", n.Competencia), "2024-03-05 00:00:00");
  EXPECT_EQ(n.cNFSe, 42);
  // The numeric code of the note serves twice: as cNFSe and, as text, as the verification code.
  EXPECT_EQ(n.CodigoVerificacao, "42");
  EXPECT_EQ(n.Numero, "9");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(n.EmpreitadaGlobal, TEmpreitadaGlobal::EgConstrucaoCivil);
}

TEST(Infisc, TheIssuersRegimeCode) {
  using R = TnfseRegimeEspecialTributacao;
  // Only "1", "2" and the empty text have a meaning of their own; the other codes tried, even "X",
  // fall to lucro real. An empty code is read as Simples Nacional, so it must not be mixed up with
  // an unknown one.
  const struct {
    const char* codigo;
    R regime;
  } casos[] = {{"3", R::retLucroReal}, {"0", R::retLucroReal},        {"X", R::retLucroReal},
               {"", R::retSimplesNacional}, {"1", R::retSimplesNacional}, {"2", R::retMicroempresarioEmpresaPP}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    TProvedorInfisc p;
    TNFSe n;
    Ler(p, "<NFS-e><infNFSe><emit><regimeTrib>" + std::string(c.codigo) + "</regimeTrib></emit></infNFSe></NFS-e>", n);
    EXPECT_EQ(n.RegimeEspecialTributacao, c.regime);
  }
}

TEST(Infisc, ItemsWithholdingsAndThePlaceOfIncidence) {
  TProvedorInfisc p;
  TNFSe n;
  Ler(p,
      Documento("<natOp>1</natOp>",
                "<det><nItem>1</nItem><serv><cServ>1</cServ><xServ>Suporte</xServ><vBCISS>100</vBCISS>"
                "<vRetLei10833-PIS-PASEP>0</vRetLei10833-PIS-PASEP><vRetPISPASEP>12.5</vRetPISPASEP>"
                "<vRetLei10833-COFINS>4</vRetLei10833-COFINS><vRetCOFINS>9</vRetCOFINS>"
                "<localTributacao>0</localTributacao><cNBS>123456789</cNBS><tpRetPisCofins>1</tpRetPisCofins>"
                "</serv><ISSST><pISSST>2</pISSST><vISSST>3</vISSST><vBCST>80</vBCST></ISSST></det>"
                "<det><nItem>2</nItem><serv><cServ>2</cServ><localTributacao>3550308</localTributacao></serv></det>"
                "<det><nItem>3</nItem></det>"
                "<total><vServ>150</vServ><vDesc>10</vDesc><vtLiq>140</vtLiq><Ret><vRetIR>1</vRetIR>"
                "<vRetINSS>2</vRetINSS></Ret><ISS><vBCISS>150</vBCISS><vISS>7.5</vISS><vSTISS>3</vSTISS></ISS></total>"
                "<faturas><fat><nItem>1</nItem><nFat>A1</nFat><dVenc>2024-06-01</dVenc><vFat>70</vFat></fat></faturas>"
                "<infAdic>um;</infAdic><infAdic>dois</infAdic><infAdicAT>0</infAdicAT>"),
      n);
  // Three det are given and two items come out, because the third has no serv.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(a.Descricao, "1 - Suporte");
  // The PIS under its 1.00 name is 0, so the 1.01 name is used and gives 12.5. COFINS has 4 under
  // the 1.00 name, which wins over the 9.
  EXPECT_DOUBLE_EQ(a.ValorPIS, 12.5);
  EXPECT_DOUBLE_EQ(a.ValorCOFINS, 4);
  // The substitution base, 80, takes the place of the vBCISS of 100 read before it.
  EXPECT_DOUBLE_EQ(a.BaseCalculo, 80);
  EXPECT_DOUBLE_EQ(a.ValorISSST, 3);
  // The first item has localTributacao 0, which does not count as a place; the value comes from
  // the second.
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
  EXPECT_EQ(n.Servico.CodigoNBS, "123456789");
  EXPECT_EQ(n.Servico.Valores.tribFed.tpRetPisCofins, TtpRetPisCofins::trpcRetido);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 140);
  // Adds the withheld amounts of the Ret group, IR 1 and INSS 2.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 3);
  // No element states the withholding directly; it follows from a vSTISS above zero in the total.
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Parcela, "A1");
  // The pieces of infAdic are joined without a separator, and the semicolon that ends the first
  // one becomes the line break.
  EXPECT_EQ(n.OutrasInformacoes, "um\r\ndois");
  EXPECT_EQ(n.infAdicAT, TnfseSimNao::snNao);
}

TEST(Infisc, TheKindTestAndADocumentWithoutTheNote) {
  TProvedorInfisc p;
  TNFSe n;
  // The kind is decided by the text: the word NFS-e as mere content is enough for a note, although
  // no note is found and no item is read.
  Ler(p, "<lote><x>NFS-e</x></lote>", n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
  TNFSe m;
  Ler(p, "<infNFSe><Id><serie>5</serie></Id></infNFSe>", m);
  EXPECT_EQ(m.tpXML, TtpXML::txmlRPS);
  // Only a child named infNFSe or NFS-e is the note, so a note wrapped
  // once more is not found either.
  EXPECT_EQ(m.SeriePrestacao, "");
  TNFSe e;
  Ler(p, "<envio><NFS-e><infNFSe><Id><nNFS-e>5</nNFS-e></Id></infNFSe></NFS-e></envio>", e);
  EXPECT_EQ(e.Numero, "");
  TNFSe k;
  // The root's name is free. The infNFSe just below it is found, in contrast to the one wrapped
  // twice above.
  Ler(p, "<r><infNFSe><Id><natOp>1</natOp><nNFS-e>5</nNFS-e></Id></infNFSe></r>", k);
  EXPECT_EQ(k.Numero, "5");
}

// Written in 1.01, read and written again. Lost on the way: the RPS
// number, series and paper date, which the reader does not take, and the
// item description, which comes back prefixed by the service code.
TEST(Infisc, ItsOwnDocumentReadsBackWithItsLossesListed) {
  TProvedorInfisc p(true);
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_Infisc", LerArquivoTeste(kDados + "/nfse-layouts/infisc-nfse.ini"),
                         n, true));
  const std::string primeiro = EscreverPorNome(p, Fam::Proprio, "TNFSeW_Infisc101", n);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_Infisc", primeiro, lida));
  // Both keys come from the first writing: it stored the key in n.refNF and put the same key in
  // the document that was read.
  EXPECT_EQ(lida.refNF, n.refNF);
  EXPECT_EQ(lida.Servico.ItemServico.Count(), 2);
  const std::string segundo = EscreverPorNome(p, Fam::Proprio, "TNFSeW_Infisc101", lida);
  const std::vector<std::string> d = Diferencas(primeiro, segundo);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  // Stores the differences in the test's report even when the comparison below passes.
  RecordProperty("diferencas", lista);
  // A minus marks a line only in the first document and a plus a line only in the second. The
  // paper date appears with both signs because a date that was not read stays zero and is written
  // as 1899-12-30. The comparison is exact, so a new loss fails, and so does a loss that
  // disappears.
  EXPECT_EQ(d, (std::vector<std::string>{"-<rps>7</rps>", "-<serierps>1</serierps>",
                                         "-<dataEmissaoRpsPapel>2024-03-05</dataEmissaoRpsPapel>",
                                         "+<dataEmissaoRpsPapel>1899-12-30</dataEmissaoRpsPapel>", "-<xServ>Suporte</xServ>",
                                         "+<xServ>1 - Suporte</xServ>", "-<xServ>Visita</xServ>",
                                         "+<xServ>2 - Visita</xServ>"}))
      << lista;
}

TEST(Infisc, TheProvidersDocumentOfVersion100) {
  TProvedorInfisc p;
  TNFSe n;
  Ler(p, LerArquivoTeste(kDados + "/nfse-layouts/infisc-nfse-100.xml"), n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "9");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
  EXPECT_EQ(n.Prestador.Contato.Telefone, "1133334444");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "44555666000199");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Rio de Janeiro");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
  // The 1.00 withholdings are read under their 1.00 names; the 1.00 IR
  // element is not.
  EXPECT_DOUBLE_EQ(it.ValorPIS, 3);
  EXPECT_DOUBLE_EQ(it.ValorCOFINS, 4);
  EXPECT_DOUBLE_EQ(it.ValorCSLL, 5);
  EXPECT_DOUBLE_EQ(it.ValorINSS, 1);
  EXPECT_DOUBLE_EQ(it.ValorIRRF, 0);
  EXPECT_DOUBLE_EQ(it.ValorUnitario, 50);
  // The IR is found in the totals, with 2, while the item's own value above stays at 0.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIr, 2);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 85);
  // cobr and Observacoes leave the note unchanged.
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Count(), 0);
  EXPECT_EQ(n.OutrasInformacoes, "");
}

TEST(Infisc, TheProvidersDocumentOfVersion101) {
  TProvedorInfisc p(true);
  TNFSe n;
  Ler(p, LerArquivoTeste(kDados + "/nfse-layouts/infisc-nfse-101.xml"), n);
  EXPECT_EQ(n.Numero, "10");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", n.DataEmissao), "2024-03-06 09:05");
  EXPECT_EQ(n.Producao, TnfseSimNao::snNao);
  EXPECT_EQ(n.Prestador.Contato.xSite, "www.example.com");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoEstadual, "99");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retSimplesNacional);
  // The 11 digits of a CPF end up in the same field that holds a CNPJ in the document of version
  // 1.00.
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "777");
  EXPECT_EQ(n.ConstrucaoCivil.Endereco.Complemento, "Lote 2");
  EXPECT_EQ(n.ConstrucaoCivil.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.ConstrucaoCivil.nCei, "CEI1");
  EXPECT_EQ(n.Transportadora.xPlacaTrans, "ABC1234");
  EXPECT_EQ(n.Transportadora.cMunTrans, 3550308);
  EXPECT_EQ(n.Transportadora.vTipoFreteTrans, TnfseFrete::tfTomador);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(it.codLCServico, "0107");
  EXPECT_DOUBLE_EQ(it.ValorPIS, 0.65);
  EXPECT_DOUBLE_EQ(it.AliqRetPIS, 0.65);
  EXPECT_DOUBLE_EQ(it.ValorBCINSS, 100);
  EXPECT_DOUBLE_EQ(it.TotalAproxTribServ, 3);
  EXPECT_EQ(n.IBSCBS.cIndOp, "020101");
  ASSERT_EQ(n.Despesa().Count(), 2);
  EXPECT_EQ(n.Despesa().Items(1)->xDesp, "Pedagio");
  EXPECT_DOUBLE_EQ(n.Despesa().Items(0)->vDesp, 12.5);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", n.Despesa().Items(0)->dDesp), "2024-03-01");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.vtDespesas, 19.5);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.totalAproxTrib, 3);
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 2);
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Valor, 98.35);
  // Here too the text comes back with a line break, as in the test that joins "um;" and "dois".
  EXPECT_EQ(n.OutrasInformacoes, "Entrega\r\nem marco");
  EXPECT_EQ(n.infAdicAT, TnfseSimNao::snSim);
}

// A det without serv appends no item; the next det's service is its own
// item, not the list position of its det.
TEST(Infisc, ADetWithoutServiceBeforeAnotherLosesNothing) {
  TProvedorInfisc p;
  TNFSe n;
  Ler(p,
      Documento("<natOp>1</natOp>",
                "<det><nItem>1</nItem></det><det><nItem>2</nItem><serv><cServ>7</cServ><vISS>2</vISS></serv></det>"),
      n);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->CodServico, "7");
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorISS, 2);
}

TEST(Infisc, ExpensesCarrierAndWorksAreWrittenOnlyWhenTheyAreThere) {
  const struct {
    bool v101;
    int despesas;
  } casos[] = {{false, 0}, {true, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.v101);
    TProvedorInfisc p(c.v101);
    TNFSe n;
    PreencherInfisc(n);
    // The note has none of the three groups yet, so this shows that the writer leaves them out
    // completely and does not write them empty.
    const TEscritoV2 sem = EscreverInfisc(p, n, c.v101);
    for (const char* g : {"despesas", "transportadora", "dadosDaObra"}) EXPECT_EQ(Quantos(sem.Xml, g), 0) << g;
    for (const char* d : {"D1", "D2"}) {
      TDespesaCollectionItem& e = *n.Despesa().New();
      e.nItemDesp = d;
      e.xDesp = "Frete";
      e.dDesp = vero::rtl::EncodeDate(2024, 3, 1);
      e.vDesp = 12.5;
    }
    n.Transportadora.xCpfCnpjTrans = "44555666000199";
    n.Transportadora.vTipoFreteTrans = TnfseFrete::tfTomador;
    // The street alone is enough to bring the group of the work into the document.
    n.ConstrucaoCivil.Endereco.Endereco = "Av. Obra";
    const TEscritoV2 com = EscreverInfisc(p, n, c.v101);
    EXPECT_EQ(Quantos(com.Xml, "despesa"), c.despesas);
    if (c.v101) {
      EXPECT_EQ(Texto(com.Xml, "despesas/despesa/dDesp"), "2024-03-01");
      EXPECT_EQ(XPath(com.Xml, "local-name(//*[local-name()='despesas']/following-sibling::*[1])"), "total");
    }
    EXPECT_EQ(Texto(com.Xml, "transportadora/vTipoFreteTrans"), "1");
    // A municipality that was not given is written as 0 and not left out.
    EXPECT_EQ(Texto(com.Xml, "transportadora/cMunTrans"), "0");
    // Pins the order of the groups: the work comes directly before the carrier, and in 1.01 the
    // expenses come directly before the total.
    EXPECT_EQ(XPath(com.Xml, "local-name(//*[local-name()='dadosDaObra']/following-sibling::*[1])"), "transportadora");
    EXPECT_EQ(Texto(com.Xml, "dadosDaObra/xLogObra"), "Av. Obra");
    // The work's other fields are required, written empty with their alert.
    EXPECT_EQ(XPath(com.Xml, "count(//*[local-name()='dadosDaObra']/*)"), "10");
  }
}

TEST(Infisc, TheDeclarationsIBSCBSGroupInEveryItemWhenInformed) {
  TProvedorInfisc p(true);
  TNFSe n;
  PreencherInfisc(n);
  NovoItem(n, 100, 5);
  NovoItem(n, 50, 2.5);
  EXPECT_EQ(Quantos(EscreverInfisc(p, n, true).Xml, "IBSCBS"), 0);
  // The group belongs to the declaration, yet it is written inside each det, as its last child.
  // Filling cIndOp is enough to switch it on: two items, two groups.
  n.IBSCBS.cIndOp = "020101";
  const TEscritoV2 r = EscreverInfisc(p, n, true);
  EXPECT_EQ(Quantos(r.Xml, "IBSCBS"), 2);
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='det'][2]/*[last()])"), "IBSCBS");
}

// The writer puts each expense in a "despesa" of "despesas"; the reader
// takes each "despesas" as one expense with its own children, so its own
// expenses come back as one empty entry (as the layout reads them).
TEST(Infisc, ItsOwnExpensesReadBackAsOneEmptyEntry) {
  TProvedorInfisc p(true);
  TNFSe n;
  PreencherInfisc(n);
  NovoItem(n, 100, 5);
  for (const char* d : {"D1", "D2"}) {
    TDespesaCollectionItem& e = *n.Despesa().New();
    e.nItemDesp = d;
    e.vDesp = 1;
  }
  const TEscritoV2 r = EscreverInfisc(p, n, true);
  TNFSe lida;
  Ler(p, r.Xml, lida);
  // Two expenses were written, but they share one "despesas" element, so the reader makes one
  // entry. Its fields are empty because it looks for them directly below that element.
  ASSERT_EQ(lida.Despesa().Count(), 1);
  EXPECT_EQ(lida.Despesa().Items(0)->nItemDesp, "");
  EXPECT_DOUBLE_EQ(lida.Despesa().Items(0)->vDesp, 0);
}

// ---- the ABRASF 2.0x and national-standard variants ----

TEST(Infisc2x, TheRpsIdCountryAndNamespaceOfEachVersion) {
  // Both rows use number 0012 and series A. The 2.01 class joins them as "rps0012A" and writes the
  // rate with four decimals; the 2.03 class gives "Rps_0012A" and two decimals, and is judged by
  // the 2.02 schema.
  const struct {
    const char* classe;
    TVersaoNFSe versao;
    const char* texto;
    const char* xsd;
    const char* id;
    const char* aliquota;
    bool nameSpace;
  } casos[] = {
      {"TNFSeW_Infisc201", TVersaoNFSe::ve201, "2.01", "ABRASF/nfse_v2_01.xsd", "rps0012A", "5.0000", false},
      {"TNFSeW_Infisc203", TVersaoNFSe::ve203, "2.02", "ABRASF/nfse_v2_02.xsd", "Rps_0012A", "5.00", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.IdentificacaoRps.Numero = "0012";
    n.Tomador.Endereco.CEP = "01001000";
    n.Tomador.Endereco.CodigoPais = 1058;
    auto w = CriarEscritorABRASFv2(p, c.classe);
    ASSERT_NE(w, nullptr);
    // Must be set before writing, or there is no Id on the Rps to compare.
    w->GerarIdRps = true;
    const TEscritoV2 r = EscreverComo(std::move(w), n, c.versao);
    EXPECT_EQ(XPath(r.Xml, "string(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[local-name()='Rps']/@Id)"),
              c.id);
    EXPECT_EQ(XPath(r.Xml, "namespace-uri(/*)") == kNameSpaceV2, c.nameSpace);
    EXPECT_EQ(Texto(r.Xml, "Tomador/Endereco/CodigoPais"), "1058");
    EXPECT_EQ(Texto(r.Xml, "Valores/Aliquota"), c.aliquota);
    std::string rps = r.Xml;
    // The 2.01 class writes its root without a namespace, and the schema would not recognise the
    // elements that way. The declaration goes in before the first ">", so the text has to begin
    // with the root element.
    if (!c.nameSpace) rps.insert(rps.find('>'), " xmlns=\"" + std::string(kNameSpaceV2) + "\"");
    EXPECT_EQ(EsquemaNFSe(LoteV2(rps, c.texto), c.xsd), "");
  }
}

TEST(InfiscAPIPropria, TheRateOfANotWithheldISSIsRequiredForAnOptant) {
  // The rate is zero in all rows and appears only when both conditions hold: the issuer is an
  // optant and the ISS is not withheld. The second and third rows break one condition each.
  const struct {
    TOptanteSN optante;
    TtpRetISSQN retencao;
    const char* aliquota;
    int quantos;
  } casos[] = {
      {TOptanteSN::osnOptanteMEI, TtpRetISSQN::trNaoRetido, "0.00", 1},
      {TOptanteSN::osnNaoOptante, TtpRetISSQN::trNaoRetido, "", 0},
      {TOptanteSN::osnOptanteMEI, TtpRetISSQN::trRetidoPeloTomador, "", 0},
  };
  for (const auto& c : casos) {
    for (TVersaoNFSe versao : {TVersaoNFSe::ve100, TVersaoNFSe::ve101}) {
      TProvedorV2 p;
      TNFSe n;
      PreencherV2(n);
      n.cLocEmi = "3550308";
      n.OptanteSN = c.optante;
      n.Servico.Valores.tribMun.tpRetISSQN = c.retencao;
      n.Servico.Valores.tribMun.pAliq = 0;
      const TEscritoV2 r = EscreverComo(CriarEscritorProprio(p, "TNFSeW_InfiscAPIPropria"), n, versao);
      EXPECT_EQ(Quantos(r.Xml, "pAliq"), c.quantos);
      EXPECT_EQ(Texto(r.Xml, "tribMun/pAliq"), c.aliquota);
      // Everything else as the shared writer writes it.
      n.Servico.Valores.tribMun.pAliq = 2;
      const TEscritoV2 infisc = EscreverComo(CriarEscritorProprio(p, "TNFSeW_InfiscAPIPropria"), n, versao);
      const TEscritoV2 base = EscreverComo(CriarEscritorProprio(p, "TNFSeW_PadraoNacional"), n, versao);
      // With a rate of 2 the two writers must give identical documents, so the rule for the zero
      // rate is the only difference allowed in these cases.
      EXPECT_EQ(Diferencas(base.Xml, infisc.Xml), std::vector<std::string>{});
    }
  }
}

// The published DPS of an ME/EPP optant with its ISS not withheld and no
// rate: through Infisc the rate is written, 0.00, and the DPS still passes
// the national schema.
TEST(InfiscAPIPropria, ThePublishedSampleGetsItsRateAndPassesTheDPSSchema) {
  // Has the national namespace, which the schema requires of the document, and writes the special
  // regime as the number of its enum value instead of using the table it inherits.
  class TProvedorNacional : public TProvedorV2 {
   public:
    TProvedorNacional() : TProvedorV2("http://www.sped.fazenda.gov.br/nfse") {}
    std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
      return std::to_string(static_cast<int>(t));
    }
  } p;
  TNFSe n;
  auto r = CriarLeitorProprio(p, "TNFSeR_InfiscAPIPropria");
  ASSERT_NE(r, nullptr);
  // The reader fills this note through a plain pointer, so n must outlive it. Note and text both
  // have to be set before LerXml.
  r->NFSe = &n;
  r->SetArquivo(LerArquivoTeste(kAmostraDPS));
  ASSERT_TRUE(r->LerXml());
  // Guards the premise: for an issuer that is not an optant the rate would rightly be missing, and
  // the check below would prove nothing.
  ASSERT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEEPP);
  auto w = CriarEscritorProprio(p, "TNFSeW_InfiscAPIPropria");
  // Accents and spaces are kept so that the texts of the sample reach the schema as they were
  // published.
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  const TEscritoV2 infisc = EscreverComo(std::move(w), n, TVersaoNFSe::ve100);
  EXPECT_EQ(Texto(infisc.Xml, "tribMun/pAliq"), "0.00");
  EXPECT_EQ(Esquema(infisc.Xml, kDPS100), "");
  const TEscritoV2 base = EscreverComo(CriarEscritorProprio(p, "TNFSeW_PadraoNacional"), n, TVersaoNFSe::ve100);
  // The shared writer leaves the rate out for the same note, which shows that the 0.00 above comes
  // from the Infisc class and not from the sample.
  EXPECT_EQ(Quantos(base.Xml, "pAliq"), 0);
}

}  // namespace
}  // namespace vero::documents::nfse::testes

// The XTRTecnologia layout: the request object as node's JSON.parse reads
// it, member by member with its JSON type; the token, date, integer, item
// and code rules as tables; the reply reader over an issued note and an
// RPS with its differences from the shared note layout; bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/IniNFSeTeste.h"
#include "documents/tests/nfse/JsonPeloNode.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::foundation::TVozuJSONObject;
using Ambiente = VozuDFeConversao::TVozuTipoAmbiente;

// Class names as the provider's factories take them: kW goes to CriarEscritorProprio for the
// request, kR to CriarLeitorProprio for the replies.
const char* const kW = "TNFSeW_XTRTecnologia";
const char* const kR = "TNFSeR_XTRTecnologia";

// Opened in binary so the fixture's line ends and UTF-8 bytes reach the code under test unchanged.
// A missing file fails the expectation but the test goes on with an empty string, so look for the
// file name first in a failure log.
std::string Dado(const std::string& nome) {
  std::ifstream f(std::string(VERO_SOURCE_DIR) + "/testdata/nfse-json/" + nome, std::ios::binary);
  EXPECT_TRUE(f.good()) << nome;
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// googletest builds a new fixture object for each test, so a change a test makes to prov.Geral or
// to the city table ends with that test. Within one test the same provider serves each writer and
// reader created, and such changes carry over.
class XTRTecnologia : public ::testing::Test {
 protected:
  void SetUp() override {
    // Section names are the seven-digit city codes. The reader takes a city's name and State from
    // here, so a code expected in a reply test must have its section; 3505030 exists only for the
    // normalised code in LeNotaEmitida.
    municipios.LoadFromText(
        "[3550308]\nNome=São Paulo\nUF=SP\n[3509502]\nNome=Campinas\nUF=SP\n[3505030]\nNome=Cidade X\nUF=SP\n");
  }
  // Runs the writer over a note and gives back the request text. It also holds each request to the
  // same terms: generation succeeds and leaves no alert, so a test that expects an alert cannot go
  // through here. The note is lent by address and must live until the writer is gone, which is at
  // return.
  std::string Escrever(TNFSe& n, Ambiente ambiente = Ambiente::taProducao, const std::string& chave = "tok-123") {
    auto w = CriarEscritorProprio(prov, kW);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    w->NFSe = &n;
    w->WSUser = "usr1";
    w->WSChaveAcesso = chave;
    w->Ambiente = ambiente;
    EXPECT_TRUE(w->GerarXml());
    EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
    // This layout builds no XML tree in spite of the method's name; the JSON is found in
    // ConteudoTexto alone.
    EXPECT_EQ(w->Document().Root(), nullptr);
    return w->ConteudoTexto.Text();
  }
  // Parses the written request for tests that look at single members. The types as another JSON
  // reader sees them are checked through node instead, in the first test.
  std::unique_ptr<TVozuJSONObject> Objeto(TNFSe& n, Ambiente ambiente = Ambiente::taProducao,
                                          const std::string& chave = "tok-123") {
    return TVozuJSONObject::Parse(Escrever(n, ambiente, chave));
  }
  // Returns the reader's verdict without judging it, since some tests expect a refusal. A class
  // name the factory does not know fails the expectation here and also gives false.
  bool Ler(const std::string& classe, TNFSe& n, const std::string& texto) {
    auto r = CriarLeitorProprio(prov, classe);
    EXPECT_NE(r, nullptr) << classe;
    if (r == nullptr) return false;
    r->NFSe = &n;
    // Only the address is handed over, so the table has to outlive the reader; that is why it is a
    // fixture member.
    r->IniParams = &municipios;
    r->SetArquivo(texto);
    return r->LerXml();
  }
  TProvedorABRASF prov;
  vero::rtl::TMemIniFile municipios;
};

// ======== the request ========

TEST_F(XTRTecnologia, EscreveOPedidoPlanoComTodosOsMembros) {
  // The judge of the text is node, so without it the test is skipped rather than failed.
  if (!NodeInstalado()) GTEST_SKIP() << "node";
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(Dado("xtr-rps.ini"), n, prov));
  const std::string json = Escrever(n);
  // One object, nothing around it.
  EXPECT_EQ(json.front(), '{');
  // The text may end in a line break, so the last character that is neither CR nor LF is the one
  // compared.
  EXPECT_EQ(json[json.find_last_not_of("\r\n")], '}');
  // Each row is a path, its JSON type and its value; for an object or array the third column is
  // the number of members or elements. The 43 at the root therefore also catches a member added to
  // the request without a row here. The figures hang together: the items 1003.13 and 135.3 add up
  // to valor_nota 1138.43, and 2.5% of valor_base 1119.18 is 27.9795, written as 27.98. The month
  // is 2 although the issue date is in March, because the period has its own source.
  ConfereJson(json, {
                        {"$", "object", "43"},
                        {"$.userid", "string", "usr1"},
                        {"$.token", "string", "tok-123"},
                        {"$.id", "integer", "0"},
                        {"$.nr_nota", "integer", "0"},
                        {"$.ano", "integer", "2024"},
                        {"$.mes", "integer", "2"},
                        {"$.data_emissao", "string", "05/03/2024 09:05:07"},
                        {"$.valor_nota", "number", "1138.43"},
                        {"$.obs", "string", "Obs. da São João\\r\\nsegunda linha"},
                        {"$.cod_issqn", "string", "0702"},
                        {"$.cod_cnae", "string", "4120400"},
                        {"$.modalidade", "string", "F"},
                        {"$.nrrps", "integer", "1234"},
                        {"$.nrnotasub", "string", ""},
                        {"$.local", "string", "Campinas"},
                        {"$.nome_tomador", "string", "Açougue Três Irmãos Ltda"},
                        {"$.tinscricao", "string", "998877"},
                        {"$.tcnpjcpf", "string", "98765432000199"},
                        {"$.tlogradouro", "string", "Rua José Paulino"},
                        {"$.tnumero", "string", "45A"},
                        {"$.tcomplemento", "string", "sala 2"},
                        {"$.tbairro", "string", "Centro"},
                        {"$.tcidade", "string", "Campinas"},
                        {"$.tuf", "string", "SP"},
                        // "13010-111" is no whole number.
                        {"$.tcep", "integer", "0"},
                        {"$.temail", "string", "compras@tresirmaos.com.br"},
                        {"$.tfone", "string", "19987654321"},
                        {"$.valor_base", "number", "1119.18"},
                        {"$.valor_desc", "number", "17.08"},
                        {"$.valor_desci", "number", "7.4"},
                        {"$.aliquota_iss", "number", "2.5"},
                        {"$.valor_iss", "number", "27.98"},
                        {"$.valor_outros", "number", "10.5"},
                        {"$.valor_inss", "number", "12.25"},
                        {"$.valor_ir", "number", "17.08"},
                        {"$.valor_pis", "number", "7.4"},
                        {"$.valor_cofins", "number", "34.15"},
                        {"$.valor_csll", "number", "11.38"},
                        {"$.valor_materiais", "integer", "0"},
                        {"$.codigo_obra", "string", "OB-77"},
                        {"$.nr_art", "string", "ART-2024-1"},
                        {"$.motivo_canc", "string", ""},
                        {"$.itens", "array", "2"},
                        {"$.itens[0]", "object", "4"},
                        {"$.itens[0].item", "integer", "1"},
                        {"$.itens[0].descricao", "string", "Mão de obra"},
                        {"$.itens[0].valor_total", "number", "1003.13"},
                        {"$.itens[0].tributavel", "string", "S"},
                        {"$.itens[1]", "object", "4"},
                        {"$.itens[1].item", "integer", "2"},
                        {"$.itens[1].descricao", "string", "Tinta acrílica"},
                        {"$.itens[1].valor_total", "number", "135.3"},
                        {"$.itens[1].tributavel", "string", "N"},
                    });
}

TEST_F(XTRTecnologia, TokenDeHomologacaoFixo) {
  // Under homologation the access key has no say, whether filled or empty. In production it passes
  // through as given, and an empty key is written as an empty token without an alert, since
  // Escrever would fail on one.
  const struct {
    Ambiente Amb;
    const char* Chave;
    const char* Token;
  } casos[] = {
      {Ambiente::taProducao, "chave-real", "chave-real"},
      {Ambiente::taProducao, "", ""},
      {Ambiente::taHomologacao, "chave-real", "provaxtdemo"},
      {Ambiente::taHomologacao, "", "provaxtdemo"},
  };
  for (const auto& c : casos) {
    TNFSe n;
    EXPECT_EQ(Objeto(n, c.Amb, c.Chave)->GetAsString("token"), c.Token) << c.Chave;
  }
}

// The short date, the long time unless it is midnight; the Brazilian form
// even when the process's own settings say otherwise.
TEST_F(XTRTecnologia, DataDeEmissaoNaFormaBrasileira) {
  const struct {
    vero::rtl::TDateTime Data;
    const char* Texto;
  } casos[] = {
      {vero::rtl::EncodeDate(2024, 3, 4), "04/03/2024"},
      {vero::rtl::EncodeDateTime(2024, 3, 4, 0, 0, 1, 0), "04/03/2024 00:00:01"},
      {vero::rtl::EncodeDateTime(2024, 12, 31, 23, 59, 59, 0), "31/12/2024 23:59:59"},
  };
  // A reference to the settings the whole process shares, hence the copy taken before they are
  // changed.
  vero::rtl::TFormatSettings& fs = vero::rtl::DefaultFormatSettings();
  const vero::rtl::TFormatSettings antes = fs;
  // Values picked so that a leak would show: a dash as separator, the year first, and a time
  // without seconds. If the writer used them, none of the expected texts would match.
  fs.DateSeparator = '-';
  fs.ShortDateFormat = "yyyy/mm/dd";
  fs.LongTimeFormat = "hh.nn";
  for (const auto& c : casos) {
    TNFSe n;
    n.DataEmissao = c.Data;
    EXPECT_EQ(Objeto(n)->GetAsString("data_emissao"), c.Texto);
  }
  // Later tests in this process read the same settings. The loop uses EXPECT, not ASSERT, so a
  // mismatch does not return before this line.
  fs = antes;
}

TEST_F(XTRTecnologia, InteirosDeTextoCodigoDoServicoECompetencia) {
  // The text has to be a whole number from end to end, otherwise the member becomes 0; the leading
  // digits are not salvaged. So "12A" gives 0 and not 12, and a postal code typed with its dash is
  // sent as 0, while "13010111" arrives intact. Leading zeros are lost: "00123" becomes 123.
  const struct {
    const char* Texto;
    int64_t Inteiro;
  } casos[] = {{"00123", 123}, {"123", 123}, {"12A", 0}, {"", 0}, {"1.5", 0}, {"13010-111", 0}, {"13010111", 13010111}};
  for (const auto& c : casos) {
    TNFSe n;
    n.IdentificacaoRps.Numero = c.Texto;
    n.Tomador.Endereco.CEP = c.Texto;
    auto o = Objeto(n);
    EXPECT_EQ(o->GetAsInt64("nrrps"), c.Inteiro) << c.Texto;
    EXPECT_EQ(o->GetAsInt64("tcep"), c.Inteiro) << c.Texto;
  }
  TNFSe n;
  // The dots are dropped from the service code and the digits kept, leading zero included, which
  // is why the member is a string.
  n.Servico.ItemListaServico = "07.02.01";
  n.Competencia = vero::rtl::EncodeDate(2023, 11, 30);
  n.DataEmissao = vero::rtl::EncodeDate(2024, 1, 2);
  auto o = Objeto(n);
  EXPECT_EQ(o->GetAsString("cod_issqn"), "070201");
  // The period is the competence's, not the issue date's.
  EXPECT_EQ(o->GetAsInt64("ano"), 2023);
  EXPECT_EQ(o->GetAsInt64("mes"), 11);
}

TEST_F(XTRTecnologia, SemItensEMembrosSempreVazios) {
  TNFSe n;
  // Two different amounts, so that the discount checks below would notice if their sources were
  // swapped.
  n.Servico.Valores.ValorIr = 4.5;
  n.Servico.Valores.ValorPis = 1.25;
  const std::string texto = Escrever(n);
  auto o = TVozuJSONObject::Parse(texto);
  EXPECT_TRUE(o->IsJSONArray("itens"));
  EXPECT_EQ(o->GetAsJSONArray("itens")->Count(), 0);
  // The raw text is searched as well, which pins the spelling sent for a note without items: an
  // empty array, neither null nor a missing member.
  EXPECT_NE(texto.find("\"itens\":[]"), std::string::npos) << texto;
  for (const char* m : {"nrnotasub", "motivo_canc", "obs", "codigo_obra"}) {
    // Presence is checked apart from the value, so that a member left out of the request is not
    // mistaken for an empty one.
    EXPECT_TRUE(o->HasValue(m)) << m;
    EXPECT_EQ(o->GetAsString(m), "") << m;
  }
  // The two discount members repeat the IR and the PIS.
  EXPECT_DOUBLE_EQ(o->GetAsFloat("valor_desc"), 4.5);
  EXPECT_DOUBLE_EQ(o->GetAsFloat("valor_desci"), 1.25);
  EXPECT_EQ(o->GetAsInt64("id"), 0);
  EXPECT_EQ(o->GetAsInt64("valor_materiais"), 0);
}

TEST_F(XTRTecnologia, ItensNumeradosETributaveis) {
  // The flags alternate S, N, S so that a value carried over from the previous item would be seen.
  const struct {
    TnfseSimNao Tributavel;
    const char* Texto;
  } itens[] = {{TnfseSimNao::snSim, "S"}, {TnfseSimNao::snNao, "N"}, {TnfseSimNao::snSim, "S"}};
  TNFSe n;
  for (const auto& i : itens) {
    auto* item = n.Servico.ItemServico.New();
    item->Tributavel = i.Tributavel;
    item->Descricao = "d";
  }
  auto o = Objeto(n);
  auto* lista = o->GetAsJSONArray("itens");
  // ASSERT, because the loop below indexes three elements.
  ASSERT_EQ(lista->Count(), 3);
  for (int k = 0; k < 3; ++k) {
    // The number is the position in the list counted from 1; the notes' items are given none here.
    EXPECT_EQ(lista->ItemAsJSONObject(k)->GetAsInt64("item"), k + 1);
    EXPECT_EQ(lista->ItemAsJSONObject(k)->GetAsString("tributavel"), itens[k].Texto);
  }
}

// The provider's one-letter codes, in the order of the enumeration.
TEST_F(XTRTecnologia, ModalidadePeloCodigoDoProvedor) {
  // A wrong letter would still make a well-formed request, so each tax type has its own row. The
  // nine letters are distinct, and two swapped rows in the writer would fail here.
  const struct {
    TTipoTributacaoRPS Tipo;
    const char* Letra;
  } casos[] = {
      {TTipoTributacaoRPS::ttTribnoMun, "T"},         {TTipoTributacaoRPS::ttTribforaMun, "F"},
      {TTipoTributacaoRPS::ttTribnoMunIsento, "A"},   {TTipoTributacaoRPS::ttTribforaMunIsento, "B"},
      {TTipoTributacaoRPS::ttTribnoMunImune, "M"},    {TTipoTributacaoRPS::ttTribforaMunImune, "N"},
      {TTipoTributacaoRPS::ttTribnoMunSuspensa, "X"}, {TTipoTributacaoRPS::ttTribforaMunSuspensa, "V"},
      {TTipoTributacaoRPS::ttExpServicos, "P"},
  };
  for (const auto& c : casos) {
    TNFSe n;
    n.TipoTributacaoRPS = c.Tipo;
    EXPECT_EQ(Objeto(n)->GetAsString("modalidade"), c.Letra);
  }
}

// ======== the replies ========

// The issued note through the shared rows (the JSON layouts' table reads
// the shared fixture with this reader too); here what the Part singles out.
TEST_F(XTRTecnologia, LeNotaEmitida) {
  TNFSe n;
  // The reader is created here rather than through Ler because its own tpXML is looked at after
  // the reading, beside the note's.
  auto r = CriarLeitorProprio(prov, kR);
  r->NFSe = &n;
  r->IniParams = &municipios;
  r->SetArquivo(Dado("xtr-nfse.json"));
  EXPECT_TRUE(r->LerXml());
  EXPECT_EQ(r->tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "88001");
  EXPECT_EQ(n.Link, "https://nfse.exemplo.gov.br/xtr?n=88001&c=XT-9");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.MotivoCancelamento, "Valor errado");
  // No "IssRetido" beside "Valores": withheld.
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  // The net is worked out from the gross: the four amounts make 66.25, which leaves 433.75.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 500 - (36.25 + 20 + 6 + 4));
  // 13 digits get one leading zero.
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "01222333000181");
  // Six digits: the first two, a zero, the last four; its name and State
  // from the services INI.
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "3505030");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Cidade X");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  // A legal entity of another city than the provider's.
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJforaMunicipio);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& i0 = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(i0.Descricao, "Instalacao\r\nparte 1");
  EXPECT_DOUBLE_EQ(i0.ValorUnitario, 12.3456);
  // The total is the unit value times the quantity of 2, with no rounding to cents: 24.6912.
  EXPECT_DOUBLE_EQ(i0.ValorTotal, 12.3456 * 2);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorUnitario, 200);
}

// The RPS through the shared rows; here what the Part singles out.
TEST_F(XTRTecnologia, LeRps) {
  TNFSe n;
  EXPECT_TRUE(Ler(kR, n, Dado("xtr-rps.json")));
  // The kind of document comes from the object found in the text, DadosNota here and DadosNfse for
  // an issued note; the caller does not announce it.
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no2);
  // A natural person: eleven digits and its own type.
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678901");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
  // An address without "Municipio" gets the normalised empty code.
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "00000");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  // 300 less 6 leaves a net of 294.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 300 - 6);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  // The fixture holds 1000000, which in ten-thousandths is 100; the shared reader's result for the
  // same file, in the next test, shows the raw figure.
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorUnitario, 100);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 300);
}

// Where this reader departs from the shared note reader it is built on.
TEST_F(XTRTecnologia, DiferencasDoLeitorDeNotasComum) {
  {
    // No service description looked up for the RPS's code (the shared
    // reader looks it up in the loaded table).
    vero::testsupport::TToolSandbox dir("nfse-xtr");
    prov.Geral.IniTabServicos = dir.Write("Tab.ini", "[0702]\nDescricao=Obras\n");
    TNFSe xtr, aspec;
    const std::string rps = Dado("xtr-rps.json");
    // Both readers get the same text, provider and service table, so a difference in the results
    // can only come from the class.
    for (auto [classe, nota] : {std::pair{kR, &xtr}, std::pair{"TNFSeR_Aspec", &aspec}}) {
      auto r = CriarLeitorProprio(prov, classe);
      r->NFSe = nota;
      // Loaded before the reading for both readers. That the shared one then finds "Obras" proves
      // the table was there, which gives the empty description of the other its meaning.
      r->CarregarTabServicos(true);
      r->SetArquivo(rps);
      EXPECT_TRUE(r->LerXml()) << classe;
    }
    EXPECT_EQ(aspec.Servico.xItemListaServico, "Obras");
    EXPECT_EQ(xtr.Servico.xItemListaServico, "");
    // Unit values: rounded to four places there, ten-thousandths here.
    EXPECT_DOUBLE_EQ(aspec.Servico.ItemServico.Items(0)->ValorUnitario, 1000000);
    // The path points into this block's sandbox, so it is cleared before the blocks below create
    // readers from the same provider.
    prov.Geral.IniTabServicos.clear();
  }
  {
    // The marker is matched as written.
    prov.Geral.QuebradeLinha = "<br>";
    TNFSe n;
    // The same text goes into the note's remarks and into an item's description, as both have the
    // marker replaced. Only the lower-case one turns into CR LF; the upper-case one stays in the
    // text.
    EXPECT_TRUE(Ler(kR, n,
                    "{\"DadosNota\":{\"NaturezaOperacao\":\"1\",\"Observacoes\":\"a<BR>b<br>c\","
                    "\"Servicos\":[{\"Descricao\":\"a<BR>b<br>c\"}]}}"));
    EXPECT_EQ(n.OutrasInformacoes, "a<BR>b\r\nc");
    EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "a<BR>b\r\nc");
  }
  // A cancellation only from an object; a text does not count here.
  for (const auto& [json, cancelada] : {std::pair{"\"Cancelamento\":{}", true}, std::pair{"\"Cancelamento\":\"sim\"", false}}) {
    // The situation code and the reason are the same in both rows, so neither is enough to cancel
    // the note. With a text in place of the object the reason is dropped too, and
    // MotivoCancelamento stays empty.
    TNFSe n;
    EXPECT_TRUE(Ler(kR, n, std::string("{\"DadosNfse\":{") + json + ",\"SituacaoNfse\":\"-2\",\"Motivo\":\"Erro\"}}"));
    EXPECT_EQ(n.SituacaoNfse == TStatusNFSe::snCancelado, cancelada) << json;
    EXPECT_EQ(n.MotivoCancelamento, cancelada ? "Erro" : "") << json;
  }
  // The reply carries unit values as ten-thousandths: 123456 / 10000 = 12.3456. A quoted number
  // counts like a plain one, null gives 0 and the sign is kept. The total follows from the
  // converted value, so with a quantity of 2 the first row gives 24.6912.
  struct Unitario {
    const char* Valor;
    double Esperado;
  } unitarios[] = {{"123456", 12.3456}, {"0", 0}, {"\"2500\"", 0.25}, {"null", 0}, {"-10000", -1}};
  for (const Unitario& u : unitarios) {
    TNFSe n;
    EXPECT_TRUE(Ler(kR, n,
                    std::string("{\"DadosNfse\":{\"Servicos\":[{\"Quantidade\":2,\"ValorUnitario\":") + u.Valor +
                        "}]}}"));
    ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorUnitario, u.Esperado) << u.Valor;
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, u.Esperado * 2) << u.Valor;
  }
}

// The request is not the reply layout: read back it is an RPS without its
// "DadosNota" object.
TEST_F(XTRTecnologia, OPedidoNaoEhARespostaLida) {
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(Dado("xtr-rps.ini"), n, prov));
  const std::string pedido = Escrever(n);
  TNFSe lido;
  // Set to the other kind beforehand, so that the RPS seen below must have been put there by the
  // reader even though the reading fails.
  lido.tpXML = TtpXML::txmlNFSe;
  EXPECT_FALSE(Ler(kR, lido, pedido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  // The request does carry the number 1234, as nrrps, but the reader takes nothing from that
  // member.
  EXPECT_EQ(lido.IdentificacaoRps.Numero, "");
}

// The frame's bad input runs with the other JSON readers'; here what this
// reader adds.
TEST_F(XTRTecnologia, EntradaRuim) {
  TNFSe n;
  // An operation code outside the enumeration is reported with the type's name and the offending
  // value, so a caller can tell it from a reply of the wrong shape, which just reads as false.
  EXPECT_EQ(RegistroMensagem([&] { Ler(kR, n, "{\"DadosNota\":{\"NaturezaOperacao\":\"16\"}}"); }),
            "Valor string inválido para TnfseNaturezaOperacao: 16");
  // The expected name is present but holds a text or an array. Only an object is accepted under
  // it; an array is not searched for a first element.
  for (const char* json : {"{\"DadosNfse\":\"1\"}", "{\"DadosNota\":[1]}"}) {
    TNFSe m;
    EXPECT_FALSE(Ler(kR, m, json)) << json;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes

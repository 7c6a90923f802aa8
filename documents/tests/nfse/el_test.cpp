// The EL layouts: its own RPS (Id, place of service, the parties' CPF/CNPJ
// indication, the optional groups, the item-count alert, the city
// parameters) judged by xmllint's XPath answers and, inside its batch, by
// the EL schema; its reader over the provider's NFS-e forms and its own
// RPS read back and written the same; the 2.04 writer against the ABRASF
// 2.04 schema and the national one against the DPS schema. Code texts from
// EL's own tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/layouts/EL/ELWriter.h"
#include "documents/nfse/providers/EL/ELCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "documents/tests/nfse/ProvedorV2.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

const std::string kDados = std::string(VERO_TESTDATA_DIR);
// Used by LoteEL alone, as the default namespace of the batch. The provider below is built with
// kNameSpaceV2 instead, so changing this value affects the schema checks and not what the writers
// produce.
const std::string kNameSpaceEL = "http://www.el.com.br/nfse/xsd/el-nfse.xsd";

// Joins EL's code tables to the shared test provider, so the writers and readers under test get
// their code texts from el::kTabelas. Cases that change settings or notes build a fresh one, which
// keeps the city parameters of one case out of the next.
class TProvedorEL : public TProvedorTabelas {
 public:
  TProvedorEL() : TProvedorTabelas(el::kTabelas, kNameSpaceV2) { Geral.NomeAtributoId = "Id"; }
};

// Adds to the shared V2 note what the EL layout reads. The number holds a slash on purpose, to
// show that the Id keeps digits alone, and the item agrees with itself: 1 x 150 at 5 % gives an
// ISS of 7.5.
void PreencherEL(TNFSe& n) {
  PreencherV2(n);
  n.IdentificacaoRps.Numero = "12/3";
  n.Prestador.RazaoSocial = "Prestadora";
  n.Prestador.Endereco.UF = "SP";
  n.Prestador.Contato.Email = "p@example.com";
  TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
  it.codLCServico = "0107";
  it.CodServico = "0107";
  it.Quantidade = 1;
  it.Unidade = "UN";
  it.Descricao = "Suporte";
  it.Aliquota = 5;
  it.ValorUnitario = 150;
  it.ValorISS = 7.5;
}

// Fixes the version at ve100 for the EL writer. The note is not const because writing changes it:
// the generated Id is stored in InfID.ID.
TEscritoV2 EscreverEL(IVozuNFSeXProvider& p, TNFSe& n, const char* classe = "TNFSeW_EL") {
  return EscreverComo(CriarEscritorProprio(p, classe), n, TVersaoNFSe::ve100);
}

// Counts text matches where a plain find would only tell presence, so a repeated alert is noticed.
// The search resumes one character after each hit, so overlapping matches count too; parte must
// not be empty, or every position would match.
int Ocorrencias(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// The RPS in the EL batch, which the schema roots.
std::string LoteEL(const std::string& rps) {
  // The quantity is fixed at 1, so rps must hold exactly one RPS. That RPS has no namespace of its
  // own, as the bare /Rps/Id path in the Id test shows, and takes the EL one from the xmlns
  // declared here.
  return "<LoteRps xmlns=\"" + kNameSpaceEL +
         "\"><Id>0000000000000001</Id><NumeroLote>1</NumeroLote><QuantidadeRps>1</QuantidadeRps>"
         "<IdentificacaoPrestador><CpfCnpj>11222333000181</CpfCnpj><IndicacaoCpfCnpj>2</IndicacaoCpfCnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal></IdentificacaoPrestador><ListaRps>" +
         rps + "</ListaRps></LoteRps>";
}

// The digits of the number are joined to the series, filled with zeros on the left and cut to the
// last 15 characters. "12/3" with "A" becomes 123A behind eleven zeros. The 16 digits with "AB"
// make 18 characters, so the first three, 123, drop out and the series survives.
TEST(EL, TheRpsIdIsTheLast15CharactersOfZerosDigitsAndSeries) {
  const struct {
    const char* numero;
    const char* serie;
    const char* id;
  } casos[] = {{"12/3", "A", "00000000000123A"}, {"1", "", "000000000000001"},
               {"1234567890123456", "AB", "4567890123456AB"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    TProvedorEL p;
    TNFSe n;
    PreencherEL(n);
    n.IdentificacaoRps.Numero = c.numero;
    n.IdentificacaoRps.Serie = c.serie;
    const TEscritoV2 r = EscreverEL(p, n);
    // The Id is checked in the note as well as in the XML, since the writer leaves it there for
    // whoever uses the note afterwards.
    EXPECT_EQ(n.InfID.ID, c.id);
    EXPECT_EQ(XPath(r.Xml, "string(/Rps/Id)"), c.id);
    // Position matters as well as value: Id has to be the first child of Rps.
    EXPECT_EQ(XPath(r.Xml, "local-name(/Rps/*[1])"), "Id");
  }
}

// LocalPrestacao is 2 when the two cities are equal, and 1 when they differ or one of them is
// empty. The indication is 2 for a 14-digit CNPJ and 1 for the other takers here, including a
// 10-digit number and an empty one. "123.456.789-09" is itself 14 characters long, so the
// punctuation must be gone before the length is judged.
TEST(EL, PlaceOfServiceAndCpfCnpjIndication) {
  const struct {
    const char* cidadePrestador;
    const char* cidadeServico;
    const char* local;
    const char* tomador;
    const char* indicacao;
  } casos[] = {
      {"3550308", "3550308", "2", "123.456.789-09", "1"},
      {"3550308", "3304557", "1", "11222333000181", "2"},
      {"", "3550308", "1", "1234567890", "1"},
      {"3550308", "", "1", "", "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cidadePrestador) + "/" + c.cidadeServico);
    TProvedorEL p;
    TNFSe n;
    PreencherEL(n);
    n.Prestador.Endereco.CodigoMunicipio = c.cidadePrestador;
    n.Servico.CodigoMunicipio = c.cidadeServico;
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.tomador;
    const TEscritoV2 r = EscreverEL(p, n);
    EXPECT_EQ(Texto(r.Xml, "Rps/LocalPrestacao"), c.local);
    EXPECT_EQ(Texto(r.Xml, "DadosTomador/IdentificacaoTomador/IndicacaoCpfCnpj"), c.indicacao);
    // The provider's document stays the same in all the cases, so its indication must not follow
    // the taker's.
    EXPECT_EQ(Texto(r.Xml, "DadosPrestador/IdentificacaoPrestador/IndicacaoCpfCnpj"), "2");
  }
}

TEST(EL, OptionalGroupsAndTheirPlaces) {
  TProvedorEL p;
  TNFSe n;
  PreencherEL(n);
  // Written first with neither group filled, to show that they are left out altogether and not
  // written empty.
  const TEscritoV2 sem = EscreverEL(p, n);
  EXPECT_EQ(Quantos(sem.Xml, "IntermediarioServico"), 0);
  EXPECT_EQ(Quantos(sem.Xml, "RpsSubstituido"), 0);
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "44.555.666/0001-99";
  n.RpsSubstituido.Numero = "9";
  n.RpsSubstituido.Serie = "B";
  n.OutrasInformacoes = "Obs";
  const TEscritoV2 com = EscreverEL(p, n);
  // The children of Rps come in a fixed order, so each group is checked through its neighbour: the
  // intermediary right before Servicos, the replaced RPS right before Observacao, and the city of
  // the service at the end.
  EXPECT_EQ(XPath(com.Xml, "local-name(/Rps/*[local-name()='Servicos']/preceding-sibling::*[1])"),
            "IntermediarioServico");
  EXPECT_EQ(Texto(com.Xml, "IntermediarioServico/CpfCnpj"), "44555666000199");
  EXPECT_EQ(Texto(com.Xml, "IntermediarioServico/IndicacaoCpfCnpj"), "2");
  // The replaced RPS gets its Id by the same rule as the main one: "9" and "B" behind thirteen
  // zeros.
  EXPECT_EQ(Texto(com.Xml, "RpsSubstituido/Id"), "00000000000009B");
  EXPECT_EQ(XPath(com.Xml, "local-name(/Rps/*[local-name()='Observacao']/preceding-sibling::*[1])"), "RpsSubstituido");
  EXPECT_EQ(XPath(com.Xml, "local-name(/Rps/*[last()])"), "CodigoMunicipioPrestacao");
  // Only the name is enough too.
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF.clear();
  // With the document cleared, the name alone must still bring the group out; either of the two is
  // enough.
  n.Intermediario.RazaoSocial = "Intermediaria";
  EXPECT_EQ(Quantos(EscreverEL(p, n).Xml, "IntermediarioServico"), 1);
}

TEST(EL, MoreThan50ItemsAreAllWrittenWithOneAlert) {
  // The two sides of the limit: 50 items give no alert, 51 give one. The limit warns and does not
  // cut, so the element count must equal the item count in both cases.
  for (int itens : {50, 51}) {
    SCOPED_TRACE(itens);
    TProvedorEL p;
    TNFSe n;
    PreencherEL(n);
    while (n.Servico.ItemServico.Count() < itens) *n.Servico.ItemServico.New() = *n.Servico.ItemServico.Items(0);
    const TEscritoV2 r = EscreverEL(p, n);
    // Quantos matches the whole element name, so the enclosing Servicos is not counted among the
    // items.
    EXPECT_EQ(Quantos(r.Xml, "Servico"), itens);
    EXPECT_EQ(Ocorrencias(r.Alertas, "Máximo 50"), itens > 50 ? 1 : 0) << r.Alertas;
  }
}

TEST(EL, AnEmptyTakerStateIsWrittenEmptyWithItsAlert) {
  TProvedorEL p;
  TNFSe n;
  PreencherEL(n);
  n.Tomador.Endereco.UF.clear();
  const TEscritoV2 r = EscreverEL(p, n);
  // The count comes first because an empty text could also mean that the element is absent; here
  // it must be present and empty.
  EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='DadosTomador']/*[local-name()='Endereco']/*[local-name()='Uf'])"),
            "1");
  EXPECT_EQ(Texto(r.Xml, "DadosTomador/Endereco/Uf"), "");
  EXPECT_NE(r.Alertas.find("Uf"), std::string::npos) << r.Alertas;
  EXPECT_NE(r.Alertas.find("Nenhum valor informado"), std::string::npos) << r.Alertas;
}

TEST(EL, CodeTextsComeFromItsTables) {
  const struct {
    TnfseIssRetido iss;
    const char* codigo;
  } casos[] = {{TnfseIssRetido::stNormal, "1"}, {TnfseIssRetido::stRetencao, "2"}, {TnfseIssRetido::stSubstituicao, ""}};
  // stSubstituicao has no code in EL's table, so its text is empty and the write still goes
  // through. A regime without a code behaves differently and ends the write, as the next test
  // shows.
  for (const auto& c : casos) {
    TProvedorEL p;
    TNFSe n;
    PreencherEL(n);
    n.Servico.Valores.IssRetido = c.iss;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
    const TEscritoV2 r = EscreverEL(p, n);
    EXPECT_EQ(Texto(r.Xml, "Rps/IssRetido"), c.codigo);
    EXPECT_EQ(Texto(r.Xml, "DadosPrestador/RegimeEspecialTributacao"), "6");
  }
  TProvedorEL p;
  bool ok = true;
  // Reading is wider than writing: stNormal is written as "1", yet "0" also reads as stNormal.
  // Likewise the regime "9" reads as retNenhum.
  EXPECT_EQ(p.StrToIssRetido(ok, "0"), TnfseIssRetido::stNormal);
  EXPECT_EQ(p.StrToIssRetido(ok, "2"), TnfseIssRetido::stRetencao);
  EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, "9"), TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_EQ(el::IssRetidoDescricao(TnfseIssRetido::stRetencao), "Retido");
  EXPECT_EQ(el::IssRetidoDescricao(TnfseIssRetido::stNormal), "Não Retido");
}

TEST(EL, ARegimeWithoutCodeEndsTheWriteWithTheIntegerError) {
  TProvedorEL p;
  TNFSe n;
  PreencherEL(n);
  // This regime has no text in EL's table, and the writer turns the text into an integer, so the
  // empty text raises instead of leaving an alert.
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retSimplesNacional;
  auto w = CriarEscritorProprio(p, "TNFSeW_EL");
  ASSERT_NE(w, nullptr);
  // The writer works on the note through this pointer, so the note must be set before GerarXml and
  // outlive the call.
  w->NFSe = &n;
  // Caught by hand because the message is part of what is checked, which EXPECT_THROW would not
  // compare. ADD_FAILURE covers the case where nothing is raised.
  try {
    w->GerarXml();
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "\"\" is an invalid integer");
  }
}

// Each parameter switches one field and leaves the other alone, and the last case shows both
// together, joined by a bar. By default code 0107 keeps its four digits and the rate 5 is divided
// by 100 to 0.0500. NaoFormatarItemServico gives 1.07, and NaoDividir100 gives 5.0000.
TEST(EL, CityParametersSwitchTheItemCodeAndTheRate) {
  const struct {
    const char* parametros;
    const char* codigo;
    const char* aliquota;
  } casos[] = {
      {"", "0107", "0.0500"},
      {"NaoFormatarItemServico:", "1.07", "0.0500"},
      {"NaoDividir100:", "0107", "5.0000"},
      {"NaoFormatarItemServico:|NaoDividir100:", "1.07", "5.0000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.parametros);
    TProvedorEL p;
    // The parameters belong to the provider and must be in place before the writer runs.
    p.Geral.Params.SetParams(c.parametros);
    TNFSe n;
    PreencherEL(n);
    const TEscritoV2 r = EscreverEL(p, n);
    EXPECT_EQ(Texto(r.Xml, "Servicos/Servico/CodigoServico116"), c.codigo);
    EXPECT_EQ(Texto(r.Xml, "Servicos/Servico/Aliquota"), c.aliquota);
  }
}

TEST(EL, TheIniFixturePassesTheELSchemaInsideItsBatch) {
  TProvedorEL p;
  TNFSe n;
  // The final true goes with the INI text; the calls that read XML leave it out. The item count is
  // asserted next, so that the later checks do not run on a half-read note.
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_EL", LerArquivoTeste(kDados + "/nfse-layouts/el-rps.ini"), n, true));
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  std::string alertas;
  const std::string rps = EscreverPorNome(p, Fam::Proprio, "TNFSeW_EL", n, &alertas);
  EXPECT_EQ(Texto(rps, "Rps/Id"), "00000000000123A");
  // Texts keep their semicolon in the XML. The reader turns it into a line break, so this is the
  // written form of one.
  EXPECT_EQ(Texto(rps, "Servicos/Servico/Descricao"), "Suporte tecnico;remoto");
  EXPECT_EQ(Texto(rps, "Rps/Observacao"), "Pedido 77;entrega em maio");
  // An empty answer from Esquema means the batch is valid; otherwise it holds the complaint,
  // printed along with the writer's alerts.
  EXPECT_EQ(Esquema(LoteEL(rps), kEsquemasNFSe + "EL/el-nfse.xsd"), "") << alertas;
}

// The schema names the intermediary group IdentificacaoIntermediario; the
// writer calls it IntermediarioServico.
TEST(EL, TheIntermediaryGroupIsTheOneDifferenceFromTheSchema) {
  TProvedorEL p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_EL", LerArquivoTeste(kDados + "/nfse-layouts/el-rps.ini"), n, true));
  n.Intermediario.RazaoSocial = "Intermediaria";
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "44555666000199";
  std::string rps = EscreverPorNome(p, Fam::Proprio, "TNFSeW_EL", n);
  // The batch must fail first. Without this check the renaming below would prove nothing about
  // where the difference lies.
  EXPECT_NE(Esquema(LoteEL(rps), kEsquemasNFSe + "EL/el-nfse.xsd"), "");
  for (const char* de : {"<IntermediarioServico>", "</IntermediarioServico>"}) {
    // Swaps the 20 letters of IntermediarioServico, starting after "<" or, in the closing tag,
    // after "</", so "</IntermediarioServico>" becomes "</IdentificacaoIntermediario>". One
    // replacement per tag is enough because the RPS holds one such group; if the tag were absent,
    // the replace below would throw.
    const std::string para = std::string(de).replace(de[1] == '/' ? 2 : 1, 20, "IdentificacaoIntermediario");
    rps.replace(rps.find(de), std::string(de).size(), para);
  }
  EXPECT_EQ(Esquema(LoteEL(rps), kEsquemasNFSe + "EL/el-nfse.xsd"), "");
}

// ---- reader ----

TNFSe& Ler(TProvedorEL& p, const std::string& xml, TNFSe& n) {
  // EXPECT and not ASSERT, because an ASSERT macro needs a function returning void. A failed read
  // is therefore recorded and the caller's checks still run on the note.
  EXPECT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_EL", xml, n));
  return n;
}

// Only "A" leaves the note normal. A missing situacao counts as cancelled, just like "C", so an
// answer without that element must not be taken as a valid note.
TEST(EL, TheProviderListAnswerMarksTheNoteCancelledUnlessItsSituationIsA) {
  const struct {
    const char* situacao;
    TStatusNFSe status;
  } casos[] = {{"<situacao>A</situacao>", TStatusNFSe::snNormal},
               {"<situacao>C</situacao>", TStatusNFSe::snCancelado},
               {"", TStatusNFSe::snCancelado}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.situacao);
    TProvedorEL p;
    TNFSe n;
    // The values include decoys: idRps holds ABC, but the RPS number has to come from rpsNumero.
    // The empty Nfse element puts "<Nfse" in the text, which makes the reader take it as an NFS-e.
    Ler(p,
        std::string("<retorno><notasFiscais><numero>321</numero><idRps>ABC</idRps>"
                    "<dataProcessamento>2024-05-06T11:12:13</dataProcessamento><rpsNumero>17</rpsNumero>") +
            c.situacao + "<idNota><idNota>XYZ</idNota></idNota></notasFiscais><Nfse/></retorno>",
        n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "321");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
    EXPECT_EQ(n.SituacaoNfse, c.status);
  }
}

TEST(EL, ANfseElementIsReadWithItsGroupsAndTheLineBreaks) {
  TProvedorEL p;
  TNFSe n;
  Ler(p,
      "<Nfse><Id>http://x/?a=1&amp;b=2</Id><DataEmissao>2024-05-06T10:20:30</DataEmissao><Status>2</Status>"
      "<IssRetido>2</IssRetido><IdentificacaoNfse><Numero>55</Numero><NumeroRps>17</NumeroRps><Serie>A</Serie>"
      "<Tipo>1</Tipo></IdentificacaoNfse><DadosPrestador><NaturezaOperacao>1</NaturezaOperacao>"
      "<RegimeEspecialTributacao>6</RegimeEspecialTributacao><RazaoSocial>Prest</RazaoSocial>"
      "<IdentificacaoPrestador><CpfCnpj>11222333000181</CpfCnpj><InscricaoEstadual>99</InscricaoEstadual>"
      "</IdentificacaoPrestador><Endereco><LogradouroTipo>Rua</LogradouroTipo><Logradouro>A</Logradouro>"
      "<Municipio>Sao Paulo</Municipio></Endereco></DadosPrestador><Valores><ValorServicos>100</ValorServicos>"
      "<ValorDeducoes>10</ValorDeducoes><ValorPis>1</ValorPis><ValorIr>2</ValorIr></Valores>"
      "<Observacao><Observacao>linha 1;linha 2</Observacao></Observacao></Nfse>",
      n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  // The Id of the Nfse element goes to the verification code with its &amp; decoded, while
  // InfID.ID receives the note number, 55.
  EXPECT_EQ(n.CodigoVerificacao, "http://x/?a=1&b=2");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.Numero, "55");
  EXPECT_EQ(n.InfID.ID, "55");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoEstadual, "99");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "A");
  // The street kind is in the XML as Rua, but the reader does not take it; the round trip further
  // down loses it for the same reason.
  EXPECT_EQ(n.Prestador.Endereco.TipoLogradouro, "");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(n.OutrasInformacoes, "linha 1\r\nlinha 2");
  // These three are worked out and not read: the base is 100 - 10 = 90, the federal withholdings
  // are 1 + 2 = 3, and the total stays at the 100 of the services, with neither the deduction nor
  // the withholdings taken off.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.BaseCalculo, 90);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 100);
}

TEST(EL, TheProvidersListFixture) {
  TProvedorEL p;
  TNFSe n;
  Ler(p, LerArquivoTeste(kDados + "/nfse-layouts/el-nfse-lista.xml"), n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  // The Nfse element's Id is the verification code and the link.
  EXPECT_EQ(n.CodigoVerificacao, "https://nfse.example.com/nota?n=321&v=XYZ");
  EXPECT_EQ(n.Link, "https://nfse.example.com/nota?n=321&v=XYZ");
  // In the format, nn stands for the minutes and mm for the month.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", n.DataEmissao), "2024-05-06 10:20:30");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente das Camadas");
  EXPECT_EQ(n.Tomador.Endereco.UF, "RJ");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(a.Unidade, "HORA");
  EXPECT_EQ(a.Descricao, "Suporte\r\nremoto");
  EXPECT_DOUBLE_EQ(a.ValorTotal, 1.00);
  // 2 x 0.125 is a half: to the even hundredth.
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorTotal, 0.25);
  // The item keeps the code as it reads, 1.05, while the list code of the whole service is brought
  // to two digits before the dot, 01.05.
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->codLCServico, "1.05");
  EXPECT_EQ(n.Servico.ItemListaServico, "01.05");
  EXPECT_EQ(n.Servico.CodigoCnae, "");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 5);
  EXPECT_EQ(n.OutrasInformacoes, "linha 1\r\nlinha 2");
}

// Here each Servicos is itself an item, without Servico elements inside. 3 x 0.333 is 0.999, which
// rounds to 1.00, and this is done item by item. The second item has no service code and is still
// read.
TEST(EL, ItemsDirectlyAsServicosAndTheirTotalsToTheHundredth) {
  TProvedorEL p;
  TNFSe n;
  Ler(p,
      "<Rps><Servicos><Quantidade>3</Quantidade><ValorServico>0.333</ValorServico><CodigoServico116>01.07"
      "</CodigoServico116></Servicos><Servicos><Quantidade>3</Quantidade><ValorServico>0.333</ValorServico>"
      "<Descricao>a;b</Descricao></Servicos></Rps>",
      n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 1.00);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorTotal, 1.00);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->codLCServico, "01.07");
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->Descricao, "a\r\nb");
}

TEST(EL, AnyTextHoldingNfseIsReadAsAnNFSe) {
  TProvedorEL p;
  TNFSe n;
  // The kind of document is decided on the raw text, before any parsing. The escaped &lt;Nfse does
  // not match, so this stays an RPS.
  Ler(p, "<Rps><Id>X</Id><Observacao>&lt;Nfse</Observacao></Rps>", n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  TNFSe m;
  // Even inside an XML comment "<Nfse" matches, and the whole RPS is then read as an NFS-e, with
  // its Id going to the verification code. A second note is used so that nothing from the first
  // read remains.
  Ler(p, "<Rps><Id>X</Id><!-- <Nfse --></Rps>", m);
  EXPECT_EQ(m.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(m.CodigoVerificacao, "X");
}

TEST(EL, ANatureCodeOutsideTheListRaises) {
  TProvedorEL p;
  TNFSe n;
  auto r = CriarLeitorProprio(p, "TNFSeR_EL");
  r->NFSe = &n;
  // Loading stays outside EXPECT_THROW, so the error has to come from LerXml, when the code X9 is
  // converted.
  r->SetArquivo("<Rps><DadosPrestador><NaturezaOperacao>X9</NaturezaOperacao></DadosPrestador></Rps>");
  EXPECT_THROW(r->LerXml(), std::exception);
}

// Written, read and written again; what the reader leaves out (the service
// city, so the place of service too, the street kind, the intermediary, the
// replaced RPS, the item discount) is not in the note the second time.
TEST(EL, ItsOwnRpsReadsBackAndWritesTheSame) {
  TProvedorEL p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_EL", LerArquivoTeste(kDados + "/nfse-layouts/el-rps.ini"), n, true));
  // These three fields are filled on purpose because the reader skips them; their loss must then
  // appear in the differences instead of going unnoticed.
  n.Tomador.Endereco.TipoLogradouro = "Rua";
  n.Servico.ItemServico.Items(0)->ValorDeducoes = 3;
  n.RpsSubstituido.Numero = "9";
  const std::string primeiro = EscreverPorNome(p, Fam::Proprio, "TNFSeW_EL", n);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_EL", primeiro, lida));
  const std::string segundo = EscreverPorNome(p, Fam::Proprio, "TNFSeW_EL", lida);
  // Minus lines are only in the first text, plus lines only in the second. LocalPrestacao goes
  // from 2 to 1 because the service city comes back empty and no longer equals the provider's. The
  // item's ValorDeducoes of 3 appears as ValorDesconto. No description or observation is listed,
  // so the line breaks made by the reader are written as semicolons again.
  EXPECT_EQ(Diferencas(primeiro, segundo),
            (std::vector<std::string>{"-<LocalPrestacao>2</LocalPrestacao>", "+<LocalPrestacao>1</LocalPrestacao>",
                                      "-<LogradouroTipo>Rua</LogradouroTipo>", "-<ValorDesconto>3.00</ValorDesconto>",
                                      "-<RpsSubstituido>", "-<Id>000000000000009</Id>", "-</RpsSubstituido>",
                                      "-<CodigoMunicipioPrestacao>3550308</CodigoMunicipioPrestacao>"}));
}

// ---- the ABRASF 2.04 and national-standard variants ----

TEST(EL204, RatesWithTwoDecimalsTheTakerAsTomadorServicoAndItsSchema) {
  TProvedorEL p;
  TNFSe n;
  PreencherV2(n);
  // Filled for the schema check, since this writer puts out Cep even when it is empty, as the next
  // test shows.
  n.Tomador.Endereco.CEP = "01001000";
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresaMunicipal;
  n.InformacoesComplementares = "Complemento";
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_EL204", n, TVersaoNFSe::ve204);
  // The rate goes out as the percentage itself, 5.00, not divided by 100 as the EL layout does by
  // default.
  EXPECT_EQ(Texto(r.Xml, "Valores/Aliquota"), "5.00");
  EXPECT_EQ(Quantos(r.Xml, "TomadorServico"), 1);
  EXPECT_EQ(Quantos(r.Xml, "Tomador"), 0);
  EXPECT_EQ(Texto(r.Xml, "InfDeclaracaoPrestacaoServico/InformacoesComplementares"), "Complemento");
  EXPECT_EQ(EsquemaNFSe(LoteV2(r.Xml, "2.04"), "ABRASF/nfse_v2_04.xsd"), "");
  // The service codes and the description at their second places, after
  // the NBS code.
  n.Servico.CodigoNBS = "123456789";
  // With the NBS code the order becomes CodigoTributacaoMunicipio, CodigoNbs, Discriminacao,
  // CodigoMunicipio. The count of one shows that the municipal code has moved there and is not
  // written twice.
  const TEscritoV2 nbs = EscreverV2(p, "TNFSeW_EL204", n, TVersaoNFSe::ve204);
  EXPECT_EQ(XPath(nbs.Xml, "local-name(//*[local-name()='Discriminacao']/preceding-sibling::*[1])"), "CodigoNbs");
  EXPECT_EQ(XPath(nbs.Xml, "local-name(//*[local-name()='Discriminacao']/following-sibling::*[1])"),
            "CodigoMunicipio");
  EXPECT_EQ(Quantos(nbs.Xml, "CodigoTributacaoMunicipio"), 1);
  EXPECT_EQ(XPath(nbs.Xml, "local-name(//*[local-name()='CodigoNbs']/preceding-sibling::*[1])"),
            "CodigoTributacaoMunicipio");
}

// 9999999 is the city code for a taker abroad. Such a taker gets no CodigoPais, and Cep is written
// whether the city is foreign or not and whether it has a value or not.
TEST(EL204, NoDiscriminacaoWhenEmptyNoCountryForAForeignTakerAndTheCepAlways) {
  const struct {
    const char* cidade;
    const char* cep;
  } casos[] = {{"9999999", "01001000"}, {"9999999", ""}, {"3550308", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cidade) + " " + c.cep);
    TProvedorEL p;
    TNFSe n;
    PreencherV2(n);
    n.Servico.Discriminacao.clear();
    n.Tomador.Endereco.CodigoMunicipio = c.cidade;
    n.Tomador.Endereco.CEP = c.cep;
    const TEscritoV2 r = EscreverV2(p, "TNFSeW_EL204", n, TVersaoNFSe::ve204);
    EXPECT_EQ(Quantos(r.Xml, "Discriminacao"), 0);
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='TomadorServico']//*[local-name()='CodigoPais'])"), "0");
    EXPECT_EQ(Texto(r.Xml, "TomadorServico/Endereco/Cep"), c.cep);
    // Since Texto may give the same answer for an empty and an absent element, the count confirms
    // that Cep is really there, once.
    EXPECT_EQ(Quantos(r.Xml, "Cep"), 1);
  }
}

TEST(EL204, ReadersAreTheSharedOnes) {
  TProvedorEL p;
  TNFSe n;
  PreencherV2(n);
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_EL204", n, TVersaoNFSe::ve204);
  TNFSe lida;
  // The 2.04 reader is found in the ABRASFv2 family, not in Proprio like EL's own. The national
  // one is created under its EL name, but the object is the plain TNFSeR_PadraoNacional, so a
  // change to that class reaches EL too.
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_EL204", r.Xml, lida));
  EXPECT_EQ(lida.Tomador.RazaoSocial, "Cliente de Teste");
  auto nacional = CriarLeitorProprio(p, "TNFSeR_ELAPIPropria");
  ASSERT_NE(nacional, nullptr);
  EXPECT_EQ(nacional->ClassName(), "TNFSeR_PadraoNacional");
}

TEST(ELAPIPropria, WritesTheNationalDPSUnchanged) {
  TProvedorEL p;
  TNFSe n;
  PreencherV2(n);
  n.cLocEmi = "3550308";
  n.Prestador.Endereco.UF = "SP";
  // The same note goes through both writers at the same version, so any difference could come only
  // from the EL class. An empty list of differences means that it adds nothing to the national
  // DPS.
  const TEscritoV2 el = EscreverComo(CriarEscritorProprio(p, "TNFSeW_ELAPIPropria"), n, TVersaoNFSe::ve101);
  const TEscritoV2 base = EscreverComo(CriarEscritorProprio(p, "TNFSeW_PadraoNacional"), n, TVersaoNFSe::ve101);
  EXPECT_EQ(XPath(el.Xml, "local-name(/*)"), "DPS");
  EXPECT_EQ(Diferencas(base.Xml, el.Xml), std::vector<std::string>{});
}

}  // namespace
}  // namespace vero::documents::nfse::testes

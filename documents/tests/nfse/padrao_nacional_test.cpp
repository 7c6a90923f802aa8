// The national-standard layout: the published DPS and NFS-e samples read
// and written back (both judged by xmllint against the national schemas of
// their version, then compared after canonicalisation, the differences
// listed), a filled note in both layout versions, the DPS Id and the
// variants' settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/http/HTTPSend.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Turns notes into national-layout XML and back, and lets outside tools judge the result. The
// sample tests read a document into a note, write it again and compare the two texts; the
// filled-note tests start from Preencher, write, and then read back. Readers and writers are given
// a provider, which translates the special-regime codes, and a pointer to a note owned by the
// test, which must outlive them. The note and version are assigned before generating, and
// Document() is read afterwards. The helpers run xmllint, perl, sed and diff in temporary folders,
// and the unpacking test also needs python3 and /proc.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
const std::string kDPS101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/DPS_v1.01.xsd";
const std::string kNFSe101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/NFSe_v1.01.xsd";

// Special-regime codes as the first seven ordinals ("0" none ... "6"): the
// samples' "0" reads and writes back without the national provider.
class TProvedorNacionalTeste : public TProvedorFalso {
 public:
  // The enum's position is the code itself, so reordering the enum would change the XML these
  // tests expect; with the present order retEstimativa gives "2".
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    return std::to_string(static_cast<int>(t));
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    // Text that is not a number becomes -1, which falls outside 0 to 6, so it is refused by the
    // same range check as "7". A refusal sets Ok to false and still returns retNenhum.
    const int n = vero::rtl::StrToIntDef(s, -1);
    Ok = n >= 0 && n <= 6;
    return Ok ? static_cast<TnfseRegimeEspecialTributacao>(n) : TnfseRegimeEspecialTributacao::retNenhum;
  }
};

// Joins the writer's alerts, one per line. No alerts gives an empty string, which is what the
// tests compare against.
std::string Alertas(const TNFSeWClass& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas()[i] + "\n";
  return r;
}

// xmllint's verdict (empty when the document passes).
std::string Esquema(const std::string& xml, const std::string& xsd) {
  // The document goes into a temporary folder of its own, so the command can name it by its bare
  // file name.
  vero::testsupport::TToolSandbox dir("nfse-pn");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  // Only the exit code decides the verdict. On failure the XML is added to xmllint's messages, so
  // a failed expectation shows both the complaint and the text it is about.
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// The lines that differ between the two documents after xmllint --c14n
// (blank text between tags dropped), one element per line: "-" the sample,
// "+" ours. The authority's signatures are left out: the writer never
// makes them.
std::vector<std::string> Diferencas(const std::string& original, const std::string& escrito) {
  vero::testsupport::TToolSandbox dir("nfse-pn");
  dir.Write("a.xml", original);
  dir.Write("b.xml", escrito);
  // Canonical form removes differences of attribute order and quoting. Perl reads each file whole
  // (-0) so that a signature can be cut across lines, and its # is escaped because # also delimits
  // the pattern. Sed then breaks the text between adjacent tags, so a leaf element and its text
  // share one line. The diff has no context lines and grep drops its headers, while the final
  // "true" keeps a found difference from looking like a failed command.
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --c14n $f.xml"
      " | perl -0pe 's#<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig\\#\">.*?</Signature>##gs'"
      " | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  // Cuts the output at each line feed, restarting after the last cut: "-a\n+b\n" gives "-a" and
  // "+b". Identical documents give an empty list.
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    // Two line feeds in a row leave p equal to inicio, and such an empty line is not recorded.
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

// One sample with the result expected from it. The type is both checked against what the reader
// detected and used to choose which writing method runs.
struct TAmostra {
  // Path below the dfe-samples folder of the test data.
  const char* arquivo;
  TtpXML tipo;
  // Compared element by element with the diff, so the entries must stand in the order in which
  // diff prints them, signs included.
  std::vector<std::string> diferencas;  // what the sample holds that we write otherwise
};

class PadraoNacionalAmostras : public ::testing::TestWithParam<TAmostra> {};

// The same note object is filled by the reader and handed to the writer, so anything the reader
// drops or alters shows up as a difference. A sample that matches fully has an empty list.
TEST_P(PadraoNacionalAmostras, LidaEscritaDeVoltaValidaEComparada) {
  const TAmostra& a = GetParam();
  const std::string original = vero::testsupport::ReadWholeFile(kDados + "/dfe-samples/" + a.arquivo);
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(original);
  ASSERT_TRUE(r->LerXml());
  // The reader works out the document type from the XML itself, so this checks the detection
  // before the type is relied on below.
  EXPECT_EQ(r->tpXML, a.tipo);

  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  // The DPS samples are judged by the 1.00 schema, so the writer must use that version's element
  // order.
  w->VersaoNFSe = TVersaoNFSe::ve100;
  // The environment is held by the reader and the writer, not taken from the note here, so it has
  // to be carried across by hand.
  w->Ambiente = r->Ambiente;
  // The texts as they stand (a configuration that keeps accents and blanks).
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  const bool nfse = a.tipo == TtpXML::txmlNFSe;
  // The assertion stops the test if nothing could be generated, before the document is read and
  // compared.
  ASSERT_TRUE(nfse ? w->GerarXmlNFSe() : w->GerarXml());
  const std::string escrito = w->Document().SaveToXml();
  // Every DPS written is judged; an NFS-e is the authority's signed
  // document, compared only.
  if (!nfse) {
    EXPECT_EQ(Esquema(escrito, kDPS100), "");
  }
  RecordProperty("alertas", Alertas(*w));

  // The list is also recorded as a test property and printed on failure, so new expected entries
  // can be taken from the output.
  const std::vector<std::string> d = Diferencas(original, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  RecordProperty("diferencas", lista);
  EXPECT_EQ(d, a.diferencas) << lista << "alertas:\n" << Alertas(*w);
}

const char* kSimples = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";
const char* kNormal = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-regime-normal.xml";
// Despite its file name this sample is read as a DPS, as its row in the table below expects.
const char* kSitRps = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeRPS-ped-sitnfserps.xml";
const char* kExemplo = "nfse-nacional+nfse-php/references/dps_example.xml";
const char* kPFDps = "nfse-nacional+nfse-php/tests/fixtures/xml/dps/ExemploPrestadorPessoaFisica.xml";
const char* kPFNFSe = "nfse-nacional+nfse-php/tests/fixtures/xml/ExemploPrestadorPessoaFisica.xml";
const char* kSitNFSe = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeEnvio-ped-sitnfse.xml";

// The service description of the natural-person samples; the sample ends
// it with a blank, which the writer trims.
const std::string kDescricaoPF =
    "(VALOR EMPENHADO PARA ATENDER DESPESAS COM CREDENCIAMENTO DE PROFISSIONAIS ESPECIALIZADOS COMO  TECNICA DE "
    "ENFERMAGEM PARA COMPLEMENTAR A EQUIPE DE ATENÇÃO DOMICILIAR (EMAD) E A EQUIPE MULTIPROFISSIONAL  DE APOIO (EMAP), "
    "NO ÂMBITO DO SISTEMA ÚNICO DE SAÚDE (SUS), CONFORME TERMO DE REFERÊNCIA, A SEREM PRESTADOS  NESTA CIDADE, ATRAVÉS "
    "DA SECRETARIA MUNICIPAL DE SAÚDE DE VÁRZEA ALEGRE/CE,CONFORME PROCESSO DE Nº003-2024 E  CONTRATO DE "
    "Nº2024.03.06.1,)";
// The minus and plus lines differ only by the blank before the closing tag. Each is a full line of
// the diff because the text is broken only where one tag directly follows another.
const std::string kDescricaoPFAntes = "-<xDescServ>" + kDescricaoPF + " </xDescServ>";
const std::string kDescricaoPFDepois = "+<xDescServ>" + kDescricaoPF + "</xDescServ>";

// What is written otherwise, and why: the series is written as a whole
// number (the shared writer's width is 1); zero federal withholdings and
// the blanks ending a text are left out; procEmi is always written; the
// NFS-e number is the DPS number; the processing time takes the issuer's
// state offset (Roraima, -04:00).
INSTANTIATE_TEST_SUITE_P(
    Amostras, PadraoNacionalAmostras,
    ::testing::Values(TAmostra{kSimples, TtpXML::txmlRPS, {}},
                      TAmostra{kNormal,
                               TtpXML::txmlRPS,
                               {"-<serie>00007</serie>", "+<serie>7</serie>", "-<vRetIRRF>0.00</vRetIRRF>",
                                "-<vRetCSLL>0.00</vRetCSLL>"}},
                      TAmostra{kSitRps, TtpXML::txmlRPS, {}}, TAmostra{kExemplo, TtpXML::txmlRPS, {}},
                      TAmostra{kPFDps,
                               TtpXML::txmlRPS,
                               {"-<serie>00001</serie>", "+<serie>1</serie>", kDescricaoPFAntes, kDescricaoPFDepois}},
                      TAmostra{kPFNFSe,
                               TtpXML::txmlNFSe,
                               {"+<procEmi>1</procEmi>", "-<serie>00001</serie>", "+<serie>1</serie>",
                                kDescricaoPFAntes, kDescricaoPFDepois}},
                      TAmostra{kSitNFSe,
                               TtpXML::txmlNFSe,
                               {"-<nNFSe>2</nNFSe>", "+<nNFSe>3</nNFSe>", "-<dhProc>2022-09-28T17:07:52-03:00</dhProc>",
                                "+<dhProc>2022-09-28T17:07:52-04:00</dhProc>"}}));

// ---- a filled note ----

void Preencher(TNFSe& n) {
  // Fills a note with values that both layout versions accept. The tests below look for literal
  // XML made from these values, so a change here usually needs a matching change in the expected
  // strings.
  n.cLocEmi = "3550308";
  // Series and number are padded in the DPS Id: "12" becomes 00012 and "345" becomes
  // 000000000000345. In the serie element the series is not padded by the plain writer.
  n.IdentificacaoRps.Serie = "12";
  n.IdentificacaoRps.Numero = "345";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  n.verAplic = "Vero 1.0";
  // With the taker as issuer, the provider's name and address are expected in the XML;
  // PrestadorEmitenteSemNomeNemEndereco switches this to see them disappear.
  n.tpEmit = TtpEmit::teTomador;
  n.cMotivoEmisTI = TcMotivoEmisTI::meObrigadoEmitir;
  n.subst.chSubstda = std::string(50, '1');
  n.subst.cMotivo = TcMotivo::cmOutros;
  n.subst.xMotivo = "Valor informado errado";
  TDadosPrestador& p = n.Prestador;
  // The punctuation is deliberate input: the Id must contain the bare 11222333000181.
  p.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  p.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  p.RazaoSocial = "Prestadora Teste Ltda";
  p.Endereco.Endereco = "Rua A";
  p.Endereco.Numero = "10";
  p.Endereco.Bairro = "Centro";
  p.Endereco.CodigoMunicipio = "3550308";
  p.Endereco.CEP = "01001000";
  p.Endereco.UF = "SP";
  p.Contato.Telefone = "1133334444";
  p.Contato.Email = "prestadora@example.com";
  // These three values are expected together in regTrib as opSimpNac 3, regApTribSN 2 and
  // regEspTrib 2. The last code comes from the provider and the others do not depend on the test
  // provider's overrides.
  n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
  n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
  TDadosTomador& t = n.Tomador;
  // A foreign taker, identified by a NIF in place of a CNPJ or CPF, brings in the foreign address
  // group.
  t.IdentificacaoTomador.NIF = "US123456";
  t.RazaoSocial = "Foreign Buyer Inc";
  t.Endereco.Endereco = "5th Avenue";
  t.Endereco.Numero = "100";
  t.Endereco.Bairro = "Midtown";
  // The numeric country code 2496 is written as US and must be turned back into 2496 by the
  // reader.
  t.Endereco.CodigoPais = 2496;
  t.Endereco.CEP = "10001";
  t.Endereco.xMunicipio = "New York";
  t.Endereco.UF = "NY";
  TDadosIntermediario& i = n.Intermediario;
  // A CPF with punctuation; after the round trip it is expected as plain digits, 12345678909.
  i.IdentificacaoIntermediario.CNPJCPF = "123.456.789-09";
  i.IdentificacaoIntermediario.CAEPF = "12345678901234";
  i.RazaoSocial = "Intermediario Pessoa";
  i.Contato.Email = "interm@example.com";
  TDadosServico& s = n.Servico;
  s.CodigoMunicipio = "3550308";
  s.ItemListaServico = "01.01.01";
  s.CodigoTributacaoMunicipio = "001";
  s.Discriminacao = "Desenvolvimento de sistemas";
  s.CodigoNBS = "123456789";
  s.CodigoInterContr = "INT1";
  TValores& v = s.Valores;
  v.ValorServicos = 1000;
  v.DescontoIncondicionado = 10;
  v.DescontoCondicionado = 5.5;
  // Immunity, suspension and a reduction are filled at once so that their groups all appear. Their
  // order is what differs between the two versions.
  v.tribMun.tribISSQN = TtribISSQN::tiImunidade;
  v.tribMun.tpImunidade = TtpImunidade::timTemplos;
  v.tribMun.tpSusp = TtpSusp::tsProcessoAdm;
  // Thirty sevens, repeated in full in the expected tribMun strings.
  v.tribMun.nProcesso = std::string(30, '7');
  v.tribMun.tpBM = TtpBM::tbReducaoBCvalor;
  v.tribMun.nBM = "35503080100001";
  v.tribMun.vRedBCBM = 12.34;
  v.tribMun.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
  v.tribMun.pAliq = 2.5;
  v.tribFed.CST = TCST::cst01;
  // The contributions agree with this base: 0.65% of 1000 is 6.5 and 3% of 1000 is 30. The
  // discounts above are not taken off it.
  v.tribFed.vBCPisCofins = 1000;
  v.tribFed.pAliqPis = 0.65;
  v.tribFed.pAliqCofins = 3;
  v.tribFed.vPis = 6.5;
  v.tribFed.vCofins = 30;
  v.tribFed.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
  v.tribFed.vRetCP = 1;
  v.tribFed.vRetIRRF = 2;
  v.tribFed.vRetCSLL = 3;
  v.totTrib.vTotTribFed = 40;
  v.totTrib.vTotTribEst = 0;
  v.totTrib.vTotTribMun = 25;
}

// Writes a DPS in the test environment and returns its text. The alerts are copied only if the
// caller passes a string for them. The environment is fixed here, so two calls with equal notes
// can be compared as text.
std::string Escrever(TProvedorFalso& provedor, TNFSe& nota, TVersaoNFSe versao, std::string* alertas = nullptr) {
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  w->VersaoNFSe = versao;
  w->Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  w->GerarXml();
  if (alertas != nullptr) *alertas = Alertas(*w);
  return w->Document().SaveToXml();
}

// What changes from one layout version to the other for the same filled note.
struct TVersaoCaso {
  TVersaoNFSe versao;
  std::string esquema;
  std::string tribMun;  // the order the version's schema asks for
  // Whether this version writes cMotivoEmisTI; the test demands its absence as firmly as its
  // presence.
  bool motivoEmisTI;
};

class PadraoNacionalNotaCompleta : public ::testing::TestWithParam<TVersaoCaso> {};

// The fixed literals hold for both versions, while the case supplies the version's own parts. The
// schema check proves the order is allowed, and the literals prove that the values landed in the
// right elements.
TEST_P(PadraoNacionalNotaCompleta, PassaNoEsquemaDaVersaoEReleRigual) {
  const TVersaoCaso& c = GetParam();
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  Preencher(nota);
  std::string alertas;
  const std::string xml = Escrever(provedor, nota, c.versao, &alertas);
  EXPECT_EQ(alertas, "");
  EXPECT_EQ(Esquema(xml, c.esquema), "");
  // "DPS", the municipality, 2 for a CNPJ, the CNPJ, series in 5 and number in 15.
  EXPECT_NE(xml.find("<infDPS Id=\"DPS3550308211222333000181000120000000000003"
                     "45\">"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find(c.tribMun), std::string::npos) << xml;
  // Compares two booleans: for 1.00 finding the element is a failure, and for 1.01 not finding it
  // is.
  EXPECT_EQ(xml.find("<cMotivoEmisTI>2</cMotivoEmisTI>") != std::string::npos, c.motivoEmisTI) << xml;
  // Issued by the taker: the provider's name and address are written.
  EXPECT_NE(xml.find("<xNome>Prestadora Teste Ltda</xNome><end><endNac><cMun>3550308</cMun>"), std::string::npos)
      << xml;
  // The foreign address reuses the ordinary fields: CEP goes to cEndPost, UF to xEstProvReg and
  // the country code to cPais.
  EXPECT_NE(xml.find("<endExt><cPais>US</cPais><cEndPost>10001</cEndPost><xCidade>New York</xCidade>"
                     "<xEstProvReg>NY</xEstProvReg></endExt>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<regTrib><opSimpNac>3</opSimpNac><regApTribSN>2</regApTribSN><regEspTrib>2</regEspTrib>"),
            std::string::npos)
      << xml;

  // Read back and written again: the same document.
  TNFSe lida;
  // A new note is filled, so no value can survive from the first one and hide a field the reader
  // fails to pick up.
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &lida;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(r->Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(lida.Tomador.Endereco.CodigoPais, 2496);
  EXPECT_EQ(lida.Intermediario.IdentificacaoIntermediario.CNPJCPF, "12345678909");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.tribMun.pAliq, 2.5);
  EXPECT_EQ(lida.Servico.Valores.tribFed.tpRetPisCofins, TtpRetPisCofins::trpcRetido);
  // The texts are compared, not the notes, because a version may leave a field out: 1.00 has no
  // cMotivoEmisTI and 1.01 no tpBM, so those values cannot come back from the XML.
  EXPECT_EQ(Escrever(provedor, lida, c.versao), xml);
}

INSTANTIATE_TEST_SUITE_P(
    Versoes, PadraoNacionalNotaCompleta,
    ::testing::Values(
        TVersaoCaso{TVersaoNFSe::ve100, kDPS100,
                    "<tribISSQN>2</tribISSQN><BM><tpBM>3</tpBM><nBM>35503080100001</nBM><vRedBCBM>12.34</vRedBCBM>"
                    "</BM><exigSusp><tpSusp>2</tpSusp><nProcesso>777777777777777777777777777777"
                    "</nProcesso></exigSusp><tpImunidade>2</tpImunidade><pAliq>2.50</pAliq>"
                    "<tpRetISSQN>2</tpRetISSQN></tribMun>",
                    false},
        TVersaoCaso{TVersaoNFSe::ve101, kDPS101,
                    "<tribISSQN>2</tribISSQN><tpImunidade>2</tpImunidade><exigSusp><tpSusp>2</tpSusp>"
                    "<nProcesso>777777777777777777777777777777</nProcesso></exigSusp><BM>"
                    "<nBM>35503080100001</nBM><vRedBCBM>12.34</vRedBCBM></BM><tpRetISSQN>2"
                    "</tpRetISSQN><pAliq>2.50</pAliq></tribMun>",
                    true}));

// ---- the variants' settings ----

class TEscritorSerie5 : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  // The base must run first: it sets the defaults again, so a width assigned before the call would
  // be lost.
  void Configuracao() override {
    TNFSeW_PadraoNacional::Configuracao();
    TamMinSerieDPS = 5;
  }
};

// Puts a prefix on the element names and moves the namespace to xmlns:dps. To a schema this is the
// same document as the unprefixed one.
class TEscritorPrefixo : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  void Configuracao() override {
    TNFSeW_PadraoNacional::Configuracao();
    PrefixoTag = "dps";
  }
};

// Empties the ids in an NFS-e, both its own and that of the DPS inside it. A DPS generated alone
// is not affected by OmitirIdDPS.
class TEscritorSemIds : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  void Configuracao() override {
    TNFSeW_PadraoNacional::Configuracao();
    OmitirIdNFSe = true;
    OmitirIdDPS = true;
    // With this setting nNFSe is expected as an empty element, not as a missing one.
    OcorrenciasnNFSe = -1;
  }
};

// Generates the filled note in version 1.01 with the writer class W, as an NFS-e or as a DPS. The
// series replaces the "12" of Preencher. The text is returned by value, so nothing refers to the
// local note or provider afterwards.
template <typename W>
std::string Gerar(bool nfse, const std::string& serie = "1") {
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  Preencher(nota);
  nota.IdentificacaoRps.Serie = serie;
  // Given without its prefix; the writer is expected to put NFS in front of it.
  nota.infNFSe.Id = "35503082112223330001810000000000000000000000";
  auto w = TNFSeWClass::Criar<W>(provedor);
  w->NFSe = &nota;
  w->VersaoNFSe = TVersaoNFSe::ve101;
  if (nfse)
    w->GerarXmlNFSe();
  else
    w->GerarXml();
  return w->Document().SaveToXml();
}

TEST(PadraoNacionalAjustes, LarguraDaSerie) {
  EXPECT_NE(Gerar<TNFSeW_PadraoNacional>(false).find("<serie>1</serie>"), std::string::npos);
  const std::string cinco = Gerar<TEscritorSerie5>(false);
  EXPECT_NE(cinco.find("<serie>00001</serie>"), std::string::npos) << cinco;
  // The padded form must also satisfy the schema, not just match the text.
  EXPECT_EQ(Esquema(cinco, kDPS101), "");
  // A series longer than the width keeps its digits.
  EXPECT_NE(Gerar<TEscritorSerie5>(false, "900").find("<serie>00900</serie>"), std::string::npos);
  // The width is a minimum: "900" gains two zeros at width 5 and is not cut at width 1.
  EXPECT_NE(Gerar<TNFSeW_PadraoNacional>(false, "900").find("<serie>900</serie>"), std::string::npos);
}

// The own-API variants made from their rows of the settings table; the
// settings hold for every document, as Configuracao runs again in each.
TEST(PadraoNacionalAjustes, VariantesDaTabela) {
  // A writer's class name, the document to generate and a piece of text that the variant's
  // settings must produce.
  struct TCaso {
    const char* classe;
    bool nfse;
    const char* esperado;
  };
  const TCaso casos[] = {
      {"TNFSeW_SimplISSAPIPropria", false, "<serie>00001</serie>"},
      {"TNFSeW_BethaAPIPropria", false, "<dps:DPS xmlns:dps=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><dps:infDPS Id="},
      {"TNFSeW_SilTecnologiaAPIPropria", true, "<nNFSe></nNFSe>"},
      {"TNFSeW_CittaAPIPropria", false, "<serie>1</serie>"},
  };
  for (const TCaso& c : casos) {
    TProvedorNacionalTeste provedor;
    TNFSe nota;
    Preencher(nota);
    nota.IdentificacaoRps.Serie = "1";
    nota.infNFSe.Id = "35503082112223330001810000000000000000000000";
    // The writer is made from its name at run time, unlike the tests that use Criar with a type. A
    // null result ends the test before it is used.
    auto w = CriarEscritorPadraoNacional(provedor, c.classe);
    ASSERT_NE(w, nullptr) << c.classe;
    w->NFSe = &nota;
    w->VersaoNFSe = TVersaoNFSe::ve101;
    // The same writer generates twice. If the variant's settings were applied only when it was
    // created, the base configuration would undo them and a generation would fail the text check.
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(c.nfse ? w->GerarXmlNFSe() : w->GerarXml());
      const std::string xml = w->Document().SaveToXml();
      EXPECT_NE(xml.find(c.esperado), std::string::npos) << c.classe << "\n" << xml;
      // The schema named here describes a DPS, so the NFS-e row rests on the text check alone.
      if (!c.nfse) {
        EXPECT_EQ(Esquema(xml, kDPS101), "") << c.classe;
      }
    }
  }
}

TEST(PadraoNacionalAjustes, ConfiguracaoRodaDeNovoEmCadaDocumento) {
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  Preencher(nota);
  nota.IdentificacaoRps.Serie = "1";
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  // A width set from outside Configuracao does not last: GerarXml runs the configuration again,
  // the width returns to 1, and the series is written as 1 and not 00001.
  w->TamMinSerieDPS = 5;
  w->GerarXml();
  EXPECT_NE(w->Document().SaveToXml().find("<serie>1</serie>"), std::string::npos);
}

TEST(PadraoNacionalAjustes, PrefixoEmCadaElemento) {
  const std::string xml = Gerar<TEscritorPrefixo>(false);
  // No unprefixed root may remain; the search below then checks the prefixed one together with its
  // namespace.
  EXPECT_EQ(xml.find("<DPS"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<dps:DPS xmlns:dps=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
                     "<dps:infDPS Id="),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<dps:serie>"), std::string::npos);
  EXPECT_EQ(Esquema(xml, kDPS101), "");
}

TEST(PadraoNacionalAjustes, DocumentoNFSeComESemIds) {
  const std::string com = Gerar<TNFSeW_PadraoNacional>(true);
  EXPECT_NE(com.find("<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
                     "<infNFSe Id=\"NFS35503082112223330001810000000000000000000000\">"),
            std::string::npos)
      << com;
  // The note was given no NFS-e number, so 345 can only come from the DPS number.
  EXPECT_NE(com.find("<nNFSe>345</nNFSe>"), std::string::npos) << com;
  // The inner DPS carries its version but no xmlns of its own, as it inherits the namespace from
  // NFSe.
  EXPECT_NE(com.find("<DPS versao=\"1.01\"><infDPS Id=\"DPS35503082"), std::string::npos) << com;
  const std::string sem = Gerar<TEscritorSemIds>(true);
  EXPECT_NE(sem.find("<infNFSe Id=\"\">"), std::string::npos) << sem;
  EXPECT_NE(sem.find("<nNFSe></nNFSe>"), std::string::npos) << sem;
  EXPECT_NE(sem.find("<infDPS Id=\"\">"), std::string::npos) << sem;
  // The DPS alone keeps its Id.
  EXPECT_NE(Gerar<TEscritorSemIds>(false).find("<infDPS Id=\"DPS3550308"), std::string::npos);
}

// The name and address are filled in the note and must still be left out when the provider is the
// issuer. The municipal registration and the telephone stay.
TEST(PadraoNacionalAjustes, PrestadorEmitenteSemNomeNemEndereco) {
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  Preencher(nota);
  nota.tpEmit = TtpEmit::tePrestador;
  nota.Prestador.IdentificacaoPrestador.CNPJCPF = "123.456.789-09";
  const std::string xml = Escrever(provedor, nota, TVersaoNFSe::ve101);
  EXPECT_NE(xml.find("<prest><CPF>12345678909</CPF><IM>12345</IM><fone>1133334444</fone>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Prestadora Teste Ltda"), std::string::npos);
  // 1 for a CPF, the CPF in 14 digits.
  EXPECT_NE(xml.find("Id=\"DPS3550308100012345678909000120000000000003"
                     "45\""),
            std::string::npos)
      << xml;
  EXPECT_EQ(Esquema(xml, kDPS101), "");
}

// ---- the national provider ----

class PadraoNacionalProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service file, environment and layout are set before the municipality code and before the
    // provider is asked for, so that it is configured from them.
    nfse.Configuracoes().Arquivos().SetIniServicos(kDados + "/nfse-servicos/VozuNFSeXServicos-teste.ini");
    nfse.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    nfse.Configuracoes().Geral().SetLayoutNFSe(TLayoutNFSe::lnfsPadraoNacionalv101);
    // The factory's default: the registry and the classes built.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(1000001);
    // The municipality must lead to the national provider in the test service file. Otherwise the
    // cast gives null, and the failed assertion in SetUp keeps the test body from running.
    provedor = dynamic_cast<TVozuNFSeProviderPadraoNacional*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // GoogleTest builds a new fixture for each test, so settings changed in one do not reach the
  // next.
  TVozuNFSeX nfse;
  // Borrowed from nfse and not deleted here.
  TVozuNFSeProviderPadraoNacional* provedor = nullptr;
};

TEST_F(PadraoNacionalProvedor, ConfiguracaoDoPadraoNacional) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.Provedor, TnfseProvedor::proPadraoNacional);
  EXPECT_EQ(g.Layout, TLayout::loPadraoNacional);
  EXPECT_EQ(g.QuebradeLinha, "\\n");
  // The line break is the two characters backslash and n, not a line feed; the length makes that
  // difference explicit.
  EXPECT_EQ(g.QuebradeLinha.size(), 2u);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap})
    EXPECT_EQ(f, TFormatoArquivo::tfaJson);
  const TVozuNFSeXServicosDispobilizados& sd = g.ServicosDisponibilizados;
  for (bool b : {sd.EnviarUnitario, sd.ConsultarRps, sd.ConsultarNfseChave, sd.EnviarEvento, sd.ConsultarEvento,
                 sd.ConsultarDFe, sd.ConsultarParam})
    EXPECT_TRUE(b);
  for (bool b : {sd.EnviarLoteAssincrono, sd.EnviarLoteSincrono, sd.CancelarNfse, sd.SubstituirNfse}) EXPECT_FALSE(b);
  EXPECT_TRUE(g.Particularidades.AtendeReformaTributaria);

  const TConfigWebServices& ws = provedor->GetConfigWebServices();
  EXPECT_EQ(ws.VersaoDados, "1.01");
  EXPECT_EQ(ws.VersaoAtributo, "1.01");
  EXPECT_EQ(ws.NomeAtributoVersao, "versao");
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.XmlRps.ElementoInf, "infDPS");
  EXPECT_EQ(md.XmlRps.ElementoDoc, "DPS");
  EXPECT_EQ(md.XmlRps.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
  EXPECT_EQ(md.EnviarEvento.ElementoInf, "infPedReg");
  EXPECT_EQ(md.EnviarEvento.ElementoDoc, "pedRegEvento");
  EXPECT_EQ(md.CancelarNFSe.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
  EXPECT_NE(md.Cabecalho.find("<versaoDados>1.01</versaoDados>"), std::string::npos) << md.Cabecalho;
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_TRUE(provedor->GetConfigAssinar().EnviarEvento);
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_TRUE(sc.Validar);
  // The queries below name the DPS schema too, yet ValidarSchema does not apply it to a query, as
  // ValidaSoEmissaoEEventoESerieDeZeros shows.
  EXPECT_EQ(sc.GerarNFSe, "DPS_v1.01.xsd");
  EXPECT_EQ(sc.ConsultarNFSeRps, "DPS_v1.01.xsd");
  EXPECT_EQ(sc.ConsultarNFSe, "DPS_v1.01.xsd");
  EXPECT_EQ(sc.ConsultarEvento, "DPS_v1.01.xsd");
  EXPECT_EQ(sc.EnviarEvento, "pedRegEvento_v1.01.xsd");
  EXPECT_EQ(sc.CancelarNFSe, "***");
  EXPECT_EQ(sc.Teste, "***");
}

// Unlike the test provider, which stops at 6, the national one also knows "9". The codes are not
// the ordinals here, so each pair is listed.
TEST_F(PadraoNacionalProvedor, CodigosDoRegimeEspecial) {
  using R = TnfseRegimeEspecialTributacao;
  const struct {
    R valor;
    const char* codigo;
  } casos[] = {{R::retNenhum, "0"},
               {R::retCooperativa, "1"},
               {R::retEstimativa, "2"},
               {R::retMicroempresaMunicipal, "3"},
               {R::retNotarioRegistrador, "4"},
               {R::retISSQNAutonomos, "5"},
               {R::retSociedadeProfissionais, "6"},
               {R::retOutros, "9"},
               {R::retLucroReal, ""}};
  for (const auto& c : casos) {
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(c.valor), c.codigo);
    // A regime with no national code is written as empty text, and there is nothing to read back
    // for it.
    if (*c.codigo == '\0') continue;
    // Starts as the opposite of the expected result, so the check fails if the function never sets
    // it. The refusal of "7" below starts from true for the same reason.
    bool ok = false;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "7"), R::retNenhum);
  EXPECT_FALSE(ok);
}

TEST_F(PadraoNacionalProvedor, GeraODPSDaVersaoPeloEscritorNacional) {
  TNFSe nota;
  Preencher(nota);
  std::string xml;
  std::string alertas;
  ASSERT_TRUE(provedor->GerarXml(nota, xml, alertas));
  EXPECT_EQ(alertas, "");
  EXPECT_NE(xml.find("<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"), std::string::npos) << xml;
  // The 2 comes from the test environment chosen in SetUp, since this call passes none.
  EXPECT_NE(xml.find("<tpAmb>2</tpAmb>"), std::string::npos);
  EXPECT_NE(xml.find("<regEspTrib>2</regEspTrib>"), std::string::npos);
  EXPECT_EQ(Esquema(xml, kDPS101), "");

  TNFSe lida;
  TtpXML tipo = TtpXML::txmlNFSe;
  std::string tratado;
  ASSERT_TRUE(provedor->LerXml(xml, lida, tipo, tratado));
  EXPECT_EQ(lida.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retEstimativa);
  EXPECT_EQ(lida.IdentificacaoRps.Numero, "345");
}


// Only the emission and the event are validated; a series of zeros, which
// the compiled schema lets pass, is refused as a validation error.
TEST_F(PadraoNacionalProvedor, ValidaSoEmissaoEEventoESerieDeZeros) {
  nfse.Configuracoes().Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  nfse.Configuracoes().Geral().SetMontarPathSchema(false);
  // The same folder that holds kDPS101, so the provider and xmllint judge by the same files.
  nfse.Configuracoes().Arquivos().SetPathSchemas(kDados + "/xsd-nfse/PATCHED-for-libxml2/");
  // Generates a DPS from a new note for each series, so the cases differ in that value alone.
  auto dps = [&](const std::string& serie) {
    TNFSe nota;
    Preencher(nota);
    nota.IdentificacaoRps.Serie = serie;
    std::string xml;
    std::string alertas;
    provedor->GerarXml(nota, xml, alertas);
    return xml;
  };
  std::string semVerAplic = dps("12");
  // Removes the element to get a DPS that is well formed but breaks the schema. The length is
  // taken from the literal, so it must match the verAplic set in Preencher; if the element were
  // absent, erase would throw.
  semVerAplic.erase(semVerAplic.find("<verAplic>"), std::string("<verAplic>Vero 1.0</verAplic>").size());
  // The expected error for series "000" shows (0) because the writer has already turned the series
  // into a whole number of width 1 before validation sees it. Inputs of the unvalidated methods
  // need not be XML at all: one of them is a path.
  const struct {
    TMetodo metodo;
    std::string xml;
    std::string erro;  // code and the start of the text; empty: none
  } casos[] = {
      {TMetodo::tmGerar, dps("12"), ""},
      {TMetodo::tmGerar, dps("0"),
       "X800 Erro de Validação: Elemento serie com conteúdo inválido (0): esperada uma série de 1 a 5 dígitos que "
       "não sejam todos zeros."},
      {TMetodo::tmGerar, dps("000"), "X800 Erro de Validação: Elemento serie com conteúdo inválido (0)"},
      {TMetodo::tmGerar, semVerAplic, "X800 Erro de Validação: "},
      // "***" for these: the base would answer X001.
      {TMetodo::tmCancelarNFSe, "<qualquer/>", ""},
      {TMetodo::tmConsultarNFSePorRps, "/dps/123", ""},
  };
  for (const auto& c : casos) {
    // A new response for each case, so errors cannot build up from one to the next.
    TNFSeWebserviceResponse resposta;
    resposta.SetXmlEnvio(c.xml);
    provedor->ValidarSchema(resposta, c.metodo);
    std::string erros;
    for (int i = 0; i < resposta.Erros().Count(); ++i)
      erros += resposta.Erros()[i]->Codigo + " " + resposta.Erros()[i]->Descricao;
    // An expected error is compared as a prefix: rfind from position 0 matches only at the start,
    // which lets the case leave out the rest of the validator's text.
    if (c.erro.empty())
      EXPECT_EQ(erros, "") << static_cast<int>(c.metodo);
    else
      EXPECT_EQ(erros.rfind(c.erro, 0), 0u) << erros;
  }
}


// The reform group in a 1.01 DPS: written after valores when it holds data,
// judged with the whole DPS, read back by the national reader.
TEST(PadraoNacionalIBSCBS, GrupoDaReformaNoDPS101) {
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  Preencher(nota);
  {
    TVozuXmlDocument grupo;
    grupo.LoadFromXml(vero::testsupport::ReadWholeFile(kDados + "/nfse-ibscbs/dps_ibscbs.xml"));
    auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
    r->NFSe = &nota;
    // Only the reform group is read from the fragment, into a note that already holds everything
    // else. The block ends the reader and the XML document before the note is written.
    r->LerXMLIBSCBS(grupo.Root(), nota.IBSCBS);
  }
  // This is the condition for the group to be written, so a failed read is caught here and not as
  // a missing piece of XML.
  ASSERT_TRUE(GrupoIBSCBSPreenchido(nota.IBSCBS));
  const std::string xml = Escrever(provedor, nota, TVersaoNFSe::ve101);
  EXPECT_NE(xml.find("</valores><IBSCBS><finNFSe>0</finNFSe>"), std::string::npos) << xml;
  // Together with the search above this fixes the group's place: straight after valores and last
  // inside infDPS.
  EXPECT_NE(xml.find("</IBSCBS></infDPS></DPS>"), std::string::npos) << xml;
  EXPECT_EQ(Esquema(xml, kDPS101), "");

  TNFSe lida;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &lida;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(Escrever(provedor, lida, TVersaoNFSe::ve101), xml);

  // Without data in the group, no group.
  TNFSe semGrupo;
  Preencher(semGrupo);
  EXPECT_EQ(Escrever(provedor, semGrupo, TVersaoNFSe::ve101).find("<IBSCBS>"), std::string::npos);
}

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* campo) {
  std::ifstream status("/proc/self/status");
  // Matches the field name at the start of a line and converts what follows; stol skips the blanks
  // and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::stol(linha.substr(std::strlen(campo)));
  // Returned when the file cannot be opened or has no such field.
  return -1;
}

// A returned document packed by python3's gzip from 64 MiB down to some
// 64 KB: unpacking stops at the answers' bound, memory never holds the rest.
TEST(PadraoNacionalDesempacotar, DocumentoQueDescompactaAlemDoLimiteDaRespostaERecusado) {
  vero::testsupport::TToolSandbox caixa("vero-nfse-bomba");
  // Each of the 1024 blocks is 3 + 65533 = 65536 bytes, 64 MiB in all. The 31 asks zlib for a gzip
  // wrapper with the largest window, and base64 makes the result text that can pass through
  // standard output.
  const auto r = caixa.Python(
      "import base64, sys, zlib\n"
      "c = zlib.compressobj(6, zlib.DEFLATED, 31)\n"
      "dados = b''.join(c.compress(b'<a>' + b' ' * 65533) for _ in range(1024)) + c.flush()\n"
      "sys.stdout.write(base64.b64encode(dados).decode())\n");
  ASSERT_EQ(r.exitCode, 0);
  // The packed text is far below the 1 MiB limit set later, so a refusal can only come from its
  // size while unpacking.
  ASSERT_LT(r.output.size(), 300u * 1024);
  // An ordinary document must survive packing and unpacking before the limit is lowered.
  EXPECT_EQ(DesempacotarDocumentoNacional(EmpacotarDocumentoNacional("<a>nota</a>")), "<a>nota</a>");

  // One shifted left by 20 is 1048576, the number expected in the error message.
  vero::foundation::DefinirLimiteResposta(size_t{1} << 20);
  std::ofstream zerar("/proc/self/clear_refs");
  // On Linux, writing 5 to clear_refs resets the process's peak memory mark. The flush makes a
  // refused write show in the result, and without the reset the peak would include earlier tests.
  const bool comPico = static_cast<bool>(zerar << "5" << std::flush);
  // Measured after the packed text is in memory, so that it does not count as growth.
  const long antes = StatusKiB("VmRSS:");
  std::string erro;
  try {
    DesempacotarDocumentoNacional(r.output);
  } catch (const EVozuDFeException& e) {
    erro = e.Message();
  }
  // The peak also shows memory that was taken and already given back. If it could not be reset,
  // only what is still held at the end can be compared.
  const long depois = comPico ? std::max(StatusKiB("VmHWM:"), StatusKiB("VmRSS:")) : StatusKiB("VmRSS:");
  // Set back before the checks, so the 1 MiB limit does not stay in force for later tests in this
  // process.
  vero::foundation::DefinirLimiteResposta(0);
  EXPECT_EQ(erro, "Documento retornado excede o tamanho máximo de 1048576 bytes (TamanhoMaximoResposta) ao ser "
                  "descompactado");
  // Allows 16 MiB of growth: ample room for a 1 MiB limit, but well short of the 64 MiB that full
  // unpacking would take.
  EXPECT_LT(depois - antes, 16L * 1024) << antes << " KiB -> " << depois << " KiB";
}

}  // namespace
}  // namespace vero::documents::nfse::testes

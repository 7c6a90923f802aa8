// A national DPS through its own INI text: each published DPS sample read
// into a note, written as INI, read back into a fresh note and written
// again as a DPS. The DPS must pass xmllint against the schema of its
// version and, after canonicalisation, differ from the sample only where
// the listed differences say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// The sample and schema paths below are built on this build-time folder. It must stay above them,
// because namespace-scope strings in one source file are initialised from top to bottom.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
// The 1.01 schema comes from the folder adapted for libxml2, the library xmllint is built on.
// Esquema hands this path to xmllint as it stands.
const std::string kDPS101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/DPS_v1.01.xsd";

// Special-regime codes as the ordinals "0" to "6", as the national samples
// write them.
class TProvedorNacionalIni : public TProvedorFalso {
 public:
  // The marker that stands for a line break inside an INI value. Writer and reader are given the
  // same provider, so "Linha um\r\nLinha dois" goes out as "Linha um;Linha dois" and comes back
  // with its break.
  TProvedorNacionalIni() { Geral.QuebradeLinha = ";"; }
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    // The code is the enumerator's position, so reordering the enum would change the text that is
    // written and read here.
    return std::to_string(static_cast<int>(t));
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    // Text that is no number becomes -1 and so fails the same range check as a number outside 0 to
    // 6. "6" is accepted, while "7" and "x" give Ok = false and retNenhum. The cast happens only
    // after that check.
    const int n = vero::rtl::StrToIntDef(s, -1);
    Ok = n >= 0 && n <= 6;
    return Ok ? static_cast<TnfseRegimeEspecialTributacao>(n) : TnfseRegimeEspecialTributacao::retNenhum;
  }
};

// Returns an empty string for a valid document, so callers compare the result with "". Otherwise
// it returns what xmllint printed followed by the whole document, which lets a failed expectation
// show both the complaint and its cause.
std::string Esquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-ini-pn");
  dir.Write("doc.xml", xml);
  // xmllint reports its errors on stderr, so "2>&1" is needed to get them into r.output. The
  // single quotes keep a schema path with blanks in one piece.
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// The lines that differ after xmllint --c14n, one element per line: "-"
// the sample, "+" ours.
std::vector<std::string> Diferencas(const std::string& original, const std::string& escrito) {
  vero::testsupport::TToolSandbox dir("nfse-ini-pn");
  dir.Write("a.xml", original);
  dir.Write("b.xml", escrito);
  // Each file is stripped of blanks between elements, canonicalised and broken at every "><", so
  // <a><b>1</b></a> becomes the three lines <a>, <b>1</b> and </a>. "-U0" leaves out unchanged
  // neighbours and grep drops the file and hunk headers, which leaves only "-" and "+" lines. The
  // closing "true" keeps the exit status of diff and grep, which is not zero in ordinary cases,
  // from being the result of the command.
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --c14n $f.xml | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    // An empty line is skipped. Identical documents give no output at all and so an empty vector,
    // which is what an empty "diferencas" expects.
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

// Both test suites write their DPS through this one function, with the same options for the direct
// route and the route through the INI. A difference between two of its results therefore comes
// from the note, the version or the environment passed in.
std::string EscreverDPS(TProvedorNacionalIni& provedor, TNFSe& nota, TVersaoNFSe versao,
                        VozuDFeConversao::TVozuTipoAmbiente ambiente) {
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  // The writer is given the address of the caller's note, so the note has to outlive the writer.
  // It does here, as the writer ends with this function.
  w->NFSe = &nota;
  w->VersaoNFSe = versao;
  w->Ambiente = ambiente;
  // Accents and repeated blanks stay as they are in the note. With these options on, texts such as
  // kDescricaoPF, which has both, could differ from the sample for reasons that have nothing to do
  // with the INI.
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in a
  // function that returns a string.
  EXPECT_TRUE(w->GerarXml());
  return w->Document().SaveToXml();
}

// One published sample and what is expected of it. "arquivo" is relative to the dfe-samples
// folder. "diferencas" is compared as a whole vector, so its lines must stand in the order diff
// prints them, with the removed lines of a changed block before its added ones.
struct TAmostraIni {
  const char* arquivo;
  TVersaoNFSe versao;
  std::vector<std::string> diferencas;  // what the sample holds that we write otherwise
};

// The fixture holds no state of its own. It only hands each TAmostraIni to the test.
class IniPadraoNacional : public ::testing::TestWithParam<TAmostraIni> {};

TEST_P(IniPadraoNacional, ADPSSobreviveASeuProprioIni) {
  const TAmostraIni& a = GetParam();
  const std::string original = vero::testsupport::ReadWholeFile(kDados + "/dfe-samples/" + a.arquivo);
  TProvedorNacionalIni provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(original);
  // Fatal, because every later step works on the note filled here.
  ASSERT_TRUE(r->LerXml());

  // This writer makes only the INI text. The DPS is later written by a separate writer from the
  // note that was read back, so nothing of the first note can reach it except through the text.
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  const std::string ini = w->GerarIni();
  // A fresh note: whatever the INI does not carry stays at its first value and shows up as a
  // difference in the DPS.
  TNFSe lida;
  ASSERT_TRUE(LerIniNFSe(ini, lida, provedor)) << ini;

  // The environment is taken from the reader of the sample and not from the INI, so it cannot add
  // a difference of its own.
  const std::string escrito = EscreverDPS(provedor, lida, a.versao, r->Ambiente);
  EXPECT_EQ(Esquema(escrito, a.versao == TVersaoNFSe::ve100 ? kDPS100 : kDPS101), "") << ini;
  const std::vector<std::string> d = Diferencas(original, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  // Puts the list into the test report even when the test passes, so the accepted differences can
  // be seen without making the test fail.
  RecordProperty("diferencas", lista);
  // Compared exactly in both directions: a new difference fails, and so does a listed one that no
  // longer occurs. Whoever makes the INI carry more has to shorten the lists below.
  EXPECT_EQ(d, a.diferencas) << lista << "\nINI:\n" << ini;
}

const char* kSimples = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";
const char* kNormal = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-regime-normal.xml";
const char* kSitRps = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeRPS-ped-sitnfserps.xml";
const char* kExemplo = "nfse-nacional+nfse-php/references/dps_example.xml";
const char* kPFDps = "nfse-nacional+nfse-php/tests/fixtures/xml/dps/ExemploPrestadorPessoaFisica.xml";

// Kept without the sample's ending blank, because the two expected lines differ in just that
// blank. The doubled blanks inside the text are part of the sample and must stay.
const std::string kDescricaoPF =
    "(VALOR EMPENHADO PARA ATENDER DESPESAS COM CREDENCIAMENTO DE PROFISSIONAIS ESPECIALIZADOS COMO  TECNICA DE "
    "ENFERMAGEM PARA COMPLEMENTAR A EQUIPE DE ATENÇÃO DOMICILIAR (EMAD) E A EQUIPE MULTIPROFISSIONAL  DE APOIO (EMAP), "
    "NO ÂMBITO DO SISTEMA ÚNICO DE SAÚDE (SUS), CONFORME TERMO DE REFERÊNCIA, A SEREM PRESTADOS  NESTA CIDADE, ATRAVÉS "
    "DA SECRETARIA MUNICIPAL DE SAÚDE DE VÁRZEA ALEGRE/CE,CONFORME PROCESSO DE Nº003-2024 E  CONTRATO DE "
    "Nº2024.03.06.1,)";

// What differs, and why. As the DPS written straight from the sample: the
// series as a whole number, zero federal withholdings and a text's ending
// blank left out. Through the INI only: "tribFederal" is written only with
// a PIS/COFINS rate or a withholding, so a lone CST is not carried; and
// "tribMun" is never read, so the ISS withholding comes back as not
// withheld.
INSTANTIATE_TEST_SUITE_P(
    Amostras, IniPadraoNacional,
    ::testing::Values(TAmostraIni{kSimples, TVersaoNFSe::ve100, {}},
                      TAmostraIni{kNormal,
                                  TVersaoNFSe::ve100,
                                  {"-<serie>00007</serie>", "+<serie>7</serie>", "-<vRetIRRF>0.00</vRetIRRF>",
                                   "-<vRetCSLL>0.00</vRetCSLL>"}},
                      TAmostraIni{kSitRps, TVersaoNFSe::ve100, {}},
                      TAmostraIni{kExemplo,
                                  TVersaoNFSe::ve100,
                                  {"-<tribFed>", "-<piscofins>", "-<CST>08</CST>", "-</piscofins>", "-</tribFed>"}},
                      TAmostraIni{kPFDps,
                                  TVersaoNFSe::ve100,
                                  {"-<serie>00001</serie>", "+<serie>1</serie>",
                                   "-<xDescServ>" + kDescricaoPF + " </xDescServ>",
                                   "+<xDescServ>" + kDescricaoPF + "</xDescServ>", "-<tpRetISSQN>2</tpRetISSQN>",
                                   "+<tpRetISSQN>1</tpRetISSQN>"}}));

// ---- a filled note, in both versions ----

void Preencher(TNFSe& n) {
  // Fills a note with values that mostly differ from what a fresh note holds, so that a field lost
  // on the way through the INI changes the DPS. Values that are lost must be repeated in Perdas or
  // in the two tribMun lists, so change them together.
  n.cLocEmi = "3550308";
  n.IdentificacaoRps.Serie = "12";
  n.IdentificacaoRps.Numero = "345";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  n.verAplic = "Vero 1.0";
  n.tpEmit = TtpEmit::teTomador;
  n.cMotivoEmisTI = TcMotivoEmisTI::meObrigadoEmitir;
  // Fifty digits, repeated in full in Perdas as the expected lost line.
  n.subst.chSubstda = std::string(50, '1');
  n.subst.cMotivo = TcMotivo::cmOutros;
  n.subst.xMotivo = "Valor informado errado";
  TDadosPrestador& p = n.Prestador;
  p.IdentificacaoPrestador.CNPJCPF = "11222333000181";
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
  n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
  n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
  TDadosTomador& t = n.Tomador;
  // The taker is identified by NIF alone, with no CPF/CNPJ. That is the case in which the INI has
  // no "Tomador" section, so the whole <toma> block is expected to vanish.
  t.IdentificacaoTomador.NIF = "US123456";
  t.RazaoSocial = "Foreign Buyer Inc";
  t.Endereco.Endereco = "5th Avenue";
  t.Endereco.Numero = "100";
  t.Endereco.Bairro = "Midtown";
  // The DPS shows this numeric country code as "US" in <cPais>.
  t.Endereco.CodigoPais = 2496;
  t.Endereco.CEP = "10001";
  t.Endereco.xMunicipio = "New York";
  t.Endereco.UF = "NY";
  TDadosIntermediario& i = n.Intermediario;
  // An eleven-digit document for a person. No intermediary line stands in Perdas, so this group
  // has to come back from the INI complete.
  i.IdentificacaoIntermediario.CNPJCPF = "12345678909";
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
  // Immunity is written as 2. After the INI the DPS shows 1 in <tribISSQN>, which is why this
  // field appears in the expected lists once as "-" and once as "+".
  v.tribMun.tribISSQN = TtribISSQN::tiImunidade;
  v.tribMun.tpImunidade = TtpImunidade::timTemplos;
  v.tribMun.tpSusp = TtpSusp::tsProcessoAdm;
  v.tribMun.nProcesso = std::string(30, '7');
  // Only the 1.00 DPS writes this kind, as <tpBM>3</tpBM>. The 1.01 list has the same <BM> group
  // without it.
  v.tribMun.tpBM = TtpBM::tbReducaoBCvalor;
  v.tribMun.nBM = "35503080100001";
  v.tribMun.vRedBCBM = 12.34;
  v.tribMun.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
  v.tribMun.pAliq = 2.5;
  // The federal values agree with each other: 0.65% of 1000 is 6.5 and 3% of 1000 is 30. The rates
  // also make the INI include "tribFederal", so none of this group may show up as a difference.
  v.tribFed.CST = TCST::cst01;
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
  v.totTrib.vTotTribMun = 25;
}

// One run per DPS version: the version to write, the schema that must accept it and the losses
// expected between the direct DPS and the one that went through the INI.
struct TVersaoIni {
  TVersaoNFSe versao;
  std::string esquema;
  std::vector<std::string> diferencas;
};

class IniPadraoNacionalNota : public ::testing::TestWithParam<TVersaoIni> {};

// There is no sample here. The DPS written straight from the note is the reference, and the one
// written after the INI round trip is compared with it, so the differences are losses of the INI
// and not of the DPS writer.
TEST_P(IniPadraoNacionalNota, OIniDaNotaDaAMesmaDPS) {
  const TVersaoIni& c = GetParam();
  TProvedorNacionalIni provedor;
  TNFSe nota;
  Preencher(nota);
  const auto amb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  const std::string direto = EscreverDPS(provedor, nota, c.versao, amb);
  // Fatal, since a reference that the schema refuses would make the comparison below worthless.
  ASSERT_EQ(Esquema(direto, c.esquema), "");

  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  const std::string ini = w->GerarIni();
  TNFSe lida;
  ASSERT_TRUE(LerIniNFSe(ini, lida, provedor));
  const std::string escrito = EscreverDPS(provedor, lida, c.versao, amb);
  EXPECT_EQ(Esquema(escrito, c.esquema), "") << ini;
  const std::vector<std::string> d = Diferencas(direto, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  EXPECT_EQ(d, c.diferencas) << lista << "\nINI:\n" << ini;
}

// What the INI does not carry, each as the layout has it: "NFSeSubstituicao"
// and "tribMun" are written but never read, so the substitution and the
// municipal taxation are lost (the DPS falls back to a taxable, not
// withheld service); "Tomador" is written only for a taker with CPF/CNPJ,
// so a foreign taker known by NIF is lost.
std::vector<std::string> Perdas(const std::vector<std::string>& tribMun) {
  // The lines stand in document order, as diff prints them. The first part is common to both
  // versions, while the caller supplies the removed lines of the municipal group, whose elements
  // and order depend on the version.
  std::vector<std::string> r = {"-<subst>",
                                "-<chSubstda>11111111111111111111111111111111111111111111111111</chSubstda>",
                                "-<cMotivo>99</cMotivo>",
                                "-<xMotivo>Valor informado errado</xMotivo>",
                                "-</subst>",
                                "-<toma>",
                                "-<NIF>US123456</NIF>",
                                "-<xNome>Foreign Buyer Inc</xNome>",
                                "-<end>",
                                "-<endExt>",
                                "-<cPais>US</cPais>",
                                "-<cEndPost>10001</cEndPost>",
                                "-<xCidade>New York</xCidade>",
                                "-<xEstProvReg>NY</xEstProvReg>",
                                "-</endExt>",
                                "-<xLgr>5th Avenue</xLgr>",
                                "-<nro>100</nro>",
                                "-<xBairro>Midtown</xBairro>",
                                "-</end>",
                                "-</toma>"};
  // The two "+" lines must follow the removed municipal lines, because diff prints the removed
  // lines of a changed block before the added ones. They are the fallback values, 1 for taxable
  // and 1 for not withheld.
  r.insert(r.end(), tribMun.begin(), tribMun.end());
  r.push_back("+<tribISSQN>1</tribISSQN>");
  r.push_back("+<tpRetISSQN>1</tpRetISSQN>");
  return r;
}
// In 1.00 the benefit group comes first and holds <tpBM>, and the rate comes before the
// withholding.
const std::vector<std::string> kTribMun100 = {
    "-<tribISSQN>2</tribISSQN>", "-<BM>", "-<tpBM>3</tpBM>", "-<nBM>35503080100001</nBM>",
    "-<vRedBCBM>12.34</vRedBCBM>", "-</BM>", "-<exigSusp>", "-<tpSusp>2</tpSusp>",
    "-<nProcesso>777777777777777777777777777777</nProcesso>", "-</exigSusp>", "-<tpImunidade>2</tpImunidade>",
    "-<pAliq>2.50</pAliq>", "-<tpRetISSQN>2</tpRetISSQN>"};
// In 1.01 the immunity and the suspension come before the benefit group, <tpBM> is absent, and the
// withholding comes before the rate.
const std::vector<std::string> kTribMun101 = {
    "-<tribISSQN>2</tribISSQN>", "-<tpImunidade>2</tpImunidade>", "-<exigSusp>", "-<tpSusp>2</tpSusp>",
    "-<nProcesso>777777777777777777777777777777</nProcesso>", "-</exigSusp>", "-<BM>",
    "-<nBM>35503080100001</nBM>", "-<vRedBCBM>12.34</vRedBCBM>", "-</BM>", "-<tpRetISSQN>2</tpRetISSQN>",
    "-<pAliq>2.50</pAliq>"};

INSTANTIATE_TEST_SUITE_P(Versoes, IniPadraoNacionalNota,
                         ::testing::Values(TVersaoIni{TVersaoNFSe::ve100, kDPS100, Perdas(kTribMun100)},
                                           TVersaoIni{TVersaoNFSe::ve101, kDPS101, Perdas(kTribMun101)}));

// The fields a national DPS is made of, one by one through the INI of the
// national layout; the common layout keeps to its own sections.
TEST(IniPadraoNacionalCampos, OsCamposDaDPSVoltamDoIni) {
  TProvedorNacionalIni provedor;
  TNFSe n;
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.tpEmit = TtpEmit::teTomador;
  n.cMotivoEmisTI = TcMotivoEmisTI::meObrigadoEmitir;
  n.cLocEmi = "3550308";
  n.Servico.ItemListaServico = "010101";
  n.Servico.CodigoMunicipio = "3550308";
  n.Servico.CodigoPais = 1058;
  // Holds a real CRLF, to check both the marker in the text and its return to a line break.
  n.Servico.Discriminacao = "Linha um\r\nLinha dois";
  n.Servico.Valores.ValorServicos = 1234.5;
  // These three municipal values are set in order to be lost: the text must contain the "tribMun"
  // section, yet the note read back must show the first values, 0 and trNaoRetido.
  n.Servico.Valores.tribMun.pAliq = 2.5;
  n.Servico.Valores.tribMun.tribISSQN = TtribISSQN::tiImunidade;
  n.Servico.Valores.tribMun.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
  n.Servico.Valores.totTrib.indTotTrib = TindTotTrib::indSim;
  n.Servico.Valores.totTrib.pTotTribSN = 6.5;

  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &n;
  const std::string ini = w->GerarIni();
  TNFSe l;
  ASSERT_TRUE(LerIniNFSe(ini, l, provedor));
  // Exact equality holds because the time was encoded with zero milliseconds, and the text keeps
  // the date and time down to the second.
  EXPECT_DOUBLE_EQ(l.DataEmissao, n.DataEmissao) << ini;
  EXPECT_EQ(l.tpEmit, TtpEmit::teTomador);
  EXPECT_EQ(l.cMotivoEmisTI, TcMotivoEmisTI::meObrigadoEmitir);
  EXPECT_EQ(l.cLocEmi, "3550308");
  EXPECT_EQ(l.Servico.ItemListaServico, "010101");
  EXPECT_EQ(l.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(l.Servico.CodigoPais, 1058);
  EXPECT_EQ(l.Servico.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_DOUBLE_EQ(l.Servico.Valores.ValorServicos, 1234.5);
  // "tribMun" is written for the reader of the text, never read back.
  EXPECT_NE(ini.find("\r\n[tribMun]\r\n"), std::string::npos) << ini;
  EXPECT_DOUBLE_EQ(l.Servico.Valores.tribMun.pAliq, 0);
  EXPECT_EQ(l.Servico.Valores.tribMun.tpRetISSQN, TtpRetISSQN::trNaoRetido);
  EXPECT_EQ(l.Servico.Valores.totTrib.indTotTrib, TindTotTrib::indSim);
  EXPECT_DOUBLE_EQ(l.Servico.Valores.totTrib.pTotTribSN, 6.5);
  // Discriminacao on one line, its break as the marker.
  EXPECT_NE(ini.find("\r\n[Servico]\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nDiscriminacao=Linha um;Linha dois\r\n"), std::string::npos) << ini;
  // Decimals are written with a comma and without padding: 1234.5 becomes "1234,5". The search
  // text also fixes ValorServicos as the first key of its section.
  EXPECT_NE(ini.find("\r\n[Valores]\r\nValorServicos=1234,5\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nDataEmissao=04/03/2025 10:20:30\r\n"), std::string::npos) << ini;

  // The same note through the common layout: neither section may appear, so both belong to the
  // national layout only.
  const std::string comum = GerarIniNFSe(n, provedor, false, false);
  EXPECT_EQ(comum.find("[Servico]"), std::string::npos);
  EXPECT_EQ(comum.find("[Valores]"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes

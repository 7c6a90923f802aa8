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

const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
const std::string kDPS101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/DPS_v1.01.xsd";

// Special-regime codes as the ordinals "0" to "6", as the national samples
// write them.
class TProvedorNacionalIni : public TProvedorFalso {
 public:
  TProvedorNacionalIni() { Geral.QuebradeLinha = ";"; }
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    return std::to_string(static_cast<int>(t));
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const int n = vero::rtl::StrToIntDef(s, -1);
    Ok = n >= 0 && n <= 6;
    return Ok ? static_cast<TnfseRegimeEspecialTributacao>(n) : TnfseRegimeEspecialTributacao::retNenhum;
  }
};

std::string Esquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-ini-pn");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// The lines that differ after xmllint --c14n, one element per line: "-"
// the sample, "+" ours.
std::vector<std::string> Diferencas(const std::string& original, const std::string& escrito) {
  vero::testsupport::TToolSandbox dir("nfse-ini-pn");
  dir.Write("a.xml", original);
  dir.Write("b.xml", escrito);
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --c14n $f.xml | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

std::string EscreverDPS(TProvedorNacionalIni& provedor, TNFSe& nota, TVersaoNFSe versao,
                        VozuDFeConversao::TVozuTipoAmbiente ambiente) {
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  w->VersaoNFSe = versao;
  w->Ambiente = ambiente;
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  EXPECT_TRUE(w->GerarXml());
  return w->Document().SaveToXml();
}

struct TAmostraIni {
  const char* arquivo;
  TVersaoNFSe versao;
  std::vector<std::string> diferencas;  // what the sample holds that we write otherwise
};

class IniPadraoNacional : public ::testing::TestWithParam<TAmostraIni> {};

TEST_P(IniPadraoNacional, ADPSSobreviveASeuProprioIni) {
  const TAmostraIni& a = GetParam();
  const std::string original = vero::testsupport::ReadWholeFile(kDados + "/dfe-samples/" + a.arquivo);
  TProvedorNacionalIni provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(original);
  ASSERT_TRUE(r->LerXml());

  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  const std::string ini = w->GerarIni();
  TNFSe lida;
  ASSERT_TRUE(LerIniNFSe(ini, lida, provedor)) << ini;

  const std::string escrito = EscreverDPS(provedor, lida, a.versao, r->Ambiente);
  EXPECT_EQ(Esquema(escrito, a.versao == TVersaoNFSe::ve100 ? kDPS100 : kDPS101), "") << ini;
  const std::vector<std::string> d = Diferencas(original, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  RecordProperty("diferencas", lista);
  EXPECT_EQ(d, a.diferencas) << lista << "\nINI:\n" << ini;
}

const char* kSimples = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";
const char* kNormal = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-regime-normal.xml";
const char* kSitRps = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeRPS-ped-sitnfserps.xml";
const char* kExemplo = "nfse-nacional+nfse-php/references/dps_example.xml";
const char* kPFDps = "nfse-nacional+nfse-php/tests/fixtures/xml/dps/ExemploPrestadorPessoaFisica.xml";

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
// "tribMun" only with a rate, a reduction or a result country, so a
// withholding kind alone is not carried either (it comes back as not
// withheld).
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
  n.Servico.Discriminacao = "Linha um\r\nLinha dois";
  n.Servico.Valores.ValorServicos = 1234.5;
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
  EXPECT_DOUBLE_EQ(l.DataEmissao, n.DataEmissao) << ini;
  EXPECT_EQ(l.tpEmit, TtpEmit::teTomador);
  EXPECT_EQ(l.cMotivoEmisTI, TcMotivoEmisTI::meObrigadoEmitir);
  EXPECT_EQ(l.cLocEmi, "3550308");
  EXPECT_EQ(l.Servico.ItemListaServico, "010101");
  EXPECT_EQ(l.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(l.Servico.CodigoPais, 1058);
  EXPECT_EQ(l.Servico.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_DOUBLE_EQ(l.Servico.Valores.ValorServicos, 1234.5);
  EXPECT_DOUBLE_EQ(l.Servico.Valores.tribMun.pAliq, 2.5);
  EXPECT_EQ(l.Servico.Valores.tribMun.tribISSQN, TtribISSQN::tiImunidade);
  EXPECT_EQ(l.Servico.Valores.tribMun.tpRetISSQN, TtpRetISSQN::trRetidoPeloTomador);
  EXPECT_EQ(l.Servico.Valores.totTrib.indTotTrib, TindTotTrib::indSim);
  EXPECT_DOUBLE_EQ(l.Servico.Valores.totTrib.pTotTribSN, 6.5);
  // Discriminacao on one line, its break as the marker.
  EXPECT_NE(ini.find("\r\n[Servico]\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nDiscriminacao=Linha um;Linha dois\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\n[Valores]\r\nValorServicos=1234,5\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nDataEmissao=04/03/2025 10:20:30\r\n"), std::string::npos) << ini;

  const std::string comum = GerarIniNFSe(n, provedor, false, false);
  EXPECT_EQ(comum.find("[Servico]"), std::string::npos);
  EXPECT_EQ(comum.find("[Valores]"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes

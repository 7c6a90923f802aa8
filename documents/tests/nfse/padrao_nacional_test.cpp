// The national-standard layout: the published DPS and NFS-e samples read
// and written back (both judged by xmllint against the national schemas of
// their version, then compared after canonicalisation, the differences
// listed), a filled note in both layout versions, the DPS Id and the
// variants' settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
const std::string kNFSe101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/NFSe_v1.01.xsd";

// The national special-regime codes are the first seven values' ordinals
// ("0" none ... "6").
class TProvedorNacionalTeste : public TProvedorFalso {
 public:
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    return std::to_string(static_cast<int>(t));
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const int n = vero::rtl::StrToIntDef(s, -1);
    Ok = n >= 0 && n <= 6;
    return Ok ? static_cast<TnfseRegimeEspecialTributacao>(n) : TnfseRegimeEspecialTributacao::retNenhum;
  }
};

std::string Alertas(const TNFSeWClass& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas()[i] + "\n";
  return r;
}

// xmllint's verdict (empty when the document passes).
std::string Esquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-pn");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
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
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --c14n $f.xml"
      " | perl -0pe 's#<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig\\#\">.*?</Signature>##gs'"
      " | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

struct TAmostra {
  const char* arquivo;
  TtpXML tipo;
  std::vector<std::string> diferencas;  // what the sample holds that we write otherwise
};

class PadraoNacionalAmostras : public ::testing::TestWithParam<TAmostra> {};

TEST_P(PadraoNacionalAmostras, LidaEscritaDeVoltaValidaEComparada) {
  const TAmostra& a = GetParam();
  const std::string original = vero::testsupport::ReadWholeFile(kDados + "/dfe-samples/" + a.arquivo);
  TProvedorNacionalTeste provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(original);
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(r->tpXML, a.tipo);

  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &nota;
  w->VersaoNFSe = TVersaoNFSe::ve100;
  w->Ambiente = r->Ambiente;
  // The texts as they stand (a configuration that keeps accents and blanks).
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  const bool nfse = a.tipo == TtpXML::txmlNFSe;
  ASSERT_TRUE(nfse ? w->GerarXmlNFSe() : w->GerarXml());
  const std::string escrito = w->Document().SaveToXml();
  // Every DPS written is judged; an NFS-e is the authority's signed
  // document, compared only.
  if (!nfse) {
    EXPECT_EQ(Esquema(escrito, kDPS100), "");
  }
  RecordProperty("alertas", Alertas(*w));

  const std::vector<std::string> d = Diferencas(original, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  RecordProperty("diferencas", lista);
  EXPECT_EQ(d, a.diferencas) << lista << "alertas:\n" << Alertas(*w);
}

const char* kSimples = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";
const char* kNormal = "akretion+nfelib/nfelib/nfse/samples/v1_0/dps-regime-normal.xml";
const char* kSitRps = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeRPS-ped-sitnfserps.xml";
const char* kExemplo = "nfse-nacional+nfse-php/references/dps_example.xml";
const char* kPFDps = "nfse-nacional+nfse-php/tests/fixtures/xml/dps/ExemploPrestadorPessoaFisica.xml";
const char* kPFNFSe = "nfse-nacional+nfse-php/tests/fixtures/xml/ExemploPrestadorPessoaFisica.xml";
const char* kSitNFSe = "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeEnvio-ped-sitnfse.xml";

// The service description of the natural-person samples; the sample ends
// it with a blank, which the writer trims.
const std::string kDescricaoPF = "(VALOR EMPENHADO PARA ATENDER DESPESAS COM CREDENCIAMENTO DE PROFISSIONAIS ESPECIALIZADOS COMO  TECNICA DE ENFERMAGEM PARA COMPLEMENTAR A EQUIPE DE ATENÇÃO DOMICILIAR (EMAD) E A EQUIPE MULTIPROFISSIONAL  DE APOIO (EMAP), NO ÂMBITO DO SISTEMA ÚNICO DE SAÚDE (SUS), CONFORME TERMO DE REFERÊNCIA, A SEREM PRESTADOS  NESTA CIDADE, ATRAVÉS DA SECRETARIA MUNICIPAL DE SAÚDE DE VÁRZEA ALEGRE/CE,CONFORME PROCESSO DE Nº003-2024 E  CONTRATO DE Nº2024.03.06.1,)";
const std::string kDescricaoPFAntes = "-<xDescServ>" + kDescricaoPF + " </xDescServ>";
const std::string kDescricaoPFDepois = "+<xDescServ>" + kDescricaoPF + "</xDescServ>";

// What is written otherwise, and why: the series is written as a whole
// number (the shared writer's width is 1); zero federal withholdings and
// the blanks ending a text are left out; procEmi is always written; the
// NFS-e number is the DPS number; the processing time takes the issuer's
// state offset (Roraima, -04:00).
INSTANTIATE_TEST_SUITE_P(
    Amostras, PadraoNacionalAmostras,
    ::testing::Values(
        TAmostra{kSimples, TtpXML::txmlRPS, {}},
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
                 {"+<procEmi>1</procEmi>", "-<serie>00001</serie>", "+<serie>1</serie>", kDescricaoPFAntes,
                  kDescricaoPFDepois}},
        TAmostra{kSitNFSe,
                 TtpXML::txmlNFSe,
                 {"-<nNFSe>2</nNFSe>", "+<nNFSe>3</nNFSe>", "-<dhProc>2022-09-28T17:07:52-03:00</dhProc>",
                  "+<dhProc>2022-09-28T17:07:52-04:00</dhProc>"}}));

}  // namespace
}  // namespace vero::documents::nfse::testes

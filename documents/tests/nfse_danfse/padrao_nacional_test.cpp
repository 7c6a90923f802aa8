// The national-standard DANFSe: the published NFS-e and DPS samples read by
// the national reader and printed (qpdf, pdfinfo, zbarimg for the QR), the
// captions it shares with the official DANFSe in the same band order, and
// the rules of its optional bands and totals.

#include <string>
#include <vector>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/tests/nfse_danfse/DANFSeDeTeste.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/AmostrasDFe.h"

namespace vero::documents::nfse::danfse::testes {
namespace {

// Special-regime codes as the samples write them ("0" none ... "6").
class TProvedorLeitura : public vero::documents::nfse::testes::TProvedorFalso {
 public:
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const int n = vero::rtl::StrToIntDef(s, -1);
    Ok = n >= 0 && n <= 6;
    return Ok ? static_cast<TnfseRegimeEspecialTributacao>(n) : TnfseRegimeEspecialTributacao::retNenhum;
  }
};

const std::string kOficial = std::string(VERO_TESTDATA_DIR) +
                             "/pdf-examples/nfse-nacional+nfse-php/references/"
                             "15054862244827692000111000000000001625125368470067.pdf";

// The captions both forms print, in the order both print them.
// (Captions sharing a line with others are left out: the two forms spread
// their rows differently.)
const std::vector<std::string> kLegendasComuns = {
    "Documento Auxiliar da NFS-e", "Chave de Acesso da NFS-e", "Número da NFS-e", "Número da DPS",
    "EMITENTE DA NFS-e", "Nome / Nome Empresarial", "Endereço", "Simples Nacional na Data de Competência",
    "INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e", "SERVIÇO PRESTADO", "Código de Tributação Nacional",
    "Descrição do Serviço", "TRIBUTAÇÃO MUNICIPAL", "Suspensão da Exigibilidade do ISSQN", "BC ISSQN",
    "TRIBUTAÇÃO FEDERAL", "IRRF", "VALOR TOTAL DA NFS-E", "Valor Líquido da NFS-e", "INFORMAÇÕES COMPLEMENTARES"};

class PadraoNacional : public TDANFSeTeste {
 protected:
  void SetUp() override {
    TDANFSeTeste::SetUp();
    UsarProvedor(TnfseProvedor::proPadraoNacional);
  }
  // The sample read by the national reader into note 0.
  void Ler(const std::string& AArquivo) {
    TProvedorLeitura leitura;
    auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(leitura);
    nfse.NotasFiscais().Clear();
    TNFSe& n = nfse.NotasFiscais().New().NFSe();
    r->NFSe = &n;
    r->SetArquivo(vero::documents::testes::LerArquivo(vero::documents::testes::PastaAmostras() + AArquivo));
    ASSERT_TRUE(r->LerXml()) << AArquivo;
  }
};

// What the national form refuses, read by the national reader from a file:
// a DPS (no envelope of the national system) and another layout's note
// (nothing the reader knows); an issued NFS-e passes. Only notes read
// there are judged: with another form nothing is refused.
TEST_F(PadraoNacional, OnlyAnIssuedNationalNoteIsFitForTheNationalForm) {
  const std::string esperado = "o DANFSe do padrão nacional imprime o XML da NFS-e autorizada (NFSe com infNFSe)";
  struct TCaso {
    std::string arquivo, erro;
  };
  const std::string abrasf = std::string(VERO_TESTDATA_DIR) + "/nfse-abrasf2/CompNfse-normal.xml";
  const std::string dps = vero::documents::testes::PastaAmostras() + "nfse-nacional+nfse-php/references/dps_example.xml";
  const TCaso casos[] = {
      {vero::documents::testes::PastaAmostras() +
           "akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeEnvio-ped-sitnfse.xml",
       ""},
      {dps, "O arquivo " + dps + " é uma DPS, ainda não uma NFS-e: " + esperado},
      {abrasf, "O arquivo " + abrasf + " não é uma NFS-e do padrão nacional: " + esperado},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    TProvedorLeitura leitura;
    auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(leitura);
    nfse.NotasFiscais().Clear();
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    nota.NomeArq = c.arquivo;
    r->NFSe = &nota.NFSe();
    r->SetArquivo(vero::documents::testes::LerArquivo(c.arquivo));
    r->LerXml();
    std::string erro;
    try {
      danfse.VerificarNotasPadraoNacional();
    } catch (const EVozuNFSeException& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, c.erro);
    UsarProvedor(TnfseProvedor::proISSNet);
    EXPECT_NO_THROW(danfse.VerificarNotasPadraoNacional());
    UsarProvedor(TnfseProvedor::proPadraoNacional);
  }
  // Given as text, the note has no file to name.
  nfse.NotasFiscais().Items(0).NomeArq.clear();
  EXPECT_THROW(
      {
        try {
          danfse.VerificarNotasPadraoNacional();
        } catch (const EVozuNFSeException& e) {
          EXPECT_EQ(std::string(e.what()), "O XML informado não é uma NFS-e do padrão nacional: " + esperado);
          throw;
        }
      },
      EVozuNFSeException);
}

TEST_F(PadraoNacional, EveryNationalSampleReadPrintsOnePageWithItsKeyInTheQR) {
  int lidas = 0;
  for (const auto& linha : vero::documents::testes::LerIndice()) {
    if (linha.at("ns") != "http://www.sped.fazenda.gov.br/nfse") continue;
    if (linha.at("root") != "NFSe" && linha.at("root") != "DPS") continue;
    SCOPED_TRACE(linha.at("path"));
    Ler(linha.at("path"));
    TNFSe& n = Nota();
    n.Link = "https://www.nfse.gov.br/ConsultaPublica/?tpc=1&chave=" + n.CodigoVerificacao;
    const TJuizo j = Julgar(Pdf(), true);
    EXPECT_TRUE(j.Integro);
    EXPECT_EQ(j.Paginas, 1);
    EXPECT_EQ(j.QR, n.Link + "\n");
    EXPECT_TRUE(NaOrdem(j.Texto, {"DANFSe v2.0", n.CodigoVerificacao, "PRESTADOR / FORNECEDOR",
                                  "TOMADOR / ADQUIRENTE", "SERVIÇO PRESTADO", "VALOR TOTAL DA NFS-E",
                                  "N. NFS-e / Chave NFS-e"}));
    ++lidas;
  }
  EXPECT_EQ(lidas, 7);
}

TEST_F(PadraoNacional, SharesTheOfficialFormsCaptionsInItsBandOrder) {
  Ler("nfse-nacional+nfse-php/tests/fixtures/xml/ExemploPrestadorPessoaFisica.xml");
  const std::string nosso = Julgar(Pdf()).Texto;
  const std::string oficial = Julgar(vero::documents::testes::LerArquivo(kOficial)).Texto;
  EXPECT_TRUE(NaOrdem(oficial, kLegendasComuns));
  EXPECT_TRUE(NaOrdem(nosso, kLegendasComuns));
}

TEST_F(PadraoNacional, TheIssuedSampleFillsItsBandsFromTheNationalEnvelope) {
  Ler("nfse-nacional+nfse-php/tests/fixtures/xml/ExemploPrestadorPessoaFisica.xml");
  const TNFSe& n = Nota();
  const std::string t = Julgar(Pdf()).Texto;
  EXPECT_TRUE(NaOrdem(t, {"Município: VARZEA ALEGRE/", "Chave de Acesso da NFS-e",
                          "23140031100006672992383000000000004625120025708585", "46", "NFS-e Gerada",
                          n.infNFSe.emit.RazaoSocial, "DESTINATÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e",
                          "INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e", "Operação Tributável"}));
  // Not there: the captions of the two optional bands in their strips.
  EXPECT_EQ(t.find("DESTINATÁRIO DA OPERAÇÃO"), std::string::npos);
  EXPECT_EQ(t.find("INTERMEDIÁRIO DA OPERAÇÃO"), std::string::npos);
}

TEST_F(PadraoNacional, FilledNoteRecipientIntermediaryTotalsAndHomologation) {
  TNFSe& n = Nota();
  n.CodigoVerificacao = "35030112345678000195000000000001234250311234567890";
  n.Producao = TnfseSimNao::snNao;
  danfse.Producao = TnfseSimNao::snNao;
  n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
  n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  n.IBSCBS.dest.RazaoSocial = "Destinatario Final Ltda";
  n.IBSCBS.dest.NIF = "NIF-778";
  n.Intermediario.RazaoSocial = "Agencia Intermediaria";
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "11144477735";
  n.Servico.Valores.tribMun.tpImunidade = TtpImunidade::timTemplos;
  n.Servico.Valores.totTrib.pTotTribFed = 4.5;
  n.Servico.Valores.totTrib.vTotTribMun = 30;
  n.Servico.CodigoNBS = "115021000";
  n.Tomador.IdentificacaoTomador.NIF = "US-99";
  const TJuizo j = Julgar(Pdf());
  EXPECT_EQ(j.Paginas, 1);
  const std::string& t = j.Texto;
  EXPECT_TRUE(NaOrdem(t, {"Tipo Ambiente: Homologação", "NFS-e emitida em Homologação", "Optante - MicroEmpresa EPP",
                          "Federais pelo SN", "TOMADOR / ADQUIRENTE", "US-99", "DESTINATÁRIO DA OPERAÇÃO",
                          "Destinatario Final Ltda", "NIF-778", "INTERMEDIÁRIO DA OPERAÇÃO", "Agencia Intermediaria",
                          "111.444.777-35", "Templos", "VALOR TOTAL DA NFS-E", "R$ 1.500,00", "INFORMAÇÕES COMPLEMENTARES",
                          "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", "NBS: 115021000",
                          "Totais Aproximados dos Tributos cfe. Lei n. 12.741/2012: Federais: 4,50 % Estaduais: R$ "
                          "0,00 Municipais: R$ 30,00",
                          "N. NFS-e / Chave NFS-e"}));
  EXPECT_EQ(t.find("NÃO IDENTIFICADO"), std::string::npos);
  // All IBS/CBS totals 0: their total prints "-", the net value with them
  // the service value; vCalcBM 0 prints "-".
  EXPECT_TRUE(NaOrdem(t, {"Total do IBS/CBS", "Valor Líquido da NFS-e + IBS/CBS", "-", "R$ 1.500,00"}));
}

}  // namespace
}  // namespace vero::documents::nfse::danfse::testes

// Every key the DANFE tables copy one to one reaches the report form; each
// configuration is applied with two sets of values, so a default proves
// nothing.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor {
namespace {

const std::string kNFe =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/2017signed.xml";

TEST(CopiaConfigDANFe, CommonAndPageKeysReachTheReport) {
  vero::testsupport::TToolSandbox pasta{"vero-copia-danfe"};
  TMonitorConfig config{pasta.Path("VeroRevaruz.ini")};
  config.DefinirValoresPadrao();
  config.DFe.DANFE.PathPDF = pasta.Path("pdf");
  TNFeDoMonitor nfe;
  ASSERT_TRUE(nfe.NotasFiscais().LoadFromFile(kNFe, false));

  for (const bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    const int n = ligado ? 1 : 2;
    TDFeConfig& d = config.DFe;
    // Landscape: a portrait page never shows the EAN.
    d.Geral.DANFE = 1;
    d.Geral.Logomarca = "/logos/" + std::to_string(n) + ".png";
    d.DANFE.Email = "danfe" + std::to_string(n) + "@example.com";
    d.DANFE.Copias = 3 + n;
    d.DANFE.Margem = 1.5 * n;
    d.DANFE.MargemSup = 2.5 * n;
    d.DANFE.MargemDir = 3.5 * n;
    d.DANFE.MargemEsq = 4.5 * n;
    d.DANFE.DecimaisQTD = 1 + n;
    d.DANFE.DecimaisValor = 5 + n;
    d.DANFE.ImprimirValLiq = ligado;
    d.DANFE.MostrarStatus = ligado;
    d.DANFE.ExpandirLogo = ligado;
    d.Arquivos.UsarSeparadorPathPDF = ligado;
    d.DANFE.Site = "www.loja" + std::to_string(n) + ".example.com";
    d.NFCe.ExibeTotalTributosItem = ligado;
    TDFeDANFEConfig& c = d.DANFE;
    c.ImpDescPorc = ligado;
    c.ExibeResumo = ligado;
    c.TextoResumoCanhoto = "resumo " + std::to_string(n);
    c.PreImpresso = ligado;
    c.ImprimeNNFFormatadoNFe = ligado;
    c.FonteCampos = 6 + n;
    c.FonteEndereco = 8 + n;
    c.FonteAdicionais = 10 + n;
    c.FonteRazao = 12 + n;
    c.LarguraCodigoProduto = 50 + n;
    c.ExibirEAN = ligado;
    c.ExibirCampoFatura = ligado;
    c.QuebrarLinhasDetalheItens = ligado;
    c.EspacoEntreProdutos = 3 + n;
    c.AlturaCampos = 20 + n;
    c.ImprimirDetalhamentoEspecifico = ligado;
    c.ImprimirDadosDocReferenciados = ligado;
    c.LogoEmCima = ligado;
    c.ImprimeInscSuframa = ligado;
    c.ExpandirDadosAdicionaisAuto = ligado;
    c.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = ligado;
    c.ImprimeXPedNitemPed = ligado;

    ConfiguraDANFe(nfe, config, false, "");
    auto& r = nfe.VozuNFeDANFeRL1;
    EXPECT_EQ(r.Logo(), "/logos/" + std::to_string(n) + ".png");
    EXPECT_EQ(r.Email(), "danfe" + std::to_string(n) + "@example.com");
    EXPECT_EQ(r.NumCopias(), 3 + n);
    EXPECT_DOUBLE_EQ(r.MargemInferior(), 1.5 * n);
    EXPECT_DOUBLE_EQ(r.MargemSuperior(), 2.5 * n);
    EXPECT_DOUBLE_EQ(r.MargemDireita(), 3.5 * n);
    EXPECT_DOUBLE_EQ(r.MargemEsquerda(), 4.5 * n);
    EXPECT_EQ(r.CasasDecimais().qCom(), 1 + n);
    EXPECT_EQ(r.CasasDecimais().vUnCom(), 5 + n);
    EXPECT_EQ(r.ImprimeTotalLiquido, ligado);
    EXPECT_EQ(r.MostraStatus(), ligado);
    EXPECT_EQ(r.ExpandeLogoMarca(), ligado);
    EXPECT_EQ(r.UsaSeparadorPathPDF(), ligado);
    EXPECT_EQ(r.Site(), "www.loja" + std::to_string(n) + ".example.com");
    EXPECT_EQ(r.ExibeTotalTributosItem, ligado);
    EXPECT_EQ(r.ImprimeDescPorPercentual, ligado);
    EXPECT_EQ(r.ExibeResumoCanhoto, ligado);
    EXPECT_EQ(r.TextoResumoCanhoto, "resumo " + std::to_string(n));
    EXPECT_EQ(r.FormularioContinuo, ligado);
    EXPECT_EQ(r.FormatarNumeroDocumento, ligado);
    EXPECT_EQ(r.Fonte().TamanhoFonteDemaisCampos, 6 + n);
    EXPECT_EQ(r.Fonte().TamanhoFonteEndereco, 8 + n);
    EXPECT_EQ(r.Fonte().TamanhoFonteInformacoesComplementares, 10 + n);
    EXPECT_EQ(r.Fonte().TamanhoFonteRazaoSocial, 12 + n);
    EXPECT_EQ(r.LarguraCodProd, 50 + n);
    EXPECT_EQ(r.ExibeEAN(), ligado);
    EXPECT_EQ(r.ExibeCampoFatura, ligado);
    EXPECT_EQ(r.QuebraLinhaEmDetalhamentos, ligado);
    EXPECT_EQ(r.EspacoEntreProdutos, 3 + n);
    EXPECT_EQ(r.AltLinhaComun, 20 + n);
    EXPECT_EQ(r.ImprimeDetalhamentoEspecifico, ligado);
    EXPECT_EQ(r.ExibeDadosDocReferenciados, ligado);
    EXPECT_EQ(r.LogoemCima, ligado);
    EXPECT_EQ(r.ExibeDadosInscricaoSuframa, ligado);
    EXPECT_EQ(r.ExpandirDadosAdicionaisAuto, ligado);
    EXPECT_EQ(r.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina, ligado);
    EXPECT_EQ(r.ImprimeXPedNItemPed, ligado);
  }
}

}  // namespace
}  // namespace vero::monitor

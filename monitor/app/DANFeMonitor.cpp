#include "monitor/app/DANFeMonitor.h"

#include <cstdint>

#include "documents/core/vknConversao.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfe/ImpressoraPosNFe.h"

namespace vero::monitor {

namespace {

using namespace vero::documents::nfe;
using namespace vero::documents::nfe::danfe;

// The NFC-e logo: the configured file when it exists, else none.
std::string LogoNFCe(const TDFeConfig& d) {
  const std::string logo = vero::rtl::Trim(d.Geral.LogoMarcaNFCeSAT);
  return !logo.empty() && vero::rtl::FileExists(logo) ? logo : std::string();
}

// Every report form: the common step, before the form's own.
constexpr TCopiaConfig<TDFeConfig, TVozuDFeDANFeReport> kCopiaComum[] = {
    VERO_COPIA_SET(c.Geral.Logomarca, p.SetLogo),
    VERO_COPIA_SET(c.DANFE.Email, p.SetEmail),
    VERO_COPIA_SET(c.DANFE.Copias, p.SetNumCopias),
    VERO_COPIA_SET(c.DANFE.Margem, p.SetMargemInferior),
    VERO_COPIA_SET(c.DANFE.MargemSup, p.SetMargemSuperior),
    VERO_COPIA_SET(c.DANFE.MargemDir, p.SetMargemDireita),
    VERO_COPIA_SET(c.DANFE.MargemEsq, p.SetMargemEsquerda),
    VERO_COPIA_SET(c.DANFE.DecimaisQTD, p.CasasDecimais().SetqCom),
    VERO_COPIA_SET(c.DANFE.DecimaisValor, p.CasasDecimais().SetvUnCom),
    VERO_COPIA_CAMPO(c.DANFE.ImprimirValLiq, p.ImprimeTotalLiquido),
    VERO_COPIA_SET(c.DANFE.MostrarStatus, p.SetMostraStatus),
    VERO_COPIA_SET(c.DANFE.ExpandirLogo, p.SetExpandeLogoMarca),
    VERO_COPIA_SET(c.Arquivos.UsarSeparadorPathPDF, p.SetUsaSeparadorPathPDF),
    VERO_COPIA_SET(c.DANFE.Site, p.SetSite),
    VERO_COPIA_CAMPO(c.NFCe.ExibeTotalTributosItem, p.ExibeTotalTributosItem),
};

void AplicarComum(TVozuDFeDANFeReport& r, const TDFeConfig& d) {
  bool ok = false;
  r.SetTipoDANFE(vero::documents::vknConversao::StrToTpImp(ok, vero::rtl::IntToStr(d.Geral.DANFE + 1)));
  r.SetPathPDF(vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF));
  CopiarParaComponente(kCopiaComum, d, r);
}

constexpr TCopiaConfig<TDFeDANFEConfig, TVozuNFeDANFeRL> kCopiaRL[] = {
    VERO_COPIA_CAMPO(c.ImpDescPorc, p.ImprimeDescPorPercentual),
    VERO_COPIA_CAMPO(c.ExibeResumo, p.ExibeResumoCanhoto),
    VERO_COPIA_CAMPO(c.TextoResumoCanhoto, p.TextoResumoCanhoto),
    VERO_COPIA_CAMPO(c.PreImpresso, p.FormularioContinuo),
    VERO_COPIA_CAMPO(c.ImprimeNNFFormatadoNFe, p.FormatarNumeroDocumento),
    VERO_COPIA_CAMPO(c.FonteCampos, p.Fonte().TamanhoFonteDemaisCampos),
    VERO_COPIA_CAMPO(c.FonteEndereco, p.Fonte().TamanhoFonteEndereco),
    VERO_COPIA_CAMPO(c.FonteAdicionais, p.Fonte().TamanhoFonteInformacoesComplementares),
    VERO_COPIA_CAMPO(c.FonteRazao, p.Fonte().TamanhoFonteRazaoSocial),
    VERO_COPIA_CAMPO(c.LarguraCodigoProduto, p.LarguraCodProd),
    VERO_COPIA_SET(c.ExibirEAN, p.SetExibeEAN),
    VERO_COPIA_CAMPO(c.ExibirCampoFatura, p.ExibeCampoFatura),
    VERO_COPIA_CAMPO(c.QuebrarLinhasDetalheItens, p.QuebraLinhaEmDetalhamentos),
    VERO_COPIA_CAMPO(c.EspacoEntreProdutos, p.EspacoEntreProdutos),
    VERO_COPIA_CAMPO(c.AlturaCampos, p.AltLinhaComun),
    VERO_COPIA_CAMPO(c.ImprimirDetalhamentoEspecifico, p.ImprimeDetalhamentoEspecifico),
    VERO_COPIA_CAMPO(c.ImprimirDadosDocReferenciados, p.ExibeDadosDocReferenciados),
    VERO_COPIA_CAMPO(c.LogoEmCima, p.LogoemCima),
    VERO_COPIA_CAMPO(c.ImprimeInscSuframa, p.ExibeDadosInscricaoSuframa),
    VERO_COPIA_CAMPO(c.ExpandirDadosAdicionaisAuto, p.ExpandirDadosAdicionaisAuto),
    VERO_COPIA_CAMPO(c.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina,
                     p.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina),
    VERO_COPIA_CAMPO(c.ImprimeXPedNitemPed, p.ImprimeXPedNItemPed),
};

void AplicarRL(TVozuNFeDANFeRL& r, const TDFeConfig& d) {
  const TDFeDANFEConfig& c = d.DANFE;
  CopiarParaComponente(kCopiaRL, c, r);
  r.Fonte().Nome = IndiceDaConfig(c.Fonte, TNomeFonte::nfArial);
  r.PosCanhoto = IndiceDaConfig(c.LocalCanhoto, TPosRecibo::prEsquerda);
  r.PosCanhotoLayout = IndiceDaConfig(c.LayoutCanhoto, TPosReciboLayout::prlBarra);
  r.ImprimeValor = IndiceDaConfig(c.UNComercialETributavel, TImprimirUnidQtdeValor::iuComercialETributavel);
  r.ExibeInforAdicProduto = IndiceDaConfig(c.ExibirBandInforAdicProduto, TinfAdcProd::infSeparadamente);
  r.ImprimeDescAcrescItem = IndiceDaConfig(c.ImprimeDescAcrescItemNFe, TvknImprimeDescAcrescItem::idaiComValor);
  r.ExibeCampoDePagamento = IndiceDaConfig(c.ImprimirCampoFormaPagamento, TvknInformacoesDePagamento::eipQuadro);
  // The watermark and the protocol are the command's, never the last one's.
  r.MarcadAgua.clear();
}

// What both receipt printers take from the NFC-e settings.
constexpr TCopiaConfig<TDFeConfig, TVozuNFeDANFCEClass> kCopiaNFCe[] = {
    VERO_COPIA_CAMPO(c.NFCe.ImprimirDescAcresItem, p.ImprimeDescAcrescItem),
    VERO_COPIA_SET(c.NFCe.ImprimirItem1Linha, p.SetImprimeEmUmaLinha),
    VERO_COPIA_CAMPO(c.NFCe.QRCodeLateral, p.ImprimeQRCodeLateral),
    VERO_COPIA_CAMPO(c.NFCe.ImprimeNomeFantasia, p.ImprimeNomeFantasia),
    VERO_COPIA_CAMPO(c.NFCe.ImprimeItens, p.ImprimeItens),
    VERO_COPIA_CAMPO(c.NFCe.LogoLateral, p.ImprimeLogoLateral),
    VERO_COPIA_SET(c.DANFE.CopiasNFCe, p.SetNumCopias),
};

void AplicarNFCe(TVozuNFeDANFCEClass& r, const TDFeConfig& d) {
  CopiarParaComponente(kCopiaNFCe, d, r);
  r.ImprimeTributos = IndiceDaConfig(d.NFCe.ImprimeTributos, TvknTributos::trbSeparadamente);
  r.DescricaoPagamentos.clear();
  if (d.DANFCeTipoPagto.Tipo) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaTipo);
  if (d.DANFCeTipoPagto.Bandeira) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaBandeira);
  if (d.DANFCeTipoPagto.Autorizacao) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaAutorizacao);
  r.SetLogo(LogoNFCe(d));
  r.ViaConsumidor = false;
}

// After the common step, whose DANFE margins and net total it replaces.
constexpr TCopiaConfig<TDFeConfig, TVozuNFeDANFCeFortes> kCopiaRolo[] = {
    VERO_COPIA_CAMPO(c.DANFCe.ImprimeNNFFormatadoNFCe, p.FormatarNumeroDocumento),
    VERO_COPIA_CAMPO(c.NFCe.ImprimirDescAcresItem, p.ImprimeTotalLiquido),
    VERO_COPIA_CAMPO(c.NFCe.UsaCodigoEanImpressao, p.ImprimeCodigoEan),
    VERO_COPIA_SET(c.DANFCe.MargemInf, p.SetMargemInferior),
    VERO_COPIA_SET(c.DANFCe.MargemSup, p.SetMargemSuperior),
    VERO_COPIA_SET(c.DANFCe.MargemDir, p.SetMargemDireita),
    VERO_COPIA_SET(c.DANFCe.MargemEsq, p.SetMargemEsquerda),
};

void AplicarRolo(TVozuNFeDANFCeFortes& r, const TMonitorConfig& config) {
  const TDFeConfig& d = config.DFe;
  AplicarNFCe(r, d);
  CopiarParaComponente(kCopiaRolo, d, r);
  r.LarguraBobina = static_cast<int>(d.DANFCe.LarguraBobina);
  if (config.FonteLinhaItem) {
    r.FonteLinhaItem().Name = config.FonteLinhaItem->Name;
    r.FonteLinhaItem().Size = config.FonteLinhaItem->Size;
    r.FonteLinhaItem().Bold = config.FonteLinhaItem->Bold;
    r.FonteLinhaItem().Italic = config.FonteLinhaItem->Italic;
  }
}

// The A4 DANFC-e takes the margins of the DANFE (the common step) and
// the NFC-e options that its page has room for.
constexpr TCopiaConfig<TDFeConfig, TVozuNFeDANFCeFortesA4> kCopiaA4[] = {
    VERO_COPIA_CAMPO(c.NFCe.ImprimirDescAcresItem, p.ImprimeDescAcrescItem),
    VERO_COPIA_CAMPO(c.NFCe.ImprimirDescAcresItem, p.ImprimeTotalLiquido),
    VERO_COPIA_CAMPO(c.DANFCe.ImprimeNNFFormatadoNFCe, p.FormatarNumeroDocumento),
    VERO_COPIA_CAMPO(c.NFCe.UsaCodigoEanImpressao, p.ImprimeCodigoEan),
    VERO_COPIA_CAMPO(c.NFCe.ImprimeNomeFantasia, p.ImprimeNomeFantasia),
    VERO_COPIA_CAMPO(c.NFCe.ImprimeItens, p.ImprimeItens),
    VERO_COPIA_CAMPO(c.DANFE.PreImpresso, p.FormularioContinuo),
    VERO_COPIA_SET(c.DANFE.CopiasNFCe, p.SetNumCopias),
};

void AplicarA4(TVozuNFeDANFCeFortesA4& r, const TDFeConfig& d) {
  CopiarParaComponente(kCopiaA4, d, r);
  r.ImprimeTributos = IndiceDaConfig(d.NFCe.ImprimeTributos, TvknTributos::trbSeparadamente);
  r.ExibeInforAdicProduto = IndiceDaConfig(d.DANFE.ExibirBandInforAdicProduto, TinfAdcProd::infSeparadamente);
  r.SetLogo(LogoNFCe(d));
  r.ViaConsumidor = false;
}

// [NFCe] ModoImpressaoEvento: 0 the A4 page, 1 the roll.
constexpr int32_t kModoA4 = 0;

bool Cancelada(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }

}  // namespace

TNFeDoMonitor::TNFeDoMonitor() {
  VozuNFeDANFeRL1.SetVozuNFe(this);
  VozuNFeDANFCeFortesA4_1.SetVozuNFe(this);
  VozuNFeDANFCeFortes1.SetVozuNFe(this);
  VozuNFeDANFeESCPOS1.SetVozuNFe(this);
  VozuNFeDANFeESCPOS1.SetPosPrinter(&VozuPosPrinter1);
  // The report forms are the component's report until a print chooses.
  SetDANFE(&VozuNFeDANFeRL1);
}

TNFeDoMonitor::~TNFeDoMonitor() {
  SetDANFE(nullptr);
  VozuNFeDANFeESCPOS1.SetPosPrinter(nullptr);
}

void ConfiguraDANFe(TNFeDoMonitor& nfe, const TMonitorConfig& config, bool gerarPDF, const std::string& preview) {
  const TDFeConfig& d = config.DFe;
  TNotasFiscais& notas = nfe.NotasFiscais();
  TVozuDFeDANFeReport* danfe = nfe.DANFE();
  if (notas.Count() == 0) {
    // A report made for one command and gone since leaves the forms.
    if (danfe == nullptr) {
      danfe = &nfe.VozuNFeDANFeRL1;
      nfe.SetDANFE(danfe);
    }
    danfe->SetImpressora(d.Geral.Impressora);
  } else {
    const TNFe& primeira = notas.Items(0).NFe();
    if (primeira.ide.mod == 65) {
      // The report forms serve the PDF even when prints go to the receipt
      // printer; the printing-mode setting picks the page.
      if (d.NFCe.Modelo == 0 || gerarPDF)
        danfe = d.NFCe.ModoImpressaoEvento == kModoA4
                    ? static_cast<TVozuDFeDANFeReport*>(&nfe.VozuNFeDANFCeFortesA4_1)
                    : static_cast<TVozuDFeDANFeReport*>(&nfe.VozuNFeDANFCeFortes1);
      else
        danfe = &nfe.VozuNFeDANFeESCPOS1;
      nfe.SetDANFE(danfe);
      danfe->SetImpressora(d.NFCe.ImpressoraPadrao);
    } else {
      danfe = &nfe.VozuNFeDANFeRL1;
      nfe.SetDANFE(danfe);
      // The configured printer, empty for the default one: a name a
      // command gave stays with that command.
      danfe->SetImpressora(d.Geral.Impressora);
    }
    danfe->Cancelada = Cancelada(primeira.procNFe.cStat);
  }
  if (gerarPDF) {
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF);
    if (!vero::rtl::DirectoryExists(pasta)) vero::rtl::ForceDirectories(pasta);
  }

  danfe->Protocolo.clear();
  if (danfe == &nfe.VozuNFeDANFeESCPOS1) {
    vero::monitor::nfe::AplicarConfiguracaoPosPrinter(nfe.VozuPosPrinter1, config.PosPrinter);
    // The window's printer may open its port for each job instead.
    nfe.VozuPosPrinter1.SetControlePorta(config.PosPrinter.ControlePorta);
  }
  AplicarComum(*danfe, d);
  if (auto* rl = dynamic_cast<TVozuNFeDANFeRL*>(danfe)) AplicarRL(*rl, d);
  if (auto* rolo = dynamic_cast<TVozuNFeDANFCeFortes*>(danfe)) AplicarRolo(*rolo, config);
  if (auto* a4 = dynamic_cast<TVozuNFeDANFCeFortesA4*>(danfe)) AplicarA4(*a4, d);
  if (auto* pos = dynamic_cast<TVozuNFeDANFeESCPOS*>(danfe)) {
    AplicarNFCe(*pos, d);
    pos->FormatarNumeroDocumento = d.DANFE.ImprimeNNFFormatadoNFe;
  }

  danfe->SetMostraPreview(false);
  if (!gerarPDF && danfe != &nfe.VozuNFeDANFeESCPOS1)
    danfe->SetMostraPreview(preview.empty() ? d.DANFE.MostrarPreview : vero::rtl::StrToBoolDef(preview, false));
  if (danfe == &nfe.VozuNFeDANFeESCPOS1) vero::monitor::nfe::AtivarPosPrinter(nfe.VozuPosPrinter1);
}

}  // namespace vero::monitor

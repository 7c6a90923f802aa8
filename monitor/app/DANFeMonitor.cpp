#include "monitor/app/DANFeMonitor.h"

#include <cstdint>

#include "documents/core/vknConversao.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigChave.h"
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

void AplicarComum(TVozuDFeDANFeReport& r, const TDFeConfig& d) {
  bool ok = false;
  r.SetTipoDANFE(vero::documents::vknConversao::StrToTpImp(ok, vero::rtl::IntToStr(d.Geral.DANFE + 1)));
  r.SetLogo(d.Geral.Logomarca);
  r.SetEmail(d.DANFE.Email);
  r.SetNumCopias(d.DANFE.Copias);
  r.SetMargemInferior(d.DANFE.Margem);
  r.SetMargemSuperior(d.DANFE.MargemSup);
  r.SetMargemDireita(d.DANFE.MargemDir);
  r.SetMargemEsquerda(d.DANFE.MargemEsq);
  r.SetPathPDF(vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF));
  r.CasasDecimais().SetqCom(d.DANFE.DecimaisQTD);
  r.CasasDecimais().SetvUnCom(d.DANFE.DecimaisValor);
  r.ImprimeTotalLiquido = d.DANFE.ImprimirValLiq;
  r.SetMostraStatus(d.DANFE.MostrarStatus);
  r.SetExpandeLogoMarca(d.DANFE.ExpandirLogo);
  r.SetUsaSeparadorPathPDF(d.Arquivos.UsarSeparadorPathPDF);
  r.SetSite(d.DANFE.Site);
  r.ExibeTotalTributosItem = d.NFCe.ExibeTotalTributosItem;
}

void AplicarRL(TVozuNFeDANFeRL& r, const TDFeConfig& d) {
  const TDFeDANFEConfig& c = d.DANFE;
  r.ImprimeDescPorPercentual = c.ImpDescPorc;
  r.ExibeResumoCanhoto = c.ExibeResumo;
  r.TextoResumoCanhoto = c.TextoResumoCanhoto;
  r.FormularioContinuo = c.PreImpresso;
  r.FormatarNumeroDocumento = c.ImprimeNNFFormatadoNFe;
  r.Fonte().Nome = IndiceDaConfig(c.Fonte, TNomeFonte::nfArial);
  r.Fonte().TamanhoFonteDemaisCampos = c.FonteCampos;
  r.Fonte().TamanhoFonteEndereco = c.FonteEndereco;
  r.Fonte().TamanhoFonteInformacoesComplementares = c.FonteAdicionais;
  r.Fonte().TamanhoFonteRazaoSocial = c.FonteRazao;
  r.LarguraCodProd = c.LarguraCodigoProduto;
  r.SetExibeEAN(c.ExibirEAN);
  r.ExibeCampoFatura = c.ExibirCampoFatura;
  r.QuebraLinhaEmDetalhamentos = c.QuebrarLinhasDetalheItens;
  r.EspacoEntreProdutos = c.EspacoEntreProdutos;
  r.AltLinhaComun = c.AlturaCampos;
  r.PosCanhoto = IndiceDaConfig(c.LocalCanhoto, TPosRecibo::prEsquerda);
  r.PosCanhotoLayout = IndiceDaConfig(c.LayoutCanhoto, TPosReciboLayout::prlBarra);
  r.ImprimeValor = IndiceDaConfig(c.UNComercialETributavel, TImprimirUnidQtdeValor::iuComercialETributavel);
  r.ImprimeDetalhamentoEspecifico = c.ImprimirDetalhamentoEspecifico;
  r.ExibeDadosDocReferenciados = c.ImprimirDadosDocReferenciados;
  r.ExibeInforAdicProduto = IndiceDaConfig(c.ExibirBandInforAdicProduto, TinfAdcProd::infSeparadamente);
  r.LogoemCima = c.LogoEmCima;
  r.ExibeDadosInscricaoSuframa = c.ImprimeInscSuframa;
  r.ExpandirDadosAdicionaisAuto = c.ExpandirDadosAdicionaisAuto;
  r.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = c.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
  r.ImprimeDescAcrescItem = IndiceDaConfig(c.ImprimeDescAcrescItemNFe, TvknImprimeDescAcrescItem::idaiComValor);
  r.ExibeCampoDePagamento = IndiceDaConfig(c.ImprimirCampoFormaPagamento, TvknInformacoesDePagamento::eipQuadro);
  r.ImprimeXPedNItemPed = c.ImprimeXPedNitemPed;
  // The watermark and the protocol are the command's, never the last one's.
  r.MarcadAgua.clear();
}

// What both receipt printers take from the NFC-e settings.
void AplicarNFCe(TVozuNFeDANFCEClass& r, const TDFeConfig& d) {
  r.ImprimeDescAcrescItem = d.NFCe.ImprimirDescAcresItem;
  r.SetImprimeEmUmaLinha(d.NFCe.ImprimirItem1Linha);
  r.ImprimeQRCodeLateral = d.NFCe.QRCodeLateral;
  r.ImprimeNomeFantasia = d.NFCe.ImprimeNomeFantasia;
  r.ImprimeTributos = IndiceDaConfig(d.NFCe.ImprimeTributos, TvknTributos::trbSeparadamente);
  r.ImprimeItens = d.NFCe.ImprimeItens;
  r.ImprimeLogoLateral = d.NFCe.LogoLateral;
  r.SetNumCopias(d.DANFE.CopiasNFCe);
  r.DescricaoPagamentos.clear();
  if (d.DANFCeTipoPagto.Tipo) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaTipo);
  if (d.DANFCeTipoPagto.Bandeira) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaBandeira);
  if (d.DANFCeTipoPagto.Autorizacao) r.DescricaoPagamentos.insert(TDescricaoPagamento::icaAutorizacao);
  r.SetLogo(LogoNFCe(d));
  r.ViaConsumidor = false;
}

void AplicarRolo(TVozuNFeDANFCeFortes& r, const TMonitorConfig& config) {
  const TDFeConfig& d = config.DFe;
  AplicarNFCe(r, d);
  r.FormatarNumeroDocumento = d.DANFCe.ImprimeNNFFormatadoNFCe;
  r.ImprimeTotalLiquido = d.NFCe.ImprimirDescAcresItem;
  r.ImprimeCodigoEan = d.NFCe.UsaCodigoEanImpressao;
  r.SetMargemInferior(d.DANFCe.MargemInf);
  r.SetMargemSuperior(d.DANFCe.MargemSup);
  r.SetMargemDireita(d.DANFCe.MargemDir);
  r.SetMargemEsquerda(d.DANFCe.MargemEsq);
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
void AplicarA4(TVozuNFeDANFCeFortesA4& r, const TDFeConfig& d) {
  r.ImprimeDescAcrescItem = d.NFCe.ImprimirDescAcresItem;
  r.ImprimeTotalLiquido = d.NFCe.ImprimirDescAcresItem;
  r.FormatarNumeroDocumento = d.DANFCe.ImprimeNNFFormatadoNFCe;
  r.ImprimeCodigoEan = d.NFCe.UsaCodigoEanImpressao;
  r.ImprimeNomeFantasia = d.NFCe.ImprimeNomeFantasia;
  r.ImprimeTributos = IndiceDaConfig(d.NFCe.ImprimeTributos, TvknTributos::trbSeparadamente);
  r.ImprimeItens = d.NFCe.ImprimeItens;
  r.FormularioContinuo = d.DANFE.PreImpresso;
  r.ExibeInforAdicProduto = IndiceDaConfig(d.DANFE.ExibirBandInforAdicProduto, TinfAdcProd::infSeparadamente);
  r.SetNumCopias(d.DANFE.CopiasNFCe);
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

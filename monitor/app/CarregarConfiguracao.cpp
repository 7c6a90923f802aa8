// The configuration store into the window's pages and, from the pages,
// into the components, in a fixed order of sections: the change handlers
// and the component steps read controls that earlier steps have just set.

#include <sys/stat.h>

#include <cerrno>
#include <exception>

#include "devices/barcode_reader/VozuLCB.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/VozuNFe.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/GravarConfiguracao.h"
#include "monitor/app/Guardado.h"
#include "monitor/app/TabelaIBGEMonitor.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/ibge/VozuIBGE.h"

namespace vero::monitor {

namespace {

// Only a file that truly is not there is replaced by defaults; one that
// exists but cannot be reached is left alone.
bool ArquivoAusente(const std::string& nome) {
  struct stat st{};
  return ::stat(vero::rtl::NativePath(nome).c_str(), &st) != 0 && errno == ENOENT;
}

constexpr std::string_view kPaginasComAbas[] = {"pgConfig", "pgSwHouse", "pgConRFD", "pgBoleto", "pgDFe", "pgSAT"};

// Sections read in one go, in the order of their step.
constexpr std::string_view kSecoesServicos[] = {"Email", "SEDEX", "NCM", "NFSe"};
constexpr std::string_view kSecoesDFe[] = {"VozuNFeMonitor", "Certificado", "Geral",   "WebService",
                                           "eSocial",        "Reinf",       "Proxy",   "NFCe",
                                           "RespTecnico",    "NFe",         "DANFCe",  "DANFCeTipoPagto",
                                           "FonteLinhaItem", "DANFE",       "DACTE",   "DAMFE",
                                           "Arquivos"};
constexpr std::string_view kSecoesSAT[] = {"SATExtrato", "SATEmit", "SATFortes", "SATPrinter",
                                           "SATRede",    "SATSwH",  "SATemail"};
constexpr std::string_view kSecoesPosPrinter[] = {"PosPrinter", "Barras", "QRCode", "Logo", "Gaveta"};
constexpr std::string_view kSecoesExtrato[] = {"ExtratoAPI", "ExtratoAPIBB", "ExtratoAPIInter", "ExtratoAPISicoob"};

// The web-service address files of the document families and the file
// each falls back to beside the program.
struct TArquivoServicos {
  std::string_view Edit;
  std::string_view Padrao;
};
constexpr TArquivoServicos kArquivosServicos[] = {
    {"edtArquivoWebServicesNFe", "VozuNFeServicos.ini"},
    {"edtArquivoWebServicesCTe", "DazoDAvOrezoziv.ini"},
    {"edtArquivoWebServicesMDFe", "VozuMDFeServicos.ini"},
    {"edtArquivoWebServicesBPe", "ZizaRArEvivezez.ini"},
    {"edtArquivoWebServicesGNRe", "VozuGNREServicos.ini"},
    {"edtArquivoWebServiceseSocial", "ZarpeSocialServicos.ini"},
    {"edtArquivoWebServicesReinf", "VozuReinfServicos.ini"},
    {"edtArquivoWebServicesNFSe", "VozuNFSeXServicos.ini"},
};

// A folder edit left empty shows the default folder under the program's.
struct TPastaPadrao {
  std::string_view Edit;
  std::string_view Pasta;
};
constexpr TPastaPadrao kPastasPadrao[] = {
    {"edtPathPDF", "PDF"},      {"edtPathNFe", "Arqs"},      {"edtPathInu", "Arqs"},
    {"edtPathDPEC", "Arqs"},    {"edtPathEvento", "Arqs"},   {"edtPathDownload", "Arqs"},
    {"edtPathArqTXT", "TXT"},   {"edtPathSchemasDFe", "Schemas"},
};

}  // namespace

void TFrmVeroRevaruz::ExecutarAlteracao(std::string_view controle) {
  // The window is the sender; a control has no pointer to it, so none.
  if (TControle* c = fControles.Encontrar(controle); c && c->OnChange) c->OnChange(nullptr);
}

void TFrmVeroRevaruz::CarregarSecaoComModelo(std::string_view secao, std::string_view chave,
                                            std::string_view controle) {
  const auto entradas = EntradasDaSecao(secao);
  for (const TMapaChave* e : entradas) {
    if (e->Chave == chave && !e->SoCanais) CarregarChaveMapa(*FConfig, fControles, *e);
  }
  ExecutarAlteracao(controle);
  for (const TMapaChave* e : entradas) {
    if (e->Chave != chave && !e->SoCanais) CarregarChaveMapa(*FConfig, fControles, *e);
  }
}

void TFrmVeroRevaruz::CarregarConfiguracao(bool ConfigurarCanais) {
  // The library boxes show the file here; their handlers would push each
  // value alone into the families (a zero undoing what SSLLib chose). The
  // families take them together at step 18.
  const bool bibliotecas = fAtualizandoSSLLibs;
  fAtualizandoSSLLibs = true;
  Guardado([&] { CarregarPaginas(ConfigurarCanais); }, [&] { fAtualizandoSSLLibs = bibliotecas; });
}

void TFrmVeroRevaruz::CarregarPaginas(bool ConfigurarCanais) {
  // 1. Before anything changes.
  const TAtivosCarga ativos = LembrarAtivos();
  // A load cut short leaves no picture of an earlier one.
  fRetratoCarga = TRetratoCarga{};

  // 2. The file; a missing one becomes a file of defaults (which reloads
  // this window once more, without the channels, before going on).
  try {
    FConfig->CarregarArquivo();
  } catch (const std::exception& e) {
    if (vero::rtl::Pos("Arquivo de configuração não encontrado", e.what()) > 0 &&
        ArquivoAusente(FConfig->NomeArquivo())) {
      try {
        FConfig->CriarArquivo();
      } catch (const std::exception&) {
        // The defaults stay in the store; the pages show them.
      }
    }
  }

  // Every reader of a file named from outside keeps to the configured size.
  vero::rtl::DefinirLimiteArquivoComum(TamanhoMaximoArquivo(FConfig->VeroRevaruz));
  // And every web service's answer to its own.
  vero::foundation::DefinirLimiteResposta(TamanhoMaximoResposta(FConfig->VeroRevaruz));

  // 3. Password marker: the password itself never comes back to the page.
  FHashSenha = vero::rtl::StrToIntDef(vero::rtl::Trim(FConfig->VeroRevaruz.HashSenha), -1);
  if (FHashSenha < 1 && !FConfig->VeroRevaruz.Senha.empty()) {
    FHashSenha = vero::foundation::CalcularCRC16(FConfig->VeroRevaruz.Senha);
  }
  if (FHashSenha > 0) {
    cbSenha.SetChecked(true);
    edSenha.SetText("LEZRVYHA");
  }

  // 4. Monitor page.
  CarregarSecaoMapa(*FConfig, fControles, "VeroRevaruz");
  // The file name as read: ticking the box has just proposed one of its own.
  cbLog.SetChecked(FConfig->VeroRevaruz.Gravar_Log && !FConfig->VeroRevaruz.Arquivo_Log.empty());
  chkMostraLogNaTela.SetChecked(FConfig->VeroRevaruz.MostraLogEmRespostasEnviadas && cbLog.Checked());

  // 5. Channels.
  if (ConfigurarCanais) CarregarCanais();

  // 6. Device pages, each model first and its handler before the rest.
  CarregarSecaoComModelo("ECF", "Modelo", "cbECFModelo");
  CarregarSecaoComModelo("CHQ", "Modelo", "cbCHQModelo");
  CarregarSecaoComModelo("GAV", "Modelo", "cbGAVModelo");
  CarregarSecaoComModelo("DIS", "Modelo", "cbDISModelo");
  CarregarSecaoComModelo("LCB", "Porta", "cbLCBPorta");
  // No page shows the reader's and the scale's line parameters.
  if (auto* lcb = Componente<vero::devices::TVozuLCB>("LCB")) Parametros(lcb->Device(), FConfig->LCB.Device);
  CarregarSecaoMapa(*FConfig, fControles, "RFD");
  // The scale's line parameters follow its model, at step 18.
  CarregarSecaoComModelo("BAL", "Modelo", "cbBALModelo");
  CarregarSecaoComModelo("ETQ", "Modelo", "cbETQModelo");

  // 7. Price checker, then the look-ups.
  // The whole section first: the handler sets the page by the port too.
  CarregarSecaoMapa(*FConfig, fControles, "TC");
  cbxTCModeloChange();
  CarregarSecaoComModelo("CEP", "WebService", "cbCEPWebService");
  CarregarSecaoComModelo("ConsultaCNPJ", "Provedor", "cbxConsCNPJProvedor");
  // The city table takes the page's proxy now: the city list asked for
  // below goes through it already at the first load.
  if (auto* ibge = Componente<vero::services::TVozuIBGE>("IBGE")) {
    auto texto = [this](std::string_view nome) {
      auto* e = dynamic_cast<TEdit*>(fControles.Encontrar(nome));
      return e ? e->Text() : std::string();
    };
    ibge->SetProxyHost(texto("edCONProxyHost"));
    ibge->SetProxyPort(texto("edCONProxyPort"));
    ibge->SetProxyUser(texto("edCONProxyUser"));
    ibge->SetProxyPass(texto("edCONProxyPass"));
    if (auto* acentos = dynamic_cast<TCheckBox*>(fControles.Encontrar("ckIBGEAcentos")))
      ibge->SetIgnorarCaixaEAcentos(acentos->Checked());
    RegistrarTabelaIBGE(AjustesTabelaIBGE(*ibge));
  }

  // 8. Boleto issuer and account: the state's city list first (only with
  // the boleto page there to show it).
  // The list comes from the locality service, which may be slow or out of
  // reach: asked for in the background, it fills the list when it comes.
  if (fControles.Encontrar("cbxEmitCidade") != nullptr)
    CarregarCidadesUFAoFundo(vero::documents::vknConversao::UFtoCUF(FConfig->BOLETO.UF));
  CarregarSecaoMapa(*FConfig, fControles, "BOLETO");
  if (auto* cidade = dynamic_cast<TComboBox*>(fControles.Encontrar("cbxEmitCidade"))) {
    const std::string& nome = FConfig->BOLETO.Cidade;
    if (FConfig->BOLETO.CodCidade == 0 && cidade->Items().IndexOf(nome) < 0) {
      cidade->Items().Add(nome);
      FCodigosCidades.Add("0");
    }
    cidade->SetItemIndex(cidade->Items().IndexOf(nome));
  }
  if (auto* rel = dynamic_cast<TEdit*>(fControles.Encontrar("deBolDirRetornoRel")))
    if (auto* ret = dynamic_cast<TEdit*>(fControles.Encontrar("deBolDirRetorno"))) rel->SetText(ret->Text());

  // 9.
  for (std::string_view secao : kSecoesServicos) CarregarSecaoMapa(*FConfig, fControles, secao);

  // 10.
  DesligarImpressorasRecibo();

  // 11. Document pages.
  for (std::string_view secao : kSecoesDFe) CarregarSecaoMapa(*FConfig, fControles, secao);
  const TFonteConfig& fonte = *FConfig->FonteLinhaItem;
  fFontDialog1 = {.Nome = fonte.Name,
                  .Tamanho = fonte.Size,
                  .Cor = static_cast<unsigned>(fonte.Color),
                  .Negrito = fonte.Bold,
                  .Italico = fonte.Italic,
                  .Sublinhado = fonte.Underline,
                  .Riscado = fonte.StrikeOut};
  AtualizaResumoCanhoto();
  FArqLogComp = CaminhoCompleto(edLogComp.Text());
  // 11a. A missing or outdated address file gives way to the program's.
  // The families carry their addresses built in: a file is looked at only
  // when one was chosen (another name) or one stands beside the program;
  // the default name with no file there is the built-in table, nothing to
  // warn about.
  for (const TArquivoServicos& a : kArquivosServicos) {
    auto& edit = fControles.Obter<TEdit>(a.Edit);
    const std::string padrao = vero::foundation::ApplicationPath() + std::string(a.Padrao);
    const std::string configurado = vero::rtl::Trim(edit.Text());
    if ((configurado.empty() || CaminhoCompleto(configurado) == padrao) && !vero::rtl::FileExists(padrao)) {
      edit.SetText(padrao);
      continue;
    }
    std::string arquivo;
    ValidaArquivo(arquivo, edit.Text(), std::string(a.Padrao));
    edit.SetText(arquivo);
  }
  for (const TPastaPadrao& p : kPastasPadrao) {
    auto* edit = dynamic_cast<TEdit*>(fControles.Encontrar(p.Edit));
    if (edit && edit->Text().empty()) edit->SetText(CaminhoCompleto(std::string(p.Pasta)));
  }

  // 12-13. The document components take the pages at step 18 with the
  // others (the NFS-e city list follows them there). Empty retry fields
  // show what the NF-e component uses.
  {
    const auto& ws = NFe().Configuracoes().WebServices();
    const std::pair<std::string_view, int64_t> tentativas[] = {{"edtAguardar", ws.AguardarConsultaRet()},
                                                               {"edtTentativas", ws.Tentativas()},
                                                               {"edtIntervalo", ws.IntervaloTentativas()}};
    for (const auto& [nome, valor] : tentativas) {
      auto* edit = dynamic_cast<TEdit*>(fControles.Encontrar(nome));
      if (edit && edit->Text().empty()) edit->SetText(std::to_string(valor));
    }
  }
  ExecutarAlteracao("cbxImpDescPorc");
  AtualizarOpcoesSalvar();

  // 14. SAT: the brands first; an empty folder of the cancellations or of
  // the sent files shows the sales' folder.
  CarregarMarcasSAT();
  CarregarSecaoComModelo("SAT", "PaginaDeCodigo", "sePagCod");
  for (const char* pasta : {"edSATPathArqsCanc", "edSATPathArqsEnvio"}) {
    auto& edit = fControles.Obter<TEdit>(pasta);
    if (edit.Text().empty()) edit.SetText(fControles.Obter<TEdit>("edSATPathArqs").Text());
  }
  if (auto* sat = Componente<vero::documents::sat::TVozuSAT>("SAT"))
    Parametros(static_cast<TSATDoMonitor*>(sat)->PosPrinter.Device(), FConfig->SAT.SATExtrato.ParamsString);
  for (std::string_view secao : kSecoesSAT) CarregarSecaoMapa(*FConfig, fControles, secao);

  // 15. POS printer.
  for (std::string_view secao : kSecoesPosPrinter) CarregarSecaoMapa(*FConfig, fControles, secao);
  const std::string serialPosPrinter = FConfig->PosPrinter.SerialParams;
  AtualizarTitulo();
  ConfiguraPosPrinter(serialPosPrinter);

  // 16. Software house. A file that fails its check is reported to the
  // caller, but only after the components are configured: left unconfigured
  // they would all stop over one bad file, while the RFD without its
  // software-house data already refuses every receipt on its own.
  std::exception_ptr swhInvalido;
  try {
    LerSoftwareHouse();
  } catch (const std::exception&) {
    swhInvalido = std::current_exception();
  }

  // 17.
  for (std::string_view secao : kSecoesExtrato) CarregarSecaoMapa(*FConfig, fControles, secao);

  // 18. The pages into the components; the receipt printers back on.
  AplicarPaginas(ativos);
  ReligarImpressorasRecibo(ativos);
  AtualizaSSLLibsCombo();
  AtualizarPaginasDispositivos();
  // The NFS-e city list from the services file the component now holds.
  if (dynamic_cast<TComboBox*>(fControles.Encontrar("cbMunicipio")) != nullptr) {
    // Filled anew: every load would add the whole list once more.
    AtualizarCidadesAoCarregar(fControles.Obter<TEdit>("edtNomeCidade").Text() + "/" +
                               fControles.Obter<TEdit>("edtCodigoCidade").Text() + "/" +
                               fControles.Obter<TEdit>("edtUFCidade").Text());
  }

  // 19. Page marks; like the price checker, not over a refused
  // software-house file.
  if (!swhInvalido) ValidarPaginas();

  // 20. The price-checker server, when a model is chosen.
  if (!swhInvalido && cbxTCModelo->ItemIndex() > 0) bTCAtivar->Click();

  // 21. Tabs only when asked for.
  for (std::string_view pagina : kPaginasComAbas) {
    fControles.Obter<TPageControl>(pagina).SetShowTabs(cbAbas.Checked());
  }
  fRetratoCarga.Tirar(*FConfig, fControles);
  if (swhInvalido) std::rethrow_exception(swhInvalido);
}

void TFrmVeroRevaruz::AtualizarPaginasDispositivos() {
  // The activate buttons read their caption to know which way to switch.
  AtualizaPaginaECF();
  AtualizaPaginaGAV();
  AtualizaPaginaLCB();
  AtualizaPaginaBAL();
}

void TFrmVeroRevaruz::CarregarCanais() {
  TControle::TNotify handler = std::move(cbMonitorarPasta.OnChange);
  cbMonitorarPasta.OnChange = nullptr;
  for (const TMapaChave& entrada : MapaChaves()) {
    if (entrada.SoCanais) CarregarChaveMapa(*FConfig, fControles, entrada);
  }
  cbMonitorarPasta.OnChange = std::move(handler);
  FMonitorarPasta = cbMonitorarPasta.Checked();

  FArqEncontrado = CaminhoCompleto(edEntTXT.Text());
  FArqEntrada = FArqEncontrado;
  FArqResposta = CaminhoCompleto(edSaiTXT.Text());
  FArqSaida = FArqResposta;
  FArqRespostaTmp = vero::rtl::ChangeFileExt(FArqResposta, ".tmp");
  FArqLog = CaminhoCompleto(edLogArq.Text());

  fTcpServer->SetPort(edPortaTCP.Text());
  fTcpServer->SetTimeOut(vero::rtl::StrToIntDef(edTimeOutTCP.Text(), 10000));
  AplicarLimitesTCP();
}

}  // namespace vero::monitor

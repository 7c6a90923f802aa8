// The configuration store into the window's pages (and, as the pages
// arrive, into the components), in a fixed order of sections.

#include <sys/stat.h>

#include <cerrno>
#include <exception>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

// Only a file that truly is not there is replaced by defaults; one that
// exists but cannot be reached is left alone.
bool ArquivoAusente(const std::string& nome) {
  struct stat st{};
  return ::stat(vero::rtl::NativePath(nome).c_str(), &st) != 0 && errno == ENOENT;
}

constexpr std::string_view kSecoesDispositivos[] = {"ECF", "CHQ", "GAV", "DIS", "LCB", "RFD", "BAL", "ETQ"};
constexpr std::string_view kSecoesPosPrinter[] = {"PosPrinter", "Barras", "QRCode", "Logo", "Gaveta"};
constexpr std::string_view kPaginasComAbas[] = {"pgConfig", "pgSwHouse", "pgConRFD", "pgBoleto", "pgDFe", "pgSAT"};

}  // namespace

void TFrmVeroRevaruz::CarregarConfiguracao(bool ConfigurarCanais) {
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
  cbLog.SetChecked(FConfig->VeroRevaruz.Gravar_Log && !edLogArq.Text().empty());
  chkMostraLogNaTela.SetChecked(FConfig->VeroRevaruz.MostraLogEmRespostasEnviadas && cbLog.Checked());

  // 5. Channels.
  if (ConfigurarCanais) CarregarCanais();

  // 6-7. Device pages, then the price-checker page.
  for (std::string_view secao : kSecoesDispositivos) CarregarSecaoMapa(*FConfig, fControles, secao);
  CarregarSecaoMapa(*FConfig, fControles, "TC");
  cbxTCModeloChange();

  // 11. The NF-e message log.
  FArqLogComp = CaminhoCompleto(edLogComp.Text());

  // 15. POS printer.
  for (std::string_view secao : kSecoesPosPrinter) CarregarSecaoMapa(*FConfig, fControles, secao);
  AtualizarTitulo();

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

  ConfigurarComponentes();

  // 20. The price-checker server, when a model is chosen.
  if (!swhInvalido && cbxTCModelo->ItemIndex() > 0) bTCAtivar->Click();

  // 21. Tabs only when asked for.
  for (std::string_view pagina : kPaginasComAbas) {
    fControles.Obter<TPageControl>(pagina).SetShowTabs(cbAbas.Checked());
  }
  if (swhInvalido) std::rethrow_exception(swhInvalido);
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

// The monitor log: one time-stamped line per entry in the log file, and the
// on-screen log while the window is open.

#include <time.h>

#include <cstdlib>
#include <exception>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MonitorLog.h"
#include "monitor/app/VeroRevaruzUtil.h"

namespace vero::monitor {

namespace {

constexpr int kMaxLinhasTela = 500;

// Control bytes other than tab and line breaks shown as \xHH: a NUL would
// otherwise cut the line for whoever reads the log, and the others hide
// what the client really sent.
std::string TextoVisivel(const std::string& texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && c != '\t' && c != '\r' && c != '\n') {
      r += "\\x";
      r += kHex[b >> 4];
      r += kHex[b & 15];
    } else {
      r += c;
    }
  }
  return r;
}

// A log line as LinhaComData writes it for the present moment, its stamp
// formatted again only when the second or the zone TZ names changed: lines
// that come together share it (reading the local time and formatting it
// cost more than writing the line).
std::string LinhaAgora(const std::string& texto) {
  struct Carimbo {
    time_t segundo = -1;
    bool comTZ = false;
    std::string tz;
    std::string texto;
  };
  static thread_local Carimbo carimbo;
  struct timespec agora {};
  clock_gettime(CLOCK_REALTIME, &agora);
  const char* tz = std::getenv("TZ");
  if (agora.tv_sec != carimbo.segundo || carimbo.comTZ != (tz != nullptr) || (tz && carimbo.tz != tz)) {
    const std::string linha = LinhaComData("", vero::rtl::Now());
    carimbo.texto = linha;
    carimbo.segundo = agora.tv_sec;
    carimbo.comTZ = tz != nullptr;
    carimbo.tz = tz ? tz : "";
  }
  return carimbo.texto + texto;
}

void AdicionarLinhas(TMemo& memo, const std::string& texto) {
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  if (linhas.Count() == 0) linhas.Add(std::string());
  for (int i = 0; i < linhas.Count(); ++i) memo.Lines().Add(linhas[i]);
}

}  // namespace

void TFrmVeroRevaruz::GravarLog(const std::string& original) {
  // In the order the commands run, and the memo is theirs too.
  TComTranca tranca(fTranca);
  if (original.empty() || !cbLog.Checked()) return;
  const std::string texto = TextoVisivel(original);

  const bool minimizada = fWindowState == TWindowState::wsMinimized;
  if (chkMostraLogNaTela.Checked() && !minimizada) {
    while (mResp.Lines().Count() > kMaxLinhasTela) mResp.Lines().Delete(0);
    AdicionarLinhas(mResp, texto);
  }
  if (chkMostraLogNaTela.Checked() && mResp.Lines().Count() == 0 && minimizada) {
    AdicionarLinhas(mResp, "Gerando Log em: " + CaminhoCompleto(edLogArq.Text()) + "\r\n" +
                               "O Log em tela é apresentado apenas com o VeroRevaruz aberto!");
  }
  // Kept open: opening the file for every line cost more than the command.
  // During a batch of TCP commands the lines wait for its end, with the
  // answers (fSaida).
  if (!FArqLog.empty()) {
    const std::string linha = LinhaAgora(texto);
    if (AdiarSaida()) {
      fSaida.AdiarLinha(FArqLog, linha);
    } else {
      fSaida.AnexarLinha(FArqLog, linha);
    }
  }
  ProcessMessages();
}

bool TFrmVeroRevaruz::AdiarSaida() const {
  return !fDescarregando && cbLog.Checked() && !FArqLog.empty() && fTcpServer &&
         vero::rtl::EventLoop::Main().InLoopThread() && fTcpServer->EmLote();
}

void TFrmVeroRevaruz::DescarregarSaida() {
  if (fDescarregando) return;
  fDescarregando = true;
  struct Fim {
    bool& b;
    ~Fim() { b = false; }
  } fim{fDescarregando};
  try {
    fSaida.Descarregar();
  } catch (...) {
    // The commands have run and their answers went: the failure is told
    // as any other of the log's after an answer.
    ApplicationProperties1Exception(std::current_exception());
  }
}

void TFrmVeroRevaruz::GravarLinhaArquivo(const std::string& arquivo, const std::string& texto, bool anexar,
                                         bool quebraLinha, bool comData) {
  vero::foundation::GravarTextoArquivo(arquivo, comData ? LinhaComData(texto, vero::rtl::Now()) : texto, anexar,
                                       quebraLinha, false);
}

void TFrmVeroRevaruz::AdicionarLinhasLogTela(const vero::rtl::TStringList& linhas) {
  if (!chkMostraLogNaTela.Checked() || fWindowState == TWindowState::wsMinimized || linhas.Count() == 0) return;
  mResp.Lines().AddStrings(linhas);
}

void TFrmVeroRevaruz::AjustarLogs() {
  const int linhas = sedLogLinhas.Value();
  if (linhas <= 0) return;
  auto logDispositivo = [this, linhas](std::string_view edit) {
    const std::string nome = fControles.Obter<TEdit>(edit).Text();
    if (!nome.empty()) ReduzirArquivoLog(CaminhoCompleto(nome), linhas);
  };
  if (cbLog.Checked()) ReduzirArquivoLog(FArqLog, linhas);
  logDispositivo("edECFLog");
  logDispositivo("edBALLog");
  if (sedLogLinhasComp.Value() > 0 && cbLogComp.Checked()) ReduzirArquivoLog(FArqLogComp, sedLogLinhasComp.Value());
  logDispositivo("edSATLog");
  logDispositivo("edPosPrinterLog");
}

void TFrmVeroRevaruz::ReduzirArquivoLog(const std::string& arquivo, int maxLinhas) {
  // Read with every line already logged.
  if (arquivo == FArqLog) fSaida.DescarregarLinhas();
  if (!vero::rtl::FileExists(arquivo)) return;
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(arquivo);
  if (linhas.Count() <= maxLinhas) return;

  GravarLog("Ajustando o tamanho do arquivo: " + arquivo);
  GravarLog("Numero de Linhas atual: " + std::to_string(linhas.Count()));
  GravarLog("Reduzindo para: " + std::to_string(maxLinhas) + " linhas");

  const int descartar = linhas.Count() - std::max(maxLinhas, 0);
  vero::rtl::TStringList mantidas;
  for (int i = descartar; i < linhas.Count(); ++i) mantidas.Add(linhas[i]);
  if (arquivo == FArqLog) fSaida.FecharLog();
  mantidas.SaveToFile(arquivo);
}

}  // namespace vero::monitor

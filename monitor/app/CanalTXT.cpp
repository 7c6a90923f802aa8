// The TXT file channel: the window's timer looks for input files, queues
// their lines and runs them; its first tick runs the start-up routine.

#include "monitor/app/CanalTXT.h"

#include <sys/stat.h>

#include <chrono>
#include <vector>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

std::string NomeBase(std::string_view arquivo) {
  return vero::rtl::ChangeFileExt(vero::rtl::ExtractFileName(arquivo), "");
}

// A file written under another name and then renamed is never read half
// way; the watched folder only waits for a file to stop changing.
constexpr auto kTempoEstavel = std::chrono::milliseconds(500);

// Nothing written to it for a while.
bool Estavel(const std::string& arquivo) {
  struct stat st {};
  if (::stat(vero::rtl::NativePath(arquivo).c_str(), &st) != 0) return false;
  const auto modificado = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
  return std::chrono::system_clock::now() - modificado >= kTempoEstavel;
}

std::string NomeLivre(const std::string& nome) {
  std::string r = nome;
  for (int i = 2; vero::rtl::FileExists(r); ++i) r = nome + "-" + std::to_string(i);
  return r;
}

}  // namespace

bool NomeTemporarioTXT(std::string_view arquivo) {
  const std::string nome = vero::rtl::ExtractFileName(arquivo);
  if (nome.empty() || nome[0] == '.' || nome[0] == '~' || nome.back() == '~') return true;
  constexpr std::string_view kSufixos[] = {".part", ".partial", ".tmp", ".crdownload", kSufixoEmExecucaoTXT,
                                           kSufixoInterrompidoTXT};
  for (std::string_view sufixo : kSufixos)
    if (vero::rtl::EndsText(sufixo, nome)) return true;
  return false;
}

std::string MascaraEntradaTXT(std::string_view arqEntrada, bool monitorarPasta) {
  const std::string pasta = vero::rtl::ExtractFilePath(arqEntrada);
  if (monitorarPasta) return pasta + "*";
  return pasta + NomeBase(arqEntrada) + "*" + vero::rtl::ExtractFileExt(arqEntrada);
}

std::string ArquivoRespostaTXT(std::string_view encontrado, std::string_view arqEntrada, std::string_view arqSaida,
                               bool monitorarPasta) {
  const std::string pasta = vero::rtl::ExtractFilePath(arqSaida);
  if (monitorarPasta) return pasta + NomeBase(encontrado) + "-resp" + vero::rtl::ExtractFileExt(encontrado);
  // File names here are case-sensitive: a client polls for the answer under
  // the name it configured, so that name's case is kept (ENT.TXT gives SAI.TXT).
  return pasta + vero::rtl::StringReplace(vero::rtl::ExtractFileName(encontrado), NomeBase(arqEntrada),
                                          NomeBase(arqSaida),
                                          vero::rtl::ReplaceFlag::ReplaceAll | vero::rtl::ReplaceFlag::IgnoreCase);
}

void TFrmVeroRevaruz::DoVozuTimer() {
  // A file's commands never run inside a TCP command, nor one inside them.
  TComTranca tranca(fTranca);
  // A tick served while a command runs (one that waits serving messages)
  // leaves the running input alone: taking the next file now would change
  // the answer file under it. The timer stays as it is; a later tick takes it.
  if (fFilaEmCurso > 0) return;
  fTimer1->SetEnabled(false);
  FArqEncontrado.clear();

  if (FPrimeiraExecucao) {
    // Asked before the start-up, which writes a missing file with defaults:
    // a first start without one keeps its configuration pages in view.
    const bool tinhaIni = vero::rtl::FileExists(vero::foundation::ApplicationPath() + "VeroRevaruz.ini");
    Inicializar();
    if (tinhaIni) MinimizarAplicacao();
    return;
  }

  // On again when the tick ends, also by an exception (unless the window
  // closed meanwhile).
  struct Religar {
    TFrmVeroRevaruz& janela;
    ~Religar() {
      if (!janela.fFechada) janela.fTimer1->SetEnabled(true);
    }
  } religar{*this};

  // Emulated lines not yet run when a stop was asked.
  bool emulacaoPendente = false;
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(MascaraEntradaTXT(FArqEntrada, FMonitorarPasta), arquivos, true, 1, 1);
  for (const std::string& arquivo : arquivos) {
    if (!vero::rtl::FileExists(arquivo) || NomeTemporarioTXT(arquivo)) continue;  // folders are never input
    if (FMonitorarPasta && !Estavel(arquivo)) continue;
    FArqEncontrado = arquivo;
    FArqResposta = ArquivoRespostaTXT(arquivo, FArqEntrada, FArqSaida, FMonitorarPasta);
    FArqRespostaTmp = vero::rtl::ChangeFileExt(FArqResposta, ".tmp");
    break;
  }

  if (!FArqEncontrado.empty() && vero::rtl::FileExists(FArqEncontrado)) {
    const std::string nome = vero::rtl::UpperCase(vero::rtl::ExtractFileName(FArqEncontrado));
    FModoEmulacao = nome == "BEMAFI32.CMD" ? 'B' : nome == "DARUMA.CMD" ? 'D' : 'A';

    // The input stays, under a working name, until all its answers are in
    // place: a run cut short is found again at the next start.
    const std::string trabalho = FArqEncontrado + std::string(kSufixoEmExecucaoTXT);
    if (!vero::rtl::RenameFile(FArqEncontrado, trabalho))
      throw vero::rtl::Exception("Erro ao apagar: " + vero::rtl::TrechoEntrada(FArqEncontrado));
    fArqEmExecucao = trabalho;

    std::string texto = vero::foundation::CarregarArquivo(trabalho);
    if (chbArqEntANSI.Checked()) texto = vero::foundation::ZaruDaziReVUV8(texto);
    vero::rtl::TStringList linhas;
    linhas.SetText(texto);

    if (FModoEmulacao != 'A') {
      emulacaoPendente = ExecutarEmulacao(linhas);
      linhas.Clear();
    }
    for (int i = 0; i < linhas.Count(); ++i) FFilaComandos.Add(linhas[i]);
  }

  ProcessarFilaComandos();

  if (fArqEmExecucao.empty()) return;
  if (FFilaComandos.Count() == 0 && !emulacaoPendente) {
    vero::rtl::DeleteFile(fArqEmExecucao);
    fArqEmExecucao.clear();
  } else if (fEncerramentoPedido) {
    // Stopped between two commands: what has not run is kept, and the
    // answers given so far reach the client with a note.
    const std::string trabalho = fArqEmExecucao;
    fArqEmExecucao.clear();
    FFilaComandos.Clear();
    ConcluirEntradaInterrompida(trabalho);
  }
}

bool TFrmVeroRevaruz::ExecutarEmulacao(const vero::rtl::TStringList& linhas) {
  const TTradutorEmulacao& tradutor = FModoEmulacao == 'B' ? TradutorBematech : TradutorDaruma;
  if (!tradutor) {
    FProcessando = true;
    EnviarResposta(FModoEmulacao == 'B' ? "ERRO: Emulação Bematech não disponível"
                                        : "ERRO: Emulação Daruma não disponível");
    FProcessando = false;
    return false;
  }
  // Each line is translated when its turn comes and its commands run before
  // the next is translated: its look-ups (subtotal, last item, COO) see what
  // the lines before it did.
  for (int i = 0; i < linhas.Count(); ++i) {
    if (fEncerramentoPedido) return true;
    std::string comandos;
    try {
      // Counted as a running command: a stop asked meanwhile (activating a
      // printer may wait) waits for it, and the queue runner posts it.
      struct Traduzindo {
        int& emCurso;
        explicit Traduzindo(int& n) : emCurso(n) { ++emCurso; }
        ~Traduzindo() { --emCurso; }
      } traduzindo{fFilaEmCurso};
      comandos = tradutor(linhas[i]);
    } catch (...) {
      // The lines after it build on it (a payment after a refused discount):
      // they are not translated.
      FProcessando = true;
      ResponderErro(std::current_exception(), false);
      FProcessando = false;
      return false;
    }
    vero::rtl::TStringList fila;
    fila.SetText(comandos);
    for (int j = 0; j < fila.Count(); ++j) FFilaComandos.Add(fila[j]);
    ProcessarFilaComandos();
  }
  return false;
}

void TFrmVeroRevaruz::ConcluirEntradaInterrompida(const std::string& trabalho) {
  const std::string original = trabalho.substr(0, trabalho.size() - kSufixoEmExecucaoTXT.size());
  const std::string guardada = NomeLivre(original + std::string(kSufixoInterrompidoTXT));
  if (!vero::rtl::RenameFile(trabalho, guardada))
    throw vero::rtl::Exception("Erro ao renomear: " + vero::rtl::TrechoEntrada(trabalho));

  const std::string nome = vero::rtl::UpperCase(vero::rtl::ExtractFileName(original));
  std::string resposta;
  if (nome != "BEMAFI32.CMD" && nome != "DARUMA.CMD") {
    resposta = ArquivoRespostaTXT(original, FArqEntrada, FArqSaida, FMonitorarPasta);
    const std::string tmp = vero::rtl::ChangeFileExt(resposta, ".tmp");
    // Answers not yet collected first, then those of the run cut short.
    std::string texto;
    if (vero::rtl::FileExists(resposta)) texto += vero::foundation::CarregarArquivo(resposta);
    if (vero::rtl::FileExists(tmp)) texto += vero::foundation::CarregarArquivo(tmp);
    std::string nota = "ERRO: Execução de " + vero::rtl::TrechoEntrada(vero::rtl::ExtractFileName(original)) +
                       " interrompida; os comandos sem resposta acima não foram executados ou não se sabe se " +
                       "terminaram. Arquivo guardado em: " + guardada;
    if (cbRetirarAcentosNaResposta.Checked()) nota = vero::foundation::TiraAcentos(nota);
    if (chbArqSaiANSI.Checked()) nota = vero::foundation::VozuUTF8ToAnsi(nota);
    texto += nota + "\r\n";
    vero::foundation::GravarTextoArquivo(tmp, texto, false, false);
    vero::rtl::RenameFile(tmp, resposta);
  }
  GravarLog("ATENÇÃO: Execução interrompida de " + original + "; comandos guardados em: " + guardada +
            (resposta.empty() ? std::string() : "; respostas dadas em: " + resposta));
}

void TFrmVeroRevaruz::RecuperarEntradasInterrompidas() {
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(vero::rtl::ExtractFilePath(FArqEntrada) + "*" + std::string(kSufixoEmExecucaoTXT),
                                   arquivos, true, 1, 1);
  for (const std::string& arquivo : arquivos) {
    if (vero::rtl::FileExists(arquivo)) ConcluirEntradaInterrompida(arquivo);
  }
}

}  // namespace vero::monitor

// The command queue both channels fill, its processor and the answer
// writer of both channels.

#include <algorithm>
#include <new>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MonitorLog.h"
#include "monitor/app/ObjetosComando.h"

namespace vero::monitor {

namespace {

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

bool EhBranco(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string SemBrancosAEsquerda(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && EhBranco(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string SemBrancos(std::string_view s) {
  size_t i = 0;
  size_t f = s.size();
  while (i < f && EhBranco(s[i])) ++i;
  while (f > i && EhBranco(s[f - 1])) --f;
  return std::string(s.substr(i, f - i));
}

std::string SemBOM(std::string s) {
  if (s.compare(0, kBOM.size(), kBOM) == 0) s.erase(0, kBOM.size());
  return s;
}

std::string SemTexto(std::string s, std::string_view trecho) {
  return vero::rtl::StringReplace(s, trecho, "", vero::rtl::ReplaceFlag::ReplaceAll);
}

// The queue shown on screen: its head only, so that a long input file is
// not copied whole for each of its commands.
constexpr int kMaxLinhasFilaTela = 500;

void MostrarFila(TMemo& memo, const vero::rtl::TStringList& fila, int inicio) {
  if (inicio <= 0 && fila.Count() <= kMaxLinhasFilaTela) {
    memo.Lines().Assign(fila);
    return;
  }
  memo.Lines().Clear();
  for (int i = std::max(inicio, 0); i < fila.Count() && i < inicio + kMaxLinhasFilaTela; ++i) memo.Lines().Add(fila[i]);
}

// The message of an "ERRO: " answer. The run time's whole message: what()
// stops at the first NUL byte, and a command that carries one would see its
// answer cut there. A thrown value that is no exception has no message of
// its own to give.
std::string MensagemDe(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return "Memória insuficiente para executar o comando";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Erro inesperado: exceção de tipo desconhecido";
  }
}

// The answer data of the emulations: no "OK: ", "/" or ":".
std::string DadosEmulacao(std::string s) { return SemTexto(SemTexto(SemTexto(std::move(s), "OK: "), "/"), ":"); }

}  // namespace

int TFrmVeroRevaruz::FilaRestante() const { return std::max(FFilaComandos.Count() - fFilaTomadas, 0); }

void TFrmVeroRevaruz::DescartarTomadas() {
  if (fFilaTomadas <= 0) return;
  if (fFilaTomadas >= FFilaComandos.Count()) {
    FFilaComandos.Clear();
  } else {
    vero::rtl::TStringList resto;
    for (int i = fFilaTomadas; i < FFilaComandos.Count(); ++i) resto.Add(FFilaComandos[i]);
    FFilaComandos.Assign(resto);
  }
  fFilaTomadas = 0;
}

void TFrmVeroRevaruz::ProcessarFilaComandos() {
  // Called again while a command runs (a timer or a posted call served while
  // it waits): the running processor takes what was queued, in its turn.
  // Run here, a second command would overwrite the first one's parsed
  // command and answer.
  if (fFilaEmCurso > 0) return;
  TComTranca tranca(fTranca);
  // A stop asked meanwhile waits for the running command's answer.
  struct EmCurso {
    TFrmVeroRevaruz& janela;
    explicit EmCurso(TFrmVeroRevaruz& j) : janela(j) { ++janela.fFilaEmCurso; }
    ~EmCurso() {
      if (--janela.fFilaEmCurso > 0) return;
      janela.DescartarTomadas();
      if (janela.fEncerramentoPedido)
        vero::rtl::EventLoop::Main().Post([&j = janela] { j.PedirEncerramento(); });
    }
  } emCurso{*this};
  FProcessando = true;
  while (FilaRestante() > 0 && SemBrancos(FFilaComandos[FFilaComandos.Count() - 1]).empty()) {
    FFilaComandos.Delete(FFilaComandos.Count() - 1);
  }

  // Commands are taken from the head by position and the taken lines
  // dropped together now and then: dropping the first line of a long queue
  // at every command would cost the square of its length.
  while (FilaRestante() > 0 && !fEncerramentoPedido) {
    MostrarFila(mCmd, FFilaComandos, fFilaTomadas);
    ProcessMessages();
    if (FilaRestante() == 0 || fEncerramentoPedido) break;

    std::string cabeca = SemBOM(SemBrancosAEsquerda(FFilaComandos[fFilaTomadas]));
    std::string comando;
    if (IniciaComFamiliaDocumento(vero::rtl::UpperCase(cabeca))) {
      std::string tudo;
      for (int i = fFilaTomadas; i < FFilaComandos.Count(); ++i) tudo += FFilaComandos[i] + "\r\n";
      comando = SemBOM(vero::rtl::Trim(tudo));
      FFilaComandos.Clear();
      fFilaTomadas = 0;
    } else {
      comando = cabeca;
      ++fFilaTomadas;
      if (fFilaTomadas >= kMaxLinhasFilaTela && fFilaTomadas * 2 >= FFilaComandos.Count()) DescartarTomadas();
    }

    if (!comando.empty()) {
      StatusBar1.SetPanel(2, comando);
      // Set once the command has run: from then on a failure may come after
      // its answer reached the channel.
      bool respondendo = false;
      try {
        if (comando.find('.') == std::string::npos) comando = "VOZU." + comando;
        FCmd->SetComando(comando);
        AvisarConfiguracao(*FCmd);
        GravarLog(TextoComandoLog(comando, *FCmd));
        if (TVozuObjeto* objeto = ObjetoComando(FCmd->Objeto())) objeto->Executar(*FCmd);
        MostrarFila(mCmd, FFilaComandos, fFilaTomadas);
        respondendo = true;
        EnviarResposta("OK: " + FCmd->Resposta());
        ProcessMessages();
      } catch (...) {
        ResponderErro(std::current_exception(), respondendo && fRespostaEntregue);
      }
      StatusBar1.SetPanel(2, "");
    }
    FProcessando = false;
  }
}

void TFrmVeroRevaruz::ResponderErro(std::exception_ptr erro, bool respondido) {
  try {
    // An answer that already reached its channel (the log failed after it)
    // gets no second one: the client would take that for its next command's.
    if (!respondido) {
      EnviarResposta("ERRO: " + MensagemDe(erro));
      return;
    }
  } catch (...) {
    erro = std::current_exception();
  }
  // Nothing more can be told to the client; the log and the status bar hear
  // of it, and the commands still queued are served all the same.
  ApplicationProperties1Exception(erro);
}

void TFrmVeroRevaruz::EnviarResposta(std::string resposta) {
  TComTranca tranca(fTranca);
  fRespostaEntregue = false;
  if (cbRetirarAcentosNaResposta.Checked()) resposta = vero::foundation::TiraAcentos(resposta);

  // An answer sent at once is in the log before it leaves; held, the
  // batch's end writes the lines first. A log that fails does not keep
  // the answer from its client: the failure is raised once it went.
  std::exception_ptr erroLog;
  bool registrada = false;
  if (rbTCP.Checked() && FConexaoTCP != nullptr) {
    std::string texto = TextoParaTCP(resposta, false, chbTCPANSI.Checked());
    if (AdiarSaida()) {
      fSaida.AdiarResposta(FConexaoTCP, std::move(texto));
    } else {
      const std::string legenda = "Respostas Enviadas (" + std::to_string(mResp.Lines().Count()) + " linhas)";
      registrada = true;
      try {
        GravarLog(TextoRespostaLog(resposta, FCmd.get()));
      } catch (...) {
        erroLog = std::current_exception();
      }
      if (!TEnviosDaConexao::Guardar(FConexaoTCP, texto)) fTcpServer->Responder(FConexaoTCP, std::move(texto));
      fRespostaEntregue = true;
      pTopRespostas.SetText(legenda);
      if (erroLog) std::rethrow_exception(erroLog);
    }
  }

  if (rbTXT.Checked()) {
    // The answer files are not held back: the lines before them go first.
    DescarregarSaida();
    if (FProcessando || FModoEmulacao != 'A') vero::foundation::ApagarArquivoComEspera(FArqRespostaTmp);
    // Answers the client has not collected yet stay in front of the new ones.
    if (vero::rtl::FileExists(FArqResposta)) vero::rtl::RenameFile(FArqResposta, FArqRespostaTmp);

    const std::string pasta = vero::rtl::ExtractFilePath(FArqRespostaTmp);
    const bool ok = vero::rtl::StartsStr("OK:", resposta);
    switch (FModoEmulacao) {
      case 'B': {
        const std::string status = pasta + "STATUS.TXT";
        if (ok) {
          vero::foundation::GravarTextoArquivo(status, "6,0,0");
          vero::foundation::GravarTextoArquivo(FArqRespostaTmp, DadosEmulacao(resposta));
          vero::rtl::RenameFile(FArqRespostaTmp, FArqResposta);
        } else {
          vero::foundation::GravarTextoArquivo(status, "0,0,0");
        }
        break;
      }
      case 'D': {
        const std::string retorno = pasta + "DARUMA.RET";
        if (ok) {
          vero::foundation::GravarTextoArquivo(FArqRespostaTmp, "001;006;000;000;" + DadosEmulacao(resposta));
          vero::rtl::RenameFile(FArqRespostaTmp, retorno);
        } else {
          vero::foundation::GravarTextoArquivo(retorno, "-27;006;000;000");
        }
        break;
      }
      default: {
        std::string texto = chbArqSaiANSI.Checked() ? vero::foundation::VozuUTF8ToAnsi(resposta) : resposta;
        vero::foundation::GravarTextoArquivo(FArqRespostaTmp, texto);
        // The client sees the answer file only once the whole run has answered.
        if (FilaRestante() == 0) vero::rtl::RenameFile(FArqRespostaTmp, FArqResposta);
        break;
      }
    }
  }

  if (registrada) return;
  fRespostaEntregue = true;
  pTopRespostas.SetText("Respostas Enviadas (" + std::to_string(mResp.Lines().Count()) + " linhas)");
  GravarLog(TextoRespostaLog(resposta, FCmd.get()));
}

}  // namespace vero::monitor

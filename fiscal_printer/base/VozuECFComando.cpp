// The command path of the driver base (send, read loop, retries, busy
// flag, port control, paper handling, log) and the operator dialogs.

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using Relogio = TVozuECFRelogio;

using namespace interno;

// ---------------------------------------------------------------- log

void TVozuECFClass::GravaLog(std::string AString, bool Traduz) {
  // Nobody reads it: no translation of every byte exchanged.
  if (!OnGravarLog && ArqLOG.empty()) return;
  if (Traduz) AString = vero::foundation::TranslateUnprintable(AString);
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(AString, tratado);
  if (tratado || ArqLOG.empty()) return;
  vero::foundation::AnexarLinhaLog(ArqLOG, "-- " + FormatDateTime("dd/mm hh:nn:ss:zzz", Now()) + " " + AString, false);
}

// ---------------------------------------------------------------- port

void TVozuECFClass::AtivarPorta() {
  if (fDevice && !fDevice->Ativo()) {
    GravaLog("   Ativando a porta: " + fDevice->Porta());
    fDevice->Ativar();
  }
}

void TVozuECFClass::DesativarPorta() {
  if (!fDevice) return;
  GravaLog("   Desativando a porta: " + fDevice->Porta());
  fDevice->Desativar();
}

void TVozuECFClass::Ativar() {
  if (fAtivo) return;
  if (fDevice) {
    const std::string linha(80, '-');
    GravaLog("\r\n" + linha + "\r\n" + "ATIVAR - " + FormatDateTime("dd/mm/yy hh:nn:ss:zzz", Now()) +
             " - Modelo: " + GetModeloStr() + " - Porta: " + fDevice->Porta() +
             " - TimeOut: " + IntToStr(TimeOut()) + "\r\n" + "         Device: " + fDevice->DeviceToString(false) +
             "\r\n" + linha + "\r\n");
    fDevice->Ativar();
  }
  fEstado = TVozuECFEstado::estDesconhecido;
  fAtivo = true;
}

void TVozuECFClass::Desativar() {
  SetAguardandoResposta(false);
  AguardaImpressao = false;
  fEstado = TVozuECFEstado::estNaoInicializada;
  if (fAtivo) {
    if (fDevice) fDevice->Desativar();
    fAtivo = false;
  }
}

bool TVozuECFClass::EmLinha(int32_t lTimeOut) { return fDevice ? fDevice->EmLinha(lTimeOut) : true; }

void TVozuECFClass::VerEmLinha(int32_t lTimeOut) {
  for (;;) {
    if (EmLinha(lTimeOut)) return;
    if (ReTentar && DoOnMsgRetentar(Format("A impressora %s não está pronta.", {ModeloStr}), "VerEmLinha")) continue;
    throw EVozuECFSemResposta(Format("Impressora %s não está em linha", {ModeloStr}));
  }
}

// ---------------------------------------------------------------- commands

std::string TVozuECFClass::EnviaComando(const std::string& cmd) {
  struct LimpaComandoLOG {
    std::string& s;
    ~LimpaComandoLOG() { s.clear(); }
  } limpa{ComandoLOG};
  try {
    return EnviaComandoInterno(cmd);
  } catch (const std::exception& e) {
    GravaLog("\r\n----------------- ERRO -----------------\r\n" + std::string(e.what()) + "\r\n" +
             std::string(40, '-') + "\r\n");
    throw;
  }
}

std::string TVozuECFClass::EnviaComandoInterno(const std::string& cmd) {
  AtivarPorta();
  GravaLog(ComandoLOG, true);
  if (fDevice && !fDevice->Ativo()) throw EVozuECFNaoInicializado("Componente VozuECF não está Ativo");
  if (fAguardandoResposta)
    throw EVozuECFOcupado("Componente VozuECF ocupado\r\nAguardando resposta do comando anterior");
  VerEmLinha(3);

  TamanhoRespostaAnterior = 0;
  SetAguardandoResposta(true);
  auto fim = [this] {
    SetAguardandoResposta(false);
    IgnoraSemPapel = false;
    GravaLog("    RX <- " + RespostaComando, true);
    if (ControlePorta) DesativarPorta();
  };
  std::string resultado;
  try {
    resultado = EnviaComando_ECF(cmd);
  } catch (...) {
    try {
      fim();
    } catch (...) {
    }
    throw;
  }
  fim();
  return resultado;
}

std::string TVozuECFClass::EnviaComando(const std::string& cmd, int32_t lTimeOut) {
  const int32_t anterior = TimeOut();
  if (lTimeOut > anterior) SetTimeOut(lTimeOut);
  try {
    std::string r = EnviaComando(cmd);
    SetTimeOut(anterior);
    return r;
  } catch (...) {
    SetTimeOut(anterior);
    throw;
  }
}

std::string TVozuECFClass::EnviaComando(const std::string& cmd, int32_t lTimeOut, int32_t lTempoInicioMsg) {
  const int32_t anterior = TempoInicioMsg;
  if (lTempoInicioMsg > anterior) TempoInicioMsg = lTempoInicioMsg;
  try {
    std::string r = EnviaComando(cmd, lTimeOut);
    TempoInicioMsg = anterior;
    return r;
  } catch (...) {
    TempoInicioMsg = anterior;
    throw;
  }
}

std::string TVozuECFClass::EnviaComando_ECF(const std::string&) { ErroNaoImplementado("EnviaComando_ECF"); }

bool TVozuECFClass::TransmiteComando(const std::string& cmd) {
  if (fDevice) {
    AtivarPorta();
    GravaLog("                TX -> " + cmd, true);
    fDevice->EnviaString(cmd);
  }
  return true;
}

bool TVozuECFClass::VerificaFimLeitura(std::string&, Relogio::time_point&) {
  throw EVozuECFErro(Format("Erro Function VerificaFimLeitura não implementada em %s ", {ModeloStr}));
}

bool TVozuECFClass::VerificaFimImpressao(Relogio::time_point&) { return EmLinha(1); }

void TVozuECFClass::LeResposta() {
  const bool janela = (ExibeMensagem || BloqueiaMouseTeclado) && (AguardaImpressao || TimeOut() - TempoInicioMsg > 1) &&
                      UsaFormMsg && fUiHost->TemJanela();
  if (janela) {
    bool bloqueado = false;
    if (!ExibeMensagem) {
      BloqueiaMouseTecladoAgora(true, false);
      bloqueado = MouseTecladoBloqueado;
    }
    if (bloqueado) {
      try {
        LeRespostaLoop();
      } catch (...) {
        BloqueiaMouseTecladoAgora(false, true);
        throw;
      }
      BloqueiaMouseTecladoAgora(false, true);
    } else {
      FormMsgDoProcedure([this] { LeRespostaLoop(); }, 0);
    }
  } else {
    LeRespostaLoop();
  }

  if (RespostaIncompleta) {
    GravaLog("RespostaComando: " + RespostaComando, true);
    throw EVozuECFTimeOut(Format("Impressora %s não está respondendo", {ModeloStr}));
  }
}

void TVozuECFClass::LeRespostaLoop() {
  RespostaIncompleta = false;
  struct Fim {
    TVozuECFClass& d;
    ~Fim() {
      d.AguardaImpressao = false;
      if (d.OnMsgAguarde) {
        try {
          d.OnMsgAguarde("");
        } catch (...) {
        }
      }
    }
  } fim{*this};
  if (!fDevice) return;

  RespostaComando.clear();
  const bool usaJanela = fFormMsgAberta && UsaFormMsg;
  const auto segundos = [](int32_t s) { return std::chrono::seconds(s); };
  auto limite = Relogio::now() + segundos(TimeOut());
  const auto inicioMsg = Relogio::now() + segundos(TempoInicioMsg);
  bool completa = false;
  bool terminou = false;
  do {
    if (usaJanela && Relogio::now() >= inicioMsg) {
      const int seg = SegundosAte(limite);
      FormMsgPinta(TimeOut() - seg <= 1 ? MsgTrabalhando : FormatOuMascara(MsgAguarde, {seg}));
    }
    if (Relogio::now() > limite) {
      if (ReTentar &&
          DoOnMsgRetentar(Format("A impressora %s não está repondendo.", {ModeloStr}), "LerResposta"))
        limite = Relogio::now() + segundos(TimeOut());
      if (Relogio::now() > limite) {
        RespostaIncompleta = true;
        break;
      }
    }
    terminou = true;
    if (!completa) {
      terminou = false;
      try {
        RespostaComando += fDevice->LeString(100);
        if (static_cast<int32_t>(RespostaComando.size()) != TamanhoRespostaAnterior) {
          limite = Relogio::now() + segundos(TimeOut());
          TamanhoRespostaAnterior = static_cast<int32_t>(RespostaComando.size());
        }
      } catch (const std::exception&) {
        Dormir(10);
      }
      completa = VerificaFimLeitura(RespostaComando, limite);
    } else if (AguardaImpressao) {
      terminou = VerificaFimImpressao(limite);
      if (!terminou) Dormir(200);
    }
  } while (!terminou);
}

// ---------------------------------------------------------------- paper and retries

void TVozuECFClass::DoOnErrorSemPapel() {
  if (IgnoraSemPapel) return;
  if (OnErrorSemPapel) {
    OnErrorSemPapel(*this);
    return;
  }
  throw EVozuECFSemPapel("FIM DE PAPEL");
}

void TVozuECFClass::DoOnMsgPoucoPapel(const std::string& Mensagem) {
  if (MsgPoucoPapel < 0) return;
  const TDateTime agora = Now();
  if (!(agora > IncSecond(UltimaMsgPoucoPapel, MsgPoucoPapel))) return;
  if (OnMsgPoucoPapel) {
    OnMsgPoucoPapel(*this);
  } else {
    const std::string texto = Mensagem.empty() ? "Detectado pouco papel" : Mensagem;
    // Nobody to see a box: the warning goes to the log.
    if (!fUiHost->Aviso(texto)) GravaLog(texto);
  }
  UltimaMsgPoucoPapel = agora;
}

void TVozuECFClass::DoOnChequeEstado(TVozuECFCHQEstado Estado, bool& Continuar) {
  if (OnChequeEstado) OnChequeEstado(Estado, Continuar);
}

bool TVozuECFClass::DoOnMsgRetentar(const std::string& Mensagem, const std::string& Situacao) {
  bool retentar = false;
  const bool bloqueado = MouseTecladoBloqueado;
  if (bloqueado) BloqueiaMouseTecladoAgora(false, true);
  try {
    if (OnMsgRetentar)
      OnMsgRetentar(Mensagem, Situacao, retentar);
    else if (ReTentar)
      retentar = fUiHost->Pergunta(Mensagem + "\r\n" + "\r\n" + "Deseja tentar novamente ?");
  } catch (...) {
    if (bloqueado) BloqueiaMouseTecladoAgora(true, false);
    throw;
  }
  if (bloqueado) BloqueiaMouseTecladoAgora(true, false);
  return retentar;
}

// ---------------------------------------------------------------- the wait window

void TVozuECFClass::FormMsgDoProcedure(const std::function<void()>& AProcedure, uint16_t TeclaParaFechar) {
  if (fFormMsgAberta) throw EVozuECFErro("Erro. Chamada recurssiva de FormMsgDoProcedure");
  fFormMsgAberta = true;
  FormMsgTecla = TeclaParaFechar;
  FormMsgEstado = 1;
  FormMsgErro.clear();
  try {
    fUiHost->AbreJanela(BloqueiaMouseTeclado);
    AProcedure();
  } catch (const std::exception& e) {
    FormMsgErro = e.what();
    if (FormMsgErro.empty()) FormMsgErro = "Erro";
  } catch (...) {
    FormMsgErro = "Erro";
  }
  if (OnMsgAguarde) {
    try {
      OnMsgAguarde("");
    } catch (...) {
    }
  }
  FormMsgEstado = FormMsgEstado == 1 ? 2 : 3;
  try {
    fUiHost->FechaJanela();
  } catch (...) {
  }
  fFormMsgAberta = false;
  if (!FormMsgErro.empty()) throw EVozuECFErro(FormMsgErro);
}

void TVozuECFClass::FormMsgPinta(const std::string& Texto) {
  if (OnMsgAguarde) OnMsgAguarde(Texto);
  if (!fFormMsgAberta) return;
  const uint16_t tecla = fUiHost->TeclaPressionada();
  if (FormMsgTecla != 0 && tecla == FormMsgTecla && FormMsgEstado != 3) FormMsgEstado = 3;
  if (ExibeMensagem) fUiHost->Mensagem(StringReplace(Texto, "\n", " ", rfReplaceAll));
}

void TVozuECFClass::BloqueiaMouseTecladoAgora(bool Bloqueia, bool LimparTeclado) {
  if (fUiHost->BloqueiaEntrada(Bloqueia, LimparTeclado)) MouseTecladoBloqueado = Bloqueia;
}

void TVozuECFClass::PausarRelatorio(int32_t Via) {
  const auto limite = Relogio::now() + std::chrono::seconds(PausaRelatorio);
  FormMsgTecla = 13;
  struct Fim {
    TVozuECFClass& d;
    ~Fim() {
      d.FormMsgTecla = 0;
      d.FormMsgEstado = 1;
    }
  } fim{*this};
  int ultimo = -1;
  // Only the key stops it: without a window (state 0) it lasts its time.
  while (Relogio::now() < limite && FormMsgEstado != 3) {
    const int seg = SegundosAte(limite);
    if (seg != ultimo) {
      ultimo = seg;
      FormMsgPinta(FormatOuMascara(MsgPausaRelatorio, {Via, seg}));
    } else if (fFormMsgAberta) {
      const uint16_t tecla = fUiHost->TeclaPressionada();
      if (tecla == FormMsgTecla && FormMsgEstado != 3) FormMsgEstado = 3;
    }
    Dormir(20);
  }
}

}  // namespace vero::fiscal_printer

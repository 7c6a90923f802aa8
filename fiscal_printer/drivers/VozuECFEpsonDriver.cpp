// The Epson driver: the serial exchange of one command.

#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {
constexpr uint8_t STX = 0x02;
constexpr uint8_t ACK = 0x06;
constexpr uint8_t NAK = 0x15;
// The literal is split because a hexadecimal escape takes every hex digit after it; written in one
// piece, the zeros and digits would be read as part of \x03.
const std::string kIntermediario = "\x02\x80\x03" "0085";

bool Completa(const std::string& b) {
  if (b.size() < 7 || static_cast<uint8_t>(b[0]) != STX) return false;
  // An answer is whole when exactly four bytes follow its last ETX. The seven bytes of
  // kIntermediario pass too, with ETX at position 2 = 7 - 5, which is why VerificaFimLeitura has
  // to look for it separately.
  const size_t etx = b.rfind('\x03');
  return etx != std::string::npos && etx == b.size() - 5;
}
}  // namespace

TVozuECFEpson::TVozuECFEpson(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) {
    Device()->SetBaud(38400);
    Device()->SetParity(vero::devices::TVozuSerialParity::pNone);
    Device()->SetStop(vero::devices::TVozuSerialStop::s1);
    Device()->SetData(8);
    Device()->SetHandShake(vero::devices::TVozuHandShake::hsDTR_DSR);
  }
  MFD = true;
  Termica = true;
  IdentificaConsumidorRodape = true;
  ModeloStr = "Epson";
  RFDID = "EP";
  PaginaDeCodigo = 850;
  // A negative value means the printer has not been asked yet; LerInfoInicial reads its settings
  // only then.
  Colunas = -1;
  ZeraCache(true);
}

TVozuECFEpson::~TVozuECFEpson() = default;

std::string TVozuECFEpson::EnviaComando_ECF(const std::string& cmd) {
  // With an empty cmd the command already prepared in EpsonComando goes out. Otherwise the text is
  // split at byte 1C into command, extension and parameters.
  if (!cmd.empty()) {
    std::vector<std::string> campos;
    std::string campo;
    for (char c : cmd) {
      if (c == '\x1C') {
        campos.push_back(campo);
        campo.clear();
      } else {
        campo += c;
      }
    }
    // The last field has no separator after it and is added here; a text that ends in a separator
    // gets an empty last parameter.
    campos.push_back(campo);
    if (campos.size() == 1) campos.push_back("0000");
    EpsonComando.SetComando(campos[0]);
    EpsonComando.SetExtensao(campos[1]);
    for (size_t i = 2; i < campos.size(); ++i) EpsonComando.AddParamString(campos[i]);
  }
  // Clears the previous answer so that a failure cannot leave old fields to be read as new ones.
  // The result of this method is always empty: callers find the answer in EpsonResposta.
  EpsonResposta.SetResposta("");
  ComandoEnviado.clear();
  RespostaComando.clear();
  if (UsaDLL) {
    EnviaComandoDLL();
    VerificaRetorno();
    return "";
  }

  const std::string frame = EpsonComando.FrameEnvio();
  UltimoTamanhoResposta = 0;
  UltimoByteRecebido = 0;
  const int32_t timeOutAnterior = TimeOut();
  struct Restaura {
    TVozuECFEpson& d;
    int32_t t;
    // Runs on every way out, exceptions included, so a longer time-out for one command never stays
    // in force, and the printer gets its pause even after an error.
    ~Restaura() {
      d.SetTimeOut(t);
      std::this_thread::sleep_for(std::chrono::milliseconds(d.IntervaloAposComando));
    }
  } restaura{*this, timeOutAnterior};
  if (EpsonComando.TimeOut > TimeOut()) SetTimeOut(EpsonComando.TimeOut);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  while (UltimoByteRecebido != STX && UltimoByteRecebido != ACK) {
    try {
      UltimoByteRecebido = 0;
      dev.Limpar();
      if (!TransmiteComando(frame)) continue;
      ComandoEnviado = frame;
      if (dev.HandShake() == vero::devices::TVozuHandShake::hsDTR_DSR) dev.Serial().SetDTR(true);
      if (!dev.Serial().CTS()) dev.Serial().SetRTS(false);
      try {
        // Silence and read errors both become 0, which the test below turns into the "(ACK = 0)"
        // message. Ativar looks for exactly that text before it tries the other speed.
        UltimoByteRecebido = dev.LeByte(TimeOut() * 1000);
      } catch (const std::exception&) {
        UltimoByteRecebido = 0;
      }
      GravaLog("    RX <- ACK = " + std::to_string(UltimoByteRecebido));
      if (UltimoByteRecebido == 0)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (UltimoByteRecebido == NAK)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (NACK)");
      if (UltimoByteRecebido != STX && UltimoByteRecebido != ACK)
        throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(UltimoByteRecebido) + ")");
    } catch (const std::exception& e) {
      dev.Limpar();
      // Yes to the question sends the same frame again, as often as the user agrees; no passes the
      // original exception on.
      if (!DoOnMsgRetentar(std::string(e.what()) +
                               "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                               "experimente desligar a impressora durante 5 seg,\r\n"
                               "liga-la novamente, e repetir a operação...",
                           "LerACK"))
        throw;
    }
  }
  LeResposta();
  VerificaRetorno();
  return "";
}

void TVozuECFEpson::VerificaRetorno() {
  const std::string desc = EpsonResposta.DescRetorno();
  if (!desc.empty()) {
    const std::string erro =
        "Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\nErro: " + EpsonResposta.Retorno + " - " + desc;
    // Lack of paper goes to its own handler and is no error by itself: unless that handler throws,
    // the command counts as done.
    if (EpsonResposta.Retorno == "0304")
      DoOnErrorSemPapel();
    else
      throw EVozuECFSemResposta(erro);
  }
  // A code the table gives no text is success, as "0000" is.
}

void TVozuECFEpson::Ativar() {
  GravaLog("VozuDevice.Ativar");
  UsaDLL = false;
  try {
    if (Device() && Device()->EhPortaHook()) {
      CarregaFuncoesDLL();
      PaginaDeCodigo = 852;
      AbrePortaDLL();
      // Set only after the port is open. AbrePortaDLL uses the flag to decide whether there is
      // still a port to open, and EnviaComando_ECF uses it to choose its route.
      UsaDLL = true;
    } else if (Device() && !Device()->EhPortaSerial())
      throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
    TVozuECFClass::Ativar();
    // Another printer may be on the port this time, so nothing that identifies the last one may
    // survive.
    for (std::string* c : {&CacheSubModelo, &CacheNumVersao, &CacheNumECF, &CacheNumLoja, &CacheCNPJ, &CacheIE,
                           &CacheIM, &CacheCliche, &CacheUsuarioAtual})
      c->clear();
    ZeraCache(true);
    try {
      LerInfoInicial();
    } catch (const std::exception& e) {
      // A printer left at the other speed stays silent; try it once.
      const int32_t baud = Device()->Baud();
      // The speed is changed only when no command has ever been answered, the failure was silence
      // and the speed is one of the two known ones. A printer that answered once, or that answers
      // with an error, is already on the right speed.
      if (!PrimeiroComando || std::string(e.what()).find("(ACK = 0)") == std::string::npos ||
          (baud != 38400 && baud != 115200))
        throw;
      Device()->Desativar();
      Device()->SetBaud(baud == 38400 ? 115200 : 38400);
      Device()->Ativar();
      LerInfoInicial();
    }
  } catch (...) {
    // Whatever fails on the way, the port is not left half open.
    Desativar();
    throw;
  }
}

void TVozuECFEpson::Desativar() {
  if (UsaDLL && Ativo()) {
    try {
      // Has to come before the base class closes, since the test on Ativo would fail afterwards.
      FechaPortaDLL(false);
    } catch (const std::exception&) {
      // the port is given up anyway
    }
  }
  TVozuECFClass::Desativar();
}

void TVozuECFEpson::LerInfoInicial() {
  const auto Inteiro = [](const std::vector<std::string>& p, size_t i, int32_t padrao) {
    if (i >= p.size()) return padrao;
    try {
      size_t fim = 0;
      const int32_t v = std::stoi(p[i], &fim);
      // The whole field must be a number: "48" gives 48, while "48x", an empty field or one too
      // large gives the default.
      return fim == p[i].size() ? v : padrao;
    } catch (const std::exception&) {
      return padrao;
    }
  };
  const auto Campo = [this](size_t i) {
    return i < EpsonResposta.Params.size() ? EpsonResposta.Params[i] : std::string();
  };
  try {
    if (Colunas < 0) {
      EpsonComando.SetComando("0905");
      EnviaComando("");
      // The printer has answered, so Ativar will no longer blame silence on the speed.
      PrimeiroComando = false;
      // Never fewer than 48 columns: an answer of 40 or an unreadable one gives 48. This also ends
      // the "not asked yet" state of -1.
      Colunas = std::max(48, Inteiro(EpsonResposta.Params, 0, 0));
      EpsonComando.SetComando("0585");
      EnviaComando("");
      SetDecimaisQtd(Inteiro(EpsonResposta.Params, 0, DecimaisQtd()));
      SetDecimaisPreco(Inteiro(EpsonResposta.Params, 1, DecimaisPreco()));
      EpsonComando.SetComando("090A");
      EnviaComando("");
      PossuiCheque = Campo(4) == "S";
      PossuiCMC7 = Campo(14) == "S";
    }
    EhFBIII = GetSubModeloECF().find("FBIII") != std::string::npos;
  } catch (const std::exception& e) {
    // The original text stays inside the new message; Ativar still has to find "(ACK = 0)" in it.
    throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr + "\r\n" + e.what());
  }
}

bool TVozuECFEpson::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  if (UsaDLL) return true;
  // The first byte was already taken while waiting for the ACK, so a STX read there is put back in
  // front. Clearing it keeps the next call from adding it twice.
  if (UltimoByteRecebido == STX) {
    Retorno.insert(Retorno.begin(), static_cast<char>(STX));
    UltimoByteRecebido = 0;
  }
  // Noise on the line before the answer would keep it from ever being
  // complete: the answer starts at its STX.
  const size_t stx = Retorno.find(static_cast<char>(STX));
  if (stx != 0 && !Retorno.empty()) {
    GravaLog("   Bytes antes do STX desprezados: " + Retorno.substr(0, stx), true);
    Retorno.erase(0, stx);
    // The known length shrinks with the text, or new bytes would not count as growth in the test
    // below.
    UltimoTamanhoResposta = std::min<int32_t>(UltimoTamanhoResposta, static_cast<int32_t>(Retorno.size()));
  }
  bool completa = Completa(Retorno);
  if (static_cast<int32_t>(Retorno.size()) > UltimoTamanhoResposta) {
    // Any growth starts the waiting time afresh, so a long answer does not run out of time while
    // bytes keep coming.
    TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
    UltimoTamanhoResposta = static_cast<int32_t>(Retorno.size());
  }
  // This packet only comes ahead of the real answer. Once it is cut off the rest is tested again:
  // when nothing else has arrived the text is empty and reading goes on.
  if (completa && Retorno.rfind(kIntermediario, 0) == 0) {
    Retorno.erase(0, kIntermediario.size());
    UltimoTamanhoResposta = static_cast<int32_t>(Retorno.size());
    completa = Completa(Retorno);
    GravaLog(std::string(16, ' ') + "RI" + (completa ? "+" : "-"));
  }
  if (!completa) return false;
  try {
    EpsonResposta.SetResposta(Retorno);
    Device()->EnviaString(std::string(1, static_cast<char>(ACK)));
    // An answer to another command is acknowledged, so that the printer lets go of it, but not
    // used; reading goes on for the right one.
    if (EpsonResposta.Seq != EpsonComando.Seq) {
      GravaLog("   Sequencia de Resposta (" + std::to_string(EpsonResposta.Seq) + ")diferente da enviada (" +
               std::to_string(EpsonComando.Seq) + "). Bloco Desprezado: " + Retorno);
      Retorno.clear();
      return false;
    }
  } catch (const std::exception& e) {
    // A packet that cannot be parsed is answered with NAK. Line and text are emptied first, so a
    // repeated packet is not mixed with the remains of the bad one.
    GravaLog(std::string("   ") + e.what());
    GravaLog("   Pacote Inválido, NACK enviado: " + Retorno);
    Device()->Limpar();
    Device()->EnviaString(std::string(1, static_cast<char>(NAK)));
    Retorno.clear();
    return false;
  }
  return true;
}

std::unique_ptr<TVozuECFClass> CriarECFEpson(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFEpson>(AOwner);
}

}  // namespace vero::fiscal_printer

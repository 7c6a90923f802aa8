// The Bematech driver: construction, activation, the wire protocol and the
// register read.

#include "fiscal_printer/drivers/VozuECFBematech.h"

#include <array>
#include <chrono>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFBematechInterno.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace bematech;

namespace {

// STX opens a frame. ESC or FS is the first byte of the command and selects the dialect. ETX is
// looked for only at the end of answers whose size is not known beforehand.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;

// The index is the bit number in ST1, bit 0 first, so the order must stay: bit 1 is "Cupom aberto"
// and bit 7 "Fim de papel".
constexpr std::array<const char*, 8> kST1 = {
    "Número de parâmetros de CMD inválido", "Cupom aberto", "Comando inexistente",
    "Primeiro dado de CMD não foi ESC (27d)", "Impressora em erro", "Erro no relógio", "Pouco papel",
    "Fim de papel"};
// Indexed by bit number like kST1, but for ST2, where no bit is left out of the error text.
constexpr std::array<const char*, 8> kST2 = {
    "Comando não executado", "CGC/IE do proprietário não programados", "Cancelamento não permitido",
    "Capacidade de alíquotas programáveis lotada", "Alíquota não programada",
    "Erro na Memória RAM CMOS não volátil", "Memória fiscal lotada", "Tipo de parâmetro de CMD inválido"};

std::string Hora() { return FormatDateTime("hh:nn:ss:zzz", Now()); }

// Data bytes and decoding of each register.
struct TRegistrador {
  // Data bytes alone; the two or four status bytes that follow are added by the code that reads
  // the answer.
  int32_t Bytes;
  // True when the bytes hold packed decimal digits, two to a byte, and must be turned into text
  // before use.
  bool BCD;
};

// A register not listed counts as two BCD bytes. The size must match what the printer sends,
// because the status bytes are located by counting past the data: too large a size waits for bytes
// that do not come, too small a one reads data as status.
TRegistrador InfoRegistrador(int n) {
  switch (n) {
    case 0: return {15, false};
    case 2: return {33, false};
    case 3: case 68: return {9, true};
    case 4: case 5: case 22: case 30: case 66: case 77: case 78: case 79: case 80: case 81: case 82:
      return {7, true};
    case 6: case 7: case 27: case 31: case 41: case 54: case 55: case 56: case 67: case 253: return {3, true};
    case 13: return {186, false};
    case 16: case 29: case 70: return {2, false};
    case 17: case 20: case 21: case 28: case 65: case 74: case 75: case 76: case 254: return {1, false};
    case 23: case 26: case 64: case 72: return {6, true};
    case 24: case 73: return {18, true};
    case 25: return {171, true};
    case 32: return {1925, false};
    case 33: return {1550, false};
    case 34: return {600, false};
    case 40: case 42: case 43: case 44: case 58: return {20, false};
    case 47: return {60, true};
    case 48: case 51: return {570, false};
    case 49: return {620, false};
    case 50: return {780, false};
    case 60: return {42, false};
    case 61: return {6, false};
    case 62: case 63: return {10, false};
    default: return {2, true};
  }
}

}  // namespace

// Codes count from 1 while the table counts from 0. Code 0 and codes past the end give nullptr, so
// test the result before building a string from it.
const char* bematech::MensagemST3(int32_t ACodigo) {
  return ACodigo >= 1 && ACodigo <= static_cast<int32_t>(kST3.size()) ? kST3[ACodigo - 1] : nullptr;
}

// ---------------------------------------------------------------- creation

TVozuECFBematech::TVozuECFBematech(TComponent* AOwner)
    : TVozuECFClass(AOwner), fModelosCheque(std::make_unique<vero::devices::TReviRIVModelos>()) {
  // The device may be absent at this point, hence the test; hardware flow control is set here,
  // before activation.
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  ModeloStr = "Bematech";
  RFDID = "BE";
  PaginaDeCodigo = 850;
  IdentificaConsumidorRodape = true;
}

TVozuECFBematech::~TVozuECFBematech() = default;

// ---------------------------------------------------------------- frame

std::string TVozuECFBematech::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  std::string c = cmd;
  // A command that already carries its start byte keeps it. Otherwise the current dialect supplies
  // one, so callers can write the same command for both.
  if (c[0] != ESC && c[0] != FS) c.insert(c.begin(), fProtocoloEstendido ? FS : ESC);
  // The length counts the command with its start byte plus the two sum bytes, but not STX or the
  // length itself. Status request 19 in the ESC dialect has c = 1B 13, n = 4 and sum 2E, so the
  // frame is 02 04 00 1B 13 2E 00 in hexadecimal.
  const size_t n = c.size() + 2;
  uint32_t soma = 0;
  // The bytes are taken as unsigned; where char is signed, accented letters would otherwise lower
  // the sum. Length and sum both go out low byte first.
  for (unsigned char b : c) soma += b;
  std::string r;
  r.reserve(c.size() + 5);
  r += STX;
  r += static_cast<char>(n % 256);
  r += static_cast<char>((n / 256) % 256);
  r += c;
  r += static_cast<char>(soma % 256);
  r += static_cast<char>((soma / 256) % 256);
  return r;
}

// ---------------------------------------------------------------- one command

std::string TVozuECFBematech::EnviaComando_ECF(const std::string& cmd) {
  // Puts fBytesResp back to 0 on every way out, exceptions included, so the size declared for one
  // command is not applied to the next.
  struct ZeraBytesResp {
    int32_t& b;
    ~ZeraBytesResp() { b = 0; }
  } zera{fBytesResp};

  fACK = fST1 = fST2 = fST3 = 0;
  ComandoEnviado.clear();
  RespostaComando.clear();
  fFalhasFimImpressao = 0;
  // Recognises the status request bare or with either start byte. For it an open coupon is an
  // ordinary answer, not an error.
  const bool status19 = cmd == "\x13" || cmd == std::string(1, ESC) + "\x13" || cmd == std::string(1, FS) + "\x13";
  const std::string frame = PreparaCmd(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  int falhas = 0;
  while (!ACKValido(static_cast<uint8_t>(fACK))) {
    try {
      fACK = 0;
      dev.Limpar();
      // A false result goes round the loop again with fACK still 0 and without adding to falhas.
      if (!TransmiteComando(frame)) continue;
      try {
        fACK = dev.LeByte(TimeOut() * 1000);
      } catch (const std::exception&) {
        // A failed read becomes 0, so silence from the printer takes the "não responde" path
        // below.
        fACK = 0;
      }
      GravaLog("   " + Hora() + " RX <- ACK = " + IntToStr(fACK) + " Falha: " + IntToStr(falhas));
      if (fACK == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (fACK == 21)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (ACK = 21)");
      if (!ACKValido(static_cast<uint8_t>(fACK)))
        throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (ACK = " +
                                  IntToStr(fACK) + ")");
    } catch (const EVozuECFSemResposta& e) {
      try {
        // Drops leftover bytes before the next try. A failure here is swallowed so that the error
        // already being handled is the one reported.
        dev.Limpar();
      } catch (...) {
      }
      // The first and second failures are retried silently after 100 ms. From the third on, each
      // failure asks the operator, since the count is not reset, and a refusal rethrows the
      // original error.
      ++falhas;
      if (falhas < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        continue;
      }
      const std::string texto = std::string(e.what()) + "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                "experimente desligar a impressora durante 5 seg,\r\n"
                                "liga-la novamente, e repetir a operação...";
      if (!DoOnMsgRetentar(texto, "LerACK")) throw;
    }
  }

  ComandoEnviado = frame;
  LeResposta();

  // Status bytes; a field the answer is too short for stays 0.
  const std::string& r = RespostaComando;
  // Positions count from 1, so fBytesResp + 1 is the first byte after the data.
  auto byteEm = [&](int32_t APos) -> int32_t {  // 1-based
    return APos >= 1 && APos <= static_cast<int32_t>(r.size()) ? static_cast<uint8_t>(r[APos - 1]) : 0;
  };
  std::string resultado;
  int32_t st3Baixo = 0, st3Alto = 0;
  // With a declared size the data comes first. Register 41 has 3 data bytes: ST1 is byte 4 and ST2
  // byte 5, and in the FS dialect the error code is bytes 6 (low) and 7 (high).
  if (fBytesResp >= 0) {
    fST1 = byteEm(fBytesResp + 1);
    fST2 = byteEm(fBytesResp + 2);
    if (fProtocoloEstendido) {
      st3Baixo = byteEm(fBytesResp + 3);
      st3Alto = byteEm(fBytesResp + 4);
    }
    resultado = r.substr(0, std::min<size_t>(r.size(), static_cast<size_t>(fBytesResp)));
  } else {
    // With a negative size the status bytes come first, then the data, and the last byte is
    // dropped as the terminator. A 10-byte answer in the FS dialect leaves bytes 5 to 9 as data.
    fST1 = byteEm(1);
    fST2 = byteEm(2);
    const size_t inicio = fProtocoloEstendido ? 4 : 2;
    if (fProtocoloEstendido) {
      st3Baixo = byteEm(3);
      st3Alto = byteEm(4);
    }
    if (r.size() > inicio + 1) resultado = r.substr(inicio, r.size() - 1 - inicio);
  }
  if (fProtocoloEstendido) fST3 = st3Alto * 256 + st3Baixo;

  // Low paper raises its event but is not an error, which is why bit 6 is skipped when the error
  // text is built.
  if (BitLigado(fST1, 6)) DoOnMsgPoucoPapel();

  std::string erro;
  // In the FS dialect the text comes from ST3 alone, and only when ST1 or ST2 is not zero. In the
  // ESC dialect each set bit adds its own line.
  if (fProtocoloEstendido) {
    // A code beyond the table is no error.
    if (const char* m = MensagemST3(fST3); m && fST1 + fST2 != 0) erro = std::string(m) + "\r\n";
  } else {
    for (int b = 0; b < 8; ++b) {
      if (BitLigado(fST1, b) && b != 6 && !(b == 1 && status19)) erro += std::string(kST1[b]) + "\r\n";
      if (BitLigado(fST2, b)) erro += std::string(kST2[b]) + "\r\n";
    }
  }
  if (!erro.empty()) {
    erro = "Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\n" + erro;
    // Out of paper goes to its own handler, and if that returns, the data read is still handed
    // back. Other errors raise.
    if (BitLigado(fST1, 7) || fST3 == 11)
      DoOnErrorSemPapel();
    else
      throw EVozuECFSemResposta(erro);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
  }
  return resultado;
}

// Decides whether the answer is complete. It may also lengthen Retorno and move the time limit,
// both of which belong to the caller.
bool TVozuECFBematech::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  const int32_t r = static_cast<int32_t>(Retorno.size());
  // Register 41 therefore needs 5 bytes in the ESC dialect and 7 in the FS dialect.
  if (fBytesResp >= 0) return r >= fBytesResp + (fProtocoloEstendido ? 4 : 2);
  // For an answer of unknown size, a non-zero ST1 or ST2 at the front ends the reading at once,
  // without waiting for a terminator.
  if (r >= 2 && !(Retorno[0] == 0 && Retorno[1] == 0)) return true;
  // ETX can also occur as a data byte, so finding one among the last six bytes is only a hint. The
  // answer ends when a further second brings nothing; otherwise the new bytes are appended, the
  // limit is renewed and the test runs again.
  const size_t desde = Retorno.size() > 6 ? Retorno.size() - 6 : 0;
  if (Retorno.find(ETX, desde) == std::string::npos) return false;
  std::string mais;
  try {
    mais = Device()->LeString(1000);
  } catch (const std::exception&) {
    mais.clear();
  }
  if (mais.empty()) return true;
  Retorno += mais;
  TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
  return false;
}

// Sends its status request straight through the device instead of through EnviaComando, so fACK,
// the status fields and RespostaComando of the command in progress stay as they are.
bool TVozuECFBematech::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  bool resultado = false;
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    GravaLog("   " + Hora() + " VerificaFimImpressao: ECF fora de linha");
  } else {
    int32_t b = 0;
    try {
      GravaLog("   " + Hora() + " VerificaFimImpressao: Pedindo o Status (19)");
      const std::string frame = PreparaCmd("\x13");
      Device()->Limpar();
      Device()->EnviaString(frame);
      b = Device()->LeByte(1500);
      if (!ACKValido(static_cast<uint8_t>(b))) throw EVozuECFErro("ACK não válido");
      GravaLog("   " + Hora() + " VerificaFimImpressao: ACK = " + IntToStr(b) + ", OK... Aguardando ST1 e ST2");
      // A valid ACK shows the printer is alive, so the deadline is renewed and the failures
      // forgotten even before the two status bytes arrive.
      TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
      fFalhasFimImpressao = 0;
      const std::string st = Device()->LeString(2000, 2);
      resultado = st.size() == 2;
    } catch (const std::exception& e) {
      // b is still 0 when the read itself failed. Failures count only while no valid ACK came and
      // the command has an answer of unknown size.
      if (!ACKValido(static_cast<uint8_t>(b)) && fBytesResp < 0) ++fFalhasFimImpressao;
      GravaLog("   " + Hora() + " VerificaFimImpressao: ACK = " + IntToStr(b) +
               " - Falhas = " + IntToStr(fFalhasFimImpressao) + " - Erro: " + NomeExcecao(e) + " " + e.what());
    }
  }
  // Raised outside the try block above, which would otherwise swallow it. The eleventh failure in
  // a row gives up.
  if (fFalhasFimImpressao > 10)
    throw EVozuECFSemResposta("VerificaFimImpressao: Impressora " + ModeloStr + " não está em linha");
  return resultado;
}

// ---------------------------------------------------------------- register read

std::string TVozuECFBematech::RetornaInfoECF(const std::string& Registrador) {
  // Folds the number into 0 to 255: "300" becomes 44, "-1" becomes 255, and text that is not a
  // number becomes 0.
  const int n = ((StrToIntDef(Trim(Registrador), 0) % 256) + 256) % 256;
  const TRegistrador info = InfoRegistrador(n);
  // Must be set just before sending, because EnviaComando_ECF uses it and resets it.
  fBytesResp = info.Bytes;
  std::string r = EnviaComando(std::string("#") + static_cast<char>(n));
  if (info.BCD) r = Trim(vero::foundation::BcdToAsc(r));
  return r;
}

std::string TVozuECFBematech::Comando(const std::string& cmd, int32_t ABytesResp, int32_t ATimeOut) {
  fBytesResp = ABytesResp;
  return ATimeOut > 0 ? EnviaComando(cmd, ATimeOut) : EnviaComando(cmd);
}


// ---------------------------------------------------------------- activation

void TVozuECFBematech::Ativar() {
  if (Ativo()) return;
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  // Values read in an earlier activation are forgotten, since the port may now lead to another
  // printer.
  fNumVersaoCache.clear();
  fNumECFCache.clear();
  fNumLojaCache.clear();
  fNumCROCache.clear();
  fSubModeloCache.clear();
  MFD = false;
  Termica = false;
  fArredondaCache = ' ';
  fFPGPendente.clear();
  fTotalizadoresCache.clear();
  fCNFPendente.clear();
  fNumCOOInicialCache.clear();
  fValorNaoFiscalPendente = 0;
  fPropCache.clear();
  try {
    // The FS dialect is tried first with the retry question off, so an older printer does not
    // trouble the operator. Any failure switches to ESC, where the question is allowed again.
    fProtocoloEstendido = true;
    try {
      SemReTentar([&] { return EnviaComando("\x13"); });
    } catch (const std::exception&) {
      fProtocoloEstendido = false;
      EnviaComando("\x13");
    }
    if (!ACKValido(static_cast<uint8_t>(fACK)))
      throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
    // The version comes first because it settles fProtocoloEstendido, MFD and Termica. A failure
    // in any of these reads deactivates the driver again.
    GetNumVersao();
    GetProp();
    if (GetNumSerie().rfind("5708", 0) == 0) Colunas = 40;
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFBematech::GetNumVersao() {
  if (fNumVersaoCache.empty()) {
    SemReTentar([&] {
      try {
        // A readable register 41 marks the extended printer; when it fails, register 1 supplies
        // the version instead. A failure of register 60 alone keeps the version and leaves the
        // model flags as they were.
        fNumVersaoCache = Trim(RetornaInfoECF("41"));
        fProtocoloEstendido = true;
        try {
          const std::string s = Trim(RetornaInfoECF("60"));
          // Takes up to 20 characters from the 16th on; a shorter text gives an empty submodel.
          fSubModeloCache = s.size() >= 16 ? s.substr(15, 20) : "";
          Termica = s.find("TH ") != std::string::npos || s.find("VIRTUAL ") != std::string::npos;
          MFD = Termica;
        } catch (const std::exception&) {
        }
      } catch (const std::exception&) {
        MFD = false;
        fNumVersaoCache = Trim(RetornaInfoECF("1"));
      }
      return 0;
    });
  }
  return fNumVersaoCache;
}

// While inactive it answers "1" without sending anything. Otherwise the user number is reduced to
// plain digits, "0003" to "3", with 1 for text that is not a number.
std::string TVozuECFBematech::GetProp() {
  if (!Ativo()) return "1";
  if (fPropCache.empty()) fPropCache = IntToStr(StrToIntDef(Trim(GetUsuarioAtual()), 1));
  return fPropCache;
}

std::string TVozuECFBematech::TraduzirTag(const std::string& ATag) { return BematechTraduzirTag(ATag); }
std::string TVozuECFBematech::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  return BematechTraduzirTagBloco(ATag, Conteudo, *this);
}

std::unique_ptr<TVozuECFClass> CriarECFBematech(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFBematech>(AOwner);
}

}  // namespace vero::fiscal_printer

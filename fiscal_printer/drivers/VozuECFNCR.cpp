// The NCR driver: construction, activation, the packet and answer classes,
// the synchronisation and the exchange with its acknowledgement and status
// polling.

#include "fiscal_printer/drivers/VozuECFNCR.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "devices/transport/VozuDeviceSerial.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/drivers/VozuECFNCRInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

constexpr char SOH = 0x01;
constexpr uint8_t ENQ = 0x05;
constexpr uint8_t ACK = 0x06;
constexpr uint8_t WAK = 0x11;
constexpr uint8_t NAK = 0x15;
constexpr uint8_t SYN = 0x16;
constexpr char CAN = 0x18;
constexpr int kEsperaOcupada = 1000;  // ms after a WAK
const char* const kDicaCabos =
    "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
    "experimente desligar a impressora durante 5 seg,\r\n"
    "liga-la novamente, e repetir a operação...";

struct TLarguras {
  uint8_t Cmd;
  TVozuPosParam Larguras;
};
const TLarguras kLarguras[] = {
    {1, {20, 1, 20, 7, 20, 19, 6, 6, 1}},
    {3, {3, 20, 20, 20, 18, 6, 6, 1}},
    {7, {3}},
    {12, {6, 6, 1}},
    {15, {4}},
    {60, {1, 6, 6, 6, 1, 4, 6, 3, 18, 6}},
    {63, {1}},
    {64, {2, 2, 4, 1, 1}},
    {65, {1, 6}},
    {66, {1, 1, 1}},
    {67, {1}},
    {68, {1}},
    {69, {18}},
    {70, {18}},
    {71, {18}},
    {72, {18, 18}},
    {74, {18, 4, 4, 4, 4}},
    {76, {6, 18}},
    {160, {2}},
    {161, {4, 6, 6, 1}},
    {162, {15, 6, 6, 1}},
    {163, {2}},
    {165, {2}},
    {166, {1, 15, 6, 6, 1}},
    {167, {2}},
    {169, {2}},
    {187, {3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 4}},
    {189, {2, 2, 2, 6, 6, 1}},
    {220, {6}},
    {221, {6}},
    {224, {4, 4, 4}},
    {225, {2, 2, 1, 2, 18}},
    {226, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
};

void Espera(int AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }

std::string Tres(int v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

}  // namespace

// ---------------------------------------------------------------- free routines

std::string CharToBin(const std::string& ATexto) {
  const unsigned char c = ATexto.empty() ? 0 : static_cast<unsigned char>(ATexto[0]);
  std::string r(8, '0');
  for (int i = 0; i < 8; ++i)
    if (c & (0x80 >> i)) r[static_cast<size_t>(i)] = '1';
  return r;
}

char CalcCheckSum(const std::string& ATexto) {
  uint32_t soma = 0;
  for (unsigned char c : ATexto) soma += c;
  return static_cast<char>(soma % 256);
}

TVozuPosParam NCRLarguras(uint8_t ACmd) {
  for (const auto& l : kLarguras)
    if (l.Cmd == ACmd) return l.Larguras;
  return {};
}

// ---------------------------------------------------------------- command

void TVozuECFNCRComando::SetComando(const std::string& AComando) {
  Seq = Seq == 255 ? 1 : static_cast<uint8_t>(Seq + 1);
  Params.clear();
  TimeOut = 0;
  Comando = AComando;
}

void TVozuECFNCRComando::AddParam(const std::string& AParam) { Params.push_back(AParam); }

std::string TVozuECFNCRComando::GetPacoteEnvio() const {
  int cmd = -1;
  if (!TryStrToInt(Comando, cmd) || cmd < 0 || cmd > 255)
    throw EVozuECFCMDInvalido("Comando inválido: " + Comando);
  std::string bloco;
  for (const auto& p : Params) bloco += p + "\\";
  // The length travels in one byte: a longer block would be cut by the
  // printer, so it is refused here.
  if (bloco.size() > 255)
    throw EVozuECFCMDInvalido("Parâmetros do comando " + Comando + " excedem 255 bytes (" +
                              std::to_string(bloco.size()) + ")");
  std::string corpo;
  corpo += static_cast<char>(Seq);
  corpo += static_cast<char>(cmd);
  corpo += static_cast<char>(bloco.size());
  corpo += bloco;
  return std::string(1, SOH) + corpo + CalcCheckSum(corpo);
}

// ---------------------------------------------------------------- answer

void TVozuECFNCRResposta::SetResposta(const std::string& AResposta) {
  Params.clear();
  Seq = 0;
  CMD = 0;
  CodRetorno.clear();
  CheckSum.clear();
  PosParam.clear();
  fResposta.clear();
  if (AResposta.empty()) return;
  fResposta = AResposta;
  if (AResposta[0] != SOH && AResposta[0] != CAN)
    throw EVozuECFErro("Resposta inválida. Não inicia com SOH (01) ou CAN (24) ");
  if (AResposta[0] == CAN) {
    if (AResposta.size() < 5) throw EVozuECFErro("Resposta inválida. CAN sem classe e código de erro.");
    CodRetorno = AResposta.substr(3, 2);
    return;
  }
  if (AResposta.size() < 6) throw EVozuECFErro("Resposta inválida. Resposta curta demais.");
  const std::string soma(1, AResposta.back());
  const std::string corpo = AResposta.substr(1, AResposta.size() - 2);
  // The bytes are written out (\xNN): a raw NUL would cut the message.
  if (CalcCheckSum(corpo) != soma[0])
    throw EVozuECFErro(vero::foundation::BinaryStringToString(corpo) + " | " +
                       vero::foundation::BinaryStringToString(AResposta) +
                       "Resposta inválida. CheckSum da Resposta não está correto.");
  const size_t len = static_cast<size_t>(static_cast<unsigned char>(AResposta[3])) * 256 +
                     static_cast<unsigned char>(AResposta[4]);
  if (AResposta.size() < len + 6) throw EVozuECFErro("Resposta inválida. Resposta curta demais.");
  CheckSum = soma;
  Seq = static_cast<uint8_t>(AResposta[1]);
  CMD = static_cast<uint8_t>(AResposta[2]);
  std::string bloco = AResposta.substr(5, len);
  PosParam = NCRLarguras(CMD);
  for (uint8_t w : PosParam) {
    Params.push_back(bloco.substr(0, w));
    bloco.erase(0, std::min<size_t>(w, bloco.size()));
  }
}

std::string TVozuECFNCRResposta::Dados() const {
  if (fResposta.size() < 6 || fResposta[0] != SOH) return "";
  const size_t len = static_cast<size_t>(static_cast<unsigned char>(fResposta[3])) * 256 +
                     static_cast<unsigned char>(fResposta[4]);
  return fResposta.substr(5, len);
}

std::string TVozuECFNCRResposta::GetDescRetorno() const {
  if (CodRetorno.size() < 2) return "";
  return NCRDescricaoErro(static_cast<uint8_t>(CodRetorno[0]), static_cast<uint8_t>(CodRetorno[1]));
}

const std::string& TVozuECFNCRResposta::Campo(int AIndice) const {
  // A field cut from a short block is short or empty; one the command's
  // layout does not have is not there at all.
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= Params.size())
    throw EVozuECFErro("Resposta inválida. Campo " + std::to_string(AIndice) + " ausente na resposta do comando " +
                       std::to_string(CMD));
  return Params[static_cast<size_t>(AIndice)];
}

// ---------------------------------------------------------------- driver

TVozuECFNCR::TVozuECFNCR(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) {
    Device()->SetBaud(115200);
    Device()->SetParity(vero::devices::TVozuSerialParity::pNone);
    Device()->SetStop(vero::devices::TVozuSerialStop::s1);
    Device()->SetData(8);
    Device()->SetHandShake(vero::devices::TVozuHandShake::hsNenhum);
  }
  SetDecimaisQtd(3);
  SetDecimaisPreco(2);
  ModeloStr = "NCR 7167/7197";
  MFD = true;
  Termica = true;
  IdentificaConsumidorRodape = true;
  LimpaCaches();
}

TVozuECFNCR::~TVozuECFNCR() = default;

void TVozuECFNCR::LimpaCaches() {
  fCacheNumLoja.clear();
  fCacheCNPJ.clear();
  fCacheIE.clear();
  fCacheHorarioVerao.clear();
  fPossuiCheque = false;
  fPossuiCMC7 = false;
}

void TVozuECFNCR::Envia(const std::string& ACmd, std::initializer_list<std::string> AParams, int32_t ATimeOut) {
  NCRComando.SetComando(ACmd);
  for (const auto& p : AParams) NCRComando.AddParam(p);
  if (ATimeOut > 0) NCRComando.TimeOut = ATimeOut;
  EnviaComando("");
}

void TVozuECFNCR::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  LimpaCaches();
  try {
    Sincroniza();
    Envia("63");
    if (NCRResposta.Campo(0) != "0") throw EVozuECFErro("Modo de intervenção técnica");
    Envia("187");
    int colunas = 0;
    Colunas = TryStrToInt(NCRResposta.Campo(11), colunas) ? colunas : 48;
    fPossuiCheque = NCRResposta.Campo(2) == "1";
    fPossuiCMC7 = NCRResposta.Campo(5) == "1";
  } catch (const std::exception&) {
    try {
      Desativar();
    } catch (...) {
    }
    throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  }
}

void TVozuECFNCR::Sincroniza() {
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  for (;;) {
    try {
      dev.Limpar();
      dev.EnviaString(std::string(1, static_cast<char>(SYN)));
      int b = 0;
      try {
        b = dev.LeByte(200);
      } catch (const std::exception&) {
        b = 0;
      }
      if (b == SYN) {
        try {
          NCRComando.Seq = dev.LeByte(200);
        } catch (const std::exception&) {
        }
        return;
      }
      if (b == WAK) {
        Espera(kEsperaOcupada);
        continue;
      }
      throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde ");
    } catch (const EVozuECFSemResposta& e) {
      try {
        dev.Limpar();
      } catch (...) {
      }
      if (!DoOnMsgRetentar(std::string(e.what()) + kDicaCabos, "Sincronismo")) throw;
    }
  }
}

std::string TVozuECFNCR::EnviaComando_ECF(const std::string&) {
  const std::string pacote = NCRComando.GetPacoteEnvio();
  ComandoEnviado.clear();
  RespostaComando.clear();
  std::string erro;
  NCRResposta.SetResposta("");

  struct Restaura {
    TVozuECFNCR& d;
    int32_t t;
    ~Restaura() { d.SetTimeOut(t); }
  } restaura{*this, TimeOut()};
  if (NCRComando.TimeOut > TimeOut()) SetTimeOut(NCRComando.TimeOut);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().SetDTR(false);
  dev.Serial().SetRTS(false);
  dev.Serial().DeadlockTimeout = 2000;

  int ack = 0;
  while (ack != ACK) {
    try {
      dev.Limpar();
      if (!TransmiteComando(pacote)) continue;
      try {
        ack = dev.LeByte(2000);
      } catch (const std::exception&) {
        ack = 0;
      }
      if (ack == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (ack == NAK)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (NAK)");
      if (ack == WAK) {
        Espera(kEsperaOcupada);
        continue;
      }
      if (ack != ACK)
        throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(ack) + ")");
    } catch (const EVozuECFSemResposta& e) {
      ack = 0;
      try {
        dev.Limpar();
      } catch (...) {
      }
      if (!DoOnMsgRetentar(std::string(e.what()) + kDicaCabos, "LerACK")) throw;
    }
  }
  ComandoEnviado = pacote;
  Espera(100);

  for (;;) {
    dev.EnviaString(std::string(1, static_cast<char>(ENQ)));
    LeResposta();  // a time-out leaves as it is
    try {
      const int b = RespostaComando.empty() ? 0 : static_cast<unsigned char>(RespostaComando[0]);
      if (b == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (SOH = 0)");
      if (b == NAK) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (NAK)");
      if (b == WAK) {
        Espera(kEsperaOcupada);
        continue;
      }
      if (b == static_cast<unsigned char>(CAN)) {
        NCRResposta.SetResposta(RespostaComando);
        const auto classe = static_cast<unsigned char>(NCRResposta.CodRetorno[0]);
        const auto codigo = static_cast<unsigned char>(NCRResposta.CodRetorno[1]);
        erro = "Erro: " + Tres(classe) + "/" + Tres(codigo) + " - " + NCRResposta.GetDescRetorno();
        break;
      }
      if (b != static_cast<unsigned char>(SOH))
        throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (SOH = " +
                                  std::to_string(b) + ")");
      NCRResposta.SetResposta(RespostaComando);
      if (NCRResposta.Seq != NCRComando.Seq) throw EVozuECFErro("Sequencia de Resposta diferente da enviada");
      break;
    } catch (const std::exception& e) {
      erro = e.what();
      break;
    }
  }
  if (!erro.empty()) throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\n\n" + erro);
  Espera(IntervaloAposComando);
  return "";
}

bool TVozuECFNCR::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  if (Retorno.empty()) return false;
  const auto b = static_cast<unsigned char>(Retorno[0]);
  if (b == WAK) return true;
  // An error answer is whole once its class and code have come.
  if (Retorno[0] == CAN) return Retorno.size() >= 5;
  if (Retorno.size() < 5 || Retorno[0] != SOH) {
    // Anything else is judged by its first byte.
    return Retorno[0] != SOH;
  }
  const size_t len = std::stoul(CharToBin(Retorno.substr(3, 1)) + CharToBin(Retorno.substr(4, 1)), nullptr, 2);
  return Retorno.size() >= len + 6;
}

std::unique_ptr<TVozuECFClass> CriarECFNCR(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFNCR>(AOwner);
}

}  // namespace vero::fiscal_printer

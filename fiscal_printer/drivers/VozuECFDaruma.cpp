// The Daruma driver: construction, the frames, the command cycle with its
// error decoding and retry, model detection, activation and the register
// read; the tag translators and the reason texts of the ESC/ECF answers.

#include "fiscal_printer/drivers/VozuECFDaruma.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;

namespace {

void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct TModelo {
  const char* Codigo;
  uint8_t Indice;
  const char* Nome;
};
constexpr TModelo kModelosMFD[] = {
    {"010053", 3, "FS-600"},  {"010054", 4, "FS-2100T"}, {"010058", 5, "FS-600 USB"}, {"010059", 6, "FS-700L"},
    {"010060", 7, "FS-700H"}, {"010061", 8, "FS-700M"},  {"010063", 9, "MACH1"},      {"010064", 10, "MACH2"},
    {"010062", 11, "MACH3"},
};

// The decimal number of a field, 0 when it is none (the error fields).
int32_t CodigoDe(const std::string& s) { return StrToIntDef(s, 0); }

}  // namespace

// ---------------------------------------------------------------- free functions

std::string DescricaoRetornoDaruma(uint8_t, uint8_t Byte2) {
  const auto it = kRetornoEscECF.find(Byte2);
  return it != kRetornoEscECF.end() ? it->second : "Erro não catalogado!";
}

std::string DarumaTraduzirTag(const std::string& ATag) {
  static const std::map<std::string, std::string> kTags = {
      {"<e>", "\x1bW\x01"},  {"</e>", std::string("\x1bW\x00", 3)}, {"<n>", "\x1bG\x01"},
      {"</n>", std::string("\x1bG\x00", 3)}, {"<s>", "\x1b-\x01"},  {"</s>", std::string("\x1b-\x00", 3)},
      {"<c>", "\x1b\x0f"},   {"</c>", "\x12"},
  };
  const auto it = kTags.find(ATag);
  return it != kTags.end() ? it->second : "";
}

std::string DarumaTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& ADriver) {
  static const std::map<std::string, uint8_t> kBarras = {
      {"<ean13>", 1}, {"<ean8>", 2},    {"<std>", 3}, {"<inter>", 4},  {"<code128>", 5}, {"<code39>", 6},
      {"<code93>", 7}, {"<upca>", 8},   {"<codabar>", 9}, {"<msi>", 10}, {"<code11>", 11},
  };
  const auto it = kBarras.find(ATag);
  if (it == kBarras.end()) return Conteudo;
  const EcfOwner* dono = ECFDoDriver(&ADriver);
  const bool escECF = dono && dono->Modelo() == TVozuECFModelo::ecfEscECF;
  const TVozuECFConfigBarras& cfg = ADriver.GetConfigBarras();
  const int largura = std::clamp(cfg.LarguraLinha, 2, 5);
  const int altura = cfg.Altura == 0 ? (escECF ? 50 : 5) : std::clamp(cfg.Altura, 5, 99);
  const int mostrar = cfg.MostrarCodigo ? 1 : 0;
  std::string r = "\x1b" "b";
  if (escECF) {
    r += static_cast<char>(it->second);
    r += static_cast<char>(largura);
    r += static_cast<char>(altura);
    r += static_cast<char>(mostrar);
    r += Conteudo;
    r += std::string("\x00\x16\x12", 3);
  } else {
    r += vero::foundation::IntToStrZero(it->second, 2) + IntToStr(largura) + vero::foundation::IntToStrZero(altura, 2) +
         vero::foundation::IntToStrZero(mostrar, 2) + Conteudo;
    r += '\0';
  }
  return r;
}

// ---------------------------------------------------------------- creation

TVozuECFDaruma::TVozuECFDaruma(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  auto z = [](const char* s, size_t n) { return std::string(s, n); };
  fComandosRemover = {z("\x00", 1), "\x03",         "\x0e",         "\x0f",         "\x12",
                      "\x14",       "\x16",         "\x1b\x0e",     "\x1b\x0f",     "\x1bW0",
                      "\x1bW1",     "\x1bG0",       "\x1bG1",       z("\x1b" "E\x00", 3), "\x1b" "E\x01",
                      z("\x1b-\x00", 3), "\x1b-\x01", z("\x1b.\x00", 3), "\x1b.\x01", z("\x1b*\x00", 3),
                      "\x1b*\x01",  "\x1b\x40\x18", "\x1b\x40"};
  ZeraDadosPagamento();
  ModeloStr = "Daruma";
  RFDID = "DR";
  PaginaDeCodigo = 28591;
  IdentificaConsumidorRodape = true;
}

TVozuECFDaruma::~TVozuECFDaruma() = default;

void TVozuECFDaruma::ZeraDadosPagamento() {
  fSaldoAPagar = -987654.0;
  fEmPagamento = false;
  fRegistradoresCache.clear();
}

bool TVozuECFDaruma::CaminhoFS345() const {
  return !MFD && fVersaoFirmware != "2000" && StrToIntDef(fVersaoFirmware, -1) >= 345;
}

// 1-based positional read; bounds-checked so that a short answer raises
// instead of reading past its end.
std::string TVozuECFDaruma::PosicaoEm(const std::string& ATexto, int APos, int ATam) const {
  if (APos < 1 || static_cast<size_t>(APos - 1 + ATam) > ATexto.size())
    throw EVozuECFSemResposta("Resposta curta da impressora " + ModeloStr + ": " + IntToStr(ATexto.size()) +
                              " caracteres, esperados " + IntToStr(APos - 1 + ATam));
  return ATexto.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATam));
}

// ---------------------------------------------------------------- frame and answer

std::string TVozuECFDaruma::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  const bool fs = cmd[0] == FS;
  if (fs || (cmd.size() >= 2 && cmd[0] == GS && cmd[1] == 0x06)) {
    uint8_t x = 0;
    for (unsigned char c : cmd) x ^= c;
    std::string r = cmd + static_cast<char>(x);
    if (fs && (x == 0x1B || x == 0x1C || x == 0x1D)) r += '\0';
    return r;
  }
  return cmd + CR;
}

std::string TVozuECFDaruma::LimpaRetorno(const std::string& ARetorno) {
  size_t p = ARetorno.find(':');
  if (p == std::string::npos) return "";
  while (p + 1 < ARetorno.size() && ARetorno[p + 1] == ':') ++p;
  const size_t cr = ARetorno.rfind(CR);
  if (cr == std::string::npos || cr <= p) return "";
  return ARetorno.substr(p);
}

std::string TVozuECFDaruma::ErroEstendidoTexto(int32_t ACodigo) {
  const auto it = kEstendido.find(ACodigo);
  return it != kEstendido.end() ? it->second : "Erro não documentado";
}

std::string TVozuECFDaruma::MensagemErro(int32_t ACodigo) {
  if (ACodigo == 0 || ACodigo == 21) return "";
  const auto it = ACodigo < 85 ? kStatus.find(ACodigo) : kStatus.end();
  if (it != kStatus.end()) return it->second;
  return "Erro retornado pelo ECF: " + vero::foundation::IntToStrZero(ACodigo, 2);
}

void TVozuECFDaruma::ValidaIndiceBMP(int32_t& AIndiceBMP, const std::string& ATexto) {
  if (AIndiceBMP > 5) throw EVozuECFErro("Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum.");
  if (AIndiceBMP > 0 && TemTagCodBarras(ATexto)) AIndiceBMP = 0;
}

// ---------------------------------------------------------------- command cycle

std::string TVozuECFDaruma::EnviaComando_ECF_Daruma(const std::string& cmd) {
  struct FimLeitura {
    bool& l;
    ~FimLeitura() { l = false; }
  } fim{fLendoSerial};

  std::string resultado;
  fErro = fErroEstendido = fAviso = 0;
  ComandoEnviado.clear();
  RespostaComando.clear();
  const std::string frame = PreparaCmd(cmd);
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  while (ComandoEnviado.empty()) {
    dev.Limpar();
    if (TransmiteComando(frame)) ComandoEnviado = frame;
  }
  LeResposta();
  try {
    dev.Limpar();
  } catch (...) {
  }
  resultado = LimpaRetorno(RespostaComando);
  RespostaComando = resultado;

  auto campo = [&](size_t APos, size_t ATam) {  // 1-based; a short answer gives what is there
    return APos - 1 < resultado.size() ? resultado.substr(APos - 1, ATam) : std::string();
  };
  if (resultado.rfind(":E", 0) == 0) fErro = CodigoDe(campo(3, 2));
  if (fVersaoFirmware == "2000" && campo(3, 2) != "00") fErro = CodigoDe(campo(3, 2));
  if (frame.size() > 2 && frame[0] == FS && frame[1] != 'R') {
    fErro = CodigoDe(campo(2, 2));
    fErroEstendido = CodigoDe(campo(4, 3));
    fAviso = CodigoDe(campo(7, 2));
  }
  if (fVersaoFirmware == "2000" && fErro == 8) fErro = 0;

  std::string msg = MensagemErro(fErro);
  if (fErro == 21 || ((fAviso & 1) && msg.empty())) DoOnMsgPoucoPapel();
  if (!msg.empty()) {
    msg = "Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\n" + msg;
    if (fErroEstendido != 0)
      msg += "\r\nErro estendido (" + vero::foundation::IntToStrZero(fErroEstendido, 3) + " -> " +
             ErroEstendidoTexto(fErroEstendido) + ")";
    if (fErro == 50 || fErroEstendido == 72) {
      DoOnErrorSemPapel();
      return resultado;
    }
    throw EVozuECFSemResposta(msg);
  }
  Pausa(IntervaloAposComando);
  return resultado;
}

std::string TVozuECFDaruma::EnviaComando_ECF(const std::string& cmd) {
  std::string resultado;
  for (int tentativa = 1; tentativa <= 10; ++tentativa) {
    try {
      return EnviaComando_ECF_Daruma(cmd);
    } catch (const std::exception&) {
      resultado = RespostaComando;
      GravaLog("Daruma: Falha no Envio do CMD. Tentativa: " + IntToStr(tentativa) + " - Erro: " + IntToStr(fErro) +
               " - Estendido: " + IntToStr(fErroEstendido) + " -> " + ErroEstendidoTexto(fErroEstendido) +
               " Cod.Aviso: " + IntToStr(fAviso));
      if (!(fAviso == 40 || fErro == 35 || fErro == 99)) throw;
      GravaLog("        Tentando novamente");
      Pausa(100);
    }
  }
  return resultado;
}

bool TVozuECFDaruma::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  if (Retorno.empty() || Device()->BytesParaLer() > 0) return false;
  if (fLendoSerial) {
    const size_t desde = Retorno.size() > 5 ? Retorno.size() - 5 : 0;
    return Retorno.find("\xff\r", desde) != std::string::npos;
  }
  return !LimpaRetorno(Retorno).empty();
}

bool TVozuECFDaruma::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  if (!EmLinha(1)) {
    Pausa(100);
    return false;
  }
  const std::string consulta = FS2000() ? "\x1d\x05" : MFD ? "\x1d\x06" : "\x1d\xff";
  vero::devices::TVozuDevice& dev = *Device();
  try {
    Pausa(100);
    dev.Limpar();
    dev.EnviaString(PreparaCmd(consulta));
  } catch (const std::exception&) {
  }
  std::string resposta;
  auto limite = TVozuECFRelogio::now();
  int vazias = 0;
  while (vazias < 6 && !VerificaFimLeitura(resposta, limite)) {
    std::string parte;
    try {
      parte = dev.LeString(200);
    } catch (const std::exception&) {
      parte.clear();
    }
    if (parte.empty() && dev.BytesParaLer() == 0) {
      ++vazias;
      Pausa(50);
    }
    resposta += parte;
  }
  resposta = LimpaRetorno(resposta);
  try {
    dev.Limpar();
  } catch (...) {
  }
  if (resposta.empty()) return false;
  TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
  const size_t pos = FS2000() ? 6 : MFD ? 7 : 9;
  if (resposta.size() < pos) return false;
  const int d = Hexa(resposta[pos - 1]);
  if (d < 0) return false;
  return FS2000() ? (d & 1) != 0 : (d & 1) == 0;
}

// ---------------------------------------------------------------- registers

std::string TVozuECFDaruma::RetornaInfoECF(const std::string& Registrador) {
  std::string resultado;
  if (!MFD) return resultado;
  const int n = StrToIntDef(Trim(Registrador), 0);
  if (n < 1 || n > 578)
    throw EVozuECFErro("Não existe nenhum Informação com o Registrador: " + Registrador + "(" +
                               IntToStr(n) + ")");
  const std::string codigo = vero::foundation::IntToStrZero(n, 3);
  const std::string eco = std::string(":") + '\xc8' + codigo;
  for (int tentativa = 1; tentativa <= 3; ++tentativa) {
    resultado = EnviaComando(std::string(1, FS) + "R" + '\xc8' + codigo);
    if (resultado.compare(0, 5, eco) == 0) {
      std::string r = resultado.size() > 6 ? resultado.substr(5, resultado.size() - 6) : "";
      for (char& c : r)
        if (c == '\0') c = ' ';
      size_t i = 0, j = r.size();
      while (i < j && static_cast<unsigned char>(r[i]) <= ' ') ++i;
      while (j > i && static_cast<unsigned char>(r[j - 1]) <= ' ') --j;
      return r.substr(i, j - i);
    }
    if (tentativa < 3) Pausa(200);
  }
  return resultado;
}

std::string TVozuECFDaruma::GetRet244() {
  if (fRegistradoresCache.empty()) {
    fRegistradoresCache = EnviaComando(std::string(1, ESC) + '\xf4');
    if (fRegistradoresCache.compare(0, 3, std::string(":") + ESC + '\xf4') != 0) fRegistradoresCache.clear();
  }
  return fRegistradoresCache;
}

// ---------------------------------------------------------------- detection and activation

std::string TVozuECFDaruma::GetNumVersao() {
  if (!fVersaoFirmware.empty()) return fVersaoFirmware;
  const bool reTentar = ReTentar;
  const int32_t timeOut = TimeOut();
  try {
    SetTimeOut(1);
    ReTentar = false;
    const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc8' + "082");
    const std::string codigo = r.size() > 5 ? r.substr(5, 6) : "";
    fSubModelo.clear();
    for (const auto& m : kModelosMFD)
      if (codigo == m.Codigo) {
        fModeloDaruma = m.Indice;
        fSubModelo = m.Nome;
      }
    MFD = true;
    Termica = true;
    ReTentar = reTentar;
    SetTimeOut(timeOut);
  } catch (const std::exception&) {
    ReTentar = reTentar;
    MFD = false;
    Termica = false;
    SetTimeOut(1);
    std::string r;
    try {
      r = EnviaComando(std::string(1, ESC) + '\xc3').substr(0, 6);
    } catch (...) {
      SetTimeOut(timeOut);
      throw;
    }
    SetTimeOut(timeOut);
    if (r == ":10043") {
      fModeloDaruma = 1, fSubModelo = "FS-345", fVersaoFirmware = "345";
    } else if (r == ":10033") {
      fModeloDaruma = 0, fSubModelo = "FS-315", fVersaoFirmware = "315";
    } else if (r == ":10004") {
      fModeloDaruma = 2, fSubModelo = "FS-2000", fVersaoFirmware = "2000";
    } else {
      fVersaoFirmware = r.size() >= 2 ? r.substr(1, r.size() - 2) : "";
      fModeloDaruma = 12;
      fSubModelo.clear();
    }
  }
  if (MFD) {
    fVersaoFirmware = RetornaInfoECF("83");
    TVozuECFClass::SetDecimaisQtd(3);
    TVozuECFClass::SetDecimaisPreco(2);
    const std::string dec = RetornaInfoECF("139");
    if (dec.size() >= 1 && dec[0] >= '0' && dec[0] <= '9') TVozuECFClass::SetDecimaisQtd(dec[0] - '0');
    if (dec.size() >= 2 && dec[1] >= '0' && dec[1] <= '9') TVozuECFClass::SetDecimaisPreco(dec[1] - '0');
  }
  return fVersaoFirmware;
}

void TVozuECFDaruma::Ativar() {
  if (Ativo()) return;
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  fVersaoFirmware.clear();
  fNumECFCache.clear();
  fNumLojaCache.clear();
  fUsuarioAtualCache.clear();
  fRegistradoresCache.clear();
  fNumCROCache.clear();
  fNumCupomCache.clear();
  fNumCCFCache.clear();
  fSubModelo.clear();
  fArredondaCache = ' ';
  fTipoRelatorioAberto = ' ';
  fSubTotalCache = 0.0;
  fItensVendidos = 0;
  MFD = Termica = fLendoSerial = false;
  fModeloDaruma = 12;
  try {
    GetEstado();
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
    if (MFD) EnviaComando("\x1d\x08");
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFDaruma::TraduzirTag(const std::string& ATag) { return DarumaTraduzirTag(ATag); }
std::string TVozuECFDaruma::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  return DarumaTraduzirTagBloco(ATag, Conteudo, *this);
}
void TVozuECFDaruma::SetDecimaisPreco(int32_t) {}
void TVozuECFDaruma::SetDecimaisQtd(int32_t) {}

std::unique_ptr<TVozuECFClass> CriarECFDaruma(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFDaruma>(AOwner);
}

}  // namespace vero::fiscal_printer

#include "devices/scale/RiduDOZToledo.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::Copy;
using vero::rtl::PosEx;
using vero::rtl::Trim;

namespace {

constexpr char STX = '\x02', ETX = '\x03', CR = '\r';

// The character at a 1-based position, or 0 past the end.
char Em(const std::string& s, int pos) { return pos >= 1 && pos <= int(s.size()) ? s[std::size_t(pos - 1)] : 0; }

// Where the frame P03 begins and ends: the first STX and the first CR after
// it (no CR: one past the end).
void LimitesP03(const std::string& r, int& ini, int& fim) {
  ini = vero::rtl::Pos("\x02", r);
  const int cr = PosEx("\r", r, ini + 1);
  fim = cr > 0 ? cr : int(r.size()) + 1;
}

bool EhP03(const std::string& r) {
  if (Em(r, 1) == STX && Em(r, 17) == CR) return true;
  int ini, fim;
  LimitesP03(r, ini, fim);
  return ini > 0 && fim - ini == 16;
}

}  // namespace

TRiduDOZToledo::TRiduDOZToledo(TRiduDOZ* AOwner) : TRiduDOZSelfCheckout(AOwner) { fModeloStr = "Toledo"; }

std::string TRiduDOZToledo::InterpretarProtocoloEth(const std::string& aResposta) {
  const int p = vero::rtl::RPos("\x02", aResposta);
  const int etx = PosEx("\x03", aResposta, p + 1);
  if (etx > 0) {
    fUltimaResposta = Copy(aResposta, p, etx - p);
    Protocolo = "Protocolo Eth";
  }
  return Trim(Copy(aResposta, p + 6, 6));
}

std::string TRiduDOZToledo::InterpretarProtocoloA(const std::string& aResposta) {
  const int p = vero::rtl::RPos("\x02", aResposta);
  if (uint8_t(Em(aResposta, 9)) & 0x08) Decimais = 100;
  Protocolo = "Protocolo A";
  return Trim(Copy(aResposta, p + 2, 6));
}

std::string TRiduDOZToledo::InterpretarProtocoloB(const std::string& aResposta) {
  std::string campo;
  CampoAteETX(aResposta, campo);
  Protocolo = "Protocolo B";
  return campo;
}

std::string TRiduDOZToledo::InterpretarProtocoloC(const std::string& aResposta) {
  bool cr;
  std::string campo = CampoAteCR(aResposta, cr);
  if (cr) Protocolo = "Protocolo C";
  return campo;
}

std::string TRiduDOZToledo::InterpretarProtocoloP03(const std::string& aResposta) {
  int ini, fim;
  LimitesP03(aResposta, ini, fim);
  const std::string quadro = Copy(aResposta, ini, fim - ini + 1);
  if (uint8_t(Em(quadro, 2)) & 0x08) Decimais = 100;
  Protocolo = "Protocolo P03";
  return Copy(quadro, 5, 6);
}

std::string TRiduDOZToledo::Campo(const std::string& r) {
  const int p = vero::rtl::RPos("\x02", r);
  if (p > 0 && Copy(r, p + 1, 2) == "02" && Em(r, p + 60) == ETX) return InterpretarProtocoloEth(r);
  if (Em(r, p + 21) == CR) return InterpretarProtocoloA(r);
  if (PosEx("\x03", r, p + 1) > 0) return InterpretarProtocoloB(r);
  if (EhP03(r)) return InterpretarProtocoloP03(r);
  return InterpretarProtocoloC(r);
}

double TRiduDOZToledo::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  return InterpretarCampo(Campo(aResposta));
}

}  // namespace vero::devices

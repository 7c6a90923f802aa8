/*
 * Replaces the QR, drawer and status commands of the Bematech dialect and inherits the rest.
 */
#include "devices/posprinter/VozuEscElgin.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::devices {

namespace {
bool Bit(uint8_t b, int n) { return (b >> n) & 1u; }
}  // namespace

TVozuEscElgin::TVozuEscElgin(TVozuPosPrinter* AOwner) : TVozuEscBematech(AOwner) { Nome = "EscElgin"; }

std::string TVozuEscElgin::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  char nivel;
  switch (q.ErrorLevel()) {
    case 1: nivel = 'M'; break;
    case 2: nivel = 'Q'; break;
    case 3: nivel = 'H'; break;
    default: nivel = 'L'; break;
  }
  // The explicit size keeps the zero byte of the first command. The code itself has no length and
  // ends at the closing zero byte.
  return std::string("\x1Do\x00", 3) + char(uint8_t(q.LarguraModulo())) + '\0' + char(uint8_t(q.Tipo())) +
         "\x1Dk\x0B" + nivel + "A," + ACodigo + '\0';
}

std::string TVozuEscElgin::ComandoGaveta(int32_t) {
  const auto& g = PosPrinter->ConfigGaveta();
  // One time is sent, the longer of the two, and the drawer number is ignored.
  return std::string("\x1Bvn") + char(std::max(g.TempoOFF, g.TempoON));
}

void TVozuEscElgin::LerStatus(TVozuPosPrinterStatus& AStatus) {
  using S = TVozuPosTipoStatus;
  const std::string ret = PosPrinter->TxRx("\x05", 1, 0, false);
  if (ret.empty()) return;
  const uint8_t b = uint8_t(ret[0]);
  // Bits 0 and 3 report trouble when clear, so 0x09 adds no flag at all.
  if (!Bit(b, 0)) AStatus.Include(S::stOffLine);
  if (Bit(b, 1)) AStatus.Include(S::stSemPapel);
  if (Bit(b, 2)) AStatus.Include(S::stGavetaAberta);
  if (!Bit(b, 3)) AStatus.Include(S::stTampaAberta);
  if (Bit(b, 4)) AStatus.Include(S::stPoucoPapel);
}

}  // namespace vero::devices

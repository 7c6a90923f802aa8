#include "devices/posprinter/VozuEscPosStar.h"

#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::devices {

namespace {
bool Bit(uint8_t b, int n) { return (b >> n) & 1u; }
}  // namespace

TVozuEscPosStar::TVozuEscPosStar(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscPosStar";
  Cmd.Bipe = "\x1B\x1D\x07\x01\x02\x05";
}

std::string TVozuEscPosStar::ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) {
  return "\x1C." + TVozuEscPosEpson::ComandoPaginaCodigo(APagCodigo);
}

std::string TVozuEscPosStar::ComandoGaveta(int32_t) {
  const auto& g = PosPrinter->ConfigGaveta();
  return std::string("\x10\x14\x01") + char(g.SinalInvertido ? 1 : 0) + char(g.TempoOFF / 31);
}

void TVozuEscPosStar::LerStatus(TVozuPosPrinterStatus& AStatus) {
  using S = TVozuPosTipoStatus;
  PosPrinter->SetAtivo(true);
  std::string ret = PosPrinter->TxRx("\x1Dr\x01", 1, 0, false);
  if (!ret.empty()) {
    const uint8_t b = uint8_t(ret[0]);
    if (Bit(b, 0) || Bit(b, 1)) AStatus.Include(S::stPoucoPapel);
    if (Bit(b, 2) || Bit(b, 3)) AStatus.Include(S::stSemPapel);
  }
  ret = PosPrinter->TxRx("\x1Dr\x02", 1, 0, false);
  if (!ret.empty() && Bit(uint8_t(ret[0]), 0)) AStatus.Include(S::stGavetaAberta);
}

std::string TVozuEscPosStar::ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                            int32_t AHeight) {
  return ComandoImprimirImagemColumnStr(*PosPrinter, RasterStr, AWidth, AHeight, false);
}

}  // namespace vero::devices

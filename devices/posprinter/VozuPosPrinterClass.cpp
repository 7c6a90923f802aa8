#include "devices/posprinter/VozuPosPrinterClass.h"

#include <filesystem>

#include "devices/posprinter/VozuImage.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

TVozuPosPrinterClass::TVozuPosPrinterClass(TVozuPosPrinter* AOwner) : PosPrinter(AOwner) {}

void TVozuPosPrinterClass::AntesDecodificar(std::string&) {}
void TVozuPosPrinterClass::AdicionarTexto(const std::string&) {}
void TVozuPosPrinterClass::DepoisDecodificar(std::string&) {}
bool TVozuPosPrinterClass::TraduzirTag(const std::string&, std::string&) { return false; }
bool TVozuPosPrinterClass::TraduzirTagBloco(const std::string&, const std::string&, std::string&) { return false; }
std::string TVozuPosPrinterClass::ComandoCodBarras(const std::string&, const std::string& ACodigo) { return ACodigo; }
std::string TVozuPosPrinterClass::ComandoQrCode(const std::string& ACodigo) { return ACodigo; }

std::string TVozuPosPrinterClass::ComandoEspacoEntreLinhas(uint8_t Espacos) {
  if (Espacos == 0) return Cmd.EspacoLinhasPadrao;
  if (Cmd.EspacoLinhas.empty()) return "";
  return Cmd.EspacoLinhas + char(Espacos);
}

std::string TVozuPosPrinterClass::ComandoPaginaCodigo(TVozuPosPaginaCodigo) { return ""; }
std::string TVozuPosPrinterClass::ComandoGaveta(int32_t) { return ""; }

std::string TVozuPosPrinterClass::ComandoInicializa() {
  return ComandoEspacoEntreLinhas(PosPrinter->EspacoEntreLinhas()) + ComandoPaginaCodigo(PosPrinter->PaginaDeCodigo());
}

std::string TVozuPosPrinterClass::ComandoPuloLinhas(int32_t NLinhas) {
  std::string r;
  for (int32_t i = 0; i < NLinhas; ++i) r += " " + Cmd.AvancoLinha;
  return r;
}

std::string TVozuPosPrinterClass::ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) {
  using F = TVozuPosTipoFonte;
  switch (TipoFonte) {
    case F::ftCondensado: return Ligar ? Cmd.CondensadoLigar : Cmd.CondensadoDesligar;
    case F::ftExpandido: return Ligar ? Cmd.ExpandidoLigar : Cmd.ExpandidoDesligar;
    case F::ftNegrito: return Ligar ? Cmd.NegritoLigar : Cmd.NegritoDesligar;
    case F::ftSublinhado: return Ligar ? Cmd.SublinhadoLigar : Cmd.SublinhadoDesligar;
    case F::ftInvertido: return Ligar ? Cmd.InvertidoLigar : Cmd.InvertidoDesligar;
    case F::ftItalico: return Ligar ? Cmd.ItalicoLigar : Cmd.ItalicoDesligar;
    case F::ftFonteB: return Ligar ? Cmd.FonteB : Cmd.FonteA;
    case F::ftAlturaDupla: return Ligar ? Cmd.AlturaDuplaLigar : Cmd.AlturaDuplaDesligar;
    default: return "";
  }
}

std::string TVozuPosPrinterClass::ComandoConfiguraModoPagina() { return ""; }
std::string TVozuPosPrinterClass::ComandoPosicionaModoPagina(TPoint) { return ""; }
std::string TVozuPosPrinterClass::ComandoCarregaCheque(bool, uint8_t) { return ""; }
std::string TVozuPosPrinterClass::ComandoEjetarCheque() { return ""; }
void TVozuPosPrinterClass::Configurar() {}
void TVozuPosPrinterClass::LerStatus(TVozuPosPrinterStatus&) {}
std::string TVozuPosPrinterClass::LerInfo() { return ""; }
std::string TVozuPosPrinterClass::ComandoLerCMC7(uint8_t) { return ""; }
std::string TVozuPosPrinterClass::LeituraCheque() { return ""; }
std::string TVozuPosPrinterClass::ComandoImprimirImagemRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TVozuPosPrinterClass::ComandoLogo() { return ""; }
std::string TVozuPosPrinterClass::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TVozuPosPrinterClass::ComandoApagarLogo() { return ""; }

void TVozuPosPrinterClass::CarregarRasterArquivo(const std::string& ArquivoBMP, std::string& RasterStr,
                                                 int32_t& AWidth, int32_t& AHeight) {
  RasterStr.clear();
  AWidth = 0;
  AHeight = 0;
  if (vero::rtl::Trim(ArquivoBMP).empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ArquivoBMP, ec))
    throw EPosPrinterException(vero::rtl::Format("Arquivo: %s não encontrado", {ArquivoBMP}));
  int w = 0, h = 0;
  PictureFileToRasterStr(ArquivoBMP, w, h, RasterStr, 127);
  AWidth = w;
  AHeight = h;
}

std::string TVozuPosPrinterClass::ComandoImprimirImagemArquivo(const std::string& ArquivoBMP) {
  std::string raster;
  int32_t w, h;
  CarregarRasterArquivo(ArquivoBMP, raster, w, h);
  return ComandoImprimirImagemRasterStr(raster, w, h);
}

std::string TVozuPosPrinterClass::ComandoImprimirImagemStream(std::istream& ABMPStream) {
  std::string raster;
  int w = 0, h = 0;
  BMPMonoToRasterStr(ABMPStream, true, w, h, raster);
  return ComandoImprimirImagemRasterStr(raster, w, h);
}

std::string TVozuPosPrinterClass::ComandoGravarLogoArquivo(const std::string& ArquivoBMP) {
  std::string raster;
  int32_t w, h;
  CarregarRasterArquivo(ArquivoBMP, raster, w, h);
  return ComandoGravarLogoRasterStr(raster, w, h);
}

void TVozuPosPrinterClass::AdicionarInfo(const std::string& AInfo, const std::string& AValue) {
  std::string v = vero::rtl::Trim(AValue);
  if (v.empty()) return;
  if (v[0] == ':' || v[0] == '_') v.erase(0, 1);
  Info.SetValues(AInfo, v);
}

void TVozuPosPrinterClass::AdicionarInfoBooleana(const std::string& AInfo, bool AValue) {
  AdicionarInfo(AInfo, AValue ? "1" : "0");
}

}  // namespace vero::devices

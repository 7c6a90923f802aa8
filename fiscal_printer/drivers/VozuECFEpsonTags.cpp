// The Epson text tags: print attributes, barcodes and QR code as the bytes
// that go into a printed line.

#include <algorithm>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"

namespace vero::fiscal_printer {

namespace {
constexpr char ESC = 0x1B;

bool PorBiblioteca(TVozuECFClass& AECFClass) { return AECFClass.Device() && AECFClass.Device()->EhPortaHook(); }
}  // namespace

std::string EpsonTraduzirTag(const std::string& ATag, TVozuECFClass& AECFClass, TEpsonTags& ATags) {
  if (ATag == "<e>") ATags.Expandido = true;
  else if (ATag == "</e>") ATags.Expandido = false;
  else if (ATag == "<n>") ATags.Negrito = true;
  else if (ATag == "</n>") ATags.Negrito = false;
  else if (ATag == "<s>") ATags.Sublinhado = true;
  else if (ATag == "</s>") ATags.Sublinhado = false;
  else return "";
  // Every tag sends the whole attribute set.
  int valor = (ATags.Negrito ? 1 : 0) + (ATags.Expandido ? 4 : 0) + (ATags.Sublinhado ? 2 : 0);
  if (valor == 0 && PorBiblioteca(AECFClass)) valor = 32;
  return std::string{ESC, static_cast<char>(valor)};
}

std::string EpsonTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& AECFClass,
                                  bool AEscECF) {
  const auto MontaCodBarras = [&](int ATipo, const std::string& ACodigo) {
    const TVozuECFConfigBarras& cfg = AECFClass.GetConfigBarras();
    const int altura = cfg.Altura == 0 ? 32 : std::clamp(cfg.Altura, 1, 255);
    const int largura = std::clamp(cfg.LarguraLinha, 2, 6);
    std::string r{ESC, static_cast<char>(0x80), static_cast<char>(ATipo), static_cast<char>(altura),
                  static_cast<char>(largura), cfg.MostrarCodigo ? '2' : '0', '0'};
    r += ACodigo;
    if (AEscECF) r += '\0';
    return r;
  };
  const auto MontaQrCode = [](const std::string& ACodigo) {
    std::string r{ESC, static_cast<char>(0x40), static_cast<char>(0xB1), static_cast<char>(ACodigo.size() & 0xFF),
                  static_cast<char>((ACodigo.size() >> 8) & 0xFF), '2', '\x03', '0'};
    return r + ACodigo;
  };
  if (ATag == "<ean8>") return MontaCodBarras(68, Conteudo);
  if (ATag == "<ean13>") return MontaCodBarras(67, Conteudo);
  if (ATag == "<inter>") return MontaCodBarras(70, Conteudo);
  if (ATag == "<code39>") return MontaCodBarras(69, Conteudo);
  if (ATag == "<code93>") return MontaCodBarras(72, Conteudo);
  if (ATag == "<code128>") return MontaCodBarras(73, AEscECF ? "{B" + Conteudo : Conteudo);
  if (ATag == "<upca>") return MontaCodBarras(65, Conteudo);
  if (ATag == "<codabar>") return MontaCodBarras(71, Conteudo);
  if (ATag == "<qrcode>") return MontaQrCode(Conteudo);
  return Conteudo;
}

std::string TVozuECFEpson::TraduzirTag(const std::string& ATag) { return EpsonTraduzirTag(ATag, *this, Tags); }

std::string TVozuECFEpson::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  return EpsonTraduzirTagBloco(ATag, Conteudo, *this);
}

}  // namespace vero::fiscal_printer

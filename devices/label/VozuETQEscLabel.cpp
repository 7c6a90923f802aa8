/*
 * Adapts the ZPL II command builder to a printer that takes its settings through "^S(" commands.
 * Media detection, label size, resolution, speed and colour are written in that syntax from
 * inherited settings. Code pages and image loading handle one special case each and leave the rest
 * to the ZPL II class.
 */
#include "devices/label/VozuETQEscLabel.h"

#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

namespace {
std::string Int(int64_t v) { return vero::rtl::IntToStr(v); }
}  // namespace

// The ZPL II constructor runs first, so the model name and copy limit set here are the ones that
// remain.
TVozuETQEscLabel::TVozuETQEscLabel(TVozuETQ* AOwner) : TVozuETQZplII(AOwner) {
  ModeloStr = "EscLabel";
  MaxCopias = 99999999;
}

std::string TVozuETQEscLabel::ComandoDeteccao() {
  switch (DeteccaoEtiqueta) {
    case TVozuETQDeteccaoEtiqueta::mdeNone: return "^S(CLM,D,N";
    case TVozuETQDeteccaoEtiqueta::mdeBlackMark: return "^S(CLM,D,M";
    default: return "^S(CLM,D,W";
  }
}

std::string TVozuETQEscLabel::ComandoDimensoes() {
  std::string r;
  // Sizes that are zero or negative are left out; if none is set, the result is empty.
  if (Dimensoes.DimensaoP > 0) AdicionarComando("^S(CLS,P," + Int(Dots(Dimensoes.DimensaoP)), r);
  if (Dimensoes.DimensaoL > 0) AdicionarComando("^S(CLS,L," + Int(Dots(Dimensoes.DimensaoL)), r);
  if (Dimensoes.DimensaoC > 0) AdicionarComando("^S(CLS,C," + Int(Dots(Dimensoes.DimensaoC)), r);
  if (Dimensoes.DimensaoG > 0) AdicionarComando("^S(CLS,G," + Int(Dots(Dimensoes.DimensaoG)), r);
  return r;
}

std::string TVozuETQEscLabel::ComandoResolucao() {
  // Any density other than 300 or 600 falls back to 200. The same value goes into all three
  // settings.
  const std::string r = DPI == TVozuETQDPI::dpi300 ? "300" : DPI == TVozuETQDPI::dpi600 ? "600" : "200";
  return "^S(CLR,R," + r + "\r\n^S(CLR,P," + r + "\r\n^S(CLR,Z," + r;
}

std::string TVozuETQEscLabel::ComandoVelocidade() {
  if (Velocidade > 14) throw vero::rtl::Exception("Velocidade deve ser de 1 a 14");
  // Below 1 means not set and sends nothing, while too high a value throws.
  if (Velocidade < 1) return "";
  return "^S(CMP,S," + Int(Velocidade);
}

std::string TVozuETQEscLabel::ConverterPaginaDeCodigo(TVozuETQPaginaCodigo aPaginaDeCodigo) {
  if (aPaginaDeCodigo == TVozuETQPaginaCodigo::pce1250) return "31";
  return TVozuETQZplII::ConverterPaginaDeCodigo(aPaginaDeCodigo);
}

std::string TVozuETQEscLabel::ComandoCor() {
  // Foreground first, then background: opaque black on opaque white gives
  // "^F(C0,0,0,255,D,255,255,255,255,D".
  return "^F(C" + Int(CorFrente.R) + "," + Int(CorFrente.G) + "," + Int(CorFrente.B) + "," + Int(CorFrente.Alfa) +
         ",D," + Int(CorFundo.R) + "," + Int(CorFundo.G) + "," + Int(CorFundo.B) + "," + Int(CorFundo.Alfa) + ",D";
}

std::string TVozuETQEscLabel::ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem,
                                                    bool aFlipped, const std::string& aTipo) {
  std::string tipo = aTipo;
  // Works on a copy of the type and keeps the name apart, so the ZPL II call below still gets the
  // caller's own values.
  const std::string nome = AjustarNomeArquivoImagem(aNomeImagem, tipo);
  if (tipo != "PNG") return TVozuETQZplII::ComandoCarregarImagem(aStream, aNomeImagem, aFlipped, aTipo);
  // Called for its exception: without the PNG signature it throws, and the caller's name stays
  // unchanged.
  ImagemEhPNG(aStream, false);
  aNomeImagem = nome;
  // Deletes the stored file before downloading the new one; the size is the byte count of the raw
  // data at the end.
  return "^IDR:" + nome + "^FS" + "~DYR:" + nome + ",B,P," + Int(int64_t(aStream.size())) + ",0," + aStream;
}

}  // namespace vero::devices

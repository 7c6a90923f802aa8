#pragma once
// Enumerations, settings objects and the exception of the POS printer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

// Failure of the POS printer component; derives from the base exception
// class directly.
class EPosPrinterException : public vero::rtl::Exception {
  using Exception::Exception;
};

// A Pascal-style set of a small enumeration, bit n = value n.
template <typename E>
class TSet16 {
 public:
  TSet16() = default;
  TSet16(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }
  bool Has(E e) const { return (bits_ >> unsigned(e)) & 1u; }
  void Include(E e) { bits_ = uint16_t(bits_ | (1u << unsigned(e))); }
  void Exclude(E e) { bits_ = uint16_t(bits_ & ~(1u << unsigned(e))); }
  void Toggle(E e) { bits_ = uint16_t(bits_ ^ (1u << unsigned(e))); }
  bool Empty() const { return bits_ == 0; }
  uint16_t Bits() const { return bits_; }
  bool operator==(const TSet16&) const = default;

 private:
  uint16_t bits_ = 0;
};

enum class TVozuPosPrinterModelo : uint8_t {
  ppTexto, ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscVox, ppEscDiebold, ppEscEpsonP2, ppCustomPos,
  ppEscPosStar, ppEscZJiang, ppEscGPrinter, ppEscDatecs, ppEscSunmi, ppExterno
};
inline constexpr std::array<std::string_view, 14> kVozuPosPrinterModeloNomes = {
    "ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscVox", "ppEscDiebold", "ppEscEpsonP2",
    "ppCustomPos", "ppEscPosStar", "ppEscZJiang", "ppEscGPrinter", "ppEscDatecs", "ppEscSunmi", "ppExterno"};

enum class TVozuPosPaginaCodigo : uint8_t { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
struct TVozuPosPaginaCodigoInfo {
  TVozuPosPaginaCodigo Valor;
  std::string_view Nome;
  uint16_t CodePage;
};
inline constexpr std::array<TVozuPosPaginaCodigoInfo, 7> kVozuPosPaginasCodigo = {{
    {TVozuPosPaginaCodigo::pcNone, "pcNone", 0},
    {TVozuPosPaginaCodigo::pc437, "pc437", 437},
    {TVozuPosPaginaCodigo::pc850, "pc850", 850},
    {TVozuPosPaginaCodigo::pc852, "pc852", 852},
    {TVozuPosPaginaCodigo::pc860, "pc860", 860},
    {TVozuPosPaginaCodigo::pcUTF8, "pcUTF8", 65001},
    {TVozuPosPaginaCodigo::pc1252, "pc1252", 1252},
}};
// The Windows code page of a printer code page; 0 for none.
inline uint16_t CodePageWindows(TVozuPosPaginaCodigo pc) {
  const auto i = std::size_t(pc);
  return i < kVozuPosPaginasCodigo.size() ? kVozuPosPaginasCodigo[i].CodePage : 0;
}

enum class TVozuPosTipoStatus : uint8_t {
  stErro, stApenasEscrita, stPoucoPapel, stSemPapel, stGavetaAberta, stImprimindo, stOffLine, stTampaAberta,
  stErroLeitura, stSlip, stMICR, stAguardandoSlip, stTOF, stBOF
};
inline constexpr std::array<std::string_view, 14> kVozuPosTipoStatusNomes = {
    "stErro", "stApenasEscrita", "stPoucoPapel", "stSemPapel", "stGavetaAberta", "stImprimindo", "stOffLine",
    "stTampaAberta", "stErroLeitura", "stSlip", "stMICR", "stAguardandoSlip", "stTOF", "stBOF"};
using TVozuPosPrinterStatus = TSet16<TVozuPosTipoStatus>;

enum class TVozuPosDirecao : uint8_t {
  dirEsquerdaParaDireita, dirTopoParaBaixo, dirDireitaParaEsquerda, dirBaixoParaTopo
};
enum class TVozuPosTipoCorte : uint8_t { ctTotal, ctParcial };
enum class TVozuPosOperacaoCheque : uint8_t { agcCancelado, agcConcluido, agcSleep, agcImpressao, agcLerCMC7 };

enum class TVozuPosTipoFonte : uint8_t {
  ftNormal, ftCondensado, ftExpandido, ftNegrito, ftSublinhado, ftInvertido, ftItalico, ftFonteB, ftAlturaDupla
};
using TVozuPosFonte = TSet16<TVozuPosTipoFonte>;

// A point in dots.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

namespace detail {
inline int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace detail

class TVozuConfigQRCode {
 public:
  int32_t Tipo() const { return tipo_; }
  void SetTipo(int32_t v) { tipo_ = detail::Clamp(v, 1, 2); }
  int32_t LarguraModulo() const { return larguraModulo_; }
  void SetLarguraModulo(int32_t v) { larguraModulo_ = detail::Clamp(v, 1, 16); }
  int32_t ErrorLevel() const { return errorLevel_; }
  void SetErrorLevel(int32_t v) { errorLevel_ = detail::Clamp(v, 0, 3); }

 private:
  int32_t tipo_ = 2;
  int32_t larguraModulo_ = 4;
  int32_t errorLevel_ = 0;
};

struct TVozuConfigLogo {
  bool IgnorarLogo = false;
  uint8_t KeyCode1 = 32;
  uint8_t KeyCode2 = 32;
  uint8_t FatorX = 1;
  uint8_t FatorY = 1;
};

struct TVozuConfigGaveta {
  bool SinalInvertido = false;  // inverts the drawer-open status bit
  uint8_t TempoON = 50;
  uint8_t TempoOFF = 200;
};

struct TVozuConfigModoPagina {
  int32_t Largura = 0;
  int32_t Altura = 0;
  int32_t Esquerda = 0;
  int32_t Topo = 0;
  TVozuPosDirecao Direcao = TVozuPosDirecao::dirEsquerdaParaDireita;
  uint8_t EspacoEntreLinhas = 0;
};

// Cheque layouts that can be attached to the printer; nothing here reads them.
class TVozuPosCheques {
 public:
  TVozuPosCheques();
  void Clear();
  std::string ArquivoINI;
  std::string SecaoINI = "VozuPosCheque";
  int32_t BancoPadrao = 0;
  struct TDimensao {
    int32_t Largura = 154;
    int32_t Altura = 93;
  } Dimensao;
};

}  // namespace vero::devices

#pragma once
// The base of the label-printer language drivers: the job settings, the
// unit conversion, the job frame and the default body of every command.
// A driver only builds text; the component sends it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

class TVozuETQ;

enum class TVozuETQUnidade : uint8_t { etqMilimetros, etqPolegadas, etqDots, etqDecimoDeMilimetros };
enum class TVozuETQDPI : uint8_t { dpi203, dpi300, dpi600 };
enum class TVozuETQOrientacao : uint8_t { orNormal, or270, or180, or90 };
enum class TVozuETQBarraExibeCodigo : uint8_t { becPadrao, becSIM, becNAO };
enum class TVozuETQBackFeed : uint8_t { bfNone, bfOn, bfOff };
enum class TVozuETQOrigem : uint8_t { ogNone, ogTop, ogBottom };
enum class TVozuETQPaginaCodigo : uint8_t { pceNone, pce437, pce850, pce852, pce860, pce1250, pce1252 };
enum class TVozuETQDeteccaoEtiqueta : uint8_t { mdeNone, mdeGap, mdeBlackMark };
enum class TVozuETQModelo : uint8_t { etqNenhum, etqPpla, etqPplb, etqZPLII, etqEpl2, etqEscLabel, etqTSPL };

// Value names, indexed by ordinal.
inline constexpr std::array<std::string_view, 4> kVozuETQUnidadeNomes = {"etqMilimetros", "etqPolegadas", "etqDots",
                                                                          "etqDecimoDeMilimetros"};
inline constexpr std::array<std::string_view, 3> kVozuETQDPINomes = {"dpi203", "dpi300", "dpi600"};
inline constexpr std::array<std::string_view, 4> kVozuETQOrientacaoNomes = {"orNormal", "or270", "or180", "or90"};
inline constexpr std::array<std::string_view, 3> kVozuETQBarraExibeCodigoNomes = {"becPadrao", "becSIM", "becNAO"};
inline constexpr std::array<std::string_view, 3> kVozuETQBackFeedNomes = {"bfNone", "bfOn", "bfOff"};
inline constexpr std::array<std::string_view, 3> kVozuETQOrigemNomes = {"ogNone", "ogTop", "ogBottom"};
inline constexpr std::array<std::string_view, 7> kVozuETQModeloNomes = {
    "etqNenhum", "etqPpla", "etqPplb", "etqZPLII", "etqEpl2", "etqEscLabel", "etqTSPL"};
inline constexpr std::array<std::string_view, 11> kVozuTipoCodBarraNomes = {
    "barEAN13", "barEAN8", "barSTANDARD", "barINTERLEAVED", "barCODE128", "barCODE39",
    "barCODE93", "barUPCA", "barCODABAR", "barMSI", "barCODE11"};

class TVozuETQCor {
 public:
  uint32_t Cor() const { return fCor; }
  void SetCor(uint32_t AValue);
  uint8_t R = 0, G = 0, B = 0, Alfa = 0;

 private:
  uint32_t fCor = 0;
};

struct TVozuETQDimensoes {
  int32_t DimensaoL = -1, DimensaoG = -1, DimensaoC = -1, DimensaoP = -1;
};

class TVozuETQClass {
 public:
  explicit TVozuETQClass(TVozuETQ* AOwner);
  virtual ~TVozuETQClass() = default;
  TVozuETQClass(const TVozuETQClass&) = delete;
  TVozuETQClass& operator=(const TVozuETQClass&) = delete;

  bool LimparMemoria = true;
  TVozuETQOrigem Origem = TVozuETQOrigem::ogNone;
  TVozuETQDeteccaoEtiqueta DeteccaoEtiqueta = TVozuETQDeteccaoEtiqueta::mdeGap;
  TVozuETQBackFeed BackFeed = TVozuETQBackFeed::bfNone;
  bool Guilhotina = false;
  TVozuETQPaginaCodigo PaginaDeCodigo = TVozuETQPaginaCodigo::pceNone;
  TVozuETQUnidade Unidade = TVozuETQUnidade::etqDecimoDeMilimetros;
  int32_t Temperatura = 10;
  int32_t Velocidade = -1;
  TVozuETQDPI DPI = TVozuETQDPI::dpi203;
  int32_t Avanco = 0;
  TVozuETQCor CorFrente;
  TVozuETQCor CorFundo;
  TVozuETQDimensoes Dimensoes;
  std::string ModeloStr = "Não Definida";
  int32_t MaxCopias = 999;

  TVozuETQ& Owner() const { return *fOwner; }

  virtual int32_t ConverterUnidade(TVozuETQUnidade UnidadeSaida, int32_t AValue);
  virtual std::string ComandoAbertura() { return ""; }
  virtual std::string ComandoBackFeed() { return ""; }
  virtual std::string ComandoDeteccao() { return ""; }
  virtual std::string ComandoGuilhotina() { return ""; }
  virtual std::string ComandoDimensoes() { return ""; }
  virtual std::string ComandoUnidade() { return ""; }
  virtual std::string ComandoTemperatura() { return ""; }
  virtual std::string ComandoPaginaDeCodigo() { return ""; }
  virtual std::string ComandoResolucao() { return ""; }
  virtual std::string ComandoOrigemCoordenadas() { return ""; }
  virtual std::string ComandoVelocidade() { return ""; }
  virtual std::string ConverterQRCodeErrorLevel(int32_t aErrorLevel);
  virtual std::string TratarComandoAntesDeEnviar(const std::string& aCmd);
  virtual std::string ComandoLimparMemoria() { return ""; }
  virtual std::string ComandoCopias(int32_t NumCopias);
  virtual std::string ComandoImprimir() { return ""; }
  virtual std::string ComandoAvancarEtiqueta(int32_t) { return ""; }
  virtual std::string ComandosIniciarEtiqueta();
  virtual std::string ComandosFinalizarEtiqueta(int32_t NumCopias = 1, int32_t aAvancoEtq = 0);
  virtual std::string ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte,
                                           int32_t aMultHorizontal, int32_t aMultVertical, int32_t aVertical,
                                           int32_t aHorizontal, const std::string& aTexto, int32_t aSubFonte = 0,
                                           bool aImprimirReverso = false);
  virtual std::string ConverterTipoBarras(TVozuTipoCodBarra TipoBarras);
  virtual std::string ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                            int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical,
                                            int32_t aHorizontal, const std::string& aTexto, int32_t aAlturaBarras,
                                            TVozuETQBarraExibeCodigo aExibeCodigo = TVozuETQBarraExibeCodigo::becPadrao);
  virtual std::string ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                            int32_t aLarguraModulo, int32_t aErrorLevel, int32_t aTipo);
  virtual std::string ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura, int32_t aAltura);
  virtual std::string ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura, int32_t aAltura,
                                           int32_t aEspVertical, int32_t aEspHorizontal, int32_t aCanto = 0);
  virtual std::string ComandoImprimirImagem(int32_t aMultImagem, int32_t aVertical, int32_t aHorizontal,
                                            const std::string& aNomeImagem);
  // aStream holds the image's bytes.
  virtual std::string ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                            const std::string& aTipo);
  virtual std::string ComandoApagarImagem(const std::string& NomeImagem = "*");
  virtual std::string ComandoGravaRFIDHexaDecimal(const std::string& aValue);
  virtual std::string ComandoGravaRFIDASCII(const std::string& aValue);

 protected:
  [[noreturn]] void ErroNaoImplementado(const std::string& AMetodo) const;
  static void AdicionarComando(const std::string& ACmd, std::string& ACmdList);
  void VerificarLimiteCopias(int32_t NumCopias) const;
  static void VerificarImagemMonocromatica(const std::string& aStream, const std::string& aTipo);
  // Dots at the driver's resolution.
  int32_t Dots(int32_t AValue) { return ConverterUnidade(TVozuETQUnidade::etqDots, AValue); }

 private:
  TVozuETQ* fOwner;
};

}  // namespace vero::devices

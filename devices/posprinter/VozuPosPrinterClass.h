#pragma once
// Base of every POS printer dialect. The component asks its one dialect for
// every printer command: fixed bytes from Cmd, variable commands from the
// virtual operations. The base itself has no commands: text prints as
// plain characters.

#include <cstdint>
#include <istream>
#include <string>

#include "devices/posprinter/VozuPosPrinterTypes.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

class TVozuPosPrinter;

struct TVozuPosComandos {
  std::string Bipe;
  std::string AlinharCentro;
  std::string AlinharDireita;
  std::string AlinharEsquerda;
  std::string CortarParcial;
  std::string AlturaDuplaDesligar;
  std::string InvertidoDesligar;
  std::string ModoPaginaDesligar;
  std::string EspacoLinhasPadrao;
  std::string ModoPaginaImprimir;
  std::string AlturaDuplaLigar;
  std::string InvertidoLigar;
  std::string ModoNormal;
  std::string CondensadoLigar;
  std::string CortarTotal;
  std::string EspacoLinhas;
  std::string ExpandidoLigar;
  std::string CondensadoDesligar;
  std::string ExpandidoDesligar;
  std::string ItalicoDesligar;
  std::string NegritoDesligar;
  std::string SublinhadoDesligar;
  std::string FonteA;
  std::string FonteB;
  std::string ItalicoLigar;
  std::string ModoPaginaLigar;
  std::string NegritoLigar;
  std::string SublinhadoLigar;
  std::string AvancoLinha = "\n";
  std::string AvancoPagina = "\f";
  std::string Reiniciar;
};

struct TVozuPosRazaoColunaFonte {
  double Condensada = 0.75;
  double Expandida = 2.0;
};

class TVozuPosPrinterClass {
 public:
  explicit TVozuPosPrinterClass(TVozuPosPrinter* AOwner);
  virtual ~TVozuPosPrinterClass() = default;
  TVozuPosPrinterClass(const TVozuPosPrinterClass&) = delete;
  TVozuPosPrinterClass& operator=(const TVozuPosPrinterClass&) = delete;

  virtual void AntesDecodificar(std::string& ABinaryString);
  virtual void AdicionarTexto(const std::string& ATexto);
  virtual void DepoisDecodificar(std::string& ABinaryString);
  virtual bool TraduzirTag(const std::string& ATag, std::string& TagTraduzida);
  virtual bool TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco,
                                std::string& BlocoTraduzido);
  virtual std::string ComandoCodBarras(const std::string& ATag, const std::string& ACodigo);
  virtual std::string ComandoQrCode(const std::string& ACodigo);
  virtual std::string ComandoEspacoEntreLinhas(uint8_t Espacos);
  virtual std::string ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo);
  virtual std::string ComandoGaveta(int32_t NumGaveta = 1);
  virtual std::string ComandoInicializa();
  virtual std::string ComandoPuloLinhas(int32_t NLinhas);
  virtual std::string ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar);
  virtual std::string ComandoConfiguraModoPagina();
  virtual std::string ComandoPosicionaModoPagina(TPoint APoint);
  virtual std::string ComandoCarregaCheque(bool LerCMC7 = true, uint8_t SegundosEspera = 5);
  virtual std::string ComandoEjetarCheque();
  virtual void Configurar();
  virtual void LerStatus(TVozuPosPrinterStatus& AStatus);
  virtual std::string LerInfo();
  virtual std::string ComandoLerCMC7(uint8_t SegundosEspera = 0);
  virtual std::string LeituraCheque();
  virtual std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight);
  virtual std::string ComandoLogo();
  virtual std::string ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight);
  virtual std::string ComandoApagarLogo();

  std::string ComandoImprimirImagemArquivo(const std::string& ArquivoBMP);
  std::string ComandoImprimirImagemStream(std::istream& ABMPStream);
  std::string ComandoGravarLogoArquivo(const std::string& ArquivoBMP);

  void AdicionarInfo(const std::string& AInfo, const std::string& AValue);
  void AdicionarInfoBooleana(const std::string& AInfo, bool AValue);

  TVozuPosComandos Cmd;
  TVozuPosRazaoColunaFonte RazaoColunaFonte;
  vero::rtl::TStringList TagsNaoSuportadas;
  vero::rtl::TStringList Info;
  std::string Nome = "Texto";
  TVozuPosPrinter* PosPrinter;

 protected:
  // The file's raster (empty for an empty name); a missing file raises.
  void CarregarRasterArquivo(const std::string& ArquivoBMP, std::string& RasterStr, int32_t& AWidth,
                             int32_t& AHeight);
};

}  // namespace vero::devices

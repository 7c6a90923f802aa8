#pragma once
// The base of every scale driver: the reading cycle (request, wait, read,
// interpret, log), the generic interpretation by fixed positions and the
// number and status rules the drivers share. Weights are kilograms; the
// negative values below carry states instead.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/runtime/Currency.h"

namespace vero::devices {

class TVozuDevice;
class TRiduDOZ;

// Special weight values.
inline constexpr double kPesoInstavel = -1;
inline constexpr double kPesoNegativo = -2;
inline constexpr double kPesoErroLeitura = -9;
inline constexpr double kPesoSobrecarga = -10;
inline constexpr double kPesoStatusC = -11;
inline constexpr double kPesoStatusE = -12;

// (line, handled): a handler that sets handled keeps the line from the file.
using TVozuGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

class TRiduDOZClass {
 public:
  // The owner must be the scale component; the driver talks through its
  // device and resets the device's serial settings.
  explicit TRiduDOZClass(TRiduDOZ* AOwner);
  virtual ~TRiduDOZClass() = default;
  TRiduDOZClass(const TRiduDOZClass&) = delete;
  TRiduDOZClass& operator=(const TRiduDOZClass&) = delete;

  virtual double AguardarRespostaPeso(int32_t MillisecTimeOut, bool ReenviaSolicitacao);
  virtual void Ativar();
  virtual void Desativar();
  virtual void SolicitarPeso();
  virtual void LeSerial(int32_t MillisecTimeOut);
  virtual double LePeso(int32_t MillisecTimeOut);
  virtual double InterpretarRepostaPeso(const std::string& aResposta);
  virtual bool EnviarPrecoKg(vero::rtl::Currency aValor, int32_t aMillisecTimeOut);

  void GravaLog(const std::string& AString, bool Traduz = false, bool AdicionaTempo = true);

  bool Ativo() const { return fAtivo; }
  TVozuGravarLog OnGravarLog;
  std::string ArqLOG;
  int32_t PosIni = 0;
  int32_t PosFim = 0;
  TVozuDevice& Device() const { return *fpDevice; }
  const std::string& ModeloStr() const { return fModeloStr; }
  double UltimoPesoLido() const { return fUltimoPesoLido; }
  const std::string& UltimaResposta() const { return fUltimaResposta; }

 protected:
  // The rules the drivers name. Separator: "." and "," become the
  // process's decimal separator. Number: with that separator a decimal,
  // otherwise an integer divided by ADivisor (raises on a bad text).
  // Status letter: the first character of the trimmed text ("I" -1, "N" -2,
  // "S" -10, anything else AFallback).
  static std::string RegraSeparador(const std::string& AValor);
  static double RegraNumero(const std::string& AValor, double ADivisor = 1000);
  static double RegraLetra(const std::string& AValor, double AFallback = 0);
  static bool TemSeparador(const std::string& AValor);
  // A decimal with the process's separator; raises on a bad text.
  static double Decimal(const std::string& AValor);

  // The log lines of the reading cycle.
  void LogEnvio(const std::string& AComando);
  void LogResposta(const std::string& APrefixo = " - ");
  void LogResultado(const std::string& ASeparador = " - Resposta: ", const std::string& AFinal = "");
  // ENQ-style request: logged, input cleared, sent.
  void EnviarComando(const std::string& AComando, bool ALimpar = true, bool ALogar = true);
  static void Pausa(int32_t AMillisec);

  // The base read without its result line, for drivers that only change
  // that line.
  void LerResposta(int32_t MillisecTimeOut);
  // AVezes CR-ended answers, each logged and interpreted; stable only when
  // the last three agree (the first ones flush a partial line), else -1.
  void LeSerialRepetida(int32_t MillisecTimeOut, int AVezes, bool AMensagemNoErro, const std::string& ASeparador);
  // From the first STX up to the first CR after it (excluded); APos is the
  // STX's position, 0 when there is none (then from the start).
  static std::string QuadroAteCR(const std::string& aResposta, int& APos);
  // A line of ATamanho characters after the first LF; "1" first means
  // unstable; the weight in ATamPeso characters from APosPeso.
  static double LinhaDeTamanhoFixo(const std::string& aResposta, int ATamanho, int APosPeso, int ATamPeso);
  // The six characters after the first grave accent as a decimal; 0
  // without the accent or a number.
  static double PesoAposCrase(const std::string& aResposta);
  // The 7 characters after the first "+" (the whole answer without one).
  static std::string CampoAposMais(const std::string& aResposta);

  std::string fModeloStr = "Generica";
  double fUltimoPesoLido = 0;
  std::string fUltimaResposta;
  bool fAtivo = false;

 private:
  TVozuDevice* fpDevice;
};

}  // namespace vero::devices

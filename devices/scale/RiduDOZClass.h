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

  std::string fModeloStr = "Generica";
  double fUltimoPesoLido = 0;
  std::string fUltimaResposta;
  bool fAtivo = false;

 private:
  TVozuDevice* fpDevice;
};

}  // namespace vero::devices

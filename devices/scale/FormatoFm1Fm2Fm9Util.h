#pragma once
// The 19-character line of the Weightech Fm1, Fm2 and Fm9 formats: status
// (ST, US, OL), kind of weight (GS, NT, TR), sign and the weight.

#include <string>

namespace vero::devices {

class TFormatoFm1Fm2Fm9Util {
 public:
  static std::string TratarResposta(const std::string& aResposta);
  static bool RespostaValida(const std::string& ALinha);
  static int TipoStatus(const std::string& ALinha);
  static int TipoPeso(const std::string& ALinha);
  static int TipoSinal(const std::string& ALinha);
  // False (weight -9) for a line that is not valid.
  static bool Processar(const std::string& aResposta, double& APeso);
};

}  // namespace vero::devices

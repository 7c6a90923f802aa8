#pragma once
// What the GNRE component asks of its web-service container, kept narrow
// so the component builds below the library that holds the calls; the
// container is handed to the component. Tests hand stand-ins.

#include <cstdint>
#include <string>

namespace vero::documents::gnre {

class TTResultLote_GNRE;

// The operation in progress, as OnStatusChange reports it.
enum class TStatusGNRE : uint8_t {
  stGNREIdle = 0,
  stGNRERecepcao = 1,
  stGNRERetRecepcao = 2,
  stGNREEmail = 5,
};

class IGNREServicos {
 public:
  virtual ~IGNREServicos() = default;
  // Sends the component's guides as one batch and, when a receipt came
  // back, fetches the batch's result; a failed step raises.
  virtual bool Envia() = 0;
  // The answer of the last result query of Envia; nullptr while there is
  // none (no receipt, or not sent yet).
  virtual const TTResultLote_GNRE* ResultadoLote() const = 0;
  // The result of a batch by its receipt number, queried once.
  virtual bool ConsultarResultadoLote(const std::string& ANumeroRecibo) = 0;
  // A state's GNRE requirements, for a revenue code (0: none).
  virtual bool ConsultarConfigUF(const std::string& AUF, int32_t AReceita) = 0;
};

}  // namespace vero::documents::gnre

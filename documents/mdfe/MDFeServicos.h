#pragma once
// What the MDF-e component asks of its services container. The container
// that talks to the authorities implements it and is handed to the
// component; tests hand a stand-in. Every operation answers false with its
// Msg for a failure the authority reported; local checks raise.

#include <cstdint>
#include <string>

namespace vero::documents::mdfe {

class IMDFeServicos {
 public:
  virtual ~IMDFeServicos() = default;

  // The message of the operation that ran last.
  virtual std::string Msg() const = 0;

  // Forgets the answers of the last send and lot result.
  virtual void LimparEnvio() = 0;
  // Sends the component's manifest list (one manifest).
  virtual bool Envia(const std::string& ALote, bool ASincrono) = 0;
  // Situation of one key (its digits are kept and checked); the outcome is
  // merged into the manifest list.
  virtual bool Consulta(const std::string& AChave, bool AExtrairEventos) = 0;
  // The protocol number the last situation query returned.
  virtual std::string ProtocoloConsulta() const = 0;
  // Sends the component's pending event under the lot number.
  virtual bool EnvEvento(int64_t AidLote) = 0;
  virtual bool DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                               const std::string& AchMDFe) = 0;
};

}  // namespace vero::documents::mdfe

#pragma once
// What the CT-e component asks of its services container. The container
// that talks to the authorities implements it and is handed to the
// component; tests hand a stand-in. Every operation answers false with its
// Msg for a failure the authority reported; local checks raise.

#include <cstdint>
#include <string>

namespace vero::documents::cte {

class ICTeServicos {
 public:
  virtual ~ICTeServicos() = default;

  // The message of the operation that ran last.
  virtual std::string Msg() const = 0;

  // Forgets the answers of the last send and lot result.
  virtual void LimparEnvio() = 0;
  virtual bool StatusServico() = 0;
  // Sends the component's document list: one CT-e synchronously, or a lot
  // (followed by its lot result).
  virtual bool Envia(const std::string& ALote, bool ASincrono) = 0;
  // The CT-e OS road: one document, no lot result.
  virtual bool EnviaOS(const std::string& ALote) = 0;
  virtual bool RetornoLote(const std::string& ARecibo) = 0;
  virtual bool Recibo(const std::string& ARecibo) = 0;
  // Situation of one key; the outcome is merged into the document list.
  virtual bool Consulta(const std::string& AChave, bool AExtrairEventos) = 0;
  // The protocol number the last situation query returned.
  virtual std::string ProtocoloConsulta() const = 0;
  // Sends the component's pending events under the lot number.
  virtual bool EnvEvento(int64_t AidLote) = 0;
  virtual bool Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno,
                         int32_t AModelo, int32_t ASerie, int32_t ANumeroInicial, int32_t ANumeroFinal) = 0;
  virtual bool DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                               const std::string& ANSU, const std::string& AchCTe) = 0;
};

}  // namespace vero::documents::cte

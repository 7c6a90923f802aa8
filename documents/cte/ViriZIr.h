#pragma once
// The CT-e component (CT-e, CT-e OS, GTV-e and the simplified CT-e): owns
// the CT-e configuration, the document list, the pending events, the
// number-voiding request and the services container; links to one DACTE
// report; answers the family's look-ups (model name, schema names and
// files, service addresses, QR code, contingency code) and runs the
// high-level operations with their limits.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/cte/CTeServicos.h"
#include "documents/cte/ViriZIrConfiguracoes.h"

namespace vero::documents::cte {

class TCTe;
class TConhecimentos;
class TEventoCTe;
class TinutCTe;
class TViriZIrDACTEClass;

using vkteConversaoCTe::TLayOutCTe;
using vkteConversaoCTe::TSchemaCTe;

class EViriZIrException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// The running operation; 5 and 10 are set by no operation.
enum class TStatusCTe : uint8_t {
  stCTeOcioso = 0,
  stCTeStatusServico = 1,
  stCTeRecepcao = 2,
  stCTeRetRecepcao = 3,
  stCTeConsulta = 4,
  stCTeInutilizacao = 6,
  stCTeRecibo = 7,
  stCTeCadastro = 8,
  stCTeEmail = 9,
  stCTeEvento = 11,
  stCTeDistDFeInt = 12,
  stCTeEnvioWebService = 13
};

class TViriZIr : public TVozuDFe {
 public:
  explicit TViriZIr(vero::rtl::TComponent* AOwner = nullptr);
  ~TViriZIr() override;

  TConfiguracoesCTe& Configuracoes() { return static_cast<TConfiguracoesCTe&>(TVozuDFe::Configuracoes()); }
  TConhecimentos& Conhecimentos() { return *fConhecimentos; }
  TEventoCTe& EventoCTe() { return *fEventoCTe; }
  TinutCTe& InutCTe() { return *fInutCTe; }

  // The services container; "Serviços do CT-e não associados." while none
  // was handed over.
  ICTeServicos& WebServices();
  bool TemWebServices() const { return fWebServices != nullptr; }
  void SetWebServices(std::unique_ptr<ICTeServicos> AValue) { fWebServices = std::move(AValue); }

  // The linked report, not owned; the link is kept both ways.
  TViriZIrDACTEClass* DACTE() const { return fDACTE; }
  void SetDACTE(TViriZIrDACTEClass* AValue);

  TStatusCTe Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatusCTe AValue);

  // ---- family answers ----
  std::string ObterNomeModeloDFe() override;
  std::string ObterNameSpaceURI() override;
  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                   const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                   const vero::rtl::TStringList* sBCC = nullptr) override;

  // ---- service parameters and schema files ----
  // The UF, or the contingency authoriser of the emission form.
  std::string ObterUFServico();
  void LerServicoDeParams(TLayOutCTe ALayOut, double& AVersao, std::string& AURL);
  // "4.00" form.
  std::string LerVersaoDeParams(TLayOutCTe ALayOut);
  std::string GerarNomeArqSchema(TLayOutCTe ALayOut, double AVersao);
  TSchemaCTe IdentificarSchemaModal(const std::string& AXML);
  std::string GerarNomeArqSchemaModal(const std::string& AXML, double AVersao);
  std::string GerarNomeArqSchemaEvento(TSchemaCTe ASchema, double AVersao);

  static bool cStatConfirmado(int32_t AcStat) { return AcStat == 100 || AcStat == 150; }
  static bool cStatProcessado(int32_t AcStat) { return AcStat == 100 || AcStat == 150; }
  static bool cStatCancelado(int32_t AcStat) { return AcStat == 101 || AcStat == 151 || AcStat == 155; }

  std::string ObterURLQRCode(const TCTe& ACTe);
  // The 36 digits of the FS-DA contingency form.
  std::string GerarCodigoContingencia(const TCTe& ACTe);

  // ---- operations: true, or an exception ----
  bool Enviar(const std::string& ALote, bool Imprimir, bool ASincrono);
  bool Enviar(int32_t ALote, bool Imprimir, bool ASincrono) {
    return Enviar(std::to_string(ALote), Imprimir, ASincrono);
  }
  bool Consultar(const std::string& AChave = "", bool AExtrairEventos = false);
  bool EnviarEvento(int64_t AidLote);
  // A key is refused: the authority offers no query by key for the CT-e.
  bool DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                       const std::string& ANSU, const std::string& AchCTe = "");
  bool DistribuicaoDFePorUltNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU);
  bool DistribuicaoDFePorNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU);
  bool DistribuicaoDFePorChaveCTe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AchCTe);

  void ImprimirEvento();
  void ImprimirEventoPDF();
  void ImprimirInutilizacao();
  void ImprimirInutilizacaoPDF();

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  TViriZIrDACTEClass& DACTEAssociado();

  TStatusCTe fStatus = TStatusCTe::stCTeOcioso;
  std::unique_ptr<TConhecimentos> fConhecimentos;
  std::unique_ptr<TEventoCTe> fEventoCTe;
  std::unique_ptr<TinutCTe> fInutCTe;
  std::unique_ptr<ICTeServicos> fWebServices;
  TViriZIrDACTEClass* fDACTE = nullptr;
};

}  // namespace vero::documents::cte

#pragma once
// The MDF-e component: owns the MDF-e configuration, the manifest list, the
// pending event and the services container; links to one DAMDFE report;
// answers the family's look-ups (model name, schema names and files,
// service versions and addresses, QR code) and runs the high-level
// operations with their limits.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/mdfe/MDFeServicos.h"
#include "documents/mdfe/VozuMDFeConfiguracoes.h"

namespace vero::documents::mdfe {

class TMDFe;
class TManifestos;
class TEventoMDFe;
class TVozuMDFeDAMDFeClass;

using vkmdfeConversaoMDFe::TLayOutMDFe;
using vkmdfeConversaoMDFe::TSchemaMDFe;

class EVozuMDFeException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

enum class TStatusMDFe : uint8_t {
  stMDFeOcioso = 0,
  stMDFeStatusServico = 1,
  stMDFeRecepcao = 2,
  stMDFeRetRecepcao = 3,
  // Also while the query of manifests not closed runs.
  stMDFeConsulta = 4,
  stMDFeRecibo = 5,
  stMDFeEmail = 6,
  stMDFeEvento = 7,
  stMDFeDistDFeInt = 8,
  stMDFeEnvioWebService = 9
};

class TVozuMDFe : public TVozuDFe {
 public:
  explicit TVozuMDFe(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuMDFe() override;

  TConfiguracoesMDFe& Configuracoes() { return static_cast<TConfiguracoesMDFe&>(TVozuDFe::Configuracoes()); }
  TManifestos& Manifestos() { return *fManifestos; }
  TEventoMDFe& EventoMDFe() { return *fEventoMDFe; }

  // The services container; "Serviços do MDF-e não associados." while none
  // was handed over.
  IMDFeServicos& WebServices();
  bool TemWebServices() const { return fWebServices != nullptr; }
  void SetWebServices(std::unique_ptr<IMDFeServicos> AValue) { fWebServices = std::move(AValue); }

  // The linked report, not owned; the link is kept both ways.
  TVozuMDFeDAMDFeClass* DAMDFE() const { return fDAMDFE; }
  void SetDAMDFE(TVozuMDFeDAMDFeClass* AValue);

  TStatusMDFe Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatusMDFe AValue);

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
  void LerServicoDeParams(TLayOutMDFe ALayOut, double& AVersao, std::string& AURL);
  // "3.00" form.
  std::string LerVersaoDeParams(TLayOutMDFe ALayOut);
  std::string GerarNomeArqSchema(TLayOutMDFe ALayOut, double AVersao);
  TSchemaMDFe IdentificarSchemaModal(const std::string& AXML);
  std::string GerarNomeArqSchemaModal(const std::string& AXML, double AVersao);
  std::string GerarNomeArqSchemaEvento(TSchemaMDFe ASchema, double AVersao);

  static bool cStatConfirmado(int32_t AcStat) { return AcStat == 100 || AcStat == 150; }
  static bool cStatProcessado(int32_t AcStat) {
    return AcStat == 100 || AcStat == 110 || AcStat == 150 || AcStat == 301 || AcStat == 302;
  }
  static bool cStatCancelado(int32_t AcStat) { return AcStat == 101 || AcStat == 151 || AcStat == 155; }

  std::string ObterURLQRCode(const TMDFe& AMDFe);

  // ---- operations: true, or an exception ----
  bool Enviar(const std::string& ALote, bool Imprimir = true, bool ASincrono = true);
  bool Enviar(int32_t ALote, bool Imprimir = true, bool ASincrono = true) {
    return Enviar(std::to_string(ALote), Imprimir, ASincrono);
  }
  bool Consultar(const std::string& AChave = "", bool AExtrairEventos = false);
  bool EnviarEvento(int64_t AidLote);
  bool DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                       const std::string& AchMDFe = "");
  bool DistribuicaoDFePorUltNSU(const std::string& ACNPJCPF, const std::string& AultNSU);
  bool DistribuicaoDFePorNSU(const std::string& ACNPJCPF, const std::string& ANSU);
  bool DistribuicaoDFePorChaveMDFe(const std::string& ACNPJCPF, const std::string& AchMDFe);

  void ImprimirEvento();
  void ImprimirEventoPDF();

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  TVozuMDFeDAMDFeClass& DAMDFEAssociado();

  TStatusMDFe fStatus = TStatusMDFe::stMDFeOcioso;
  std::unique_ptr<TManifestos> fManifestos;
  std::unique_ptr<TEventoMDFe> fEventoMDFe;
  std::unique_ptr<IMDFeServicos> fWebServices;
  TVozuMDFeDAMDFeClass* fDAMDFE = nullptr;
};

}  // namespace vero::documents::mdfe

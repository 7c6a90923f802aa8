#pragma once
// The BP-e component: owns the BP-e configuration, the ticket list and the
// pending event request; is handed its services container, its converters
// and a printed-ticket report; answers the family's look-ups (model prefix,
// schema names and files, service versions and addresses, consultation and
// QR-code addresses) and sends a batch of events.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/bpe/BPeServicos.h"
#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::bpe {

class TBPe;
class TBilhetes;
class TEventoBPe;

using DedoVAdConversao::TSchemaBPe;

class EDedoVAdException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

class TDedoVAd : public TVozuDFe, public IComponenteBPeWS, public IComponenteBPeDABPE {
 public:
  explicit TDedoVAd(vero::rtl::TComponent* AOwner = nullptr);
  ~TDedoVAd() override;

  TConfiguracoesBPe& Configuracoes() { return static_cast<TConfiguracoesBPe&>(TVozuDFe::Configuracoes()); }
  TBilhetes& Bilhetes() { return *fBilhetes; }
  TEventoBPe& EventoBPe() { return *fEventoBPe; }

  // "Serviços do BP-e não associados." while none was handed over.
  IBPeServicos& WebServices();
  void SetWebServices(std::unique_ptr<IBPeServicos> AValue) { fWebServices = std::move(AValue); }
  // "Leitores do BP-e não associados." while none were handed over.
  IBPeConversores& Conversores();
  void SetConversores(std::unique_ptr<IBPeConversores> AValue) { fConversores = std::move(AValue); }

  // The linked report, not owned; linking sets the report's back link, and
  // either side's destruction clears the other's.
  IBPeDABPE* DABPE() const override { return fDABPE; }
  void SetDABPE(IBPeDABPE* AValue) override;

  // ---- IComponenteBPeDABPE ----
  int QuantidadeBilhetes() const override;
  const TBPe& BilheteBPe(int AIndice) const override;
  const TEventoBPe* EventoBPeImpressao() const override { return fEventoBPe.get(); }

  uint8_t Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(uint8_t AValue) override;

  // ---- IComponenteBPeWS ----
  TVozuDFe& DFe() override { return *this; }
  TConfiguracoesBPe& ConfiguracoesBPe() override { return Configuracoes(); }
  // The UF key follows the emission form: SVC-AN, SVC-RS or the configured UF.
  void ObterServicoLayout(TLayOutBPe ALayout, double& AVersao, std::string& AURL) override;
  std::string ObterVersaoLayout(TLayOutBPe ALayout) override;

  // ---- family answers ----
  std::string ObterNomeModeloDFe() override;
  std::string ObterNameSpaceURI() override;
  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                   const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                   const vero::rtl::TStringList* sBCC = nullptr) override;

  static bool CStatAceito(int32_t AcStat);
  static bool CStatProcessado(int32_t AcStat) { return CStatAceito(AcStat); }
  static bool CStatCancelado(int32_t AcStat) { return AcStat == 101 || AcStat == 151 || AcStat == 155; }

  // Empty when no schema applies or no file was found.
  std::string NomeArquivoSchemaLayout(TLayOutBPe ALayout, double AVersao) override;
  // Empty for version 0.
  std::string NomeArquivoSchemaVersao(TSchemaBPe ASchema, double AVersao) override;
  std::string ObterURLConsulta(int ACUF, TVozuTipoAmbiente AAmbiente) override;
  // A ticket out of contingency carries the key's signed digest.
  std::string ObterURLQRCode(const TBPe& ABPe) override;

  // True, or an exception unless the log handler took the error.
  bool EnviarEvento(int64_t AidLote);
  void ImprimirEvento();
  void ImprimirEventoPDF();

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  uint8_t fStatus = 0;
  std::unique_ptr<TBilhetes> fBilhetes;
  std::unique_ptr<TEventoBPe> fEventoBPe;
  std::unique_ptr<IBPeServicos> fWebServices;
  std::unique_ptr<IBPeConversores> fConversores;
  IBPeDABPE* fDABPE = nullptr;
  // The same report as a component, taken while it is whole: removal
  // notices arrive when it no longer is.
  vero::rtl::TComponent* fDABPEComponente = nullptr;
};

}  // namespace vero::documents::bpe

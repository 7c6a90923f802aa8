#pragma once
// The NF-e and NFC-e component: owns the NF-e configuration and the set of
// the tax authorities' web services, keeps the code of the operation that is
// running (OnStatusChange on every change) and answers the look-ups the
// services make (schema file, service version and address of a layout,
// status predicates).

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfe/VozuNFeConfiguracoes.h"

namespace vero::documents::nfe {

class TWebServices;
class TEventoNFe;
class TNFe;
class TNotasFiscais;
class TinutNFe;
class TVozuDFeDANFeReport;

// The correction-letter holder the component owns: one event batch of its
// own, which no operation of the component uses.
class TCartaCorrecao {
 public:
  TCartaCorrecao();
  ~TCartaCorrecao();
  TCartaCorrecao(const TCartaCorrecao&) = delete;
  TCartaCorrecao& operator=(const TCartaCorrecao&) = delete;

  TEventoNFe& CCe() { return *fCCe; }

 private:
  std::unique_ptr<TEventoNFe> fCCe;
};

class EVozuNFeException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// The running operation; 5, 10, 12 and 13 are set by no operation.
enum class TStatusNFe : uint8_t {
  snOcioso = 0,
  snStatusServico = 1,
  snEnvio = 2,
  snRetorno = 3,
  snConsulta = 4,
  snInutilizacao = 6,
  snRecibo = 7,
  snCadastro = 8,
  snEmail = 9,
  snEvento = 11,
  snAdmCSC = 14,
  snDistribuicao = 15
};

using vknConversaoNFe::TLayOut;
using vknConversaoNFe::TSchemaNFe;

class TVozuNFe : public TVozuDFe {
 public:
  explicit TVozuNFe(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFe() override;

  TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(TVozuDFe::Configuracoes()); }
  TWebServices& WebServices() { return *fWebServices; }
  TNotasFiscais& NotasFiscais() { return *fNotasFiscais; }
  TCartaCorrecao& CartaCorrecao() { return *fCartaCorrecao; }
  // The batch EnviarEvento sends.
  TEventoNFe& EventoNFe() { return *fEventoNFe; }
  // The number-voiding record the voiding loaders fill and the voiding
  // prints read.
  TinutNFe& InutNFe() { return *fInutNFe; }

  // The linked printing form, not owned; the report's owner unlinks it
  // before freeing it.
  TVozuDFeDANFeReport* DANFE() const { return fDANFE; }
  void SetDANFE(TVozuDFeDANFeReport* AValue) { fDANFE = AValue; }

  // Signs, validates and sends the loaded notes; with Imprimir, prints the
  // confirmed ones through the linked DANFE.
  bool Enviar(const std::string& ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  bool Enviar(int32_t ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false) {
    return Enviar(std::to_string(ALote), Imprimir, Sincrono, Zipado);
  }

  // Queries the key (emptying the note list), or every loaded note when the
  // key is empty.
  bool Consultar(const std::string& AChave = "", bool AExtrairEventos = false);
  // Completes each event from the loaded note of its key and sends the
  // batch; a rejection raises with the service's message.
  bool EnviarEvento(int64_t AidLote);

  TStatusNFe Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatusNFe AValue);

  std::string ObterNomeModeloDFe() override;
  std::string ObterNameSpaceURI() override;
  // The schema of a service name ("NfeStatusServico" gives "consStatServ");
  // "" for a name of no service.
  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                   const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                   const vero::rtl::TStringList* sBCC = nullptr) override;

  // The distribution query; a rejection raises with the service's message.
  bool DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                       const std::string& ANSU, const std::string& AchNFe = "");
  bool DistribuicaoDFePorUltNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU);
  bool DistribuicaoDFePorNSU(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& ANSU);
  bool DistribuicaoDFePorChaveNFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AchNFe);

  static bool StatusConfirmado(int32_t AcStat) { return AcStat == 100 || AcStat == 150; }
  static bool StatusProcessado(int32_t AcStat) { return AcStat == 100 || AcStat == 150; }
  static bool StatusCancelado(int32_t AcStat) {
    return AcStat == 101 || AcStat == 135 || AcStat == 151 || AcStat == 155;
  }
  static bool UsaServicoAutorizacao(TvknVersaoDF AVersao, TvknModeloDF AModelo, int32_t AcUF);

  // The QR-code format for the configured one and a layout version: 0 up
  // to layout 3.10, then 1 for a configured 0 or 1, else as configured.
  static TvknVersaoQrCode AjustarVersaoQRCode(TvknVersaoQrCode AConfigurada, double AVersaoLayout);
  // The NFC-e QR-code text of a signed note (formats 1 to 3).
  std::string ObterURLQRCode(const TNFe& ANFe);
  std::string ObterURLConsultaNFCe(int32_t AcUF, VozuDFeConversao::TVozuTipoAmbiente AAmbiente, double AVersao);
  // The 36 digits printed on a contingency DANFE.
  std::string CalcularDadosContingencia(const TNFe& ANFe);

  std::string ObterArquivoSchemaLayout(TLayOut ALayOut, double AVersao);
  std::string ObterArquivoSchemaEvento(TSchemaNFe ASchema, double AVersao);
  // The service version of a layout in the table, "4.00" form.
  std::string ObterVersaoLayout(TLayOut ALayOut);
  // Version, address, service and SOAP action of a layout for the configured
  // State (or the contingency authority of the emission form).
  void ObterParamsLayout(TLayOut ALayOut, double& AVersao, std::string& AURL, std::string& AServico,
                         std::string& ASoapAction);

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

 private:
  TStatusNFe fStatus = TStatusNFe::snOcioso;
  std::unique_ptr<TNotasFiscais> fNotasFiscais;
  std::unique_ptr<TCartaCorrecao> fCartaCorrecao;
  std::unique_ptr<TEventoNFe> fEventoNFe;
  std::unique_ptr<TinutNFe> fInutNFe;
  std::unique_ptr<TWebServices> fWebServices;
  TVozuDFeDANFeReport* fDANFE = nullptr;
};

}  // namespace vero::documents::nfe

#pragma once
// The NFS-e component: owns the configuration tree, the city's provider, the
// note list and one response of each operation; its SSL holder, log, error
// routine and transmit events serve the web-service clients.
//
// The provider comes from a factory by provider, version and own-API flag;
// by default the provider manager's.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/VozuNFSeXRespostas.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfse {

class TVozuNFSeXDANFSeClass;
class TVozuNFSeX;

// Errors of the NFS-e component (the city look-up, the writer base).
class EVozuNFSeException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// One note of the list; owns its document.
class TNotaFiscal {
 public:
  // Raises "AOwner deve ser do tipo TVozuNFSeX" without a component.
  explicit TNotaFiscal(TVozuNFSeX* AOwner);

  TNFSe& NFSe() { return *fNFSe; }
  const TNFSe& NFSe() const { return *fNFSe; }
  TVozuNFSeX& Componente() const { return *fOwner; }

  // The RPS/DPS as generated or read, and the NFS-e as the authority
  // returned it (XmlNfse itself as stored: GetXmlNfse gives it with its
  // declaration); the files they came from or were saved to.
  std::string XmlRps;
  std::string XmlNfse;
  std::string XmlEspelho;
  std::string NomeArq;
  std::string NomeArqRps;
  // The file the provider saved the returned NFS-e to.
  std::string NomeArqNfse;
  // The writer's alerts of the last GerarXML.
  std::string Alertas;
  // Set once the service returned the note's NFS-e.
  bool Confirmada = false;

  // The provider reads the text into NFSe; the text is kept by the kind it
  // found (NFS-e, mirror, or RPS). Raises without provider.
  bool LerXML(const std::string& AXml);
  // The provider's RPS message of NFSe into XmlRps (and its alerts).
  std::string GerarXML();
  // NFSe from INI text or an INI file name.
  bool LerArqIni(const std::string& AIniString);
  // The stored NFS-e with "<?xml version="1.0" encoding="UTF-8"?>" in front
  // unless its first 50 characters declare UTF-8; "" stays "".
  std::string GetXmlNfse() const;
  // LerXML, then the text stored unchanged.
  void SetXmlNfse(const std::string& AValue);
  // The NFS-e (the RPS when none) into the stream.
  bool GravarStream(std::ostream& AStream);
  // Through the linked DANFSe; "Componente DANFSE não associado." without.
  void Imprimir();
  // The note by mail: its XML attached under its key + "-nfse.xml", the
  // DANFSe PDF too when asked (deleted afterwards unless kept).
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                   bool EnviaPDF, const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                   const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                   const vero::rtl::TStringList* sBCC);
  // The key + "-rps.xml"; raises "ID Inválido. Impossível Salvar XML"
  // without a key.
  std::string CalcularNomeArquivo() const;
  std::string CalcularPathArquivo() const;
  std::string CalcularNomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "") const;

 private:
  TVozuNFSeX* fOwner;
  std::unique_ptr<TNFSe> fNFSe = std::make_unique<TNFSe>();
};

class TNotasFiscais {
 public:
  // Raises "AOwner deve ser do tipo TVozuNFSeX" without a component.
  explicit TNotasFiscais(TVozuNFSeX* AOwner);

  int Count() const { return static_cast<int>(fItens.size()); }
  TNotaFiscal& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TNotaFiscal& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  TNotaFiscal& New();
  int Add(std::unique_ptr<TNotaFiscal> ANota);
  void Clear();

  // The batch the notes go in, and whether they go as one transaction.
  std::string NumeroLote;
  bool Transacao = true;

  // "Componente DANFSE não associado." without a linked DANFSe.
  void VerificarDANFSE() const;
  // Every note through the linked DANFSe.
  void Imprimir();
  void ImprimirPDF();

  // The first note of that RPS number (numeric), NFS-e number (numeric),
  // or provider document + RPS series + RPS number (padded, as text);
  // nullptr when none. The list is sorted by the key searched.
  TNotaFiscal* FindByRps(const std::string& ANumRPS);
  TNotaFiscal* FindByNFSe(const std::string& ANumNFSe);
  TNotaFiscal* FindByCnpjCpfSerieRps(const std::string& CnpjCpf, const std::string& Serie,
                                     const std::string& NumRps);

  // A new note read from the file; its path into NomeArqRps when it holds
  // "-rps.xml", else NomeArq. True when the list holds a note.
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFSe = true);
  // A new note read from the XML text (a UTF-8 mark dropped); the RPS
  // generated too when asked. True when the list holds a note.
  bool LoadFromString(const std::string& AXMLString, bool AGerarNFSe = true);
  // A new note from INI text or an INI file name.
  bool LoadFromIni(const std::string& AIniString);

 private:
  enum class TOrdem : uint8_t { Nenhuma, Rps, NFSe, CnpjCpfSerieRps };
  void Ordenar(TOrdem AOrdem);

  TVozuNFSeX* fOwner;
  std::vector<std::unique_ptr<TNotaFiscal>> fItens;
  TOrdem fOrdem = TOrdem::Nenhuma;
};

// What the component is doing; it sets Ocioso, Impressao and Email itself,
// the providers the others around their runs.
enum class TStatusNFSeX : uint8_t {
  stNFSeOcioso, stNFSeRecepcao, stNFSeConsultaSituacao, stNFSeConsulta, stNFSeCancelamento, stNFSeSubstituicao,
  stNFSeImpressao, stNFSeEmail, stNFSeAbrirSessao, stNFSeFecharSessao, stNFSeAguardaProcesso,
  stNFSeEnvioWebService, stNFSeEvento, stNFSeConsultaEvento, stNFSeConsultaDFe, stNFSeConsultaParam,
  stNFSeConsultaSeqRps, stNFSeObterDANFSE
};

// One response of each operation, cleared per operation, freed with the
// component.
struct TWebServices {
  TNFSeEmiteResponse GerarLote;
  TNFSeEmiteResponse Emite;
  TNFSeConsultaSituacaoResponse ConsultaSituacao;
  TNFSeConsultaLoteRpsResponse ConsultaLoteRps;
  TNFSeConsultaNFSeporRpsResponse ConsultaNFSeporRps;
  TNFSeConsultaNFSeResponse ConsultaNFSe;
  TNFSeCancelaNFSeResponse CancelaNFSe;
  TNFSeSubstituiNFSeResponse SubstituiNFSe;
  TNFSeGerarTokenResponse GerarToken;
  TNFSeEnviarEventoResponse EnviarEvento;
  TNFSeConsultarEventoResponse ConsultarEvento;
  TNFSeConsultarDFeResponse ConsultarDFe;
  TNFSeConsultarParamResponse ConsultarParam;
  TNFSeConsultarSeqRpsResponse ConsultarSeqRps;
  TNFSeConsultaLinkNFSeResponse ConsultaLinkNFSe;
  TNFSeObterDANFSEResponse ObterDANFSE;
  TNFSeAbreSessaoResponse AbreSessao;
  TNFSeFechaSessaoResponse FechaSessao;
};

// The component's current date and time; the real clock when unset.
using TRelogioNFSe = std::function<vero::rtl::TDateTime()>;

// Makes the provider for a provider, version and own-API flag; nullptr when
// none serves that combination.
using TFabricaProvedorNFSe = std::function<std::unique_ptr<IVozuNFSeXProvider>(
    TVozuNFSeX& AComponente, TnfseProvedor AProvedor, TVersaoNFSe AVersao, bool AAPIPropria)>;

class TVozuNFSeX : public TVozuDFe {
 public:
  explicit TVozuNFSeX(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFSeX() override;

  TConfiguracoesNFSe& Configuracoes() { return static_cast<TConfiguracoesNFSe&>(TVozuDFe::Configuracoes()); }

  // The current provider, or nullptr before the first successful look-up.
  IVozuNFSeXProvider* Provider() const { return fProvider.get(); }
  // Drops the provider and asks the factory for a new one; with one, its
  // TabServicosExt follows the file settings and its authentication,
  // offered-service and particularity flags are copied into the
  // configuration.
  virtual void CriarProvedor();
  TFabricaProvedorNFSe FabricaProvedor;

  TNotasFiscais& NotasFiscais() { return fNotasFiscais; }
  TWebServices& WebService() { return *fWebService; }

  TStatusNFSeX Status() const { return fStatus; }
  // Fires OnStatusChange when the status changes.
  void SetStatus(TStatusNFSeX AValue);

  // The waits of the follow-up queries after an emission, in milliseconds;
  // by default the thread sleeps.
  std::function<void(int AMilissegundos)> Aguardar;

  // What the NFS-e code takes as "now" (messages, file names and their
  // folders, dates an INI leaves out); a test sets a fixed one.
  TRelogioNFSe Relogio;
  vero::rtl::TDateTime Agora() const;

  // Reads the services table again from the file settings (or the built-in
  // one).
  void RecarregarIniServicos();
  // The component's services INI (the cities the window lists) is the
  // user's services file when there is one, else the built-in table; the
  // city look-up reads the file over the table (TGeralConfNFSe::PIniParams).
  void LerIniServicos(bool SomenteSeNaoCarregado = true) override;

  // ---- operations: each raises "Nenhum provedor selecionado" without a
  // provider, clears its record, fills its inputs and runs the provider.
  void GerarLote(const std::string& ALote, int AqMaxRps, TmodoEnvio AModoEnvio);
  // With the settings asking for it, queries the batch afterwards; with
  // the flag, prints the confirmed notes through the linked DANFSe.
  void Emitir(const std::string& ALote, TmodoEnvio aModoEnvio, bool aImprimir);
  void ConsultarSituacao(const std::string& AProtocolo, const std::string& ANumLote = "");
  void ConsultarLoteRps(const std::string& AProtocolo, const std::string& ANumLote = "");
  void ConsultarNFSePorRps(const std::string& ANumRPS, const std::string& ASerie, const std::string& ATipo,
                           const std::string& ACodVerificacao = "", const std::string& ADadoAdicional = "",
                           const std::string& ANumLote = "");
  void ConsultarDPSPorChave(const std::string& AChaveDPS);
  // Runs what the ConsultaNFSe record's criteria hold, the record kept.
  void ConsultarNFSe();
  void ConsultarNFSeGenerico(const TInfConsultaNFSe& AInfConsultaNFSe);
  void ConsultarNFSePorChave(const std::string& AChave);
  void ConsultarNFSePorFaixa(const std::string& ANumeroInicial, const std::string& ANumeroFinal, int APagina = 1);
  void ConsultarNFSePorNumero(const std::string& ANumero, int APagina = 1);
  void ConsultarNFSePorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina = 1,
                               const std::string& ANumeroLote = "", TtpPeriodo ATipoPeriodo = TtpPeriodo::tpEmissao);
  void ConsultarNFSeServicoPrestadoPorNumero(const std::string& ANumero, int APagina, TDateTime ADataInicial,
                                             TDateTime ADataFinal, TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoPrestadoPorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina,
                                              TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoPrestadoPorTomador(const std::string& ACNPJ, const std::string& AInscMun, int APagina,
                                              TDateTime ADataInicial, TDateTime ADataFinal,
                                              TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoPrestadoPorIntermediario(const std::string& ACNPJ, const std::string& AInscMun,
                                                    int APagina, TDateTime ADataInicial, TDateTime ADataFinal,
                                                    TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoTomadoPorNumero(const std::string& ANumero, int APagina, TDateTime ADataInicial,
                                           TDateTime ADataFinal, TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoTomadoPorPeriodo(TDateTime ADataInicial, TDateTime ADataFinal, int APagina,
                                            TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoTomadoPorTomador(const std::string& ACNPJ, const std::string& AInscMun, int APagina,
                                            TDateTime ADataInicial, TDateTime ADataFinal, TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoTomadoPorPrestador(const std::string& ACNPJ, const std::string& AInscMun, int APagina,
                                              TDateTime ADataInicial, TDateTime ADataFinal,
                                              TtpPeriodo aTipoPeriodo);
  void ConsultarNFSeServicoTomadoPorIntermediario(const std::string& ACNPJ, const std::string& AInscMun,
                                                  int APagina, TDateTime ADataInicial, TDateTime ADataFinal,
                                                  TtpPeriodo aTipoPeriodo);
  void ConsultarLinkNFSe(const TInfConsultaLinkNFSe& aInfConsultaLinkNFSe);
  // A zero CodMunicipio of the argument takes the configured city code
  // (in the argument too); with the settings asking for it, the note is
  // queried afterwards.
  void CancelarNFSe(TInfCancelamento& aInfCancelamento);
  // "ERRO: " + the missing item logged first; see GerarErro.
  void SubstituirNFSe(const std::string& ANumNFSe, const std::string& ASerieNFSe,
                      const std::string& ACodCancelamento, const std::string& AMotCancelamento = "",
                      const std::string& ANumLote = "", const std::string& ACodVerificacao = "",
                      const std::string& ANumNFSeSubst = "");
  void GerarToken();
  void EnviarEvento(const TInfEvento& aInfEvento);
  void ConsultarEvento(const std::string& aChave);
  void ConsultarEvento(const std::string& aChave, TtpEvento atpEvento);
  void ConsultarEvento(const std::string& aChave, TtpEvento atpEvento, int anumSeq);
  void ConsultarDFe(int64_t aNSU);
  void ConsultarDFe(const std::string& aChave);
  void ConsultarParametros(TParamMunic ATipoParamMunic, const std::string& ACodigoServico = "",
                           TDateTime ACompetencia = 0, const std::string& ANumeroBeneficio = "");
  void ObterDANFSE(const std::string& aChave);
  // The note's public address from the provider's link templates; no
  // web service is called.
  std::string LinkNFSe(const std::string& ANumNFSe, const std::string& ACodVerificacao,
                       const std::string& AChaveAcesso = "", const std::string& AValorServico = "",
                       const std::string& AIdentificador = "");

  // The key a note's files and DANFSe are named by.
  std::string GerarChaveNFSe(const TNFSe* ANFSe);
  // The lower-case SHA-512 of the XML's visible ASCII characters followed
  // by the emitter's access key.
  std::string GerarIntegridade(const std::string& AXML);

  // Status Email around the inherited sending.
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                   const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                   const vero::rtl::TStringList* sBCC = nullptr) override;
  std::string ObterNameSpaceURI() override { return ""; }

  TVozuNFSeXDANFSeClass* DANFSE() const { return fDANFSE; }
  // Unlinks the previous report, links the new one and points it back here.
  void SetDANFSE(TVozuNFSeXDANFSeClass* AValue);

  // No design mode when running headless.
  bool EmDesign() const { return false; }

  std::string ObterNomeModeloDFe() override { return "NFSe"; }

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  // Clears DANFSE when the linked report is freed.
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  // "Nenhum provedor selecionado" without one.
  IVozuNFSeXProvider& ProviderOuErro();
  void AguardarMs(int AMilissegundos);

  std::unique_ptr<IVozuNFSeXProvider> fProvider;
  TNotasFiscais fNotasFiscais{this};
  TStatusNFSeX fStatus = TStatusNFSeX::stNFSeOcioso;
  std::unique_ptr<TWebServices> fWebService = std::make_unique<TWebServices>();
  TVozuNFSeXDANFSeClass* fDANFSE = nullptr;
};

}  // namespace vero::documents::nfse

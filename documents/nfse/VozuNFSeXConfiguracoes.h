#pragma once
// The NFS-e component's configuration tree: section "NFSe", the services
// INI "VozuNFSeXServicos", the general settings only NF-S-e has (city and
// its provider, layout version, issuer credentials, signing choice) and the
// NFS-e folders. Setting the city code looks the city up in the services INI
// and asks the component for the matching provider.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXParametros.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TVozuNFSeX;

using VozuNFSeXConversao::TAssinaturas;
using VozuNFSeXConversao::TFormatoDiscriminacao;
using VozuNFSeXConversao::TLayout;
using VozuNFSeXConversao::TLayoutNFSe;
using VozuNFSeXConversao::TnfseProvedor;
using VozuNFSeXConversao::TVersaoNFSe;

inline constexpr const char* cSecaoNFSe = "NFSe";
inline constexpr const char* cNomeRecursoServicosNFSe = "VozuNFSeXServicos";

// The provider's flag records, copied field by field by the component.
using TAutenticacao = TVozuNFSeXAutenticacao;
using TServicosDispobilizados = TVozuNFSeXServicosDispobilizados;
using TParticularidades = TVozuNFSeXParticularidades;

class TDadosEmitente {
 public:
  void Assign(const TDadosEmitente& Source) { *this = Source; }

  std::string NomeFantasia;
  std::string InscricaoEstadual;
  std::string Endereco;
  std::string Numero;
  std::string CEP;
  std::string Bairro;
  std::string Complemento;
  std::string Municipio;
  std::string UF;
  std::string CodigoMunicipio;
  std::string Telefone;
  std::string Email;
};

class TEmitenteConfNFSe {
 public:
  void Assign(const TEmitenteConfNFSe& Source) { *this = Source; }

  std::string CNPJ;
  std::string InscMun;
  std::string CodigoImobiliario;
  std::string RazSocial;
  std::string WSUser;
  std::string WSSenha;         // secret
  std::string WSFraseSecr;     // secret
  std::string WSChaveAcesso;   // secret
  std::string WSChaveAutoriz;  // secret
  TDadosEmitente DadosEmitente;
};

class TGeralConfNFSe : public TGeralConf {
 public:
  explicit TGeralConfNFSe(TConfiguracoes* AConfiguracoes);
  ~TGeralConfNFSe() override;

  void Assign(const TGeralConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  int32_t CodigoMunicipio() const { return fCodigoMunicipio; }
  // Stores the value; anything but 0 runs the city look-up.
  void SetCodigoMunicipio(int32_t AValue);
  TnfseProvedor Provedor() const { return fProvedor; }
  void SetProvedor(TnfseProvedor AValue) { fProvedor = AValue; }
  TVersaoNFSe Versao() const { return fVersao; }
  // With a provider: kept only when the provider serves it (else ve100),
  // then handed to the provider.
  void SetVersao(TVersaoNFSe AValue);
  const std::string& xProvedor() const { return fxProvedor; }
  const std::string& xMunicipio() const { return fxMunicipio; }
  const std::string& xUF() const { return fxUF; }
  const std::string& CNPJPrefeitura() const { return fCNPJPrefeitura; }
  void SetCNPJPrefeitura(const std::string& AValue) { fCNPJPrefeitura = AValue; }
  bool ConsultaLoteAposEnvio() const { return fConsultaLoteAposEnvio; }
  void SetConsultaLoteAposEnvio(bool AValue) { fConsultaLoteAposEnvio = AValue; }
  bool ConsultaAposCancelar() const { return fConsultaAposCancelar; }
  void SetConsultaAposCancelar(bool AValue) { fConsultaAposCancelar = AValue; }
  TEmitenteConfNFSe& Emitente() { return fEmitente; }
  const TEmitenteConfNFSe& Emitente() const { return fEmitente; }
  bool MontarPathSchema() const { return fMontarPathSchema; }
  void SetMontarPathSchema(bool AValue) { fMontarPathSchema = AValue; }
  // Off: no message is checked against its provider's schema (the
  // monitor's [NFSe] ValidarSchema).
  bool ValidarSchema() const { return fValidarSchema; }
  void SetValidarSchema(bool AValue) { fValidarSchema = AValue; }
  TLayout Layout() const { return fLayout; }
  TLayoutNFSe LayoutNFSe() const { return fLayoutNFSe; }
  void SetLayoutNFSe(TLayoutNFSe AValue) { fLayoutNFSe = AValue; }
  TAssinaturas Assinaturas() const { return fAssinaturas; }
  void SetAssinaturas(TAssinaturas AValue) { fAssinaturas = AValue; }
  // The services INI loaded by the last look-up.
  vero::rtl::TMemIniFile& PIniParams() { return *fPIniParams; }
  const vero::rtl::TMemIniFile& PIniParams() const { return *fPIniParams; }
  TAutenticacao& Autenticacao() { return fAutenticacao; }
  const TAutenticacao& Autenticacao() const { return fAutenticacao; }
  TServicosDispobilizados& ServicosDisponibilizados() { return fServicosDisponibilizados; }
  const TServicosDispobilizados& ServicosDisponibilizados() const { return fServicosDisponibilizados; }
  TFormatoDiscriminacao FormatoDiscriminacao() const { return fFormatoDiscriminacao; }
  void SetFormatoDiscriminacao(TFormatoDiscriminacao AValue) { fFormatoDiscriminacao = AValue; }
  TParticularidades& Particularidades() { return fParticularidades; }
  const TParticularidades& Particularidades() const { return fParticularidades; }
  bool APIPropria() const { return fAPIPropria; }
  bool GerarTodasSecoes() const { return fGerarTodasSecoes; }
  void SetGerarTodasSecoes(bool AValue) { fGerarTodasSecoes = AValue; }
  bool Documentar() const { return fDocumentar; }
  void SetDocumentar(bool AValue) { fDocumentar = AValue; }

  // The city look-up: provider, version, parameters and own-API flag from
  // the services INI, then the component's provider. Raises
  // EVozuNFSeException for a city without provider or not found.
  void BuscarMunicipio();

 private:
  friend class TVozuNFSeX;
  TVozuNFSeX* Componente() const;

  int32_t fCodigoMunicipio = 0;
  TnfseProvedor fProvedor = TnfseProvedor::proNenhum;
  TVersaoNFSe fVersao = TVersaoNFSe::ve100;
  std::string fxProvedor;
  std::string fxMunicipio;
  std::string fxUF;
  std::string fCNPJPrefeitura;
  bool fConsultaLoteAposEnvio = true;
  bool fConsultaAposCancelar = true;
  TEmitenteConfNFSe fEmitente;
  bool fMontarPathSchema = true;
  bool fValidarSchema = true;
  TLayout fLayout = TLayout::loABRASF;
  TLayoutNFSe fLayoutNFSe = TLayoutNFSe::lnfsProvedor;
  TAssinaturas fAssinaturas = TAssinaturas::taConfigProvedor;
  std::unique_ptr<vero::rtl::TMemIniFile> fPIniParams;
  TAutenticacao fAutenticacao;
  TServicosDispobilizados fServicosDisponibilizados;
  TFormatoDiscriminacao fFormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
  TParticularidades fParticularidades;
  bool fAPIPropria = false;
  bool fGerarTodasSecoes = false;
  bool fDocumentar = false;
};

class TArquivosConfNFSe : public TArquivosConf {
 public:
  explicit TArquivosConfNFSe(TConfiguracoes* AConfiguracoes);

  void Assign(const TArquivosConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  bool EmissaoPathNFSe() const { return fEmissaoPathNFSe; }
  void SetEmissaoPathNFSe(bool AValue) { fEmissaoPathNFSe = AValue; }
  const std::string& PathGer() const { return fPathGer; }
  void SetPathGer(const std::string& AValue) { fPathGer = AValue; }
  const std::string& PathRPS() const { return fPathRPS; }
  void SetPathRPS(const std::string& AValue) { fPathRPS = AValue; }
  const std::string& PathNFSe() const { return fPathNFSe; }
  void SetPathNFSe(const std::string& AValue) { fPathNFSe = AValue; }
  const std::string& PathCan() const { return fPathCan; }
  void SetPathCan(const std::string& AValue) { fPathCan = AValue; }
  bool NomeLongoNFSe() const { return fNomeLongoNFSe; }
  void SetNomeLongoNFSe(bool AValue) { fNomeLongoNFSe = AValue; }
  bool TabServicosExt() const { return fTabServicosExt; }
  // Also keeps the provider's setting of the same name equal.
  void SetTabServicosExt(bool AValue);
  // Empty under a component: the program folder and "TabServicos.ini".
  std::string GetIniTabServicos();
  void SetIniTabServicos(const std::string& AValue) { fIniTabServicos = AValue; }

  // Folders of RPS, notes, cancellations and events (no trailing delimiter).
  std::string GetPathRPS(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");
  std::string GetPathNFSe(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");
  std::string GetPathCan(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");
  std::string GetPathEvento(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "");

 private:
  // APasta with its literal, or the general NFS-e folder plus the literal.
  std::string PastaNFSe(const std::string& APasta, const char* ALiteral, vero::rtl::TDateTime Data,
                        const std::string& CNPJ, const std::string& IE);

  bool fEmissaoPathNFSe = false;
  std::string fPathGer;
  std::string fPathRPS;
  std::string fPathNFSe;
  std::string fPathCan;
  bool fNomeLongoNFSe = false;
  bool fTabServicosExt = false;
  std::string fIniTabServicos;
};

// The services file of the user's (Arquivos.IniServicos) is all Params
// holds: the built-in services are a table the program carries as constant
// data (TabelaServicosNFSe), read under that file, never copied into Params.
class TWebServicesConfNFSe : public TWebServicesConf {
 public:
  using TWebServicesConf::TWebServicesConf;
  void LerParams() override;
};

class TConfiguracoesNFSe : public TConfiguracoes {
 public:
  explicit TConfiguracoesNFSe(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfNFSe& Geral() const { return static_cast<TGeralConfNFSe&>(TConfiguracoes::Geral()); }
  TArquivosConfNFSe& Arquivos() const { return static_cast<TArquivosConfNFSe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
  std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
};

}  // namespace vero::documents::nfse

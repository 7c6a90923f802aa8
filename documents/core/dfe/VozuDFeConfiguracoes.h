#pragma once
// The configuration tree of a document component: general, web-service,
// certificate, file and technical-responsible settings. Values that the
// security facade uses are pushed into the owning component's TDFeSSL the
// moment they are set; the tree copies itself and reads and writes itself
// in an INI file.
//
// The branches are made by the virtual factories on first access to any of
// them, once the tree is fully built, so that a family's overrides are the
// ones called.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ArquivosConf.h"
#include "documents/core/dfe/ConfiguracoesRamo.h"
#include "documents/core/xml/DFeSSLTipos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

class TDFeSSL;
class TVozuDFe;
class TConfiguracoes;

using TVozuTipoAmbiente = VozuDFeConversao::TVozuTipoAmbiente;
using TVozuTipoEmissao = VozuDFeConversao::TVozuTipoEmissao;

inline constexpr const char* cFormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

class TGeralConf : public TDFeConfBranch {
 public:
  explicit TGeralConf(TConfiguracoes* AConfiguracoes);

  virtual void Assign(const TGeralConf& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni);

  bool IdentarXML() const { return fIdentarXML; }
  void SetIdentarXML(bool AValue) { fIdentarXML = AValue; }
  TSSLLib SSLLib() const { return fSSLLib; }
  // The three libraries follow the chosen combination; libCustom keeps them.
  void SetSSLLib(TSSLLib AValue);
  TSSLCryptLib SSLCryptLib() const { return fSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib AValue);
  TSSLHttpLib SSLHttpLib() const { return fSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue);
  TSSLXmlSignLib SSLXmlSignLib() const { return fSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib AValue);
  TVozuTipoEmissao FormaEmissao() const { return fFormaEmissao; }
  void SetFormaEmissao(TVozuTipoEmissao AValue) { fFormaEmissao = AValue; }
  // The emission-type code of FormaEmissao (1 to 9).
  int FormaEmissaoCodigo() const;
  bool Salvar() const { return fSalvar; }
  void SetSalvar(bool AValue) { fSalvar = AValue; }
  bool ExibirErroSchema() const { return fExibirErroSchema; }
  void SetExibirErroSchema(bool AValue) { fExibirErroSchema = AValue; }
  // The stored format when it holds a placeholder, else the default.
  std::string FormatoAlerta() const;
  void SetFormatoAlerta(const std::string& AValue) { fFormatoAlerta = AValue; }
  bool RetirarAcentos() const { return fRetirarAcentos; }
  void SetRetirarAcentos(bool AValue) { fRetirarAcentos = AValue; }
  bool RetirarEspacos() const { return fRetirarEspacos; }
  void SetRetirarEspacos(bool AValue) { fRetirarEspacos = AValue; }
  bool ValidarDigest() const { return fValidarDigest; }
  void SetValidarDigest(bool AValue) { fValidarDigest = AValue; }

 private:
  void RecalcularSSLLib();

  bool fIdentarXML = false;
  TSSLLib fSSLLib = TSSLLib::libNone;
  TSSLCryptLib fSSLCryptLib = TSSLCryptLib::cryNone;
  TSSLHttpLib fSSLHttpLib = TSSLHttpLib::httpNone;
  TVozuTipoEmissao fFormaEmissao = TVozuTipoEmissao::teNormal;
  bool fSalvar = true;
  bool fExibirErroSchema = true;
  std::string fFormatoAlerta = cFormatoAlertaPadrao;
  bool fRetirarAcentos = true;
  bool fRetirarEspacos = true;
  TSSLXmlSignLib fSSLXmlSignLib = TSSLXmlSignLib::xsNone;
  bool fValidarDigest = true;
  bool fRecalcular = true;
};

class TWebServicesConf : public TDFeConfBranch {
 public:
  explicit TWebServicesConf(TConfiguracoes* AConfiguracoes);
  ~TWebServicesConf() override;

  // The service INI file named by Arquivos.IniServicos, when it exists.
  virtual std::string LerParamsIni() const;
  // The program's built-in text named NomeRecursoServicos.
  virtual std::string LerParamsResource() const;
  virtual void Assign(const TWebServicesConf& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni, bool ValidarAmbiente);
  // Params from the file, or from the built-in text when the file gives nothing.
  virtual void LerParams();

  const std::string& NomeRecursoServicos() const { return fNomeRecursoServicos; }
  void SetNomeRecursoServicos(const std::string& AValue) { fNomeRecursoServicos = AValue; }
  TSSLType SSLType() const { return fSSLType; }
  void SetSSLType(TSSLType AValue);
  int32_t TimeOut() const { return fTimeOut; }
  void SetTimeOut(int32_t AValue);
  bool TimeOutPorThread() const { return fTimeOutPorThread; }
  void SetTimeOutPorThread(bool AValue);
  vero::foundation::TTimeZoneConf& TimeZoneConf() { return *fTimeZoneConf; }
  const vero::foundation::TTimeZoneConf& TimeZoneConf() const { return *fTimeZoneConf; }
  bool Visualizar() const { return fVisualizar; }
  void SetVisualizar(bool AValue) { fVisualizar = AValue; }
  const std::string& UF() const { return fUF; }
  // Only one of the 27 abbreviations (exact case) is taken; UFCodigo follows.
  void SetUF(const std::string& AValue);
  int32_t UFCodigo() const { return fUFCodigo; }
  TVozuTipoAmbiente Ambiente() const { return fAmbiente; }
  void SetAmbiente(TVozuTipoAmbiente AValue) { fAmbiente = AValue; }
  // 1 production, 2 homologation.
  int AmbienteCodigo() const;
  const std::string& ProxyHost() const { return fProxyHost; }
  void SetProxyHost(const std::string& AValue);
  const std::string& ProxyPort() const { return fProxyPort; }
  void SetProxyPort(const std::string& AValue);
  const std::string& ProxyUser() const { return fProxyUser; }
  void SetProxyUser(const std::string& AValue);
  const std::string& ProxyPass() const { return fProxyPass; }
  void SetProxyPass(const std::string& AValue);
  // Gives the facade the proxy: these four values, or, while ProxyHost is
  // empty, the proxy of the environment (https_proxy, http_proxy and their
  // upper-case forms).
  void AplicarProxy(TDFeSSL& ASSL) const;
  uint32_t AguardarConsultaRet() const { return fAguardarConsultaRet; }
  void SetAguardarConsultaRet(uint32_t AValue) { fAguardarConsultaRet = AValue; }
  int32_t Tentativas() const { return fTentativas; }
  // 0 or less becomes 5.
  void SetTentativas(int32_t AValue);
  uint32_t IntervaloTentativas() const { return fIntervaloTentativas; }
  // Below 1000 becomes 1000.
  void SetIntervaloTentativas(uint32_t AValue);
  bool AjustaAguardaConsultaRet() const { return fAjustaAguardaConsultaRet; }
  void SetAjustaAguardaConsultaRet(bool AValue) { fAjustaAguardaConsultaRet = AValue; }
  bool Salvar() const { return fSalvar; }
  void SetSalvar(bool AValue) { fSalvar = AValue; }
  vero::rtl::TStringList& Params() { return fParams; }
  const vero::rtl::TStringList& Params() const { return fParams; }
  void SetParams(const vero::rtl::TStringList& AValue);
  const std::string& QuebradeLinha() const { return fQuebradeLinha; }
  void SetQuebradeLinha(const std::string& AValue) { fQuebradeLinha = AValue; }

 private:
  std::string fNomeRecursoServicos = "VozuServicos";
  TSSLType fSSLType = TSSLType::LT_TLSv1_2;
  int32_t fTimeOut = 5000;
  bool fTimeOutPorThread = false;
  std::unique_ptr<vero::foundation::TTimeZoneConf> fTimeZoneConf;
  bool fVisualizar = false;
  std::string fUF = "SP";
  int32_t fUFCodigo = 35;
  TVozuTipoAmbiente fAmbiente = TVozuTipoAmbiente::taHomologacao;
  std::string fProxyHost, fProxyPort, fProxyUser, fProxyPass;
  uint32_t fAguardarConsultaRet = 0;
  int32_t fTentativas = 5;
  uint32_t fIntervaloTentativas = 1000;
  bool fAjustaAguardaConsultaRet = false;
  bool fSalvar = false;
  vero::rtl::TStringList fParams;
  std::string fQuebradeLinha = "|";
};

class TCertificadosConf : public TDFeConfBranch {
 public:
  explicit TCertificadosConf(TConfiguracoes* AConfiguracoes);

  virtual void Assign(const TCertificadosConf& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni);

  const std::string& DadosPFX() const { return fDadosPFX; }
  void SetDadosPFX(const std::string& AValue);
  const std::string& NumeroSerie() const { return fNumeroSerie; }
  // Without blanks, in upper case.
  void SetNumeroSerie(const std::string& AValue);
  const std::string& ArquivoPFX() const { return fArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& URLPFX() const { return fURLPFX; }
  void SetURLPFX(const std::string& AValue);
  bool VerificarValidade() const { return fVerificarValidade; }
  void SetVerificarValidade(bool AValue) { fVerificarValidade = AValue; }
  // The password in clear; held enciphered under a key of its own.
  std::string Senha() const;
  void SetSenha(const std::string& AValue);
  const std::string& ChaveSenha() const { return fChaveSenha; }

 private:
  std::string fDadosPFX;
  std::string fSenhaCifrada;
  std::string fChaveSenha;
  std::string fNumeroSerie;
  std::string fArquivoPFX;
  std::string fURLPFX;
  bool fVerificarValidade = true;
};

class TRespTecConf : public TDFeConfBranch {
 public:
  explicit TRespTecConf(TConfiguracoes* AConfiguracoes);

  virtual void Assign(const TRespTecConf& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni);

  int32_t IdCSRT() const { return fIdCSRT; }
  void SetIdCSRT(int32_t AValue) { fIdCSRT = AValue; }
  const std::string& CSRT() const { return fCSRT; }
  void SetCSRT(const std::string& AValue) { fCSRT = AValue; }

 private:
  int32_t fIdCSRT = 0;
  std::string fCSRT;
};

class TConfiguracoes : public vero::rtl::TComponent {
 public:
  // AOwner, when given, must be a TVozuDFe: "Owner de TConfiguracoes deve
  // ser do tipo TVozuDFe" otherwise.
  explicit TConfiguracoes(vero::rtl::TComponent* AOwner = nullptr);
  ~TConfiguracoes() override;

  TGeralConf& Geral() const;
  TWebServicesConf& WebServices() const;
  TCertificadosConf& Certificados() const;
  TArquivosConf& Arquivos() const;
  TRespTecConf& RespTec() const;

  // The owning component, or nullptr.
  TVozuDFe* DFe() const { return fDFe; }

  const std::string& SecaoIni() const { return fSecaoIni; }
  void SetSecaoIni(const std::string& AValue) { fSecaoIni = AValue; }
  const std::string& ChaveCifraIni() const { return fChaveCifraIni; }
  void SetChaveCifraIni(const std::string& AValue) { fChaveCifraIni = AValue; }

  // The branches from the same branches of the source; SecaoIni and
  // ChaveCifraIni stay.
  virtual void Assign(const TConfiguracoes& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  // An environment outside 0 and 1 with ValidarAmbiente raises
  // EVozuConversaoEnumeradoException; what was read before it stays.
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni, bool ValidarAmbiente = false);

 protected:
  virtual std::unique_ptr<TGeralConf> CreateGeralConf();
  virtual std::unique_ptr<TWebServicesConf> CreateWebServicesConf();
  virtual std::unique_ptr<TCertificadosConf> CreateCertificadosConf();
  virtual std::unique_ptr<TArquivosConf> CreateArquivosConf();
  virtual std::unique_ptr<TRespTecConf> CreateRespTecConf();

 private:
  void CriarRamos() const;

  TVozuDFe* fDFe = nullptr;
  std::string fSecaoIni;
  std::string fChaveCifraIni;
  // Made by the factories on first access (see CriarRamos).
  mutable std::unique_ptr<TGeralConf> fGeral;
  mutable std::unique_ptr<TWebServicesConf> fWebServices;
  mutable std::unique_ptr<TCertificadosConf> fCertificados;
  mutable std::unique_ptr<TArquivosConf> fArquivos;
  mutable std::unique_ptr<TRespTecConf> fRespTec;
  mutable bool fCriandoRamos = false;
};

}  // namespace vero::documents

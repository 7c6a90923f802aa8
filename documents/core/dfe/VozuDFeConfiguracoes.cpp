#include "documents/core/dfe/VozuDFeConfiguracoes.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoDFe = "DFe";
constexpr const char* cSecaoProxy = "Proxy";

// The library combinations and the back-ends each one stands for.
struct TCombinacaoSSL {
  TSSLLib lib;
  TSSLCryptLib crypt;
  TSSLHttpLib http;
  TSSLXmlSignLib xmlSign;
};
constexpr std::array<TCombinacaoSSL, 5> cCombinacoesSSL = {{
    {TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone},
    {TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2},
    {TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libCapicomSoap, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2},
}};

constexpr std::array<std::string_view, 5> cMarcasAlerta = {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};

// An ordinal read from an INI is taken only when it names a value of the
// enumeration; anything else keeps the current value.
template <typename E>
bool OrdinalValido(int AValor, E AUltimo) {
  return AValor >= 0 && AValor <= static_cast<int>(AUltimo);
}

template <typename E>
int Ordinal(E AValor) {
  return static_cast<int>(AValor);
}

}  // namespace

// ---- TDFeConfBranch ----

TDFeConfBranch::TDFeConfBranch(TConfiguracoes* AConfiguracoes)
    : TComponent(AConfiguracoes), fConfiguracoes(AConfiguracoes) {}

TDFeSSL* TDFeConfBranch::SSLDono() const {
  TVozuDFe* dfe = fConfiguracoes->DFe();
  return dfe ? &dfe->SSL() : nullptr;
}

const std::string& TDFeConfBranch::Secao() const { return fConfiguracoes->SecaoIni(); }

// ---- TGeralConf ----

TGeralConf::TGeralConf(TConfiguracoes* AConfiguracoes) : TDFeConfBranch(AConfiguracoes) {}

void TGeralConf::SetSSLLib(TSSLLib AValue) {
  fRecalcular = false;
  try {
    for (const auto& c : cCombinacoesSSL) {
      if (c.lib != AValue) continue;
      SetSSLCryptLib(c.crypt);
      SetSSLHttpLib(c.http);
      SetSSLXmlSignLib(c.xmlSign);
    }
  } catch (...) {
    fRecalcular = true;
    throw;
  }
  fRecalcular = true;
  fSSLLib = AValue;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib AValue) {
  if (TDFeSSL* ssl = SSLDono()) ssl->SetSSLCryptLib(AValue);
  fSSLCryptLib = AValue;
  if (fRecalcular) RecalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib AValue) {
  if (TDFeSSL* ssl = SSLDono()) ssl->SetSSLHttpLib(AValue);
  fSSLHttpLib = AValue;
  if (fRecalcular) RecalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib AValue) {
  if (TDFeSSL* ssl = SSLDono()) ssl->SetSSLXmlSignLib(AValue);
  fSSLXmlSignLib = AValue;
  if (fRecalcular) RecalcularSSLLib();
}

void TGeralConf::RecalcularSSLLib() {
  fSSLLib = TSSLLib::libCustom;
  for (const auto& c : cCombinacoesSSL)
    if (c.crypt == fSSLCryptLib && c.http == fSSLHttpLib && c.xmlSign == fSSLXmlSignLib) fSSLLib = c.lib;
}

int TGeralConf::FormaEmissaoCodigo() const {
  return vero::rtl::StrToInt(vknConversao::TpEmisToStr(fFormaEmissao));
}

std::string TGeralConf::FormatoAlerta() const {
  for (std::string_view marca : cMarcasAlerta)
    if (fFormatoAlerta.find(marca) != std::string::npos) return fFormatoAlerta;
  return cFormatoAlertaPadrao;
}

void TGeralConf::Assign(const TGeralConf& Source) {
  SetSSLLib(Source.SSLLib());
  SetSSLCryptLib(Source.SSLCryptLib());
  SetSSLHttpLib(Source.SSLHttpLib());
  SetSSLXmlSignLib(Source.SSLXmlSignLib());
  fFormaEmissao = Source.fFormaEmissao;
  fSalvar = Source.fSalvar;
  fExibirErroSchema = Source.fExibirErroSchema;
  fFormatoAlerta = Source.FormatoAlerta();
  fRetirarAcentos = Source.fRetirarAcentos;
  fRetirarEspacos = Source.fRetirarEspacos;
  fIdentarXML = Source.fIdentarXML;
  fValidarDigest = Source.fValidarDigest;
}

void TGeralConf::GravarIni(TCustomIniFile& AIni) const {
  AIni.WriteInteger(cSecaoDFe, "SSLCryptLib", Ordinal(fSSLCryptLib));
  AIni.WriteInteger(cSecaoDFe, "SSLHttpLib", Ordinal(fSSLHttpLib));
  AIni.WriteInteger(cSecaoDFe, "SSLXmlSignLib", Ordinal(fSSLXmlSignLib));
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteInteger(secao, "FormaEmissao", Ordinal(fFormaEmissao));
  AIni.WriteBool(secao, "SalvarGer", fSalvar);
  AIni.WriteBool(secao, "ExibirErroSchema", fExibirErroSchema);
  AIni.WriteString(secao, "FormatoAlerta", FormatoAlerta());
  AIni.WriteBool(secao, "RetirarAcentos", fRetirarAcentos);
  AIni.WriteBool(secao, "RetirarEspacos", fRetirarEspacos);
  AIni.WriteBool(secao, "IdentarXML", fIdentarXML);
  AIni.WriteBool(secao, "ValidarDigest", fValidarDigest);
}

void TGeralConf::LerIni(const TCustomIniFile& AIni) {
  int v = AIni.ReadInteger(cSecaoDFe, "SSLCryptLib", Ordinal(fSSLCryptLib));
  if (OrdinalValido(v, TSSLCryptLib::cryCNGCrypt)) SetSSLCryptLib(static_cast<TSSLCryptLib>(v));
  v = AIni.ReadInteger(cSecaoDFe, "SSLHttpLib", Ordinal(fSSLHttpLib));
  if (OrdinalValido(v, TSSLHttpLib::httpIndy)) SetSSLHttpLib(static_cast<TSSLHttpLib>(v));
  v = AIni.ReadInteger(cSecaoDFe, "SSLXmlSignLib", Ordinal(fSSLXmlSignLib));
  if (OrdinalValido(v, TSSLXmlSignLib::xsLibXml2)) SetSSLXmlSignLib(static_cast<TSSLXmlSignLib>(v));
  const std::string& secao = Secao();
  if (secao.empty()) return;
  v = AIni.ReadInteger(secao, "FormaEmissao", Ordinal(fFormaEmissao));
  if (OrdinalValido(v, TVozuTipoEmissao::teOffLine)) fFormaEmissao = static_cast<TVozuTipoEmissao>(v);
  fSalvar = AIni.ReadBool(secao, "SalvarGer", fSalvar);
  fExibirErroSchema = AIni.ReadBool(secao, "ExibirErroSchema", fExibirErroSchema);
  fFormatoAlerta = AIni.ReadString(secao, "FormatoAlerta", FormatoAlerta());
  fRetirarAcentos = AIni.ReadBool(secao, "RetirarAcentos", fRetirarAcentos);
  fRetirarEspacos = AIni.ReadBool(secao, "RetirarEspacos", fRetirarEspacos);
  fIdentarXML = AIni.ReadBool(secao, "IdentarXML", fIdentarXML);
  fValidarDigest = AIni.ReadBool(secao, "ValidarDigest", fValidarDigest);
}

// ---- TWebServicesConf ----

TWebServicesConf::TWebServicesConf(TConfiguracoes* AConfiguracoes)
    : TDFeConfBranch(AConfiguracoes), fTimeZoneConf(std::make_unique<vero::foundation::TTimeZoneConf>()) {}

TWebServicesConf::~TWebServicesConf() = default;

void TWebServicesConf::SetSSLType(TSSLType AValue) {
  if (AValue == fSSLType) return;
  fSSLType = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetSSLType(AValue);
}

void TWebServicesConf::SetTimeOut(int32_t AValue) {
  if (AValue == fTimeOut) return;
  fTimeOut = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetTimeOut(AValue);
}

void TWebServicesConf::SetTimeOutPorThread(bool AValue) {
  if (AValue == fTimeOutPorThread) return;
  fTimeOutPorThread = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetTimeOutPorThread(AValue);
}

void TWebServicesConf::SetUF(const std::string& AValue) {
  const int codigo = vknConversao::UFtoCUF(AValue);
  if (codigo <= 0) return;
  fUF = AValue;
  fUFCodigo = codigo;
}

int TWebServicesConf::AmbienteCodigo() const { return vero::rtl::StrToInt(vknConversao::TpAmbToStr(fAmbiente)); }

void TWebServicesConf::SetProxyHost(const std::string& AValue) {
  if (AValue == fProxyHost) return;
  fProxyHost = AValue;
  if (TDFeSSL* ssl = SSLDono()) AplicarProxy(*ssl);
}

void TWebServicesConf::SetProxyPort(const std::string& AValue) {
  if (AValue == fProxyPort) return;
  fProxyPort = AValue;
  if (TDFeSSL* ssl = SSLDono()) AplicarProxy(*ssl);
}

void TWebServicesConf::SetProxyUser(const std::string& AValue) {
  if (AValue == fProxyUser) return;
  fProxyUser = AValue;
  if (TDFeSSL* ssl = SSLDono()) AplicarProxy(*ssl);
}

void TWebServicesConf::SetProxyPass(const std::string& AValue) {
  if (AValue == fProxyPass) return;
  fProxyPass = AValue;
  if (TDFeSSL* ssl = SSLDono()) AplicarProxy(*ssl);
}

namespace {

struct TProxy {
  std::string host, port, user, pass;
};

std::string DecodificarPercentual(const std::string& ATexto) {
  std::string r;
  for (size_t i = 0; i < ATexto.size(); ++i) {
    if (ATexto[i] == '%' && i + 2 < ATexto.size() && vero::foundation::CaracterEhHexa(ATexto[i + 1]) &&
        vero::foundation::CaracterEhHexa(ATexto[i + 2])) {
      r += static_cast<char>(std::stoi(ATexto.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += ATexto[i];
    }
  }
  return r;
}

// "[scheme://][user[:password]@]host[:port][/]" of the first variable set.
TProxy ProxyDoAmbiente() {
  TProxy p;
  std::string valor;
  for (const char* nome : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
    const char* v = std::getenv(nome);
    if (v && *v) {
      valor = vero::rtl::Trim(v);
      break;
    }
  }
  if (valor.empty()) return p;
  const size_t esquema = valor.find("://");
  if (esquema != std::string::npos) valor.erase(0, esquema + 3);
  const size_t barra = valor.find('/');
  if (barra != std::string::npos) valor.erase(barra);
  const size_t arroba = valor.rfind('@');
  if (arroba != std::string::npos) {
    const std::string credenciais = valor.substr(0, arroba);
    valor.erase(0, arroba + 1);
    const size_t doisPontos = credenciais.find(':');
    p.user = DecodificarPercentual(credenciais.substr(0, doisPontos));
    if (doisPontos != std::string::npos) p.pass = DecodificarPercentual(credenciais.substr(doisPontos + 1));
  }
  // An IPv6 address stays in its brackets.
  const size_t fimHost = valor.rfind(']');
  const size_t porta = valor.rfind(':');
  if (porta != std::string::npos && (fimHost == std::string::npos || porta > fimHost)) {
    p.port = valor.substr(porta + 1);
    valor.erase(porta);
  }
  p.host = valor;
  return p;
}

}  // namespace

void TWebServicesConf::AplicarProxy(TDFeSSL& ASSL) const {
  TProxy p{fProxyHost, fProxyPort, fProxyUser, fProxyPass};
  // A proxy taken from the environment keeps the environment's exceptions;
  // a configured one has none.
  std::string excecoes;
  if (fProxyHost.empty()) {
    p = ProxyDoAmbiente();
    for (const char* nome : {"no_proxy", "NO_PROXY"})
      if (const char* v = std::getenv(nome); v && *v) {
        excecoes = v;
        break;
      }
  }
  ASSL.SetProxyHost(p.host);
  ASSL.SetProxyPort(p.port);
  ASSL.SetProxyUser(p.user);
  ASSL.SetProxyPass(p.pass);
  ASSL.SetProxyExcecoes(p.host.empty() ? std::string() : excecoes);
}

void TWebServicesConf::SetTentativas(int32_t AValue) { fTentativas = AValue <= 0 ? 5 : AValue; }

void TWebServicesConf::SetIntervaloTentativas(uint32_t AValue) {
  fIntervaloTentativas = AValue < 1000 ? 1000 : AValue;
}

void TWebServicesConf::SetParams(const vero::rtl::TStringList& AValue) {
  fParams.Clear();
  fParams.AddStrings(AValue);
}

std::string TWebServicesConf::LerParamsIni() const {
  const std::string arquivo = vero::rtl::Trim(Configuracoes().Arquivos().IniServicos());
  if (arquivo.empty() || !vero::rtl::FileExists(arquivo)) return std::string();
  // The name is the user's: a pipe or a huge file must not hold the program.
  return vero::rtl::LerArquivoComum(arquivo);
}

std::string TWebServicesConf::LerParamsResource() const { return LerRecurso(fNomeRecursoServicos); }

void TWebServicesConf::LerParams() {
  std::string texto = LerParamsIni();
  if (texto.empty()) texto = LerParamsResource();
  fParams.SetText(texto);
}

void TWebServicesConf::Assign(const TWebServicesConf& Source) {
  fNomeRecursoServicos = Source.fNomeRecursoServicos;
  fVisualizar = Source.fVisualizar;
  SetUF(Source.fUF);
  fAmbiente = Source.fAmbiente;
  SetProxyHost(Source.fProxyHost);
  SetProxyPort(Source.fProxyPort);
  SetProxyUser(Source.fProxyUser);
  SetProxyPass(Source.fProxyPass);
  fAguardarConsultaRet = Source.fAguardarConsultaRet;
  SetTentativas(Source.fTentativas);
  SetIntervaloTentativas(Source.fIntervaloTentativas);
  fAjustaAguardaConsultaRet = Source.fAjustaAguardaConsultaRet;
  fSalvar = Source.fSalvar;
  fQuebradeLinha = Source.fQuebradeLinha;
  SetSSLType(Source.fSSLType);
  SetTimeOut(Source.fTimeOut);
  SetTimeOutPorThread(Source.fTimeOutPorThread);
  SetParams(Source.fParams);
  fTimeZoneConf->Assign(*Source.fTimeZoneConf);
}

namespace {

// The proxy password's key: the tree's key, or the proxy host.
std::string ChaveProxy(const TConfiguracoes& AConf, const std::string& AProxyHost) {
  return vero::foundation::IfEmptyThen(AConf.ChaveCifraIni(), AProxyHost, true);
}

}  // namespace

void TWebServicesConf::GravarIni(TCustomIniFile& AIni) const {
  AIni.WriteString(cSecaoDFe, "UF", fUF);
  AIni.WriteInteger(cSecaoDFe, "TimeZone.Modo", Ordinal(fTimeZoneConf->ModoDeteccao()));
  AIni.WriteString(cSecaoDFe, "TimeZone.Str", fTimeZoneConf->TimeZoneStr());
  AIni.WriteString(cSecaoProxy, "Servidor", fProxyHost);
  AIni.WriteString(cSecaoProxy, "Porta", fProxyPort);
  AIni.WriteString(cSecaoProxy, "Usuario", fProxyUser);
  AIni.WriteString(
      cSecaoProxy, "Senha",
      vero::foundation::EncodeBase64(vero::foundation::StrCrypt(fProxyPass, ChaveProxy(Configuracoes(), fProxyHost))));
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteInteger(secao, "Ambiente", Ordinal(fAmbiente));
  AIni.WriteBool(secao, "SalvarWS", fSalvar);
  AIni.WriteInteger(secao, "Timeout", fTimeOut);
  AIni.WriteBool(secao, "TimeoutPorThread", fTimeOutPorThread);
  AIni.WriteBool(secao, "Visualizar", fVisualizar);
  AIni.WriteBool(secao, "AjustaAguardaConsultaRet", fAjustaAguardaConsultaRet);
  AIni.WriteInt64(secao, "AguardarConsultaRet", fAguardarConsultaRet);
  AIni.WriteInt64(secao, "IntervaloTentativas", fIntervaloTentativas);
  AIni.WriteInteger(secao, "Tentativas", fTentativas);
  AIni.WriteInteger(secao, "SSLType", Ordinal(fSSLType));
  AIni.WriteString(secao, "QuebradeLinha", fQuebradeLinha);
}

void TWebServicesConf::LerIni(const TCustomIniFile& AIni, bool ValidarAmbiente) {
  SetUF(AIni.ReadString(cSecaoDFe, "UF", fUF));
  const int modo = AIni.ReadInteger(cSecaoDFe, "TimeZone.Modo", Ordinal(fTimeZoneConf->ModoDeteccao()));
  if (OrdinalValido(modo, vero::foundation::TTimeZoneModoDeteccao::tzManual))
    fTimeZoneConf->SetModoDeteccao(static_cast<vero::foundation::TTimeZoneModoDeteccao>(modo));
  fTimeZoneConf->SetTimeZoneStr(AIni.ReadString(cSecaoDFe, "TimeZone.Str", fTimeZoneConf->TimeZoneStr()));
  SetProxyHost(AIni.ReadString(cSecaoProxy, "Servidor", fProxyHost));
  SetProxyPort(AIni.ReadString(cSecaoProxy, "Porta", fProxyPort));
  SetProxyUser(AIni.ReadString(cSecaoProxy, "Usuario", fProxyUser));
  SetProxyPass(vero::foundation::StrCrypt(vero::foundation::DecodeBase64(AIni.ReadString(cSecaoProxy, "Senha", "")),
                                          ChaveProxy(Configuracoes(), fProxyHost)));
  const std::string& secao = Secao();
  if (secao.empty()) return;
  const int ambiente = AIni.ReadInteger(secao, "Ambiente", Ordinal(fAmbiente));
  if (ValidarAmbiente && ambiente != 0 && ambiente != 1)
    throw vero::foundation::EVozuConversaoEnumeradoException(std::to_string(ambiente) +
                                                             " não é valor válido para TVozuTipoAmbiente");
  if (OrdinalValido(ambiente, TVozuTipoAmbiente::taHomologacao)) fAmbiente = static_cast<TVozuTipoAmbiente>(ambiente);
  fSalvar = AIni.ReadBool(secao, "SalvarWS", fSalvar);
  SetTimeOut(AIni.ReadInteger(secao, "Timeout", fTimeOut));
  SetTimeOutPorThread(AIni.ReadBool(secao, "TimeoutPorThread", fTimeOutPorThread));
  fVisualizar = AIni.ReadBool(secao, "Visualizar", fVisualizar);
  fAjustaAguardaConsultaRet = AIni.ReadBool(secao, "AjustaAguardaConsultaRet", fAjustaAguardaConsultaRet);
  fAguardarConsultaRet =
      static_cast<uint32_t>(AIni.ReadInt64(secao, "AguardarConsultaRet", fAguardarConsultaRet));
  SetIntervaloTentativas(static_cast<uint32_t>(AIni.ReadInt64(secao, "IntervaloTentativas", fIntervaloTentativas)));
  SetTentativas(AIni.ReadInteger(secao, "Tentativas", fTentativas));
  const int tipo = AIni.ReadInteger(secao, "SSLType", Ordinal(fSSLType));
  if (OrdinalValido(tipo, TSSLType::LT_SSHv2)) SetSSLType(static_cast<TSSLType>(tipo));
  fQuebradeLinha = AIni.ReadString(secao, "QuebradeLinha", fQuebradeLinha);
}

// ---- TCertificadosConf ----

TCertificadosConf::TCertificadosConf(TConfiguracoes* AConfiguracoes) : TDFeConfBranch(AConfiguracoes) {}

void TCertificadosConf::SetDadosPFX(const std::string& AValue) {
  if (AValue == fDadosPFX) return;
  fDadosPFX = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetDadosPFX(AValue);
}

void TCertificadosConf::SetArquivoPFX(const std::string& AValue) {
  if (AValue == fArquivoPFX) return;
  fArquivoPFX = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetArquivoPFX(AValue);
}

void TCertificadosConf::SetURLPFX(const std::string& AValue) {
  if (AValue == fURLPFX) return;
  fURLPFX = AValue;
  if (TDFeSSL* ssl = SSLDono()) ssl->SetURLPFX(AValue);
}

void TCertificadosConf::SetNumeroSerie(const std::string& AValue) {
  if (AValue == fNumeroSerie) return;
  fNumeroSerie = vero::rtl::Trim(vero::rtl::UpperCase(
      vero::rtl::StringReplace(AValue, " ", "", vero::rtl::rfReplaceAll)));
  if (TDFeSSL* ssl = SSLDono()) ssl->SetNumeroSerie(fNumeroSerie);
}

std::string TCertificadosConf::Senha() const { return vero::foundation::StrCrypt(fSenhaCifrada, fChaveSenha); }

void TCertificadosConf::SetSenha(const std::string& AValue) {
  if (!fChaveSenha.empty() && vero::foundation::StrCrypt(AValue, fChaveSenha) == fSenhaCifrada) return;
  fChaveSenha = vero::rtl::FormatDateTime("hhnnsszzz", vero::rtl::Now());
  fSenhaCifrada = vero::foundation::StrCrypt(AValue, fChaveSenha);
  if (TDFeSSL* ssl = SSLDono()) ssl->SetSenha(AValue);
}

void TCertificadosConf::Assign(const TCertificadosConf& Source) {
  SetDadosPFX(Source.fDadosPFX);
  SetSenha(Source.Senha());
  SetNumeroSerie(Source.fNumeroSerie);
  SetArquivoPFX(Source.fArquivoPFX);
  SetURLPFX(Source.fURLPFX);
  fVerificarValidade = Source.fVerificarValidade;
}

void TCertificadosConf::GravarIni(TCustomIniFile& AIni) const {
  AIni.WriteString(cSecaoDFe, "URLPFX", fURLPFX);
  AIni.WriteString(cSecaoDFe, "ArquivoPFX", fArquivoPFX);
  AIni.WriteString(cSecaoDFe, "DadosPFX", vero::foundation::EncodeBase64(fDadosPFX));
  AIni.WriteString(cSecaoDFe, "Senha",
                   vero::foundation::EncodeBase64(vero::foundation::StrCrypt(Senha(), Configuracoes().ChaveCifraIni())));
  AIni.WriteString(cSecaoDFe, "NumeroSerie", fNumeroSerie);
  AIni.WriteBool(cSecaoDFe, "VerificarValidade", fVerificarValidade);
}

void TCertificadosConf::LerIni(const TCustomIniFile& AIni) {
  SetURLPFX(AIni.ReadString(cSecaoDFe, "URLPFX", fURLPFX));
  SetArquivoPFX(AIni.ReadString(cSecaoDFe, "ArquivoPFX", fArquivoPFX));
  SetDadosPFX(vero::foundation::DecodeBase64(AIni.ReadString(cSecaoDFe, "DadosPFX", "")));
  SetSenha(vero::foundation::StrCrypt(vero::foundation::DecodeBase64(AIni.ReadString(cSecaoDFe, "Senha", "")),
                                      Configuracoes().ChaveCifraIni()));
  SetNumeroSerie(AIni.ReadString(cSecaoDFe, "NumeroSerie", fNumeroSerie));
  fVerificarValidade = AIni.ReadBool(cSecaoDFe, "VerificarValidade", fVerificarValidade);
}

// ---- TRespTecConf ----

TRespTecConf::TRespTecConf(TConfiguracoes* AConfiguracoes) : TDFeConfBranch(AConfiguracoes) {}

void TRespTecConf::Assign(const TRespTecConf& Source) {
  SetIdCSRT(Source.fIdCSRT);
  SetCSRT(Source.fCSRT);
}

void TRespTecConf::GravarIni(TCustomIniFile& AIni) const {
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteInteger(secao, "IdCSRT", fIdCSRT);
  AIni.WriteString(secao, "CSRT", fCSRT);
}

void TRespTecConf::LerIni(const TCustomIniFile& AIni) {
  const std::string& secao = Secao();
  if (secao.empty()) return;
  SetIdCSRT(AIni.ReadInteger(secao, "IdCSRT", fIdCSRT));
  SetCSRT(AIni.ReadString(secao, "CSRT", fCSRT));
}

// ---- TConfiguracoes ----

namespace {

vero::rtl::TComponent* ValidarDono(vero::rtl::TComponent* AOwner) {
  if (AOwner && !dynamic_cast<TVozuDFe*>(AOwner))
    throw EVozuDFeException("Owner de TConfiguracoes deve ser do tipo TVozuDFe");
  return AOwner;
}

}  // namespace

TConfiguracoes::TConfiguracoes(vero::rtl::TComponent* AOwner)
    : TComponent(ValidarDono(AOwner)), fDFe(dynamic_cast<TVozuDFe*>(AOwner)) {}

TConfiguracoes::~TConfiguracoes() {
  fGeral.reset();
  fWebServices.reset();
  fCertificados.reset();
  fArquivos.reset();
  fRespTec.reset();
}

void TConfiguracoes::CriarRamos() const {
  if (fRespTec || fCriandoRamos) return;
  fCriandoRamos = true;
  auto* self = const_cast<TConfiguracoes*>(this);
  try {
    fGeral = self->CreateGeralConf();
    fGeral->SetName("GeralConf");
    fWebServices = self->CreateWebServicesConf();
    fWebServices->SetName("WebServicesConf");
    fCertificados = self->CreateCertificadosConf();
    fCertificados->SetName("CertificadosConf");
    fArquivos = self->CreateArquivosConf();
    fArquivos->SetName("ArquivosConf");
    fRespTec = self->CreateRespTecConf();
    fRespTec->SetName("RespTecConf");
  } catch (...) {
    fCriandoRamos = false;
    throw;
  }
  fCriandoRamos = false;
}

TGeralConf& TConfiguracoes::Geral() const {
  if (!fGeral) CriarRamos();
  return *fGeral;
}

TWebServicesConf& TConfiguracoes::WebServices() const {
  if (!fWebServices) CriarRamos();
  return *fWebServices;
}

TCertificadosConf& TConfiguracoes::Certificados() const {
  if (!fCertificados) CriarRamos();
  return *fCertificados;
}

TArquivosConf& TConfiguracoes::Arquivos() const {
  if (!fArquivos) CriarRamos();
  return *fArquivos;
}

TRespTecConf& TConfiguracoes::RespTec() const {
  if (!fRespTec) CriarRamos();
  return *fRespTec;
}

std::unique_ptr<TGeralConf> TConfiguracoes::CreateGeralConf() { return std::make_unique<TGeralConf>(this); }

std::unique_ptr<TWebServicesConf> TConfiguracoes::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConf>(this);
}

std::unique_ptr<TCertificadosConf> TConfiguracoes::CreateCertificadosConf() {
  return std::make_unique<TCertificadosConf>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoes::CreateArquivosConf() { return std::make_unique<TArquivosConf>(this); }

std::unique_ptr<TRespTecConf> TConfiguracoes::CreateRespTecConf() { return std::make_unique<TRespTecConf>(this); }

void TConfiguracoes::Assign(const TConfiguracoes& Source) {
  Geral().Assign(Source.Geral());
  WebServices().Assign(Source.WebServices());
  Certificados().Assign(Source.Certificados());
  Arquivos().Assign(Source.Arquivos());
  RespTec().Assign(Source.RespTec());
}

void TConfiguracoes::GravarIni(TCustomIniFile& AIni) const {
  Geral().GravarIni(AIni);
  WebServices().GravarIni(AIni);
  Certificados().GravarIni(AIni);
  Arquivos().GravarIni(AIni);
  RespTec().GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TCustomIniFile& AIni, bool ValidarAmbiente) {
  Geral().LerIni(AIni);
  WebServices().LerIni(AIni, ValidarAmbiente);
  Certificados().LerIni(AIni);
  Arquivos().LerIni(AIni);
  RespTec().LerIni(AIni);
}

}  // namespace vero::documents
